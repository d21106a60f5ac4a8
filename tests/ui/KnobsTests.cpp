// The eight knobs: layout at the editor's size, the picture drawn for each slider (resampled once,
// turned in proportion to the parameter), parameter binding in both directions, and snapshots.

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "ui/Snapshots.h"

#include "processor/PluginProcessor.h"
#include "ui/Knobs.h"

#include <DrovaneBinaryData.h>

#include <cmath>
#include <thread>
#include <vector>

namespace
{

using drovane::test::pumpMessages;

constexpr float fullTurn = 5.215044f; // 298.8 degrees
constexpr double pi = 3.14159265358979323846;

struct KnobCase
{
    const char* parameterId;
    float minimum, maximum, defaultValue;
    int left; // at 1163 x 242
};

// Table order = declaration order of the sliders.
const std::vector<KnobCase> knobCases {
    { "GAIN_BOTTOM",   -25.0f,   25.0f,    0.0f, 108 },
    { "FREQ_BOTTOM",    10.0f,  800.0f,  405.0f, 212 },
    { "Q_BOTTOM",        0.3f,    5.0f,    2.66f, 318 },
    { "DISTOR_BOTTOM",   1.0f,  100.0f,    1.0f, 419 },
    { "GAIN_TOP",      -25.0f,   25.0f,    0.0f, 628 },
    { "FREQ_TOP",      200.0f, 2000.0f, 1100.0f, 732 },
    { "Q_TOP",           0.3f,    5.0f,    2.66f, 838 },
    { "DISTOR_TOP",      1.0f,  100.0f,    1.0f, 938 },
};

/** A software renderer that also records every image drawn through it and its transform. */
class RecordingRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    struct Draw
    {
        juce::Image image;
        juce::AffineTransform transform;
    };

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        draws.push_back ({ image, transform });
        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
    }

    std::vector<Draw> draws;
};

/** Turn of a drawn picture, clockwise on screen, in [0, 2 pi). */
double rotationOf (const juce::AffineTransform& t)
{
    auto angle = std::atan2 ((double) t.mat10, (double) t.mat00);
    return angle < 0.0 ? angle + 2.0 * pi : angle;
}

/** Direction of the knob's bright pointer in a rendering, clockwise on screen from the +x axis,
    in degrees: the centroid of the light pixels around the given centre. */
double pointerDirection (const juce::Image& image, juce::Point<float> centre)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    double sumX = 0, sumY = 0;
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = pixels.getPixelColour (x, y);

            if (c.getAlpha() > 200 && (c.getRed() + c.getGreen() + c.getBlue()) / 3 > 180)
            {
                sumX += x + 0.5 - centre.x;
                sumY += y + 0.5 - centre.y;
                ++count;
            }
        }

    EXPECT_GT (count, 20) << "no pointer found";
    return juce::radiansToDegrees (std::atan2 (sumY, sumX));
}

double wrapDegrees (double degrees)
{
    while (degrees < -180.0) degrees += 360.0;
    while (degrees >= 180.0) degrees -= 360.0;
    return degrees;
}

class KnobsTest : public ::testing::Test
{
protected:
    KnobsTest()
    {
        knobs.setSize (1163, 242);
    }

    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = processor.parameterState.getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    /** Sets a parameter as a host does: from another thread, then lets the message thread catch up. */
    void setFromHost (const char* id, float rawValue)
    {
        auto& p = parameter (id);
        const auto normalised = p.convertTo0to1 (rawValue);
        std::thread host ([&p, normalised] { p.setValueNotifyingHost (normalised); });
        host.join();
    }

    std::vector<RecordingRenderer::Draw> paintKnobs()
    {
        juce::Image canvas (juce::Image::ARGB, knobs.getWidth(), knobs.getHeight(), true);
        RecordingRenderer renderer (canvas);
        juce::Graphics g (renderer);
        knobs.paintEntireComponent (g, false);
        return renderer.draws;
    }

    static float proportionOf (const KnobCase& c, float value)
    {
        return (value - c.minimum) / (c.maximum - c.minimum);
    }

    PluginAudioProcessor processor;
    Knobs knobs { processor };
};

