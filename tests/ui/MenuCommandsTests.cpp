// What the menu bar's buttons do: web links, the information window, previous and next, the A/B
// slots and copy, load and save with their dialogs, delete with its confirmation, and an edited name.

#include "EditorTestSupport.h"

namespace
{

using namespace drovane::test;
using Bar = merrowtone::MenuComponent;

/** A parameter's value as a state chunk holds it. */
float valueIn (const juce::MemoryBlock& chunk, const char* id)
{
    // Parses the chunk as a binary ValueTree and reads the "value" of the child whose "id"
    // matches; a missing child or property yields -1000, so an absent parameter fails loudly
    // instead of passing as a plausible 0.
    const auto tree = juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());
    return (float) tree.getChildWithProperty ("id", id).getProperty ("value", -1000.0f);
}

// Depth-first search in child order: each child is tested before its own descendants, and a typed
// child that fails the predicate still has its subtree searched. An empty predicate accepts the
// first child of the type.
template <typename Type>
Type* findChild (juce::Component& parent, const std::function<bool (Type&)>& matches = {})
{
    for (auto* child : parent.getChildren())
    {
        if (auto* typed = dynamic_cast<Type*> (child))
            if (! matches || matches (*typed))
                return typed;

        if (auto* found = findChild<Type> (*child, matches))
            return found;
    }

    return nullptr;
}

bool menuHasItem (const juce::PopupMenu& menu, const juce::String& text)
{
    // The iterator searches recursively, so items inside sub-menus count too; the text must match
    // exactly, numbering prefix included.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (it.getItem().text == text)
            return true;

    return false;
}

int countInfoWindows()
{
    // Counts top-level desktop components of type InfoWindow. Callers compare against a count
    // taken before acting, so windows opened elsewhere do not upset the result.
    int count = 0;

    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (dynamic_cast<InfoWindow*> (juce::Desktop::getInstance().getComponent (i)) != nullptr)
            ++count;

    return count;
}

using MenuCommandsTest = EditorTest;

TEST_F (MenuCommandsTest, WebLinksOpenTheMakersHomeAndManualsPages)
{
    // The recorder captures opened pages and message boxes in place of the real ones, so nothing
    // reaches a browser.
    ScopedBoxAndPageRecorder recorder;
    openEditor();

    click (Bar::homeButton);
    click (Bar::manualsButton);

    // Pages are recorded in click order, so index 0 is the home page and index 1 is the manuals
    // page.
    ASSERT_EQ (recorder.pages.size(), 2);
    EXPECT_EQ (recorder.pages[0], juce::URL (merrowtone::makerWebSite).toString (true));
    EXPECT_EQ (recorder.pages[1], juce::URL (merrowtone::makerWebSite + "/pages/plug-in-manuals").toString (true));
    EXPECT_TRUE (recorder.pages[0].startsWith ("https://"));
    EXPECT_EQ (juce::URL (recorder.pages[1]).getSubPath(), "pages/plug-in-manuals");
    // Neither link shows a message box.
    EXPECT_EQ (recorder.lookAndFeel.boxes, 0);
}

