// The menu bar as built: its size, pictures and buttons at half scale, the power button's binding,
// the lit A/B slot, the update check while it is built, and what its destruction leaves.

#include "EditorTestSupport.h"
#include "ui/LoopbackServer.h"

namespace
{

using namespace drovane::test;
using Bar = merrowtone::MenuComponent;

// Each row gives a button's bounds in bar-picture pixels, the pixel size of its pictures, and
// whether a click toggles it.
struct ButtonCase
{
    int index;
    juce::Rectangle<int> pictureBounds;   // in the menu-bar picture's pixels
    int pictureWidth, pictureHeight;
    bool toggling;
};

// Each on-screen rectangle is half of these bounds. For example, power at 20, 28, 46 x 46 shows at
// 10, 14, 23 x 23 on the bar.
const ButtonCase buttonCases[] {
    { Bar::powerButton,    {   20, 28, 46, 46 }, 22, 22, true  },
    { Bar::homeButton,     {  102, 28, 46, 46 }, 41, 41, false },
    { Bar::infoButton,     {  158, 25, 45, 45 }, 16, 41, false },
    { Bar::manualsButton,  {  210, 25, 56, 56 }, 51, 41, false },
    { Bar::loadButton,     {  620, 26, 44, 44 }, 40, 41, false },
    { Bar::listButton,     {  710, 26, 44, 44 }, 40, 41, false },
    { Bar::previousButton, {  795, 29, 40, 40 }, 26, 41, false },
    { Bar::nextButton,     { 1490, 29, 40, 40 }, 26, 41, false },
    { Bar::saveButton,     { 1578, 29, 40, 40 }, 41, 41, false },
    { Bar::deleteButton,   { 1667, 26, 44, 44 }, 32, 41, false },
    { Bar::slotAButton,    { 1755, 32, 35, 35 }, 34, 33, true  },
    { Bar::copyButton,     { 1810, 30, 35, 35 }, 35, 33, false },
    { Bar::slotBButton,    { 1865, 32, 35, 35 }, 24, 33, true  },
};

// The bounds are mapped through the component's own transform. A child laid out in picture pixels
// with a half-scale transform therefore comes out in bar coordinates.
juce::Rectangle<float> onBar (const juce::Component& c)
{
    return c.getBounds().toFloat().transformedBy (c.getTransform());
}

using MenuBarTest = EditorTest;

TEST_F (MenuBarTest, BarPicturesAndButtonsAreLaidOutAtHalfThePicturePixels)
{
    openEditor();
    auto& b = bar();

    // The bar is 1163 x 49, half of its 2326 x 98 background picture, which is stretched to fit.
    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (0, 0, 1163, 49));
    EXPECT_EQ (b.background->getBounds(), juce::Rectangle<int> (0, 0, 1163, 49));
    EXPECT_EQ (b.background->getImage().getBounds(), juce::Rectangle<int> (0, 0, 2326, 98));
    EXPECT_EQ (b.background->getImagePlacement(), juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit));

    EXPECT_EQ (b.presetLabel->getBounds(), juce::Rectangle<int> (856, 31, 608, 40));
    // 856, 31, 608 x 40 halved gives 428, 15.5, 304 x 20. The .5 survives only because onBar works
    // in floats.
    EXPECT_EQ (onBar (*b.presetLabel), juce::Rectangle<float> (428.0f, 15.5f, 304.0f, 20.0f));

    ASSERT_EQ (b.buttons.size(), (size_t) Bar::numButtons);

    for (const auto& c : buttonCases)
    {
        SCOPED_TRACE (c.index);
        const auto& button = *b.buttons[(size_t) c.index];

        EXPECT_EQ (button.getParentComponent(), &b);
        EXPECT_EQ (button.getBounds(), c.pictureBounds);
        EXPECT_EQ (onBar (button), c.pictureBounds.toFloat() * 0.5f);
        EXPECT_EQ (button.getClickingTogglesState(), c.toggling);

        EXPECT_EQ (button.getNormalImage().getBounds(), juce::Rectangle<int> (c.pictureWidth, c.pictureHeight));
        EXPECT_EQ (button.getDownImage().getBounds(), juce::Rectangle<int> (c.pictureWidth, c.pictureHeight));
        // The pressed picture must differ from the normal one, so a press can be seen.
        EXPECT_NE (button.getNormalImage(), button.getDownImage());

        // Toggling buttons light only while on; the others light while hovered, too.
        if (c.toggling)
            EXPECT_EQ (button.getOverImage(), button.getNormalImage());
        else
            EXPECT_EQ (button.getOverImage(), button.getDownImage());
    }

    // Every button and the label lie inside the bar.
    for (auto* child : b.getChildren())
        EXPECT_TRUE (b.getLocalBounds().toFloat().contains (onBar (*child))) << child->getName();
}

