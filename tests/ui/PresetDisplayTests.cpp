// The preset display: the numbered name in the label, the popup built from the file list, picking
// from the popup, and the timer that follows every installed state to its file-list entry.

#include "EditorTestSupport.h"
#include "ui/Snapshots.h"

#include <atomic>

namespace
{

using namespace drovane::test;
using Bar = merrowtone::MenuComponent;

/** The popup as text, one item a line, indented by depth; sub-menus end in " >", disabled items in
    " (off)". */
juce::String describeMenu (const juce::PopupMenu& menu, int depth = 0)
{
    juce::String text;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        text << juce::String::repeatedString ("  ", depth) << item.text;

        if (item.subMenu != nullptr)
            text << " >";

        if (! item.isEnabled)
            text << " (off)";

        if (item.isTicked)
            text << " (ticked)";

        text << "\n";

        if (item.subMenu != nullptr)
            text << describeMenu (*item.subMenu, depth + 1);
    }

    return text;
}

/** The item of the popup at a path of item texts. */
const juce::PopupMenu::Item* findItem (const juce::PopupMenu& menu, const std::vector<const char*>& texts)
{
    const auto* current = &menu;
    const juce::PopupMenu::Item* found = nullptr;

    for (const auto* text : texts)
    {
        found = nullptr;

        for (juce::PopupMenu::MenuItemIterator it (*current); it.next();)
            if (it.getItem().text == text)
                found = &it.getItem();

        if (found == nullptr)
            return nullptr;

        current = found->subMenu.get();
    }

    return found;
}

using PresetDisplayTest = EditorTest;

TEST_F (PresetDisplayTest, PopupListsThreeFoldersSubMenusFirstEachNumberedOnItsOwn)
{
    openEditor();

    // Only the presets directly in the Factory folder count from 00.
    EXPECT_EQ (describeMenu (*bar().presetMenu),
               "Factory >\n"
               "  Bass >\n"
               "    01.Deep\n"
               "    02.Sub\n"
               "  Empty > (off)\n"
               "  00.Default\n"
               "  01.Bright\n"
               "  02.Warm\n"
               "Artists >\n"
               "  01.Jo Lead\n"
               "User >\n"
               "  Live >\n"
               "    01.Stage\n"
               "  01.Mine\n");

    // Every preset item carries its action.
    const std::vector<const char*> paths[] { { "Factory", "Bass", "01.Deep" }, { "Factory", "00.Default" }, { "User", "01.Mine" } };

    for (const auto& path : paths)
    {
        const auto* item = findItem (*bar().presetMenu, path);
        ASSERT_NE (item, nullptr);
        EXPECT_NE (item->action, nullptr);
    }
}

TEST_F (PresetDisplayTest, EmptyFolderGivesADisabledTopLevelEntryAndTheListIsReadAsItStands)
{
    artists.getChildFile ("Jo Lead.preset").deleteFile();
    user.getChildFile ("Live").deleteRecursively();
    user.getChildFile ("Mine.preset").deleteFile();
    library().loadFileList();

    openEditor();
    EXPECT_TRUE (describeMenu (*bar().presetMenu).endsWith ("Artists > (off)\nUser > (off)\n"));

    // A file added on disk shows only once the library reads its list again; opening the popup
    // rebuilds it from the list the library holds.
    user.getChildFile ("New.preset").replaceWithText ("x");
    bar().updatePresetDisplay (false);
    EXPECT_TRUE (describeMenu (*bar().presetMenu).endsWith ("User > (off)\n"));

    library().loadFileList();
    bar().updatePresetDisplay (false);
    EXPECT_TRUE (describeMenu (*bar().presetMenu).endsWith ("User >\n  01.New\n"));
}

