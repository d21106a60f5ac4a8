#include "KnobLookAndFeel.h"

#include <DrovaneBinaryData.h>

KnobLookAndFeel::KnobLookAndFeel()
{
    knobImage = juce::ImageCache::getFromMemory (DrovaneBinaryData::knob_png, DrovaneBinaryData::knob_pngSize);
}

KnobLookAndFeel::~KnobLookAndFeel() = default;

void KnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                        float sliderPosProportional, float, float, juce::Slider&)
{
    // The largest square that fits, centred in the slider's area.
    const auto radius = juce::jmin (width / 2, height / 2);
    const auto side = 2 * radius;
    const auto left = (float) x + (float) width * 0.5f - (float) radius;
    const auto top  = (float) y + (float) height * 0.5f - (float) radius;

    // A slider too small to show anything must not shrink the shared picture to nothing: every
    // later paint resamples from the picture kept here.
    if (side <= 0)
        return;

    // Returns the same image when it already has this size, so the resampling happens only when a
    // knob of another size is drawn.
    knobImage = knobImage.rescaled (side, side, juce::Graphics::highResamplingQuality);

    const auto angle = sliderPosProportional * maximumAngle;

    if (! knobImage.isValid())
        return;

    const auto pivotX = (float) (knobImage.getWidth() / 2);
    const auto pivotY = (float) (knobImage.getHeight() / 2);

    g.drawImageTransformed (knobImage,
                            juce::AffineTransform::rotation (angle, pivotX, pivotY).translated (left, top),
                            false);
}
