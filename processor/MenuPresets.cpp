#include "Menu.h"

namespace merrowtone
{

void Menu::loadPreset (juce::ValueTree)                                   {}
void Menu::loadPresetFile (juce::File)                                    {}
void Menu::newPresetEntry (juce::String)                                  {}
void Menu::savePreset()                                                   {}
void Menu::deleteCurrentPreset()                                          {}
void Menu::loadDefaultPreset()                                            {}
juce::ValueTree Menu::findEntryByPath (juce::ValueTree, juce::String)     { return {}; }

} // namespace merrowtone
