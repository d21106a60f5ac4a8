/*
 * Builds, binds and places the eight knobs by walking one table of pointers to members, so each
 * knob's slider, attachment, parameter and column sit on one row. The constructor makes three
 * passes in order: every slider, then every attachment, then look-and-feel and visibility. The
 * destructor detaches the shared look-and-feel from each slider. resized gives every knob the same
 * size and centres it on its table column.
 */
#include "Knobs.h"

#include "processor/PluginProcessor.h"

// Slider, attachment, parameter ID and centre x (a fraction of this component's width), in the
// order of construction and of every loop.
const std::array<Knobs::KnobInfo, 8> Knobs::knobTable {{
    { &Knobs::gainBottomSlider,   &Knobs::gainBottomAttachment,   "GAIN_BOTTOM",   0.143f },
    { &Knobs::freqBottomSlider,   &Knobs::freqBottomAttachment,   "FREQ_BOTTOM",   0.232f },
    { &Knobs::qBottomSlider,      &Knobs::qBottomAttachment,      "Q_BOTTOM",      0.323f },
    { &Knobs::distorBottomSlider, &Knobs::distorBottomAttachment, "DISTOR_BOTTOM", 0.41f  },
    { &Knobs::gainTopSlider,      &Knobs::gainTopAttachment,      "GAIN_TOP",      0.59f  },
    { &Knobs::freqTopSlider,      &Knobs::freqTopAttachment,      "FREQ_TOP",      0.679f },
    { &Knobs::qTopSlider,         &Knobs::qTopAttachment,         "Q_TOP",         0.77f  },
    { &Knobs::distorTopSlider,    &Knobs::distorTopAttachment,    "DISTOR_TOP",    0.856f },
}};

Knobs::Knobs (PluginAudioProcessor& p)
    : pluginProcessor (p)
{
    for (const auto& knob : knobTable)
        this->*knob.slider = std::make_unique<juce::Slider> (juce::Slider::RotaryHorizontalVerticalDrag,
                                                              juce::Slider::NoTextBox);

    // Attachments are made only after every slider exists, since each one dereferences its slider
    // and sets it to the parameter's current value.
    for (const auto& knob : knobTable)
        this->*knob.attachment = std::make_unique<SliderAttachment> (pluginProcessor.parameterState,
                                                                     knob.parameterId,
                                                                     *(this->*knob.slider));

    for (const auto& knob : knobTable)
    {
        auto& slider = *(this->*knob.slider);
        slider.setLookAndFeel (&lookAndFeel);
        addAndMakeVisible (slider);
    }
}

Knobs::~Knobs()
{
    // This runs while the sliders still exist, so no slider is left holding a pointer to the
    // look-and-feel member.
    for (const auto& knob : knobTable)
        (this->*knob.slider)->setLookAndFeel (nullptr);
}

void Knobs::resized()
{
    for (const auto& knob : knobTable)
    {
        auto& slider = *(this->*knob.slider);
        // Each knob is 10 % of the width by 35 % of the height, and the size is set before the
        // centre is moved. For example, on a 1000 x 200 component the first knob is 100 x 70,
        // centred at (143, 120).
        slider.setBoundsRelative (0.0f, 0.0f, 0.1f, 0.35f);
        slider.setCentreRelative (knob.centreX, 0.6f);
    }
}

std::array<juce::Slider*, 8> Knobs::getSliders() const noexcept
{
    std::array<juce::Slider*, 8> sliders {};

    // The slots follow the table order, and the pointers stay owned by the unique_ptr members.
    for (size_t i = 0; i < knobTable.size(); ++i)
        sliders[i] = (this->*knobTable[i].slider).get();

    return sliders;
}
