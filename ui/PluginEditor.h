#pragma once

#include "DestroyButton.h"
#include "Knobs.h"
#include "MenuComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

class PluginAudioProcessor;

/** The plug-in's window, 1163 x 242 and not resizable.

    One content component carries, from bottom to top, the background picture, the eight knobs, the
    Destroy switch, the eight value labels under the knobs and the menu bar. The labels show each
    knob's parameter value with its unit and are refreshed every 50 ms.
*/
class PluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::Timer
{
public:
    explicit PluginAudioProcessorEditor (PluginAudioProcessor&);
    ~PluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    static void styleValueLabel (juce::Label&);

    /** The text a value label shows for a raw parameter value: JUCE's default formatting of the
        value as a double (at most six significant digits, no trailing zeros), then the unit. */
    static juce::String formatValue (float value, const char* unit);

    /** The value labels in the order of every loop over them: bottom stage gain, frequency, Q and
        drive, then the same of the top stage. */
    std::array<juce::Label*, 8> getValueLabels() noexcept;

    //==============================================================================
    int width = 0;
    int height = 0;
    juce::ImageComponent background;
    std::unique_ptr<merrowtone::MenuComponent> menuBar;
    std::unique_ptr<juce::Component> content;
    Knobs knobs;
    DestroyButton destroyButton;
    juce::Label gainBottomLabel, freqBottomLabel, qBottomLabel, distorBottomLabel,
                gainTopLabel, freqTopLabel, qTopLabel, distorTopLabel;
    PluginAudioProcessor& pluginProcessor;

private:
    struct ValueLabelInfo
    {
        juce::Label PluginAudioProcessorEditor::* label;
        const char* parameterId;
        const char* unit;
        float x;
    };

    static const std::array<ValueLabelInfo, 8> valueLabelTable;

    juce::String valueText (const ValueLabelInfo&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginAudioProcessorEditor)
};
