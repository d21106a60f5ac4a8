#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace merrowtone
{

class Menu;

/** Processor base that owns the preset library.

    The base derives virtually from juce::AudioProcessor, so the most derived processor constructs
    juce::AudioProcessor (with its bus properties) itself.
*/
class MenuAudioProcessor : public virtual juce::AudioProcessor
{
public:
    ~MenuAudioProcessor() override;

    virtual juce::AudioProcessorValueTreeState& getValueTreeState() = 0;
    virtual juce::File getDataFolder();
    virtual juce::File getUserPresetFolder();

    /** Creates the preset library on this processor's folders and parameter state, replacing any
        library held before. The library reads its folders and "files.xml" while it is built. */
    void createPresetManager();

    std::unique_ptr<Menu> menu;
    juce::String defaultPresetName;
    juce::String productTag;
    juce::AudioProcessorValueTreeState& valueTreeState;

protected:
    /** The parameter state does not exist yet when the base is built: only the reference is kept. */
    MenuAudioProcessor (juce::String productTagToUse,
                        juce::String defaultPresetNameToUse,
                        juce::AudioProcessorValueTreeState& stateToUse);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuAudioProcessor)
};

} // namespace merrowtone