TEST_F (PresetDisplayTest, LabelNumbersTheCurrentEntryAndPopupItemsLoadTheirPreset)
{
    struct Case
    {
        std::vector<const char*> popupPath;
        const char* shown;
        float gainBottom;
    };

    const Case cases[] {
        { { "Factory", "01.Bright" },        "01.Bright",   5.0f },
        { { "Factory", "02.Warm" },          "02.Warm",     6.0f },
        { { "Factory", "Bass", "01.Deep" },  "00.Deep",    -3.0f },   // 01. in the popup, 00. in the label
        { { "Factory", "Bass", "02.Sub" },   "01.Sub",     -4.0f },
        { { "Artists", "01.Jo Lead" },       "01.Jo Lead",  7.0f },
        { { "User", "Live", "01.Stage" },    "01.Stage",    8.0f },
        { { "User", "01.Mine" },             "01.Mine",     9.0f },
        { { "Factory", "00.Default" },       "00.Default",  0.0f },
    };

    openEditor();
    EXPECT_EQ (shownPreset(), "00.Default");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        const auto* item = findItem (*bar().presetMenu, c.popupPath);
        ASSERT_NE (item, nullptr);

        // Items run their action asynchronously once the menu has closed; call it as JUCE does.
        const auto action = item->action;
        action();

        EXPECT_EQ (shownPreset(), c.shown);
        EXPECT_EQ (value ("GAIN_BOTTOM"), c.gainBottom);
        EXPECT_TRUE (statePath().endsWith (juce::String (c.shown).fromFirstOccurrenceOf (".", false, false) + ".preset"));
    }
}

TEST_F (PresetDisplayTest, PopupItemPickedAfterTheEditorClosedDoesNothing)
{
    openEditor();
    const auto action = findItem (*bar().presetMenu, { "Factory", "01.Bright" })->action;
    const auto current = library().currentEntry;

    closeEditor();
    action();

    EXPECT_EQ (library().currentEntry, current);
    EXPECT_EQ (value ("GAIN_BOTTOM"), 0.0f);
}

