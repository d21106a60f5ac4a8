/*
 * Implements the processor base that holds the preset library. The constructor only stores the
 * product tag, the default preset name and a reference to the parameter state. createPresetManager
 * later builds the library from these and from the folder getters, whose base versions return
 * empty files.
 */
#include "MenuAudioProcessor.h"
#include "Menu.h"

namespace merrowtone
{

MenuAudioProcessor::MenuAudioProcessor (juce::String productTagToUse,
                                        juce::String defaultPresetNameToUse,
                                        juce::AudioProcessorValueTreeState& stateToUse)
    : defaultPresetName (std::move (defaultPresetNameToUse)),
      productTag (std::move (productTagToUse)),
      valueTreeState (stateToUse)
{
}

MenuAudioProcessor::~MenuAudioProcessor()
{
    // The library goes first, before the strings it was made from.
    menu.reset();
}

juce::File MenuAudioProcessor::getDataFolder()       { return {}; }
juce::File MenuAudioProcessor::getUserPresetFolder() { return {}; }

void MenuAudioProcessor::createPresetManager()
{
    // When called from a derived constructor's body, getDataFolder and getUserPresetFolder already
    // reach that class's overrides. So the library is made on its real folders, not on empty ones.
    menu = std::make_unique<Menu> (*this,
                                   getDataFolder(),
                                   getUserPresetFolder(),
                                   valueTreeState,
                                   defaultPresetName,
                                   productTag);
}

} // namespace merrowtone