TEST_F (KnobsTest, SlidersAreRotaryDragKnobsWithoutTextBoxPlacedAtEditorSize)
{
    const auto sliders = knobs.getSliders();

    for (size_t i = 0; i < knobCases.size(); ++i)
    {
        SCOPED_TRACE (knobCases[i].parameterId);
        const auto& slider = *sliders[i];

        EXPECT_EQ (slider.getBounds(), juce::Rectangle<int> (knobCases[i].left, 103, 116, 85));
        EXPECT_EQ (slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_EQ (&slider.getLookAndFeel(), &knobs.lookAndFeel);
        EXPECT_TRUE (slider.isVisible());
        EXPECT_EQ (slider.getParentComponent(), &knobs);

        // The attachment hands the slider its parameter's range.
        EXPECT_FLOAT_EQ ((float) slider.getMinimum(), knobCases[i].minimum);
        EXPECT_FLOAT_EQ ((float) slider.getMaximum(), knobCases[i].maximum);
        EXPECT_FLOAT_EQ ((float) slider.getValue(), knobCases[i].defaultValue);
    }
}

TEST_F (KnobsTest, PictureIsResampledOnceAndCentredInEachSlider)
{
    EXPECT_EQ (knobs.lookAndFeel.knobImage.getBounds(), juce::Rectangle<int> (0, 0, 170, 170));

    const auto draws = paintKnobs();
    ASSERT_EQ (draws.size(), knobCases.size());

    const auto resampled = knobs.lookAndFeel.knobImage;
    EXPECT_EQ (resampled.getBounds(), juce::Rectangle<int> (0, 0, 84, 84));

    for (const auto& draw : draws)
    {
        // The shared picture itself is drawn, not a copy per knob.
        EXPECT_EQ (draw.image.getPixelData(), resampled.getPixelData());

        // The picture's centre lands on the slider's centre: r = 42, corner (16, 0.5) of 116 x 85.
        auto centre = juce::Point<float> (42.0f, 42.0f).transformedBy (draw.transform);
        EXPECT_NEAR (centre.x, 58.0f, 1.0e-3f);
        EXPECT_NEAR (centre.y, 42.5f, 1.0e-3f);
    }

    // A second paint at the same size reuses the picture without resampling it again.
    paintKnobs();
    EXPECT_EQ (knobs.lookAndFeel.knobImage.getPixelData(), resampled.getPixelData());
}

TEST_F (KnobsTest, MinimumDrawsThePictureUprightWithItsCornerAtTheSquare)
{
    for (const auto& c : knobCases)
        setFromHost (c.parameterId, c.minimum);

    pumpMessages (200);

    for (const auto& draw : paintKnobs())
    {
        const auto corner = juce::Point<float>().transformedBy (draw.transform);
        EXPECT_NEAR (corner.x, 16.0f, 1.0e-4f);
        EXPECT_NEAR (corner.y, 0.5f, 1.0e-4f);
        EXPECT_NEAR (draw.transform.mat00, 1.0f, 1.0e-6f);
        EXPECT_NEAR (draw.transform.mat10, 0.0f, 1.0e-6f);
    }
}

// The turn at minimum, middle, maximum and the defaults, for every knob.
TEST_F (KnobsTest, PictureTurnsInProportionToTheParameter)
{
    struct StateCase
    {
        const char* name;
        float (*value) (const KnobCase&);
    };

    const StateCase states[] {
        { "minimum",  [] (const KnobCase& c) { return c.minimum; } },
        { "middle",   [] (const KnobCase& c) { return (c.minimum + c.maximum) * 0.5f; } },
        { "maximum",  [] (const KnobCase& c) { return c.maximum; } },
        { "defaults", [] (const KnobCase& c) { return c.defaultValue; } },
    };

    for (const auto& state : states)
    {
        SCOPED_TRACE (state.name);

        for (const auto& c : knobCases)
            setFromHost (c.parameterId, state.value (c));

        pumpMessages (200);
        const auto draws = paintKnobs();
        ASSERT_EQ (draws.size(), knobCases.size());

        for (size_t i = 0; i < knobCases.size(); ++i)
        {
            SCOPED_TRACE (knobCases[i].parameterId);
            const auto expected = (double) (proportionOf (knobCases[i], state.value (knobCases[i])) * fullTurn);
            const auto turn = rotationOf (draws[i].transform);
            EXPECT_NEAR (std::fmod (turn - expected + 3.0 * pi, 2.0 * pi) - pi, 0.0, 1.0e-4);
        }
    }

    // The figures of the frequency knob at its default (405 of 10 to 800): half a turn, 149.4 degrees.
    const auto draws = paintKnobs();
    EXPECT_NEAR (juce::radiansToDegrees (rotationOf (draws[1].transform)), 149.4, 1.0e-3);
    EXPECT_NEAR (rotationOf (draws[0].transform), 2.607522, 1.0e-5);
}

// The rendering itself: the pointer turns clockwise by the knob's proportion of 298.8 degrees.
TEST_F (KnobsTest, RenderedPointerTurnsClockwise)
{
    auto& slider = *knobs.freqTopSlider;
    const auto centre = juce::Point<float> (58.0f, 42.5f);
    const auto& c = knobCases[5];

    setFromHost (c.parameterId, c.minimum);
    pumpMessages (100);
    const auto upright = pointerDirection (slider.createComponentSnapshot (slider.getLocalBounds()), centre);

    for (const auto proportion : { 0.25f, 0.5f, 0.75f, 1.0f })
    {
        SCOPED_TRACE (proportion);
        setFromHost (c.parameterId, c.minimum + proportion * (c.maximum - c.minimum));
        pumpMessages (100, [&] { return std::abs (slider.valueToProportionOfLength (slider.getValue()) - proportion) < 1.0e-6; });

        const auto turned = pointerDirection (slider.createComponentSnapshot (slider.getLocalBounds()), centre);
        EXPECT_NEAR (wrapDegrees (turned - upright - proportion * 298.8), 0.0, 3.0);
    }
}

TEST_F (KnobsTest, HostChangeTurnsOnlyItsKnob)
{
    const auto sliders = knobs.getSliders();

    for (size_t i = 0; i < knobCases.size(); ++i)
    {
        SCOPED_TRACE (knobCases[i].parameterId);
        const auto& c = knobCases[i];
        const auto target = c.minimum + 0.8f * (c.maximum - c.minimum); // on every knob's step grid

        std::vector<double> before;
        for (auto* s : sliders)
            before.push_back (s->getValue());

        setFromHost (c.parameterId, target);
        pumpMessages (1000, [&] { return std::abs (sliders[i]->getValue() - target) < 0.01; });

        EXPECT_NEAR (sliders[i]->getValue(), target, 0.01);

        for (size_t j = 0; j < sliders.size(); ++j)
        {
            if (j != i)
            {
                EXPECT_EQ (sliders[j]->getValue(), before[j]) << knobCases[j].parameterId;
            }
        }

        const auto draws = paintKnobs();
        ASSERT_EQ (draws.size(), knobCases.size());
        const auto proportion = proportionOf (c, (float) sliders[i]->getValue());
        EXPECT_NEAR (proportion, 0.8f, 1.0e-4f);
        EXPECT_NEAR (rotationOf (draws[i].transform), (double) (proportion * fullTurn), 1.0e-4);
    }
}

TEST_F (KnobsTest, DraggingAKnobMovesItsParameterAsOneGesture)
{
    struct GestureRecorder : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override { ++changes; }
        void parameterGestureChanged (int, bool starting) override { (starting ? begins : ends)++; }
        int changes = 0, begins = 0, ends = 0;
    } recorder;

    auto& p = parameter ("Q_TOP");
    auto& slider = *knobs.qTopSlider;
    const auto before = p.getValue();
    p.addListener (&recorder);

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> start (58.0f, 42.0f), end (58.0f, 2.0f);
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

    auto event = [&] (juce::Point<float> position, bool dragged)
    {
        return juce::MouseEvent (source, position, left, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &slider, &slider, now, start, now, 1, dragged);
    };

    slider.mouseDown (event (start, false));
    slider.mouseDrag (event ({ 58.0f, 22.0f }, true));
    slider.mouseDrag (event (end, true));
    slider.mouseUp (event (end, true));
    p.removeListener (&recorder);

    EXPECT_GT (p.getValue(), before); // dragging up turns the knob up
    EXPECT_GT (recorder.changes, 0);
    EXPECT_EQ (recorder.begins, 1);
    EXPECT_EQ (recorder.ends, 1);
}

