#pragma once

#include "KnobLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

class PluginAudioProcessor;

/** The eight rotary controls of the editor, each bound to its parameter by a slider attachment.

    Covers the editor's whole content; the knobs are placed by fractions of this component's size.
    Members are declared so that the look-and-feel outlives the sliders and each attachment goes
    before the sliders.
*/
class Knobs : public juce::Component
{
public:
    explicit Knobs (PluginAudioProcessor&);
    ~Knobs() override;

    void resized() override;

    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    KnobLookAndFeel lookAndFeel;

    std::unique_ptr<juce::Slider> gainBottomSlider, freqBottomSlider, qBottomSlider, distorBottomSlider,
                                  gainTopSlider, freqTopSlider, qTopSlider, distorTopSlider;

    std::unique_ptr<SliderAttachment> gainBottomAttachment, freqBottomAttachment, qBottomAttachment, distorBottomAttachment,
                                      gainTopAttachment, freqTopAttachment, qTopAttachment, distorTopAttachment;

    PluginAudioProcessor& pluginProcessor;

    /** The sliders in the order of every loop over them: bottom stage gain, frequency, Q, drive,
        then the same of the top stage. */
    std::array<juce::Slider*, 8> getSliders() const noexcept;

private:
    struct KnobInfo
    {
        std::unique_ptr<juce::Slider> Knobs::* slider;
        std::unique_ptr<SliderAttachment> Knobs::* attachment;
        const char* parameterId;
        float centreX;
    };

    static const std::array<KnobInfo, 8> knobTable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knobs)
};
