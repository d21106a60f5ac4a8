// Loading, naming, saving and deleting presets, and what they do to the current and pending entries.

#include "PresetTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

namespace drovane::test::presets
{
namespace
{

class PresetOperations : public PresetLibraryTest
{
protected:
    /** Factory: Default (GAIN_BOTTOM 3), Warm (GAIN_BOTTOM 5); Artists: Kessa Lind/Song (GAIN_TOP 2);
        User: Mine (Q_TOP 1.5), Sub/Deep (Q_TOP 4). */
    void makeLibrary()
    {
        // Both trees are removed first, so each row or loop pass that calls makeLibrary again
        // starts from exactly the five files listed above, whatever an earlier pass wrote or
        // deleted.
        data.deleteRecursively();
        user.deleteRecursively();

        writePreset (factory.getChildFile ("Default.preset"), { { "GAIN_BOTTOM", 3.0f } });
        writePreset (factory.getChildFile ("Warm.preset"), { { "GAIN_BOTTOM", 5.0f } });
        writePreset (artists.getChildFile ("Kessa Lind/Song.preset"), { { "GAIN_TOP", 2.0f } });
        writePreset (user.getChildFile ("Mine.preset"), { { "Q_TOP", 1.5f } });
        writePreset (user.getChildFile ("Sub/Deep.preset"), { { "Q_TOP", 4.0f } });
    }

    // The names run from the category node through its folder node, then sub-folders and the
    // entry. Scanned entries carry the file name with its extension, such as "Warm.preset".
    juce::ValueTree warm()   { return entry ({ "Factory", "Factory", "Warm.preset" }); }
    juce::ValueTree song()   { return entry ({ "Artists", "Artists", "Kessa Lind", "Song.preset" }); }
    juce::ValueTree mine()   { return entry ({ "User", "User", "Mine.preset" }); }
    juce::ValueTree deep()   { return entry ({ "User", "User", "Sub", "Deep.preset" }); }

