// The file list: scan order, the default preset, "files.xml" as written and as read back damaged.

#include "PresetTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

namespace drovane::test::presets
{
namespace
{

// Tests the preset library's file list: the name comparison that orders entries, the scan of a
// folder into nested "presets" and "preset" nodes, the choice of the default preset, and
// "files.xml" as written and as read back when damaged or blocked. Most tests use the
// PresetLibraryTest fixture: they create files below its factory, artists, user and data folders,
// call openLibrary() or loadFileList(), then compare menu->fileList and the written file through
// describe(). Where "files.xml" cannot be parsed, read or written, the tests check that the
// scanned list still holds in memory and that the obstacle is left as it was. The sign helper
// reduces a comparison result to -1, 0 or 1, so the cases check only its direction.
int sign (int value) { return (value > 0) - (value < 0); }

// Builds a bare "preset" node that carries only a "name", which is all the comparison cases below
// supply.
juce::ValueTree named (const juce::String& name)
{
    juce::ValueTree node ("preset");
    node.setProperty ("name", name, nullptr);
    return node;
}

TEST (PresetNameOrder, NaturalCaseInsensitiveAndBlindToSpaces)
{
    struct Case { const char* first; const char* second; int expected; };

    // Each pair expects first-before-second (-1) or equal (0). For example, "Preset 2" comes
    // before "Preset 10" because 2 < 10 by value, although the character '1' sorts before '2'.
    const Case cases[] = {
        { "Preset 2.preset",      "Preset 10.preset",  -1 },   // digits compare by value
        { "a.preset",             "B.preset",          -1 },   // letters without case
        { "My Preset.preset",     "MyPreset.preset",    0 },   // spaces do not count
        { "LEAD.preset",          "lead.preset",        0 },
        { "Bass",                 "Bass.preset",       -1 },   // a folder named like a preset comes first
        { "Bass.preset",          "Bass2",             -1 },   // punctuation before digits
        { "_Init.preset",         "Air.preset",        -1 },   // punctuation before letters
        { "Tab\tName.preset",     "TabName.preset",    -1 },   // only spaces are removed
        { "",                     "a.preset",          -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.first) + " vs " + c.second);
        EXPECT_EQ (sign (merrowtone::Menu::comparePresetNames (named (c.first), named (c.second))), c.expected);
        // Swapping the arguments must flip the sign. This proves the order is antisymmetric, and
        // for the equal cases -0 is still 0, so both orders must report a tie.
        EXPECT_EQ (sign (merrowtone::Menu::comparePresetNames (named (c.second), named (c.first))), -c.expected);
    }