TEST_F (MenuCommandsTest, InfoButtonOpensOneInformationWindowThatClosesAndGoesWithTheEditor)
{
    openEditor();
    // Baseline for the window counts below.
    const auto windowsBefore = countInfoWindows();

    click (Bar::infoButton);
    ASSERT_NE (bar().infoWindow, nullptr);
    auto& first = *bar().infoWindow;
    EXPECT_EQ (first.getName(), "Info");
    EXPECT_TRUE (first.isVisible());
    EXPECT_TRUE (first.isOnDesktop());
    EXPECT_TRUE (first.isAlwaysOnTop());
    EXPECT_EQ (first.versionTextX, 295);
    EXPECT_EQ (first.versionTextY, 59);
    EXPECT_EQ (countInfoWindows(), windowsBefore + 1);

    // A second click replaces the window.
    const juce::Component::SafePointer<InfoWindow> watchFirst (&first);
    // A second click destroys the first window instead of hiding it; the SafePointer turns null
    // only on deletion.
    click (Bar::infoButton);
    EXPECT_EQ (watchFirst, nullptr);
    ASSERT_NE (bar().infoWindow, nullptr);
    EXPECT_EQ (countInfoWindows(), windowsBefore + 1);

    // Its close button deletes it.
    bar().infoWindow->closeButtonPressed();
    // Closing also clears the bar's pointer, so a later click starts from nothing.
    EXPECT_EQ (bar().infoWindow, nullptr);
    EXPECT_EQ (countInfoWindows(), windowsBefore);

    // One left open goes with the editor.
    click (Bar::infoButton);
    EXPECT_EQ (countInfoWindows(), windowsBefore + 1);
    // Destroying the editor takes an open information window with it.
    closeEditor();
    EXPECT_EQ (countInfoWindows(), windowsBefore);
}

TEST_F (MenuCommandsTest, PreviousAndNextStepThroughTheFolderWithoutWrappingAndOntoSubFolders)
{
    struct Step { int button; const char* shown; float gainBottom; bool loaded; };

    // Factory: Default, Bass/, Bright, Empty/, Warm.
    const Step steps[] {
        { Bar::previousButton, "00.Default", 0.0f, false },   // first child: nothing before it
        { Bar::nextButton,     "01.Bass",    0.0f, false },   // a sub-folder: its name, presets before it
        { Bar::nextButton,     "01.Bright",  5.0f, true  },
        { Bar::nextButton,     "02.Empty",   5.0f, false },
        { Bar::nextButton,     "02.Warm",    6.0f, true  },
        { Bar::nextButton,     "02.Warm",    6.0f, false },   // last child: nothing after it
        { Bar::previousButton, "02.Empty",   6.0f, false },
        { Bar::previousButton, "01.Bright",  5.0f, true  },
    };

    openEditor();
    // Without this tick, the first tick in the loop would also pick up the processor's initial
    // load and skew the first step.
    tick();   // the first tick follows the default preset the processor loaded, as the user sees it

    // Trace of the third step: from "01.Bass", Next loads Bright, so GAIN_BOTTOM becomes 5 and the
    // GAIN_TOP of 3 is reset to the preset's 0. A step that loads nothing, such as Next on Warm,
    // leaves GAIN_TOP at 3.
    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.shown);

        // A change that only a load undoes.
        setValue ("GAIN_TOP", 3.0f);
        click (s.button);

        // The timer's tick that follows a load, before the user's next click.
        tick();

        // The label carries the folder-relative number: presets directly in Factory count from 00,
        // while a sub-folder shows its name with the number of presets before it.
        EXPECT_EQ (shownPreset(), s.shown);
        EXPECT_EQ (value ("GAIN_BOTTOM"), s.gainBottom);
        EXPECT_EQ (value ("GAIN_TOP"), s.loaded ? 0.0f : 3.0f);
    }

    // Inside a sub-folder the ends are the sub-folder's.
    bar().presetChosen (entry (0, { "Bass", "Deep.preset" }));
    click (Bar::previousButton);
    EXPECT_EQ (shownPreset(), "00.Deep");
    click (Bar::nextButton);
    click (Bar::nextButton);
    EXPECT_EQ (shownPreset(), "01.Sub");
    EXPECT_EQ (library().currentEntry, entry (0, { "Bass", "Sub.preset" }));
}