// Pictures for a person to look at: the knobs over the editor background at the defaults, at the
// minimum and at the maximum.
TEST_F (KnobsTest, WritesSnapshots)
{
    // Like the editor: black, with the background picture below the menu bar's strip.
    struct EditorArea : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    } editorArea;

    juce::ImageComponent background;
    background.setImage (juce::ImageCache::getFromMemory (DrovaneBinaryData::background_png,
                                                          DrovaneBinaryData::background_pngSize));
    editorArea.setSize (1163, 242);
    background.setBounds (0, 49, 1163, 193);
    editorArea.addAndMakeVisible (background);
    editorArea.addAndMakeVisible (knobs);
    knobs.setBounds (editorArea.getLocalBounds());

    const std::pair<const char*, float> states[] { { "knobs_defaults", -1.0f }, { "knobs_minimum", 0.0f }, { "knobs_maximum", 1.0f } };

    for (const auto& [name, proportion] : states)
    {
        if (proportion >= 0.0f)
            for (const auto& c : knobCases)
                setFromHost (c.parameterId, c.minimum + proportion * (c.maximum - c.minimum));

        pumpMessages (200);
        const auto image = editorArea.createComponentSnapshot (editorArea.getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (drovane::test::writeSnapshot (image, name)) << name;
    }

    editorArea.removeAllChildren();
}

} // namespace