    // A node without "name" counts as an empty name.
    EXPECT_EQ (merrowtone::Menu::comparePresetNames (juce::ValueTree ("presets"), named ("")), 0);
}

using FileList = PresetLibraryTest;

TEST_F (FileList, ScanListsFoldersAndPresetsTogetherInNaturalOrder)
{
    // The list mixes files that must appear with ones that must not: "Lead.preset.bak", "preset"
    // with no extension and "notes.txt" are absent from the expected tree, while "Lead.PRESET" and
    // the dot-prefixed names are present. The expected tree therefore shows that the extension
    // match ignores case and that hidden entries are kept. create() on "Bass/deep/x.preset" also
    // makes the intermediate folders.
    for (const auto* name : { "Preset 10.preset", "Preset 2.preset", "b.preset", "A.preset", "Bass.preset",
                              "Lead.PRESET", "Lead.preset.bak", "preset", "notes.txt", ".hidden.preset",
                              "Bass/deep/x.preset", ".HiddenFolder/h.preset" })
        factory.getChildFile (name).create();

    // An empty folder is still listed, as a "presets" node with no children.
    factory.getChildFile ("Bass2").createDirectory();

    const auto node = merrowtone::Menu::scanFolder (factory);

    // In this order, dot-prefixed names lead because punctuation sorts before letters. "Bass" (a
    // folder) precedes "Bass.preset", which precedes "Bass2", and folders and presets are
    // interleaved by name rather than grouped.
    EXPECT_EQ (describe (node),
               "presets Factory\n"
               "  preset .hidden.preset\n"
               "  presets .HiddenFolder\n"
               "    preset h.preset\n"
               "  preset A.preset\n"
               "  preset b.preset\n"
               "  presets Bass\n"
               "    presets deep\n"
               "      preset x.preset\n"
               "  preset Bass.preset\n"
               "  presets Bass2\n"
               "  preset Lead.PRESET\n"
               "  preset Preset 2.preset\n"
               "  preset Preset 10.preset\n");

    // Entries carry their full path; folders carry none.
    EXPECT_EQ (node.getChildWithProperty ("name", "Lead.PRESET")["path"].toString(),
               factory.getChildFile ("Lead.PRESET").getFullPathName());
    EXPECT_EQ (node.getChildWithProperty ("name", "Bass")
                   .getChildWithProperty ("name", "deep")
                   .getChildWithProperty ("name", "x.preset")["path"].toString(),
               factory.getChildFile ("Bass/deep/x.preset").getFullPathName());
    // A folder node has only a "name", so nothing can mistake it for a loadable file.
    EXPECT_FALSE (node.getChildWithProperty ("name", "Bass").hasProperty ("path"));
}

TEST_F (FileList, DefaultPresetLeadsOnlyFromTheTopOfTheFactoryFolder)
{
    struct Case
    {
        const char* description;
        std::initializer_list<const char*> files;   // below the data folder's "Presets"
        const char* expectedFactory;
        const char* expectedDefault;                 // name of findDefaultPreset, empty for none
    };

    // "Default.preset" is moved to the front only under that exact spelling and only directly
    // inside Factory. In the other cases it sorts like any other name ("default.preset" after
    // "Ab.preset"), and findDefaultPreset returns an invalid node whose name reads as empty.
    const Case cases[] = {
        { "at the top", { "Factory/A.preset", "Factory/Default.preset", "Factory/Z.preset", "Factory/0.preset" },
          "presets Factory\n  preset Default.preset\n  preset 0.preset\n  preset A.preset\n  preset Z.preset\n",
          "Default.preset" },
        { "lower case is another preset", { "Factory/Ab.preset", "Factory/default.preset" },
          "presets Factory\n  preset Ab.preset\n  preset default.preset\n", "" },
        { "in a sub-folder", { "Factory/A.preset", "Factory/Sub/Default.preset" },
          "presets Factory\n  preset A.preset\n  presets Sub\n    preset Default.preset\n", "" },
        { "in another category", { "Factory/A.preset", "Artists/Default.preset" },
          "presets Factory\n  preset A.preset\n", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        // Clearing the data folder between cases keeps files from an earlier case out of the next
        // scan.
        data.deleteRecursively();

        for (const auto* file : c.files)
            data.getChildFile ("Presets").getChildFile (file).create();

        openLibrary();

        EXPECT_EQ (describe (menu->getCategory (0)), c.expectedFactory);
        EXPECT_EQ (menu->findDefaultPreset()["name"].toString(), c.expectedDefault);

        // The file holds the same order.
        const auto written = juce::ValueTree::fromXml (listFile.loadFileAsString());
        // In the written file, the root's "Factory" child wraps the category's "presets" node as
        // its first child. This must match the in-memory order.
        EXPECT_EQ (describe (written.getChildWithName ("Factory").getChild (0)), c.expectedFactory);
    }
}

TEST_F (FileList, FirstStartCreatesTheFoldersAndWritesTheList)
{
    // Removes Factory's grandparent and the user folder. The assert confirms that the data folder
    // is gone too, so openLibrary must create every folder itself.
    factory.getParentDirectory().getParentDirectory().deleteRecursively();
    user.deleteRecursively();
    ASSERT_FALSE (data.exists());

    openLibrary();

    for (const auto& folder : { data, factory, artists, user })
        EXPECT_TRUE (folder.isDirectory()) << folder.getFullPathName();

    // The root is "Files", with one wrapper per category in the order Factory, Artists, User, each
    // holding a single "presets" node named after it.
    EXPECT_EQ (describe (menu->fileList),
               "Files\n  Factory\n    presets Factory\n  Artists\n    presets Artists\n  User\n    presets User\n");
    EXPECT_EQ (describe (juce::ValueTree::fromXml (listFile.loadFileAsString())), describe (menu->fileList));
}

TEST_F (FileList, WritesFilesXmlByteForByteAsJucesDefaultWriter)
{
    const auto longName = juce::String ("Zz An Extremely Long Preset Name For Wrapping The Line.preset");

    for (const auto& name : { juce::String ("Default.preset"),
                              juce::String ("Bright & \"Loud\" <Mix>.preset"),
                              juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 ^`'.preset")),
                              longName })
        factory.getChildFile (name).create();

    user.getChildFile ("Mine").getChildFile ("Take 1.preset").create();

    openLibrary();

    const auto f = factory.getFullPathName();
    const auto u = user.getFullPathName();

    // The expected bytes pin the writer's details. Lines end in CRLF, and a blank line follows the
    // declaration. &, " and < > become entities, while é, ^ and ` become numeric references and
    // the apostrophe stays literal. An element whose attributes would run too long moves "path"
    // onto its own line, aligned under "name". An empty category is written as a self-closing
    // element.
    const auto expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<Files>\r\n"
        "  <Factory>\r\n"
        "    <presets name=\"Factory\">\r\n"
        "      <preset name=\"Default.preset\" path=\"" + f + "/Default.preset\"/>\r\n"
        "      <preset name=\"Bright &amp; &quot;Loud&quot; &lt;Mix&gt;.preset\" path=\""
            + f + "/Bright &amp; &quot;Loud&quot; &lt;Mix&gt;.preset\"/>\r\n"
        "      <preset name=\"Caf&#233; &#94;&#96;'.preset\" path=\"" + f + "/Caf&#233; &#94;&#96;'.preset\"/>\r\n"
        "      <preset name=\"" + longName + "\"\r\n"
        "              path=\"" + f + "/" + longName + "\"/>\r\n"
        "    </presets>\r\n"
        "  </Factory>\r\n"
        "  <Artists>\r\n"
        "    <presets name=\"Artists\"/>\r\n"
        "  </Artists>\r\n"
        "  <User>\r\n"
        "    <presets name=\"User\">\r\n"
        "      <presets name=\"Mine\">\r\n"
        "        <preset name=\"Take 1.preset\" path=\"" + u + "/Mine/Take 1.preset\"/>\r\n"
        "      </presets>\r\n"
        "    </presets>\r\n"
        "  </User>\r\n"
        "</Files>\r\n";

    juce::MemoryBlock bytes;
    ASSERT_TRUE (listFile.loadFileAsData (bytes));
    EXPECT_EQ (bytes.toString(), expected);

    // The temporary file of the swap is gone.
    EXPECT_EQ (data.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (FileList, KeepsTheRootNameOfAForeignListAndReplacesWhatIsUnderIt)
{
    factory.getChildFile ("A.preset").create();
    data.createDirectory();
    // A foreign list has its own root name, an attribute, an unknown child and loose text. Only
    // the root's name is expected to survive.
    listFile.replaceWithText ("<Library version=\"2\"><Old name=\"gone.preset\"/>text</Library>");

    openLibrary();

    EXPECT_EQ (describe (menu->fileList),
               "Library\n  Factory\n    presets Factory\n      preset A.preset\n"
               "  Artists\n    presets Artists\n  User\n    presets User\n");

    const auto written = listFile.loadFileAsString();
    // The root is rewritten bare: "version" is dropped, and the old child and text are replaced by
    // the three categories.
    EXPECT_TRUE (written.contains ("\r\n<Library>\r\n")) << written;
    EXPECT_FALSE (written.contains ("version=\"2\"")) << written;
    EXPECT_EQ (describe (juce::ValueTree::fromXml (written)), describe (menu->fileList));

    // Characters at the edges of what UTF-8 may encode (U+0080, U+07FF, U+0800, U+D7FF, U+E000,
    // U+FFFD, U+10000, U+10FFFF) do not make a list damaged.
    const std::string edges = "<Edges><Old name=\"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf"
                              "\xee\x80\x80\xef\xbf\xbd\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\"/></Edges>";
    listFile.replaceWithData (edges.data(), edges.size());
    openLibrary();
    // The root name "Edges" survives, which shows that the file was accepted as parsed rather than
    // rebuilt as "Files".
    EXPECT_EQ (menu->fileList.getType().toString(), "Edges");
}

TEST_F (FileList, RebuildsAndRewritesAListThatDoesNotParse)
{
    // Every entry must count as unparseable. Even a truncated document whose root name could be
    // recovered must yield a fresh "Files" root.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<Library><Factory>",                        // cut short: its root name must not survive
        "<Library attribute=\"unterminated",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n",
        std::string ("\0\x01\x02\xff<Library>", 13),   // binary garbage
        "<Library>\xe4\xe4</Library>\xec",               // broken UTF-8, the last character cut short
        "<Library name=\"\xc0\xaf\"/>",                  // an overlong "/"
        "<Library name=\"\xe0\x80\xaf\"/>",              // the same in three bytes
        "<Library name=\"\xed\xa0\x80\"/>",              // a UTF-16 surrogate (U+D800)
        "<Library name=\"\xf4\x90\x80\x80\"/>",          // beyond U+10FFFF
        "<Library> <?pi?>text</Library>",            // an instruction inside: JUCE's parser would loop
    };

    factory.getChildFile ("A.preset").create();

    for (const auto& text : cases)
    {
        SCOPED_TRACE ("files.xml of " + std::to_string (text.size()) + " bytes: " + text.substr (0, 20));
        data.createDirectory();
        listFile.replaceWithData (text.data(), text.size());
        listFile.create();   // the empty case

        openLibrary();

        // The root is reset and the Factory category is rescanned from disk, so "A.preset" is
        // found regardless of what the file held.
        EXPECT_EQ (menu->fileList.getType().toString(), "Files");
        EXPECT_EQ (menu->getCategory (0)["name"].toString(), "Factory");
        EXPECT_TRUE (menu->getCategory (0).getChildWithProperty ("name", "A.preset").isValid());

        // The damaged file was replaced by the rebuilt list, so the next instance reads it.
        EXPECT_EQ (describe (juce::ValueTree::fromXml (listFile.loadFileAsString())), describe (menu->fileList));
    }

    // A named pipe in its place is never opened for reading (that would block) and is replaced too.
    listFile.deleteFile();
    // A FIFO with no writer would block an ordinary open for reading, so this case passes only if
    // the library checks the entry type first and then replaces the FIFO with a regular file.
    ASSERT_EQ (::mkfifo (listFile.getFullPathName().toRawUTF8(), 0600), 0);
    openLibrary();
    EXPECT_TRUE (menu->getCategory (0).getChildWithProperty ("name", "A.preset").isValid());
    EXPECT_EQ (describe (juce::ValueTree::fromXml (listFile.loadFileAsString())), describe (menu->fileList));
}

TEST_F (FileList, KeepsTheScannedListWhenFilesXmlCannotBeMade)
{
    struct Case
    {
        const char* description;
        std::function<void (const juce::File& listFile, const juce::File& scratch)> block;
    };

    // Two ways to make writing impossible: a non-empty folder occupying the file's path, and a
    // symlink whose target lies below a regular file, so the target can never be created.
    const Case cases[] = {
        { "a folder stands where files.xml belongs",
          [] (const juce::File& list, const juce::File&) { list.getChildFile ("keep").createDirectory(); } },
        { "files.xml links into a path below a regular file",
          [] (const juce::File& list, const juce::File& scratch)
          {
              scratch.getChildFile ("blocker").replaceWithText ("a file, not a folder");
              list.getParentDirectory().createDirectory();
              ASSERT_EQ (::symlink (scratch.getChildFile ("blocker/files.xml").getFullPathName().toRawUTF8(),
                                    list.getFullPathName().toRawUTF8()), 0);
          } },
    };

    // The distinct GAIN_BOTTOM value lets the test confirm that the default preset was actually
    // loaded, not merely found.
    writePreset (factory.getChildFile ("Default.preset"), { { "GAIN_BOTTOM", 4.0f } });
    writePreset (user.getChildFile ("Mine.preset"));

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        TemporaryFolder scratch;
        // Both calls are needed to clear what the previous case left at the path, whether a folder
        // or a link.
        listFile.deleteRecursively();
        listFile.deleteFile();
        c.block (listFile, scratch.get());

        // The processor's construction order: list, then the default preset.
        openLibrary();
        menu->loadDefaultPreset();

        EXPECT_EQ (describe (menu->getCategory (0)), "presets Factory\n  preset Default.preset\n");
        EXPECT_EQ (describe (menu->getCategory (2)), "presets User\n  preset Mine.preset\n");
        // Even with no list file, the default preset is found in the in-memory list and becomes
        // the current entry.
        EXPECT_EQ (menu->currentEntry, menu->findDefaultPreset());
        EXPECT_FLOAT_EQ (value ("GAIN_BOTTOM"), 4.0f);

        // Later loads keep it too, and nothing was written through the obstacle.
        menu->loadFileList();
        EXPECT_TRUE (menu->getCategory (2).getChildWithProperty ("name", "Mine.preset").isValid());
        // No regular file appears at the path, and the blocker stays a plain file, so the write
        // did not create anything through the link.
        EXPECT_FALSE (listFile.existsAsFile());
        EXPECT_FALSE (scratch.get().getChildFile ("blocker").isDirectory());
    }
}

TEST_F (FileList, AFailedRewriteLeavesTheOldFileWholeAndTheListAsScanned)
{
    factory.getChildFile ("A.preset").create();
    openLibrary();

    juce::MemoryBlock before;
    ASSERT_TRUE (listFile.loadFileAsData (before));

    factory.getChildFile ("B.preset").create();

    {
        // Room for a few bytes only, as on a full disk.
        ScopedFileSizeLimit fullDisk (16);
        menu->loadFileList();
    }

    juce::MemoryBlock after;
    ASSERT_TRUE (listFile.loadFileAsData (after));
    // The old file is unchanged byte for byte, so the rewrite must not have truncated it in place.
    // The in-memory list still gains "B.preset" from the new scan.
    EXPECT_EQ (after, before);
    EXPECT_TRUE (menu->getCategory (0).getChildWithProperty ("name", "B.preset").isValid());
    // Only the presets and "files.xml" remain, so no temporary file from the failed write is left
    // in the data folder.
    EXPECT_EQ (filesBelow (data).joinIntoString (","), "Presets/Factory/A.preset,Presets/Factory/B.preset,files.xml");
}

TEST_F (FileList, LinksBackToAFolderBeingScannedAreLeftOut)
{
    struct Case
    {
        const char* description;
        const char* linkInA;        // target of the link Factory/A/loop, relative to Factory
        const char* linkInB;        // target of the link Factory/B/toA, relative to Factory/B; none when empty
        const char* expected;
    };

    const Case cases[] = {
        { "link to itself", "A", "",
          "presets Factory\n  presets A\n    preset a.preset\n  presets B\n    preset b.preset\n" },
        { "link to the scanned folder", ".", "",
          "presets Factory\n  presets A\n    preset a.preset\n  presets B\n    preset b.preset\n" },
        // Not a loop by itself: each sibling is scanned again inside the other, and the link back is left out.
        { "links between siblings", "B", "../A",
          "presets Factory\n  presets A\n    preset a.preset\n    presets loop\n      preset b.preset\n"
          "  presets B\n    preset b.preset\n    presets toA\n      preset a.preset\n" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        factory.deleteRecursively();
        factory.getChildFile ("A/a.preset").create();
        factory.getChildFile ("B/b.preset").create();

        // The first target is resolved against Factory, so "." makes A/loop point at Factory
        // itself and "A" at its own parent folder.
        ASSERT_EQ (::symlink (factory.getChildFile (c.linkInA).getFullPathName().toRawUTF8(),
                              factory.getChildFile ("A/loop").getFullPathName().toRawUTF8()), 0);

        if (*c.linkInB != 0)
        {
            // The second target is stored as the raw relative text, which the file system resolves
            // from B, so "../A" points at Factory/A.
            ASSERT_EQ (::symlink (c.linkInB, factory.getChildFile ("B/toA").getFullPathName().toRawUTF8()), 0);
        }

        // In the sibling case, A/loop shows B's preset but not B/toA, because that link leads back
        // into A, which is still being scanned. B/toA likewise omits A's loop.
        EXPECT_EQ (describe (merrowtone::Menu::scanFolder (factory)), c.expected);

        openLibrary();
        // The library's own load must give the same tree as a direct scan.
        EXPECT_EQ (describe (menu->getCategory (0)), c.expected);
    }
}

TEST_F (FileList, EveryLoadReplacesTheListAndLeavesOldHandlesOutside)
{
    factory.getChildFile ("A.preset").create();
    openLibrary();

    // Keeps a handle to an entry from the first list to check what becomes of it after a reload.
    const auto oldEntry = menu->getCategory (0).getChild (0);
    factory.getChildFile ("A.preset").deleteFile();
    factory.getChildFile ("C.preset").create();

    menu->loadFileList();

    EXPECT_EQ (describe (menu->getCategory (0)), "presets Factory\n  preset C.preset\n");
    // The old node still exists but is detached: it is no longer inside fileList, and
    // getCategoryIndex reports -1 for it, so stale handles cannot be mistaken for current entries.
    EXPECT_TRUE (oldEntry.isValid());
    EXPECT_FALSE (oldEntry.isAChildOf (menu->fileList));
    EXPECT_EQ (menu->getCategoryIndex (oldEntry), -1);
}

} // namespace
} // namespace drovane::test::presets