//==============================================================================
TEST_F (MenuCommandsTest, SlotButtonsSwapTheStatesAndTheLitSlotStaysLit)
{
    // Each row sets GAIN_TOP, clicks one button, then checks the installed value, the active slot
    // and the GAIN_TOP stored in each slot.
    struct Step
    {
        const char* what;
        float setBefore;          // GAIN_TOP set before the action
        int action;               // a button, clicked
        float afterwards;         // GAIN_TOP installed
        int activeSlot;
        float inA, inB;           // GAIN_TOP held by the slots
    };

    // Both slots start with the defaults (GAIN_TOP 0); A is active.
    const Step steps[] {
        { "A to B",              10.0f, Bar::slotBButton, 0.0f,  1, 10.0f,   0.0f },
        { "B to A",             -10.0f, Bar::slotAButton, 10.0f, 0, 10.0f, -10.0f },
        { "lit A again",          2.0f, Bar::slotAButton, 2.0f,  0, 10.0f, -10.0f },
        { "A to B again",         2.0f, Bar::slotBButton, -10.0f, 1, 2.0f, -10.0f },
        { "lit B again",          4.0f, Bar::slotBButton, 4.0f,  1, 2.0f, -10.0f },
        { "copy while B is lit",  5.0f, Bar::copyButton,  5.0f,  0, 5.0f,   5.0f },
        { "copy while A is lit",  6.0f, Bar::copyButton,  6.0f,  1, 6.0f,   6.0f },
    };

    openEditor();
    ASSERT_EQ (library().activeSlot, 0);
    ASSERT_EQ (valueIn (library().slotA, "GAIN_TOP"), 0.0f);
    ASSERT_EQ (valueIn (library().slotB, "GAIN_TOP"), 0.0f);

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.what);
        setValue ("GAIN_TOP", s.setBefore);
        click (s.action);
        // Gives the asynchronous slot click that copy posts time to run before the checks.
        pumpMessages (50);   // copy clicks the other slot asynchronously

        EXPECT_EQ (value ("GAIN_TOP"), s.afterwards);
        EXPECT_EQ (library().activeSlot, s.activeSlot);
        // Exactly one slot button is lit, and it mirrors activeSlot.
        EXPECT_EQ (button (Bar::slotAButton).getToggleState(), s.activeSlot == 0);
        EXPECT_EQ (button (Bar::slotBButton).getToggleState(), s.activeSlot == 1);
        EXPECT_EQ (valueIn (library().slotA, "GAIN_TOP"), s.inA);
        EXPECT_EQ (valueIn (library().slotB, "GAIN_TOP"), s.inB);
    }
}

TEST_F (MenuCommandsTest, SlotSwitchSelectsThePresetTheInstalledStateNames)
{
    openEditor();

    // A holds Warm; B gets Bright.
    bar().presetChosen (entry (0, { "Warm.preset" }));
    // A keeps Warm's state, and B's default state is installed.
    click (Bar::slotBButton);
    tick();
    EXPECT_EQ (shownPreset(), "02.Warm") << "B's state names no preset: the display stays";

    bar().presetChosen (entry (0, { "Bright.preset" }));
    // B stores Bright, and A's Warm state comes back (GAIN_BOTTOM 6). The display only follows on
    // the tick, from the path inside the installed state.
    click (Bar::slotAButton);
    EXPECT_EQ (value ("GAIN_BOTTOM"), 6.0f);
    tick();
    EXPECT_EQ (shownPreset(), "02.Warm");

    click (Bar::slotBButton);
    EXPECT_EQ (value ("GAIN_BOTTOM"), 5.0f);
    tick();
    EXPECT_EQ (shownPreset(), "01.Bright");
}