    // This changes the processor's state without going through the library, so a later save can be
    // seen to write the state as it stands and not what was loaded.
    void installState (ParameterValues values)
    {
        const auto chunk = chunkWith (values);
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    /** The parameter tree a preset file holds. */
    static juce::ValueTree readPreset (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        // The whole file is parsed as a binary ValueTree; bytes that are not one give an invalid
        // tree.
        return juce::ValueTree::readFromData (bytes.getData(), bytes.getSize());
    }

    static float presetValue (const juce::File& file, const char* id)
    {
        // A missing id gives an invalid child, whose void "value" converts to 0.
        return (float) readPreset (file).getChildWithProperty ("id", id)["value"];
    }
};

//==============================================================================
TEST_F (PresetOperations, EveryEventMovesTheCurrentAndPendingEntriesAsItShould)
{
    // empty means no pending entry afterwards, unchanged means the same tree as before the act,
    // and fresh means a valid tree different from the one before.
    enum class Pending { empty, unchanged, fresh };
    struct Before { juce::ValueTree current, pending; };

    struct Row
    {
        const char* event;
        std::function<void()> arrange;
        std::function<void()> act;
        std::function<juce::ValueTree (const Before&)> expectedCurrent;
        Pending pending;
    };

    // Each row builds its own library in arrange, so rows do not depend on each other.
    // expectedCurrent receives the current and pending entries captured just before act, because
    // several rows expect one of them to be kept.
    const Row rows[] = {
        { "the library is constructed",
          [this] { makeLibrary(); },
          [this] { openLibrary(); },
          [] (const Before&) { return juce::ValueTree(); },
          Pending::empty },

        { "loadPreset with an entry",
          [this] { makeLibrary(); openLibrary(); menu->newPresetEntry ("Other"); },
          [this] { menu->loadPreset (warm()); },
          [this] (const Before&) { return warm(); },
          Pending::empty },

        { "newPresetEntry",
          [this] { makeLibrary(); openLibrary(); menu->loadPreset (warm()); },
          [this] { menu->newPresetEntry ("Night Drive"); },
          [] (const Before& before) { return before.current; },
          Pending::fresh },

        { "savePreset with pending and current path different",
          [this] { makeLibrary(); openLibrary(); menu->loadPreset (warm()); menu->newPresetEntry ("Night Drive"); },
          [this] { menu->savePreset(); },
          [] (const Before& before) { return before.pending; },
          Pending::empty },

        { "savePreset with equal path",
          [this] { makeLibrary(); writePreset (user.getChildFile ("lower.preset")); openLibrary();
                   // The file name is all lower case, and newPresetEntry lower-cases the typed
                   // name for its path. So "Lower" yields the same path as the current entry, and
                   // the save keeps current and leaves the entry pending.
                   menu->loadPreset (entry ({ "User", "User", "lower.preset" })); menu->newPresetEntry ("Lower"); },
          [this] { menu->savePreset(); },
          [] (const Before& before) { return before.current; },
          Pending::unchanged },

        { "savePreset with nothing pending",
          [this] { makeLibrary(); openLibrary(); menu->loadPreset (warm()); },
          [this] { menu->savePreset(); },
          [] (const Before& before) { return before.current; },
          Pending::unchanged },

        { "loadDefaultPreset, default preset found",
          [this] { makeLibrary(); openLibrary(); menu->loadPreset (warm()); menu->newPresetEntry ("x"); },
          [this] { menu->loadDefaultPreset(); },
          [this] (const Before&) { return menu->findDefaultPreset(); },
          Pending::empty },

        { "loadDefaultPreset, Factory folder node has entries but no default preset",
          [this] { makeLibrary(); factory.getChildFile ("Default.preset").deleteFile(); openLibrary();
                   // Only Default.preset is removed. Warm.preset keeps the Factory folder node
                   // non-empty, and the load is expected to leave the User entry current.
                   menu->loadPreset (mine()); menu->newPresetEntry ("x"); },
          [this] { menu->loadDefaultPreset(); },
          [] (const Before& before) { return before.current; },
          Pending::empty },

        { "loadDefaultPreset, Factory folder node empty, User folder node not",
          [this] { makeLibrary(); factory.deleteRecursively(); user.getChildFile ("Aa/x.preset").create(); openLibrary(); },
          [this] { menu->loadDefaultPreset(); },
          [this] (const Before&) { return entry ({ "User", "User", "Aa" }); },   // a folder node may come first
          Pending::empty },

        { "loadDefaultPreset, both empty",
          [this] { makeLibrary(); factory.deleteRecursively(); user.deleteRecursively(); openLibrary(); },
          [this] { menu->loadDefaultPreset(); },
          [this] (const Before&) { return entry ({ "User", "User", "Unnamed.preset" }); },
          Pending::empty },

        { "deleteCurrentPreset inside the User folder node",
          [this] { makeLibrary(); openLibrary(); menu->loadPreset (mine()); },
          [this] { menu->deleteCurrentPreset(); },
          [this] (const Before&) { return menu->findDefaultPreset(); },
          Pending::empty },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.event);
        row.arrange();
        // Before the first row acts there is no library object yet, so the captured entries fall
        // back to invalid trees.
        const Before before { menu != nullptr ? menu->currentEntry : juce::ValueTree(),
                              menu != nullptr ? menu->pendingEntry : juce::ValueTree() };

        row.act();

        const auto expected = row.expectedCurrent (before);
        // ValueTree equality compares identity, so the current entry must be the very node
        // expected, not a copy with equal properties.
        EXPECT_EQ (menu->currentEntry, expected) << describe (menu->currentEntry);

        // A valid current entry must also still hang in fileList, not be a detached node.
        if (expected.isValid())
        {
            EXPECT_TRUE (menu->currentEntry.isAChildOf (menu->fileList));
        }

        switch (row.pending)
        {
            case Pending::empty:     EXPECT_FALSE (menu->pendingEntry.isValid()); break;
            case Pending::unchanged: EXPECT_EQ (menu->pendingEntry, before.pending); break;
            case Pending::fresh:     EXPECT_TRUE (menu->pendingEntry.isValid());
                                     EXPECT_NE (menu->pendingEntry, before.pending); break;
        }
    }
}

TEST_F (PresetOperations, LoadingSetsTheParametersAndTheStatePath)
{
    makeLibrary();
    openLibrary();

    menu->loadPreset (warm());
    EXPECT_FLOAT_EQ (value ("GAIN_BOTTOM"), 5.0f);
    // Loading records the file's full path in the processor state as "path".
    EXPECT_EQ (statePath(), factory.getChildFile ("Warm.preset").getFullPathName());

    // The file is found from the entry's place in the list, not from its "path".
    auto moved = deep();
    // Deep's "path" now points at Warm's file. Loading still gives Deep's Q_TOP of 4 and Deep's
    // path, because the file comes from the entry's place in the list.
    moved.setProperty ("path", factory.getChildFile ("Warm.preset").getFullPathName(), nullptr);
    menu->loadPreset (moved);
    EXPECT_FLOAT_EQ (value ("Q_TOP"), 4.0f);
    EXPECT_EQ (statePath(), user.getChildFile ("Sub/Deep.preset").getFullPathName());

    // An entry whose file is gone becomes current and loads nothing.
    user.getChildFile ("Mine.preset").deleteFile();
    // With Mine.preset gone, Q_TOP keeps the 4 from the last successful load.
    menu->loadPreset (mine());
    EXPECT_EQ (menu->currentEntry, mine());
    EXPECT_FLOAT_EQ (value ("Q_TOP"), 4.0f);
}

TEST_F (PresetOperations, NewEntryIsNamedAsTypedWithALowerCasePathBesideTheCurrentPreset)
{
    makeLibrary();
    openLibrary();

    menu->loadPreset (deep());
    menu->newPresetEntry ("Night Drive");

    EXPECT_EQ (menu->pendingEntry.getType().toString(), "preset");
    EXPECT_EQ (menu->pendingEntry["name"].toString(), "Night Drive");
    // Worked case: Deep lives in User/Sub, so "Night Drive" gets the path User/Sub/night
    // drive.preset, lower-cased and beside the current preset. The name keeps its capitals.
    EXPECT_EQ (menu->pendingEntry["path"].toString(), user.getChildFile ("Sub/night drive.preset").getFullPathName());
    // The pending entry is not attached to the list, and no file is written until a save.
    EXPECT_FALSE (menu->pendingEntry.getParent().isValid());
    EXPECT_FALSE (user.getChildFile ("Sub/Night Drive.preset").exists());
}

TEST_F (PresetOperations, SavingANewNameCommitsItWhereTheRulesSay)
{
    struct Row
    {
        const char* description;
        // Arranging before openLibrary lets the scan see any extra file.
        std::function<void()> arrange;     // after makeLibrary, before the list is read
        std::function<juce::ValueTree()> current;
        const char* typed;
        const char* writtenFile;           // below the user folder
        const char* expectedUser;          // the User folder node after the save
    };

    // The file written keeps the typed capitals, and a new entry's name carries no extension. A
    // save from outside the User category lands in the User folder. An all-lower-case file beside
    // the current entry matches the pending path, so its entry is replaced. A capitalised file, or
    // one not beside the current entry, is kept next to the new entry. A save over the
    // empty-library placeholder leaves only the new entry.
    const Row rows[] = {
        { "from a Factory preset",
          [] {}, [this] { return warm(); }, "Night Drive", "Night Drive.preset",
          "presets User\n  preset Mine.preset\n  preset Night Drive\n  presets Sub\n    preset Deep.preset\n" },

        { "from a User sub-folder",
          [] {}, [this] { return deep(); }, "Night Drive", "Sub/Night Drive.preset",
          "presets User\n  preset Mine.preset\n  presets Sub\n    preset Deep.preset\n    preset Night Drive\n" },

        { "over an all-lower-case entry beside the current one",
          [this] { writePreset (user.getChildFile ("night drive.preset")); },
          [this] { return mine(); }, "Night Drive", "Night Drive.preset",
          "presets User\n  preset Mine.preset\n  preset Night Drive\n  presets Sub\n    preset Deep.preset\n" },

        { "beside an entry whose name has capitals",
          [this] { writePreset (user.getChildFile ("Night Drive.preset")); },
          [this] { return mine(); }, "Night Drive", "Night Drive.preset",
          "presets User\n  preset Mine.preset\n  preset Night Drive\n  preset Night Drive.preset\n"
          "  presets Sub\n    preset Deep.preset\n" },

        { "from outside the User folder beside an all-lower-case entry",
          [this] { writePreset (user.getChildFile ("night drive.preset")); },
          [this] { return warm(); }, "Night Drive", "Night Drive.preset",
          "presets User\n  preset Mine.preset\n  preset Night Drive\n  preset night drive.preset\n"
          "  presets Sub\n    preset Deep.preset\n" },

        { "over the placeholder of an empty library",
          [this] { factory.deleteRecursively(); user.deleteRecursively(); },
          [this] { menu->loadDefaultPreset(); return menu->currentEntry; }, "First", "First.preset",
          "presets User\n  preset First\n" },

        { "beside a user file named Unnamed.preset",
          [this] { writePreset (user.getChildFile ("Unnamed.preset")); },
          [this] { return entry ({ "User", "User", "Unnamed.preset" }); }, "Second", "Second.preset",
          "presets User\n  preset Mine.preset\n  preset Second\n  presets Sub\n    preset Deep.preset\n" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.description);
        makeLibrary();
        row.arrange();
        openLibrary();

        const auto current = row.current();
        menu->loadPreset (current);
        // These are taken after the load and before the save, so the written file can be checked
        // against the state the save found.
        const auto loadedPath = statePath();
        const auto loadedBottom = value ("GAIN_BOTTOM");
        const auto factoryBefore = describe (menu->getCategory (0));

        menu->newPresetEntry (row.typed);
        const auto pending = menu->pendingEntry;
        menu->savePreset();

        // Only the User folder node changes: Factory stays as described before the save, and the
        // pending tree itself becomes current.
        EXPECT_EQ (describe (menu->getCategory (2)), row.expectedUser);
        EXPECT_EQ (describe (menu->getCategory (0)), factoryBefore);
        EXPECT_EQ (menu->currentEntry, pending);
        EXPECT_EQ (menu->getPresetPath (menu->currentEntry), user.getChildFile (row.writtenFile));

        // The file holds the processor's state, including the path of the preset loaded before.
        const auto written = user.getChildFile (row.writtenFile);
        ASSERT_TRUE (written.existsAsFile());
        EXPECT_FLOAT_EQ (presetValue (written, "GAIN_BOTTOM"), loadedBottom);
        // The saved state carries the "path" of the preset loaded before, because the state is
        // written as it stands at the moment of the save.
        EXPECT_EQ (readPreset (written)["path"].toString(), loadedPath);
    }

    // Files left out of the list by a save are still on disk and come back with the next scan.
    EXPECT_TRUE (user.getChildFile ("Unnamed.preset").existsAsFile());
    // A fresh scan restores Unnamed.preset, whose entry the last row's save dropped from the list.
    menu->loadFileList();
    EXPECT_TRUE (entry ({ "User", "User", "Unnamed.preset" }).isValid());
}

TEST_F (PresetOperations, SavingUnderTheCurrentNameOverwritesItsFileInAnyCategory)
{
    // One folder per category, so overwriting in place is shown for Factory and Artists as well as
    // User.
    const juce::File folders[] = { factory, artists.getChildFile ("Kessa Lind"), user.getChildFile ("Sub") };

    for (const auto& folder : folders)
    {
        SCOPED_TRACE (folder.getFullPathName());
        makeLibrary();
        // The lower-case file name makes the typed "warm" below produce the same path as the
        // current entry.
        const auto file = writePreset (folder.getChildFile ("warm.preset"), { { "DISTOR_TOP", 2.0f } });
        openLibrary();

        // The extra file has no named helper, so its entry is found by full path.
        const auto current = menu->findEntryByPath (menu->fileList, file.getFullPathName());
        ASSERT_TRUE (current.isValid());
        menu->loadPreset (current);
        const auto listBefore = describe (menu->fileList);

        // The state is changed after the load, so the overwritten file holds 50 instead of its
        // original 2.
        installState ({ { "DISTOR_TOP", 50.0f } });
        menu->newPresetEntry ("warm");
        const auto pending = menu->pendingEntry;
        menu->savePreset();

        EXPECT_FLOAT_EQ (presetValue (file, "DISTOR_TOP"), 50.0f);
        // With equal paths the list, current entry and pending entry all stay as they were, and
        // only the file on disk changes.
        EXPECT_EQ (describe (menu->fileList), listBefore);
        EXPECT_EQ (menu->currentEntry, current);
        EXPECT_EQ (menu->pendingEntry, pending);
    }
}

TEST_F (PresetOperations, SavingWritesTheActiveSlotRefreshedFromTheProcessor)
{
    makeLibrary();
    openLibrary();
    // Both slots are filled before the load, so slotA holds the state from before it.
    menu->snapshotState();
    menu->loadPreset (mine());

    const juce::MemoryBlock slotABefore (menu->slotA);
    menu->activeSlot = 1;
    installState ({ { "FREQ_TOP", 1500.0f } });
    // With slot B active, the save copies the processor's state into slotB and writes those exact
    // bytes, as the checks below show, while slotA is left as it was.
    menu->savePreset();

    juce::MemoryBlock saved;
    user.getChildFile ("Mine.preset").loadFileAsData (saved);
    EXPECT_EQ (saved, menu->slotB);
    EXPECT_EQ (menu->slotA, slotABefore);
    EXPECT_FLOAT_EQ (presetValue (user.getChildFile ("Mine.preset"), "FREQ_TOP"), 1500.0f);
}

TEST_F (PresetOperations, AFailedSaveLeavesTheOldPresetWhole)
{
    makeLibrary();
    openLibrary();
    menu->loadPreset (mine());
    installState ({ { "GAIN_TOP", 7.0f } });

    const auto file = user.getChildFile ("Mine.preset");
    juce::MemoryBlock before;
    file.loadFileAsData (before);
    const auto filesBefore = filesBelow (user);

    {
        // While the 16-byte limit is in scope the new data cannot be written in full. The old file
        // must survive byte for byte, so the save cannot have cut it short first.
        ScopedFileSizeLimit fullDisk (16);
        menu->savePreset();
    }

    juce::MemoryBlock after;
    file.loadFileAsData (after);
    EXPECT_EQ (after, before);
    EXPECT_EQ (filesBelow (user), filesBefore);   // no temporary file left behind

    // With the limit gone, the same save succeeds, so the failed attempt left nothing that blocks
    // a retry.
    menu->savePreset();
    EXPECT_FLOAT_EQ (presetValue (file, "GAIN_TOP"), 7.0f);
}

TEST_F (PresetOperations, SavingIntoAFolderThatCannotBeMadeChangesNothingOnDisk)
{
    makeLibrary();
    openLibrary();
    menu->loadPreset (deep());

    // The sub-folder is replaced by a regular file: nothing can be created below it.
    user.getChildFile ("Sub").deleteRecursively();
    // With a file standing at Sub, neither the overwrite of Deep nor a new file beside it can be
    // written.
    user.getChildFile ("Sub").replaceWithText ("not a folder");
    const auto filesBefore = filesBelow (user);

    menu->savePreset();
    menu->newPresetEntry ("New");
    menu->savePreset();

    EXPECT_EQ (filesBelow (user), filesBefore);
    EXPECT_EQ (user.getChildFile ("Sub").loadFileAsString(), "not a folder");
    // The pending entry still becomes current in the list although nothing reached the disk.
    EXPECT_EQ (menu->currentEntry["name"].toString(), "New");   // committed in the list all the same
}

TEST_F (PresetOperations, AProcessorWithNothingToSaveNeverWipesOrLeavesEmptyPresets)
{
    struct SilentProcessor : PluginAudioProcessor
    {
        // This processor always reports an empty state, so any save has nothing to write.
        void getStateInformation (juce::MemoryBlock& destination) override { destination.reset(); }
    };

    makeLibrary();
    SilentProcessor silent;
    // The library is built directly on this processor so that its saves see the empty state.
    merrowtone::Menu library (silent, data, user, silent.parameterState, "Default", "drovane");

    library.loadPreset (library.getCategory (2).getChildWithProperty ("name", "Mine.preset"));

    juce::MemoryBlock before;
    user.getChildFile ("Mine.preset").loadFileAsData (before);
    library.savePreset();

    juce::MemoryBlock after;
    user.getChildFile ("Mine.preset").loadFileAsData (after);
    // An empty state must not replace the existing file's contents.
    EXPECT_EQ (after, before);

    library.newPresetEntry ("Empty");
    library.savePreset();
    // Nor is a new file made for a pending entry when the state is empty.
    EXPECT_FALSE (user.getChildFile ("Empty.preset").exists());
}

//==============================================================================
TEST_F (PresetOperations, DeletingWorksOnlyInsideTheUserFolder)
{
    struct Row
    {
        const char* description;
        std::function<void()> arrange;               // after makeLibrary, before the list is read
        std::function<juce::ValueTree()> current;
        const char* deletedFile;                     // below the user folder; empty when nothing goes
        std::function<void (const juce::ValueTree& deleted)> check;
    };

    // Factory and Artists presets are never deleted, and the list and current entry stay put.
    // Deleting a User preset removes its file and loads the default, which is why GAIN_BOTTOM
    // reads 3. With no default the deleted node stays current, detached. Without factory presets
    // the first remaining User child, the Sub folder node, becomes current. Deleting the last
    // preset leaves the placeholder entry with no "path".
    const Row rows[] = {
        { "a Factory preset", [] {}, [this] { return warm(); }, "",
          [this] (const juce::ValueTree& kept) { EXPECT_EQ (menu->currentEntry, kept);
                                                 EXPECT_TRUE (kept.isAChildOf (menu->fileList)); } },

        { "an Artists preset", [] {}, [this] { return song(); }, "",
          [this] (const juce::ValueTree& kept) { EXPECT_EQ (menu->currentEntry, kept);
                                                 EXPECT_TRUE (kept.isAChildOf (menu->fileList)); } },

        { "a User preset", [] {}, [this] { return mine(); }, "Mine.preset",
          [this] (const juce::ValueTree&) { EXPECT_EQ (menu->currentEntry, menu->findDefaultPreset());
                                            EXPECT_FLOAT_EQ (value ("GAIN_BOTTOM"), 3.0f); } },

        { "a preset in a User sub-folder", [] {}, [this] { return deep(); }, "Sub/Deep.preset",
          [this] (const juce::ValueTree&) { EXPECT_EQ (menu->currentEntry, menu->findDefaultPreset()); } },

        { "a User preset with factory presets but no default",
          [this] { factory.getChildFile ("Default.preset").deleteFile(); },
          [this] { return mine(); }, "Mine.preset",
          [this] (const juce::ValueTree& deleted) { EXPECT_EQ (menu->currentEntry, deleted);
                                                    EXPECT_FALSE (deleted.isAChildOf (menu->fileList)); } },

        { "a User preset without factory presets",
          [this] { factory.deleteRecursively(); },
          [this] { return mine(); }, "Mine.preset",
          [this] (const juce::ValueTree&) { EXPECT_EQ (menu->currentEntry, entry ({ "User", "User", "Sub" })); } },

        { "the last preset of all",
          [this] { factory.deleteRecursively(); user.getChildFile ("Sub").deleteRecursively(); },
          [this] { return mine(); }, "Mine.preset",
          [this] (const juce::ValueTree&) { EXPECT_EQ (menu->currentEntry, entry ({ "User", "User", "Unnamed.preset" }));
                                            EXPECT_FALSE (menu->currentEntry.hasProperty ("path")); } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.description);
        makeLibrary();
        row.arrange();
        openLibrary();

        const auto current = row.current();
        menu->loadPreset (current);
        const auto filesBefore = filesBelow (user);
        const auto listBefore = describe (menu->fileList);

        menu->deleteCurrentPreset();

        auto expectedFiles = filesBefore;
        // Rows that delete nothing expect the same set of files as before.
        expectedFiles.removeString (row.deletedFile);
        EXPECT_EQ (filesBelow (user), expectedFiles);

        if (juce::String (row.deletedFile).isEmpty())
        {
            EXPECT_EQ (describe (menu->fileList), listBefore);
        }
        else
        {
            // The list was read again and written without the deleted preset.
            const auto deletedPath = user.getChildFile (row.deletedFile).getFullPathName();
            // After a real deletion the entry is gone both from the tree in memory and from the
            // list file on disk.
            EXPECT_FALSE (menu->findEntryByPath (menu->fileList, deletedPath).isValid());
            EXPECT_FALSE (listFile.loadFileAsString().contains (deletedPath));
        }

        EXPECT_FALSE (menu->pendingEntry.isValid());
        row.check (current);
    }
}

//==============================================================================
TEST_F (PresetOperations, DamagedPresetFilesNeverChangeTheParameters)
{
    struct Row
    {
        const char* description;
        std::function<juce::File (const juce::File& folder)> make;
        // Missing files, folders, pipes and device links are not read at all, so the previous
        // "path" must survive for them.
        bool readWhole;   // a file read whole names itself in the state even when it holds no state
    };

    // A valid chunk whose GAIN_BOTTOM of 12 would show if any damaged copy of it were partly
    // applied.
    const auto valid = chunkWith ({ { "GAIN_BOTTOM", 12.0f } });

    const Row rows[] = {
        { "zero-length",
          [] (const juce::File& f) { auto file = f.getChildFile ("Empty.preset"); file.create(); return file; }, true },
        { "garbage",
          [] (const juce::File& f) { auto file = f.getChildFile ("Garbage.preset");
                                     // The text is not a binary tree, so parsing it fails.
                                     file.replaceWithText ("this is not a state chunk \x01\x02\xff"); return file; }, true },
        { "truncated",
          [&valid] (const juce::File& f) { auto file = f.getChildFile ("Cut.preset");
                                           // Half of a valid chunk has a correct start but ends
                                           // early.
                                           file.replaceWithData (valid.getData(), valid.getSize() / 2); return file; }, true },
        { "cut by one byte",
          [&valid] (const juce::File& f) { auto file = f.getChildFile ("Short.preset");
                                           // Even one missing byte must be enough for the whole
                                           // file to be rejected.
                                           file.replaceWithData (valid.getData(), valid.getSize() - 1); return file; }, true },
        { "another kind of tree",
          [] (const juce::File& f) { auto file = f.getChildFile ("Other.preset");
                                     juce::MemoryOutputStream out;
                                     // A well-formed tree of another type, which the load must
                                     // reject as state.
                                     juce::ValueTree ("Other").writeToStream (out);
                                     file.replaceWithData (out.getData(), out.getDataSize()); return file; }, true },
        { "missing",
          [] (const juce::File& f) { return f.getChildFile ("Missing.preset"); }, false },
        { "a folder",
          [] (const juce::File& f) { auto file = f.getChildFile ("Folder.preset"); file.createDirectory(); return file; }, false },
        { "a named pipe (would block)",
          [] (const juce::File& f) { auto file = f.getChildFile ("Pipe.preset");
                                     ::mkfifo (file.getFullPathName().toRawUTF8(), 0600); return file; }, false },
        { "a link to an endless device",
          [] (const juce::File& f) { auto file = f.getChildFile ("Zero.preset");
                                     // A symbolic link to an endless device, which would never
                                     // finish if it were read whole.
                                     juce::File ("/dev/zero").createSymbolicLink (file, true); return file; }, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.description);
        installState ({ { "GAIN_TOP", 7.0f } });
        // The marker "path" and a cleared stateReplaced let each row show whether the load touched
        // the state at all.
        processor.parameterState.state.setProperty ("path", "before", nullptr);
        processor.menu->stateReplaced = false;

        makeLibrary();
        openLibrary();
        const auto file = row.make (user);

        menu->loadPresetFile (file);

        EXPECT_FLOAT_EQ (value ("GAIN_TOP"), 7.0f);
        // GAIN_BOTTOM stays 0 rather than the 12 in the valid chunk, so no damaged copy of it was
        // partly applied.
        EXPECT_FLOAT_EQ (value ("GAIN_BOTTOM"), 0.0f);
        EXPECT_FALSE (processor.menu->stateReplaced.load());
        EXPECT_EQ (statePath(), row.readWhole ? file.getFullPathName() : juce::String ("before"));
    }

    // The same file whole loads.
    menu->loadPresetFile (writePreset (user.getChildFile ("Whole.preset"), { { "GAIN_BOTTOM", 12.0f } }));
    EXPECT_FLOAT_EQ (value ("GAIN_BOTTOM"), 12.0f);
    EXPECT_TRUE (processor.menu->stateReplaced.load());
}

TEST_F (PresetOperations, FindEntryByPathSearchesLeavesDepthFirst)
{
    const auto leaf = [] (const char* name, const char* path)
    {
        juce::ValueTree node ("preset");
        node.setProperty ("name", name, nullptr);
        node.setProperty ("path", path, nullptr);
        return node;
    };

    // A standalone tree is searched here, not fileList. It has a folder node with a "path", a
    // childless folder node and three leaves that share one path.
    juce::ValueTree root ("Files");
    root.setProperty ("path", "/root", nullptr);
    juce::ValueTree folder ("presets"), sub ("presets"), empty ("presets"), userFolder ("presets");
    folder.appendChild (leaf ("A", "/a"), nullptr);
    folder.appendChild (empty, nullptr);
    sub.setProperty ("path", "/sub", nullptr);
    sub.appendChild (leaf ("B", "/twice"), nullptr);
    sub.appendChild (leaf ("B2", "/twice"), nullptr);
    folder.appendChild (sub, nullptr);
    userFolder.appendChild (leaf ("C", "/twice"), nullptr);
    juce::ValueTree factoryNode ("Factory"), userNode ("User");
    factoryNode.appendChild (folder, nullptr);
    userNode.appendChild (userFolder, nullptr);
    root.appendChild (factoryNode, nullptr);
    root.appendChild (userNode, nullptr);

    struct Case { const char* path; const char* expectedName; };

    // The search compares only childless nodes and matches the path exactly, case included. With
    // duplicates it returns the first found depth first: B, before B2 and the User leaf C.
    const Case cases[] = {
        { "",       nullptr },   // nothing is searched for
        { "/a",     "A" },
        { "/twice", "B" },       // the first in depth-first order
        { "/sub",   nullptr },   // a folder with children is not compared
        { "/root",  nullptr },   // nor is the root
        { "/A",     nullptr },   // exact, with case
    };

    // The library is needed only for its findEntryByPath; the search runs on the standalone root
    // built above.
    openLibrary();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        const auto found = menu->findEntryByPath (root, c.path);

        if (c.expectedName == nullptr)
            EXPECT_FALSE (found.isValid());
        else
            EXPECT_EQ (found["name"].toString(), c.expectedName);
    }
}

//==============================================================================
TEST (PresetLibraryAtStart, AFreshProcessorLoadsTheDefaultPresetAfterFillingTheSlots)
{
    TemporaryFolder root;
    // All folders resolve below a temporary root for this test, so the real user folders are left
    // alone.
    ScopedFolderRoot scopedRoot (root.get());

    const auto dataFolder = root.get().getChildFile ("common/Merrowtone/Drovane");
    const auto defaultFile = dataFolder.getChildFile ("Presets/Factory/Default.preset");

    {
        // A default preset made by another instance: Destroy on, bottom gain raised.
        PluginAudioProcessor maker;
        // DESTROY is set to its normalised maximum, and GAIN_BOTTOM's real value of 6 is converted
        // to the normalised range the parameter takes.
        maker.parameterState.getParameter ("DESTROY")->setValueNotifyingHost (1.0f);
        maker.parameterState.getParameter ("GAIN_BOTTOM")->setValueNotifyingHost (
            maker.parameterState.getParameter ("GAIN_BOTTOM")->convertTo0to1 (6.0f));
        // copyState is called to write the current parameter values into the state tree before the
        // chunk is taken.
        maker.parameterState.copyState();
        // The default file then carries no "path", so the path checked later must come from the
        // load.
        maker.parameterState.state.removeProperty ("path", nullptr);
        juce::MemoryBlock chunk;
        maker.getStateInformation (chunk);
        defaultFile.getParentDirectory().createDirectory();
        defaultFile.replaceWithData (chunk.getData(), chunk.getSize());
        // Removing the list file makes the new processor build it again by scanning, which is
        // checked below.
        dataFolder.getChildFile ("files.xml").deleteFile();
    }

    PluginAudioProcessor processor;

    EXPECT_FLOAT_EQ (processor.parameterState.getRawParameterValue ("GAIN_BOTTOM")->load(), 6.0f);
    EXPECT_FLOAT_EQ (processor.parameterState.getRawParameterValue ("DESTROY")->load(), 1.0f);
    // The loaded state names the default file as its "path".
    EXPECT_EQ (processor.parameterState.state["path"].toString(), defaultFile.getFullPathName());
    EXPECT_EQ (processor.menu->currentEntry, processor.menu->findDefaultPreset());
    EXPECT_TRUE (processor.menu->currentEntry.isValid());
    EXPECT_TRUE (dataFolder.getChildFile ("files.xml").existsAsFile());
    EXPECT_TRUE (root.get().getChildFile ("user/Merrowtone/Drovane/Presets/User").isDirectory());

    // The A/B slots were filled before the load: parameter defaults, no path.
    for (const auto* slot : { &processor.menu->slotA, &processor.menu->slotB })
    {
        const auto tree = juce::ValueTree::readFromData (slot->getData(), slot->getSize());
        // The slots hold parameter defaults, GAIN_BOTTOM 0 instead of 6, which shows they were
        // filled before the default preset loaded.
        EXPECT_FLOAT_EQ ((float) tree.getChildWithProperty ("id", "GAIN_BOTTOM")["value"], 0.0f);
        EXPECT_FALSE (tree.hasProperty ("path"));
    }
}

} // namespace
} // namespace drovane::test::presets