TEST_F (PresetDisplayTest, PopupLeftOpenWhenTheEditorClosesIsHarmless)
{
    auto& e = openEditor();
    e.addToDesktop (0);
    e.setVisible (true);

    click (Bar::listButton);
    pumpMessages (500, [] { return juce::Component::getCurrentlyModalComponent() != nullptr; });
    const juce::Component::SafePointer<juce::Component> popup (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (popup, nullptr) << "the popup opened";
    EXPECT_TRUE (popup->isOnDesktop());

    // For a person to look at: <build>/snapshots/preset-popup.png.
    writeSnapshot (popup->createComponentSnapshot (popup->getLocalBounds()), "preset-popup");

    // It opens at the label.
    const auto labelArea = bar().presetLabel->getScreenBounds();
    EXPECT_LE (std::abs (popup->getScreenBounds().getX() - labelArea.getX()), 20);

    // A host takes the window away while the popup is open. The popup closes as the keyboard focus
    // leaves the plug-in; until then it still draws, without the bar's look-and-feel, and closing it
    // reaches nothing of the bar.
    closeEditor();
    pumpMessages (100);

    if (popup != nullptr)
        EXPECT_TRUE (popup->createComponentSnapshot (popup->getLocalBounds()).isValid());

    juce::PopupMenu::dismissAllActiveMenus();
    pumpMessages (1000, [&] { return popup == nullptr; });

    EXPECT_EQ (popup, nullptr);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (library().currentEntry, entry (0, { "Default.preset" }));
}

//==============================================================================
TEST_F (PresetDisplayTest, HostRestoreOnAnotherThreadIsSelectedWithinOneTimerPeriod)
{
    openEditor();

    // A project saved while Warm was loaded carries its path.
    bar().presetChosen (entry (0, { "Warm.preset" }));
    juce::MemoryBlock project;
    processor->getStateInformation (project);

    bar().presetChosen (entry (0, { "Default.preset" }));
    pumpMessages (250);
    ASSERT_EQ (shownPreset(), "00.Default");
    ASSERT_FALSE (library().stateReplaced.load());

    std::thread host ([&] { processor->setStateInformation (project.getData(), (int) project.getSize()); });
    host.join();
    EXPECT_TRUE (library().stateReplaced.load());

    // One timer period, plus a little for the message to be dispatched.
    pumpMessages (100 + 30, [&] { return shownPreset() == "02.Warm"; });

    EXPECT_EQ (shownPreset(), "02.Warm");
    EXPECT_EQ (library().currentEntry, entry (0, { "Warm.preset" }));
    EXPECT_FALSE (library().stateReplaced.load());
    EXPECT_EQ (value ("GAIN_BOTTOM"), 6.0f);
}

TEST_F (PresetDisplayTest, HostRestoresOnAnotherThreadWhileTheEditorRunsEndOnTheLastOne)
{
    openEditor();

    // Projects saved while Warm and while Bright were loaded.
    juce::MemoryBlock projects[2];
    bar().presetChosen (entry (0, { "Warm.preset" }));
    processor->getStateInformation (projects[0]);
    bar().presetChosen (entry (0, { "Bright.preset" }));
    processor->getStateInformation (projects[1]);
    bar().presetChosen (entry (0, { "Default.preset" }));
    pumpMessages (250);

    // The host restores them in turn, and saves between restores, while the editor's timers, knobs
    // and buttons run on the message thread, the menu bar's timer far more often than its period.
    std::atomic<bool> running { true };
    std::atomic<int> restores { 0 };

    std::thread host ([&]
    {
        while (running)
        {
            const auto& project = projects[restores % 2];
            processor->setStateInformation (project.getData(), (int) project.getSize());
            ++restores;

            juce::MemoryBlock saved;
            processor->getStateInformation (saved);
            juce::Thread::sleep (1);
        }
    });

    for (const auto end = juce::Time::getMillisecondCounter() + 1000; juce::Time::getMillisecondCounter() < end;)
    {
        tick();
        pumpMessages (1);
    }

    running = false;
    host.join();
    EXPECT_GT (restores.load(), 50);

    // The next tick follows the last restore, if no tick has yet.
    tick();
    const auto lastWasWarm = restores % 2 == 1;
    EXPECT_EQ (shownPreset(), lastWasWarm ? "02.Warm" : "01.Bright");
    EXPECT_EQ (library().currentEntry, entry (0, { lastWasWarm ? "Warm.preset" : "Bright.preset" }));
    EXPECT_EQ (value ("GAIN_BOTTOM"), lastWasWarm ? 6.0f : 5.0f);
}

TEST_F (PresetDisplayTest, StateNamingNoEntryOfTheListLeavesTheDisplay)
{
    openEditor();
    bar().presetChosen (entry (0, { "Bright.preset" }));
    tick();

    struct Case { const char* what; juce::String path; };

    const Case cases[] {
        { "no path",                 {} },
        { "a file outside",          elsewhere.getChildFile ("Outside.preset").getFullPathName() },
        { "a folder of the list",    factory.getChildFile ("Bass").getFullPathName() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::MemoryBlock chunk;
        processor->getStateInformation (chunk);
        auto tree = juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());

        if (c.path.isEmpty())
            tree.removeProperty ("path", nullptr);
        else
            tree.setProperty ("path", c.path, nullptr);

        juce::MemoryOutputStream stream;
        tree.writeToStream (stream);
        processor->setStateInformation (stream.getData(), (int) stream.getDataSize());
        ASSERT_TRUE (library().stateReplaced.load());

        tick();
        EXPECT_EQ (shownPreset(), "01.Bright");
        EXPECT_EQ (library().currentEntry, entry (0, { "Bright.preset" }));
        EXPECT_FALSE (library().stateReplaced.load());
    }
}

TEST_F (PresetDisplayTest, RestoreWhileNoEditorIsOpenIsFollowedAtTheNextBarsFirstTick)
{
    openEditor();
    bar().presetChosen (entry (2, { "Live", "Stage.preset" }));
    juce::MemoryBlock project;
    processor->getStateInformation (project);
    bar().presetChosen (entry (0, { "Default.preset" }));
    closeEditor();

    processor->setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_TRUE (library().stateReplaced.load()) << "kept for the next bar";

    openEditor();
    EXPECT_EQ (shownPreset(), "00.Default");

    tick();
    EXPECT_EQ (shownPreset(), "01.Stage");
    EXPECT_FALSE (library().stateReplaced.load());
}

} // namespace