//==============================================================================
TEST_F (MenuCommandsTest, SavedPresetGoesWhereTheLibraryPutsItWhateverFolderWasChosen)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> currentInUser;   // empty: a Factory preset is current
        juce::File expectedFile;
        std::vector<const char*> expectedEntry;
    };

    // Folder index 2 is User. A Factory preset puts the save in the User root; a User preset puts
    // it beside the current one. The expected entry is relative to the User folder.
    const Case cases[] {
        { "from a Factory preset",   {},                         user.getChildFile ("Encore.preset"),         { "Encore" } },
        { "from a User sub-folder",  { "Live", "Stage.preset" }, user.getChildFile ("Live/Encore.preset"),    { "Live", "Encore" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        openEditor();

        if (c.currentInUser.empty())
            bar().presetChosen (entry (0, { "Bright.preset" }));
        else
            bar().presetChosen (entry (2, c.currentInUser));

        setValue ("GAIN_TOP", 1.5f);

        // The chosen folder plays no part, only the name.
        bar().presetSaveChosen (elsewhere.getChildFile ("Encore.preset"));

        ASSERT_TRUE (c.expectedFile.existsAsFile());
        EXPECT_FALSE (elsewhere.getChildFile ("Encore.preset").exists());
        juce::MemoryBlock written;
        c.expectedFile.loadFileAsData (written);
        EXPECT_EQ (valueIn (written, "GAIN_TOP"), 1.5f);
        // Saving first refreshes the active slot A from the current parameters, then writes that
        // slot's bytes.
        EXPECT_EQ (written, library().slotA) << "the active slot, refreshed, is what is written";

        EXPECT_EQ (library().currentEntry, entry (2, c.expectedEntry));
        EXPECT_EQ (shownPreset(), "01.Encore");
        EXPECT_TRUE (menuHasItem (*bar().presetMenu, "01.Encore"));

        // Removes the saved file and rereads the list, so the next case starts from the original
        // tree.
        c.expectedFile.deleteFile();
        library().loadFileList();
        closeEditor();
    }
}

TEST_F (MenuCommandsTest, CancelledDialogsChangeNothing)
{
    openEditor();
    tick();   // follows the default preset that the processor loaded
    const auto filesBefore = filesBelow (temporary.get());
    const auto current = library().currentEntry;
    setValue ("GAIN_TOP", 1.5f);

    // An empty File stands for a cancelled dialog; a path to a file that does not exist also
    // changes nothing.
    bar().presetSaveChosen ({});
    bar().presetLoadChosen ({});
    bar().presetLoadChosen (user.getChildFile ("Missing.preset"));

    EXPECT_EQ (filesBelow (temporary.get()), filesBefore);
    EXPECT_EQ (library().currentEntry, current);
    EXPECT_EQ (value ("GAIN_TOP"), 1.5f);
    // No state was installed, so the timer has nothing to follow.
    EXPECT_FALSE (library().stateReplaced.load());
}

TEST_F (MenuCommandsTest, LoadedFileIsSelectedByTheTimerWhenItLiesInAPresetFolder)
{
    struct Case { const char* what; juce::File file; float gainBottom; const char* shownAfterTick; };

    // Any file loads its state, including one outside the preset folders. On the tick, a path that
    // names no list entry leaves the display as it was, which is why the third case still shows
    // "01.Sub" from the second case.
    const Case cases[] {
        { "in the User folder",        user.getChildFile ("Mine.preset"),            9.0f,  "01.Mine"   },
        { "in a Factory sub-folder",   factory.getChildFile ("Bass/Sub.preset"),    -4.0f,  "01.Sub"    },
        { "outside the preset folders", elsewhere.getChildFile ("Outside.preset"),  11.0f,  "01.Sub"    },
    };

    openEditor();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto shownBefore = shownPreset();

        bar().presetLoadChosen (c.file);

        EXPECT_EQ (value ("GAIN_BOTTOM"), c.gainBottom);
        // The installed state records the path of the file it came from, and the timer's tick
        // matches on that path.
        EXPECT_EQ (statePath(), c.file.getFullPathName());
        EXPECT_EQ (shownPreset(), shownBefore) << "the load itself does not touch the display";

        tick();
        EXPECT_EQ (shownPreset(), c.shownAfterTick);
    }
}

