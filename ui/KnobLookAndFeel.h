#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws every knob of the editor as one picture turned in proportion to the slider's position.

    Upright the picture shows the lowest value; the highest value turns it by 5.215044 radians
    (298.8 degrees) clockwise. The slider's own rotary start and end angles are not used. Everything
    else is LookAndFeel_V4's default.
*/
class KnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    KnobLookAndFeel();
    ~KnobLookAndFeel() override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider&) override;

    /** Turn of the picture at the highest value: 1.66 pi in single precision. */
    static constexpr float maximumAngle = 5.215044f;

    /** The knob picture. It starts as the 170 x 170 resource and is replaced by its copy resampled
        to the knob size at the first paint, so all knobs of one size share one resampled picture. */
    juce::Image knobImage;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobLookAndFeel)
};
