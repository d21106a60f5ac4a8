/*
 * Builds the Destroy switch from its two compiled-in pictures and puts a toggling image button
 * inside the component. The button is bound to the "DESTROY" parameter through a button
 * attachment, which keeps the toggle state and the parameter in step both ways. resized stretches
 * the button over the whole component.
 */
#include "DestroyButton.h"

#include "processor/PluginProcessor.h"

#include <DrovaneBinaryData.h>

DestroyButton::DestroyButton (PluginAudioProcessor& p)
    : pluginProcessor (p)
{
    normalImage = juce::ImageCache::getFromMemory (DrovaneBinaryData::destroy_normal_png, DrovaneBinaryData::destroy_normal_pngSize);
    downImage   = juce::ImageCache::getFromMemory (DrovaneBinaryData::destroy_down_png, DrovaneBinaryData::destroy_down_pngSize);

    button = std::make_unique<juce::ImageButton> (juce::String());
    button->setClickingTogglesState (true);
    // This starts without notifying anyone; the attachment made below then sets the state from the
    // parameter's current value.
    button->setToggleState (false, juce::dontSendNotification);

    // No over picture: while hovered the normal one shows.
    const auto transparent = juce::Colour (0x00000000);
    button->setImages (true, true, true,
                       normalImage, 1.0f, transparent,
                       juce::Image(), 1.0f, transparent,
                       downImage, 1.0f, transparent,
                       0.0f);

    addAndMakeVisible (*button);

    // The attachment is made last, once the button already has its images and toggles on click.
    attachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (pluginProcessor.parameterState,
                                                                                         "DESTROY",
                                                                                         *button);
}

DestroyButton::~DestroyButton() = default;

void DestroyButton::resized()
{
    button->setBoundsRelative (0.0f, 0.0f, 1.0f, 1.0f);
}