TEST_F (MenuCommandsTest, FileThatHoldsNoStateLeavesParametersAndDisplay)
{
    openEditor();
    const auto broken = user.getChildFile ("Broken.preset");
    // Text that does not parse as a state: the load installs nothing, so parameters stay at their
    // defaults and the display stays on Default.
    broken.replaceWithText ("not a state");

    bar().presetLoadChosen (broken);
    tick();

    EXPECT_EQ (value ("GAIN_BOTTOM"), 0.0f);
    EXPECT_EQ (shownPreset(), "00.Default");
}

//==============================================================================
TEST_F (MenuCommandsTest, DeleteAsksOnlyForUserPresetsAndDeletesOnYes)
{
    ScopedBoxAndPageRecorder recorder;
    openEditor();

    // Factory and Artists presets: no box.
    for (const auto& current : { entry (0, { "Bright.preset" }), entry (0, { "Bass", "Deep.preset" }), entry (1, { "Jo Lead.preset" }) })
    {
        bar().presetChosen (current);
        click (Bar::deleteButton);
        pumpMessages (50);
        EXPECT_EQ (recorder.lookAndFeel.boxes, 0);
    }

    const auto mine = user.getChildFile ("Mine.preset");

    // No keeps the preset.
    bar().presetChosen (entry (2, { "Mine.preset" }));
    click (Bar::deleteButton);
    // The confirmation box is shown asynchronously, so the test waits for the recorder to see it.
    ASSERT_TRUE (recorder.waitForBox());
    EXPECT_EQ (recorder.lookAndFeel.lastTitle, "Delete preset");
    EXPECT_EQ (recorder.lookAndFeel.lastMessage, "Are you sure you want to delete the current preset?");
    EXPECT_EQ (recorder.lookAndFeel.lastButtons, juce::StringArray ("Yes", "No"));
    EXPECT_EQ (recorder.lookAndFeel.lastIcon, juce::MessageBoxIconType::NoIcon);
    EXPECT_EQ (recorder.lookAndFeel.lastAssociated, nullptr);

    // Answering No leaves both the file and the current entry as they were.
    recorder.answer ("No");
    EXPECT_TRUE (mine.existsAsFile());
    EXPECT_EQ (shownPreset(), "01.Mine");

    // Yes deletes it, reads the list again and loads the default preset.
    click (Bar::deleteButton);
    ASSERT_TRUE (recorder.waitForBox());
    recorder.answer ("Yes");

    EXPECT_FALSE (mine.exists());
    // After a Yes, the library has reread its list, so the deleted entry no longer resolves.
    EXPECT_FALSE (entry (2, { "Mine.preset" }).isValid());
    EXPECT_EQ (shownPreset(), "00.Default");
    // One box was counted for each delete click on a User preset; the Factory and Artists clicks
    // added none.
    EXPECT_EQ (recorder.lookAndFeel.boxes, 2);
}

TEST_F (MenuCommandsTest, DeleteConfirmedAfterTheEditorClosedDoesNothing)
{
    ScopedBoxAndPageRecorder recorder;
    openEditor();
    bar().presetChosen (entry (2, { "Live", "Stage.preset" }));

    click (Bar::deleteButton);
    ASSERT_TRUE (recorder.waitForBox());

    // The bar is gone before the answer arrives, so the Yes reaches no bar and the file survives.
    closeEditor();
    recorder.answer ("Yes");

    EXPECT_TRUE (user.getChildFile ("Live/Stage.preset").existsAsFile());
    EXPECT_EQ (library().currentEntry, entry (2, { "Live", "Stage.preset" }));
}

