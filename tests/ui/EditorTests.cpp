// The editor window: its size and layout, the value labels and their refresh, the Destroy switch,
// and opening and closing it over and over.

#include "EditorTestSupport.h"

#include <algorithm>
#include <array>

namespace
{

using namespace drovane::test;

/** A software renderer that also records every image drawn through it. */
class RecordingRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    // Each image is kept before the base class draws it, so the canvas still gets painted;
    // juce::Image handles share pixel data, so equality with a button's own image shows which
    // picture was drawn.
    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        images.push_back (image);
        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
    }

    std::vector<juce::Image> images;
};

/** The pictures a component draws when painted on its own. */
std::vector<juce::Image> picturesDrawnBy (juce::Component& component)
{
    // Each side is at least 1 pixel, so a component with no size yet still gets a valid canvas;
    // the canvas starts cleared to transparent.
    juce::Image canvas (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    RecordingRenderer renderer (canvas);
    juce::Graphics g (renderer);
    // The false keeps the component's own alpha level. The recorded list is returned by value, so
    // it outlives the renderer.
    component.paintEntireComponent (g, false);
    return renderer.images;
}

// One row per value label: its parameter, the label's left edge at the editor's 1163 x 242 size,
// and its text while the parameter sits at its default.
struct ValueLabelCase
{
    const char* parameterId;
    int left;
    const char* textAtDefault;
};

// Declaration order of the labels.
const std::array<ValueLabelCase, 8> valueLabelCases {{
    { "GAIN_BOTTOM",   138, "0 dB"    },
    { "FREQ_BOTTOM",   244, "405 Hz"  },
    { "Q_BOTTOM",      349, "2.66"    },
    { "DISTOR_BOTTOM", 448, "1"       },
    { "GAIN_TOP",      658, "0 dB"    },
    { "FREQ_TOP",      762, "1100 Hz" },
    { "Q_TOP",         870, "2.66"    },
    { "DISTOR_TOP",    968, "1"       },
}};

using EditorWindowTest = EditorTest;

// At this fixed size the background starts below the 49-pixel menu strip, and its picture is twice
// its shown size (2326 x 386 for 1163 x 193).
TEST_F (EditorWindowTest, CreateEditorGivesTheFixedSizeWindowWithMenuBarOnTop)
{
    auto& e = openEditor();

    EXPECT_TRUE (processor->hasEditor());
    EXPECT_EQ (e.getBounds(), juce::Rectangle<int> (0, 0, 1163, 242));
    EXPECT_EQ (e.width, 1163);
    EXPECT_EQ (e.height, 242);
    EXPECT_FALSE (e.isResizable());
    EXPECT_EQ (e.resizableCorner, nullptr);

    ASSERT_EQ (e.getNumChildComponents(), 1);
    EXPECT_EQ (e.getChildComponent (0), e.content.get());
    EXPECT_EQ (e.content->getBounds(), juce::Rectangle<int> (0, 0, 1163, 242));

    EXPECT_EQ (e.menuBar->getParentComponent(), e.content.get());
    EXPECT_EQ (e.menuBar->getBounds(), juce::Rectangle<int> (0, 0, 1163, 49));
    // Children paint in order, so the last child is drawn over every other.
    EXPECT_EQ (e.content->getChildComponent (e.content->getNumChildComponents() - 1), e.menuBar.get()) << "menu bar above all";

    EXPECT_EQ (e.background.getBounds(), juce::Rectangle<int> (0, 49, 1163, 193));
    EXPECT_EQ (e.background.getImage().getBounds(), juce::Rectangle<int> (0, 0, 2326, 386));
    EXPECT_EQ (e.content->getChildComponent (0), &e.background) << "background below all";

    EXPECT_EQ (e.knobs.getBounds(), juce::Rectangle<int> (0, 0, 1163, 242));
    EXPECT_EQ (e.destroyButton.getBounds(), juce::Rectangle<int> (547, 197, 70, 36));
    EXPECT_EQ (e.destroyButton.button->getBounds(), juce::Rectangle<int> (0, 0, 70, 36));
}

TEST_F (EditorWindowTest, ValueLabelsSitUnderTheKnobsInTheirStyleAndReadTheDefaults)
{
    auto& e = openEditor();
    const auto labels = e.getValueLabels();

    // Labels and table rows are paired by index, so the order of getValueLabels must match the
    // table.
    for (size_t i = 0; i < labels.size(); ++i)
    {
        const auto& c = valueLabelCases[i];
        const auto& label = *labels[i];
        SCOPED_TRACE (c.parameterId);

        EXPECT_EQ (label.getParentComponent(), e.content.get());
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (c.left, 223, 58, 12));
        EXPECT_EQ (label.getText(), c.textAtDefault);
        EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xffc7aa55));
        EXPECT_FLOAT_EQ (label.getFont().getHeight(), 12.0f);
        EXPECT_EQ (label.getFont().getStyleFlags(), juce::Font::plain);
        EXPECT_EQ (label.getJustificationType().getFlags(), juce::Justification::horizontallyCentred);
        EXPECT_FALSE (label.isEditableOnSingleClick() || label.isEditableOnDoubleClick());
    }
}

