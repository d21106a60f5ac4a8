#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class PluginAudioProcessor;

/** The "Destroy" switch: a picture button bound to the "DESTROY" parameter, filling the component.

    It shows the down picture while the parameter is on or the mouse is down, the normal picture
    otherwise; a click toggles the parameter and a host change of it redraws the switch.
*/
class DestroyButton : public juce::Component
{
public:
    explicit DestroyButton (PluginAudioProcessor&);
    ~DestroyButton() override;

    void resized() override;

    std::unique_ptr<juce::ImageButton> button;
    juce::Image downImage;
    juce::Image normalImage;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> attachment;
    PluginAudioProcessor& pluginProcessor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DestroyButton)
};