//==============================================================================
TEST_F (MenuCommandsTest, EditedNameOnlyProposesAnEntryAndClosingTheEditorSavesNothing)
{
    openEditor();
    const auto filesBefore = filesBelow (temporary.get());
    const auto current = library().currentEntry;

    // As a committed edit does: the inner label changes with a notification.
    bar().presetLabel->label.setText ("Fresh", juce::sendNotificationSync);

    // The edit only records a pending entry under the new name. The current entry stays, and no
    // file is written, even when the editor closes.
    ASSERT_TRUE (library().pendingEntry.isValid());
    EXPECT_EQ (library().pendingEntry.getProperty ("name").toString(), "Fresh");
    EXPECT_EQ (library().currentEntry, current);
    EXPECT_EQ (bar().presetLabel->name, "Fresh");

    closeEditor();
    EXPECT_EQ (filesBelow (temporary.get()), filesBefore);
}

//==============================================================================
/** The dialog the last load or save command opened (JUCE's own dialog, as no desktop one is
    installed on the test machines). */
juce::FileChooserDialogBox* openDialog()
{
    // Runs the message loop until the modal component is JUCE's file chooser dialog or the 2000
    // limit passes; the result is null on timeout.
    pumpMessages (2000, [] { return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()) != nullptr; });
    return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
}

TEST_F (MenuCommandsTest, LoadAndSaveOpenTheirDialogsOnTheUserFolder)
{
    struct Case { int button; const char* title; bool saveMode; };

    openEditor();

    for (const auto& c : { Case { Bar::loadButton, "Load preset file", false }, Case { Bar::saveButton, "Save preset file", true } })
    {
        SCOPED_TRACE (c.title);
        click (c.button);

        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getName(), c.title);
        // The bar keeps its chooser alive while the dialog is open.
        ASSERT_NE (bar().fileChooser, nullptr);

        auto* browser = findChild<juce::FileBrowserComponent> (*dialog);
        ASSERT_NE (browser, nullptr);
        EXPECT_EQ (browser->isSaveMode(), c.saveMode);
        EXPECT_EQ (browser->getRoot(), user);

        // Exit code 0 closes the dialog as cancelled, and the pump lets it tear down before the
        // next case.
        dialog->exitModalState (0);
        pumpMessages (100);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    }

    // The user folder is made when it is missing.
    user.deleteRecursively();
    click (Bar::loadButton);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_TRUE (user.isDirectory());
    openDialog()->exitModalState (0);
    pumpMessages (100);
}

TEST_F (MenuCommandsTest, FileChosenInTheLoadDialogIsLoaded)
{
    openEditor();
    click (Bar::loadButton);

    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr);
    auto* browser = findChild<juce::FileBrowserComponent> (*dialog);
    ASSERT_NE (browser, nullptr);
    // Typing the name and pressing Open returns through the chooser's asynchronous callback, hence
    // the wait on the loaded value.
    browser->setFileName ("Mine.preset");

    auto* open = findChild<juce::TextButton> (*dialog, [] (juce::TextButton& b) { return b.getButtonText() == "Open"; });
    ASSERT_NE (open, nullptr);
    open->triggerClick();
    pumpMessages (1000, [this] { return value ("GAIN_BOTTOM") == 9.0f; });

    EXPECT_EQ (value ("GAIN_BOTTOM"), 9.0f);
    // The load leaves the display unchanged; the tick selects the file's entry.
    tick();
    EXPECT_EQ (shownPreset(), "01.Mine");
}

TEST_F (MenuCommandsTest, ClosingTheEditorWhileADialogIsOpenClosesTheDialog)
{
    for (const auto command : { Bar::loadButton, Bar::saveButton })
    {
        SCOPED_TRACE (command);
        openEditor();
        click (command);

        const juce::Component::SafePointer<juce::Component> dialog (openDialog());
        ASSERT_NE (dialog, nullptr);

        // Destroying the editor also removes the open dialog. No save or load runs, so the current
        // entry stays on Default and no file appears in User.
        closeEditor();
        pumpMessages (1000, [&] { return dialog == nullptr; });

        EXPECT_EQ (dialog, nullptr);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (library().currentEntry, entry (0, { "Default.preset" }));
        EXPECT_FALSE (user.getChildFile ("Default.preset").exists());
    }
}

} // namespace
