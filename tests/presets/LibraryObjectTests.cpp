// The library object itself: its folder table, categories, the file behind an entry and the A/B slots.

#include "PresetTestSupport.h"

namespace drovane::test::presets
{
namespace
{

using LibraryObject = PresetLibraryTest;

TEST_F (LibraryObject, FolderTableCreatesWhatIsMissing)
{
    // The library is opened before its folders are deleted, so each folder expected below has to
    // be made again by getFolder itself.
    openLibrary();
    data.deleteRecursively();
    user.deleteRecursively();

    struct Case { int index; juce::File expected; };

    // Index 0 maps to data, 1 to factory, 2 to artists and 3 to user. Indices 4 and -1 give an
    // empty juce::File, and no folder is made for them.
    const Case cases[] = {
        { 1, factory }, { 2, artists }, { 0, data }, { 3, user }, { 4, {} }, { -1, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.index);
        const auto folder = menu->getFolder (c.index);
        EXPECT_EQ (folder, c.expected);

        // An empty File names no place on disk, so only real expectations are checked for a
        // directory.
        if (c.expected != juce::File())
        {
            EXPECT_TRUE (folder.isDirectory());
        }
    }

    // Whatever stands at a folder's place counts as the folder, a file included.
    factory.deleteRecursively();
    // A plain file now stands at the factory path. getFolder returns it as it is and does not turn
    // it into a directory, as the next two checks show.
    factory.replaceWithText ("a file");
    EXPECT_EQ (menu->getFolder (1), factory);
    EXPECT_TRUE (factory.existsAsFile());
}

// The three categories are Factory (0), Artists (1) and User (2). getCategory returns the first
// child of the category node, which is its folder node, not the category node itself.
TEST_F (LibraryObject, CategoriesAreTheFolderNodesAndEntriesBelongToTheOneAboveThem)
{
    factory.getChildFile ("Bass/Warm.preset").create();
    artists.getChildFile ("Kessa Lind/Song.preset").create();
    user.getChildFile ("Mine.preset").create();
    openLibrary();

    const auto factoryNode = menu->getCategory (0);
    EXPECT_EQ (factoryNode, menu->fileList.getChildWithName ("Factory").getChild (0));
    EXPECT_FALSE (menu->getCategory (3).isValid());
    EXPECT_FALSE (menu->getCategory (-1).isValid());

    struct Case { const char* description; juce::ValueTree entry; int expected; };

    // getCategoryIndex gives the category for any node below a folder node, sub-folder nodes
    // included. Folder nodes, category nodes, the root, detached trees and invalid trees give -1.
    const Case cases[] = {
        { "factory entry in a sub-folder", factoryNode.getChild (0).getChild (0), 0 },
        { "factory sub-folder",            factoryNode.getChild (0), 0 },
        { "artist entry",                  menu->getCategory (1).getChild (0).getChild (0), 1 },
        { "user entry",                    menu->getCategory (2).getChild (0), 2 },
        { "the Factory folder node",       factoryNode, -1 },
        { "a category node",               menu->fileList.getChild (0), -1 },
        { "the root",                      menu->fileList, -1 },
        { "an entry outside the list",     juce::ValueTree ("preset"), -1 },
        { "no entry",                      juce::ValueTree(), -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        EXPECT_EQ (menu->getCategoryIndex (c.entry), c.expected);
        // getCurrentCategory is expected to agree with getCategoryIndex, so it works from
        // currentEntry, which is set directly here.
        menu->currentEntry = c.entry;
        EXPECT_EQ (menu->getCurrentCategory(), c.expected);
    }

    // A category node without its folder node: no folder node, and nothing belongs to it.
    auto artistsCategory = menu->fileList.getChildWithName ("Artists");
    // The entry is taken before the folder node goes, because after the removal there is no path
    // to it through getCategory.
    const auto artistEntry = menu->getCategory (1).getChild (0).getChild (0);
    // The category node stays in the list, but it loses its folder node. The captured entry, now
    // detached, belongs to no category.
    artistsCategory.removeAllChildren (nullptr);
    EXPECT_FALSE (menu->getCategory (1).isValid());
    EXPECT_EQ (menu->getCategoryIndex (artistEntry), -1);
}

TEST_F (LibraryObject, PresetPathFollowsTheEntrysPlaceInTheList)
{
    factory.getChildFile ("Bass/Warm.preset").create();
    artists.getChildFile ("Kessa Lind/Song.preset").create();
    openLibrary();

    // Each attached node gets a "path" pointing elsewhere, so the expected files show that
    // getPresetPath builds the file from the node's ancestry and "name" and never reads "path".
    const auto attach = [] (juce::ValueTree parent, const char* name)
    {
        juce::ValueTree node ("preset");
        node.setProperty ("name", name, nullptr);
        node.setProperty ("path", "/ignored/Elsewhere.preset", nullptr);
        parent.appendChild (node, nullptr);
        return node;
    };

    const auto userNode = menu->getCategory (2);

    struct Case { const char* description; juce::ValueTree entry; juce::File expected; };

    // Names as typed get ".preset": "Warm" becomes Warm.preset. The last dot starts the extension,
    // so "Pad 2.5" becomes "Pad 2.preset". "LEAD.PRESET" keeps its capitals with no second
    // extension. A missing or detached entry yields the user folder's own path with ".preset"
    // appended, a sibling of that folder.
    const Case cases[] = {
        { "factory entry in a sub-folder", menu->getCategory (0).getChild (0).getChild (0), factory.getChildFile ("Bass/Warm.preset") },
        { "artist entry",                  menu->getCategory (1).getChild (0).getChild (0), artists.getChildFile ("Kessa Lind/Song.preset") },
        { "new name without extension",    attach (userNode, "Warm"),        user.getChildFile ("Warm.preset") },
        { "last dot taken for extension",  attach (userNode, "Pad 2.5"),     user.getChildFile ("Pad 2.preset") },
        { "extension in capitals",         attach (userNode, "LEAD.PRESET"), user.getChildFile ("LEAD.PRESET") },
        { "no entry at all",               juce::ValueTree(),                juce::File (user.getFullPathName() + ".preset") },
        { "an entry outside the list",     attach (juce::ValueTree ("presets"), "Loose.preset"), juce::File (user.getFullPathName() + ".preset") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        EXPECT_EQ (menu->getPresetPath (c.entry), c.expected);
    }
}

TEST_F (LibraryObject, SnapshotFillsBothSlotsWithTheStateAsItStands)
{
    openLibrary();
    // A "path" on the state lets the slots be checked for carrying it.
    processor.parameterState.state.setProperty ("path", "/somewhere/Loaded.preset", nullptr);
    // activeSlot is set to 1 and bytes are put in slotA, so the test can show that snapshotState
    // neither resets the slot choice nor appends to old slot data.
    menu->activeSlot = 1;
    menu->slotA.append ("stale", 5);

    menu->snapshotState();

    juce::MemoryBlock expected;
    processor.getStateInformation (expected);
    EXPECT_EQ (menu->slotA, expected);
    EXPECT_EQ (menu->slotB, expected);
    // Both slots hold the serialised state tree, so its "path" property can be read back from
    // slotB.
    EXPECT_EQ (juce::ValueTree::readFromData (menu->slotB.getData(), menu->slotB.getSize())["path"].toString(),
               "/somewhere/Loaded.preset");
    EXPECT_EQ (menu->activeSlot, 1);
}

} // namespace
} // namespace drovane::test::presets