TEST_F (MenuBarTest, PowerButtonAndPowerParameterFollowEachOther)
{
    openEditor();
    auto& power = button (Bar::powerButton);

    // With parameter state present, the bar binds the power button to POWER.
    ASSERT_NE (bar().powerAttachment, nullptr);
    EXPECT_TRUE (power.getToggleState());
    EXPECT_EQ (value ("POWER"), 1.0f);

    // The button starts on, so the first click must turn both the button and the parameter off,
    // and the second turns them back on.
    for (const auto on : { false, true })
    {
        click (Bar::powerButton);
        EXPECT_EQ (value ("POWER"), on ? 1.0f : 0.0f);
        EXPECT_EQ (power.getToggleState(), on);
    }

    for (const auto on : { false, true })
    {
        setFromHost ("POWER", on ? 1.0f : 0.0f);
        // A change made by the host reaches the button through the message loop, so the test pumps
        // until the toggle matches.
        pumpMessages (1000, [&] { return power.getToggleState() == on; });
        EXPECT_EQ (power.getToggleState(), on);
    }

    // Nothing else happens on a power click: no slot switch, no preset change.
    const auto current = library().currentEntry;
    click (Bar::powerButton);
    EXPECT_EQ (library().currentEntry, current);
    EXPECT_EQ (library().activeSlot, 0);
}

TEST_F (MenuBarTest, ActiveSlotIsLitWhenTheBarOpensAndTheStateIsLeftAlone)
{
    // Slot 1 is tried first, then 0. Each pass opens and closes its own editor.
    for (const auto slot : { 1, 0 })
    {
        SCOPED_TRACE (slot);
        library().activeSlot = slot;
        // GAIN_TOP is set before opening, so any state load triggered by the bar opening would
        // show up as a changed value.
        setValue ("GAIN_TOP", 4.0f);
        const auto slotA = library().slotA, slotB = library().slotB;

        openEditor();
        EXPECT_EQ (button (Bar::slotAButton).getToggleState(), slot == 0);
        EXPECT_EQ (button (Bar::slotBButton).getToggleState(), slot == 1);
        // Pending messages and timer ticks get time to run before the test checks that nothing
        // moved.
        pumpMessages (50);

        EXPECT_EQ (value ("GAIN_TOP"), 4.0f);
        EXPECT_EQ (library().activeSlot, slot);
        EXPECT_EQ (library().slotA, slotA);
        EXPECT_EQ (library().slotB, slotB);
        closeEditor();
    }
}

TEST_F (MenuBarTest, BarWithoutParameterStateHasAPowerButtonThatOnlyToggles)
{
    // The parameter state is taken out for this block and put back afterwards, so this bar is
    // built without it.
    auto* state = std::exchange (library().valueTreeState, nullptr);
    {
        Bar standalone (library());
        EXPECT_EQ (standalone.powerAttachment, nullptr);

        // With no binding, the click only flips the button, from off to on. POWER keeps its value
        // of 1.
        standalone.buttons[Bar::powerButton]->triggerClick();
        pumpMessages (50);
        EXPECT_TRUE (standalone.buttons[Bar::powerButton]->getToggleState());
        EXPECT_EQ (value ("POWER"), 1.0f);
    }
    library().valueTreeState = state;
}

TEST_F (MenuBarTest, DestructionLowersTheStateReplacedFlag)
{
    openEditor();
    bar().stopTimer();   // so that only the destructor can lower it
    library().stateReplaced = true;

    closeEditor();
    // stateReplaced is atomic, hence the load().
    EXPECT_FALSE (library().stateReplaced.load());
}

TEST_F (MenuBarTest, TimerRunsEveryHundredMilliseconds)
{
    openEditor();
    EXPECT_TRUE (bar().isTimerRunning());
    EXPECT_EQ (bar().getTimerInterval(), 100);
}

//==============================================================================
TEST_F (MenuBarTest, EachOpeningAsksTheUpdateServiceOnceAndShowsTheNoticeOnTrue)
{
    struct Case { const char* reply; int boxes; };

    for (const auto& c : { Case { "true", 1 }, Case { "false", 0 } })
    {
        SCOPED_TRACE (c.reply);
        // A new server for each case means requests() counts only this opening's call.
        LoopbackServer updateService (c.reply);
        // The environment variable points the update check at this case's server, but only for
        // this case's scope.
        ScopedEnvironment pointed ("DROVANE_UPDATE_SERVICE_URL", updateService.address());
        ScopedBoxAndPageRecorder recorder;

        openEditor();
        // Exactly one request must already be recorded by the time openEditor returns.
        EXPECT_EQ (updateService.requests().size(), 1u) << "asked while the bar was built";

        if (c.boxes > 0)
        {
            ASSERT_TRUE (recorder.waitForBox());
            EXPECT_EQ (recorder.lookAndFeel.lastTitle, "New plugin update");

            // The notice outlives the editor; OK still opens the installer page.
            closeEditor();
            recorder.answer ("OK");
            // The page opened is the configured service address plus the installer path, so the
            // link follows the service URL.
            EXPECT_EQ (recorder.pages, juce::StringArray (updateService.address() + "/installers/win/drovane"));
        }
        else
        {
            // A "false" reply gets time to arrive, so a box shown in error would still be counted.
            pumpMessages (100);
            closeEditor();
        }

        // A "true" reply must have produced exactly one box, and a "false" reply none.
        EXPECT_EQ (recorder.lookAndFeel.boxes, c.boxes);
    }
}

} // namespace