TEST_F (EditorWindowTest, LabelsFollowHostAutomationWithinOneTick)
{
    struct Case { const char* parameterId; float value; const char* text; };

    const Case cases[] {
        { "GAIN_BOTTOM",   12.5f,   "12.5 dB"  },
        { "GAIN_TOP",      -0.5f,   "-0.5 dB"  },
        { "FREQ_BOTTOM",   10.0f,   "10 Hz"    },
        { "FREQ_TOP",      2000.0f, "2000 Hz"  },
        { "Q_BOTTOM",      0.3f,    "0.3"      },
        { "Q_TOP",         4.99f,   "4.99"     },
        { "DISTOR_BOTTOM", 100.0f,  "100"      },
        { "DISTOR_TOP",    12.35f,  "12.35"    },
    };

    auto& e = openEditor();
    const auto labels = e.getValueLabels();

    // Maps a parameter id to its label through its row in the table; an id not in the table
    // throws, which gtest reports as a failure of this test.
    const auto labelOf = [&] (const char* id) -> juce::Label&
    {
        for (size_t i = 0; i < valueLabelCases.size(); ++i)
            if (juce::String (valueLabelCases[i].parameterId) == id)
                return *labels[i];

        throw std::runtime_error ("no label");
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameterId);
        // The value is set from another thread, as a host would set it, before the tick is run by
        // hand on this thread.
        setFromHost (c.parameterId, c.value);

        // Nothing listens to the parameter: the text changes on the next tick.
        e.timerCallback();
        EXPECT_EQ (labelOf (c.parameterId).getText(), c.text);
    }

    // The running timer gets there by itself.
    setFromHost ("GAIN_BOTTOM", -25.0f);
    // Waits up to 1000 ms for the editor's own 50 ms timer to refresh the text, with no manual
    // tick this time.
    pumpMessages (1000, [&] { return labelOf ("GAIN_BOTTOM").getText() == "-25 dB"; });
    EXPECT_EQ (labelOf ("GAIN_BOTTOM").getText(), "-25 dB");
    EXPECT_TRUE (e.isTimerRunning());
    EXPECT_EQ (e.getTimerInterval(), 50);
}

TEST (EditorValueText, DefaultDoubleFormattingWithUnit)
{
    struct Case { float value; const char* unit; const char* text; };

    // Trailing zeros are dropped and at most six significant digits are kept: 405 gives "405 Hz",
    // 123.4567 gives "123.457", and 0 with " dB" gives "0 dB".
    for (const auto& c : { Case { 405.0f, " Hz", "405 Hz" }, Case { 2.66f, "", "2.66" }, Case { -0.5f, " dB", "-0.5 dB" },
                           Case { 12.3456f, "", "12.3456" }, Case { 123.4567f, "", "123.457" }, Case { 0.0f, " dB", "0 dB" } })
        EXPECT_EQ (PluginAudioProcessorEditor::formatValue (c.value, c.unit), c.text) << c.value;
}

