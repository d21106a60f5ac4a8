#include "Menu.h"

namespace merrowtone
{

int Menu::comparePresetNames (const juce::ValueTree& first, const juce::ValueTree& second)
{
    return first.getProperty ("name").toString().removeCharacters (" ")
               .compareNatural (second.getProperty ("name").toString().removeCharacters (" "), false);
}

juce::ValueTree Menu::scanFolder (const juce::File&) { return juce::ValueTree ("presets"); }
juce::ValueTree Menu::buildFileTree()                { return juce::ValueTree ("Files"); }
void Menu::loadFileList()                            {}
void Menu::syncWithDisk()                            {}
void Menu::saveFileList()                            {}
juce::ValueTree Menu::findDefaultPreset()            { return {}; }

} // namespace merrowtone