TEST_F (EditorWindowTest, DestroySwitchFollowsClicksAndTheHost)
{
    auto& e = openEditor();
    auto& sw = *e.destroyButton.button;

    EXPECT_TRUE (sw.getClickingTogglesState());
    EXPECT_EQ (sw.getNormalImage(), e.destroyButton.normalImage);
    EXPECT_EQ (sw.getDownImage(), e.destroyButton.downImage);
    EXPECT_EQ (sw.getOverImage(), e.destroyButton.normalImage) << "no over picture: the normal one shows while hovered";
    EXPECT_EQ (e.destroyButton.normalImage.getBounds(), juce::Rectangle<int> (0, 0, 107, 64));
    EXPECT_EQ (e.destroyButton.downImage.getBounds(), juce::Rectangle<int> (0, 0, 107, 64));

    // True only if at least one image was drawn and every drawn image is the given picture,
    // because all_of alone would accept a paint that drew nothing.
    const auto shows = [&] (const juce::Image& picture)
    {
        const auto drawn = picturesDrawnBy (e.destroyButton);
        return ! drawn.empty() && std::all_of (drawn.begin(), drawn.end(), [&] (const juce::Image& i) { return i == picture; });
    };

    // At the default (off) the switch shows its normal picture.
    EXPECT_TRUE (shows (e.destroyButton.normalImage));

    // Clicks, both ways.
    for (const auto on : { true, false })
    {
        sw.triggerClick();
        pumpMessages (50);
        sw.setState (juce::Button::buttonNormal);   // the click's flash of the pressed look is over
        // A click toggles the parameter as well as the button: first on (1), then off (0).
        EXPECT_EQ (value ("DESTROY"), on ? 1.0f : 0.0f);
        EXPECT_EQ (sw.getToggleState(), on);
        EXPECT_TRUE (shows (on ? e.destroyButton.downImage : e.destroyButton.normalImage));
    }

    // The host, both ways.
    for (const auto on : { true, false })
    {
        // The host writes from another thread, and the switch only catches up later on the message
        // thread, so the check polls for up to 1000 ms.
        setFromHost ("DESTROY", on ? 1.0f : 0.0f);
        pumpMessages (1000, [&] { return sw.getToggleState() == on; });
        EXPECT_EQ (sw.getToggleState(), on);
        EXPECT_TRUE (shows (on ? e.destroyButton.downImage : e.destroyButton.normalImage));
    }
}

TEST_F (EditorWindowTest, OpeningAndClosingAHundredTimesLeavesNothingBehind)
{
    // Top-level windows before the loop; any editor left on the desktop would raise this count.
    const auto desktopWindows = juce::Desktop::getInstance().getNumComponents();

    for (int i = 0; i < 100; ++i)
    {
        // The unique_ptr owns the editor, and the processor records it as its active editor until
        // it is deleted.
        std::unique_ptr<juce::AudioProcessorEditor> opened (processor->createEditorIfNeeded());
        ASSERT_NE (opened, nullptr);
        ASSERT_EQ (processor->getActiveEditor(), opened.get());

        // Some work for the timers and the attachments in between.
        if (i % 10 == 0)
        {
            setFromHost ("GAIN_TOP", (float) i / 10.0f);
            pumpMessages (60);
        }

        // Deleting the editor must clear the processor's active editor before the next pass
        // creates a new one.
        opened.reset();
        EXPECT_EQ (processor->getActiveEditor(), nullptr);
    }

    pumpMessages (50);
    // Equal counts mean none of the hundred editors left a window behind.
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows);
    // Opening and closing the editor must not replace the state or change the entry: Default,
    // loaded at construction, stays current.
    EXPECT_FALSE (library().stateReplaced.load());
    EXPECT_EQ (library().currentEntry, entry (0, { "Default.preset" }));
}

} // namespace
