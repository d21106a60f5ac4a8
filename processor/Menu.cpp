/*
 * Keeps a processor's preset folders and an in-memory tree of preset entries grouped into the
 * Factory, Artists and User categories, and maps tree entries to preset files. Folder lookups
 * create missing folders on demand, and category lookups read the tree loaded at construction.
 * getPresetPath combines both to turn an entry into a .preset file path.
 */
#include "Menu.h"

namespace merrowtone
{

Menu::Menu (juce::AudioProcessor& processorToUse,
            juce::File dataFolder,
            juce::File userPresetFolder,
            juce::AudioProcessorValueTreeState& parameterState,
            juce::String defaultPresetNameToUse,
            juce::String productTagToUse)
    : productTag (std::move (productTagToUse)),
      processor (&processorToUse),
      folders { std::move (dataFolder), std::move (userPresetFolder) },
      defaultPresetName (std::move (defaultPresetNameToUse)),
      valueTreeState (&parameterState)
{
    loadFileList();
}

Menu::~Menu() = default;

void Menu::snapshotState()
{
    // Both slots are emptied first so each holds only the state captured now, and both end up
    // identical.
    slotA.reset();
    slotB.reset();
    processor->getStateInformation (slotA);
    processor->getStateInformation (slotB);
}

juce::File Menu::getFolder (int index)
{
    juce::File folder;

    switch (index)
    {
        case 0:  folder = folders[0]; break;
        // Index 2 gives <data>/Presets/Artists. Both sub-folders resolve through index 0, so the
        // data folder is also created if it is missing.
        case 1:  folder = getFolder (0).getChildFile ("Presets").getChildFile ("Factory"); break;
        case 2:  folder = getFolder (0).getChildFile ("Presets").getChildFile ("Artists"); break;
        case 3:  folder = folders[1]; break;
        // An out-of-range index returns an empty File and creates nothing.
        default: return {};
    }

    // Anything already standing at the path, a file included, counts as the folder.
    if (folder.getFullPathName().isEmpty() || ! folder.exists())
        folder.createDirectory();

    return folder;
}

juce::ValueTree Menu::getCategory (int index)
{
    static const char* const categoryNames[] = { "Factory", "Artists", "User" };

    if (index < 0 || index > 2)
        return {};

    const auto categoryNode = fileList.getChildWithName (categoryNames[index]);

    if (! categoryNode.isValid() || categoryNode.getNumChildren() == 0)
        return {};

    // Only the first child of a category node is used. For example, index 1 gives the first child
    // under "Artists", and a missing or childless node gives an invalid tree.
    return categoryNode.getChild (0);
}

int Menu::getCategoryIndex (juce::ValueTree entry)
{
    for (int category = 0; category < 3; ++category)
    {
        const auto folderNode = getCategory (category);

        if (folderNode.isValid() && entry.isAChildOf (folderNode))
            return category;
    }

    return -1;
}

int Menu::getCurrentCategory()
{
    return getCategoryIndex (currentEntry);
}

juce::File Menu::getPresetPath (juce::ValueTree entry)
{
    auto relative = "/" + entry.getProperty ("name").toString();

    for (auto parent = entry.getParent(); parent.hasType ("presets"); parent = parent.getParent())
        relative = "/" + parent.getProperty ("name").toString() + relative;

    const auto category = getCategoryIndex (entry);
    // Category 0 maps to folder 1 and category 1 to folder 2. Anything else maps to the user
    // folder 3, including -1 for an entry outside every category.
    const auto folderIndex = category == 0 ? 1 : (category == 1 ? 2 : 3);

    const auto folderName = getFolder (folderIndex).getFileNameWithoutExtension();

    // For example, a relative path "/Factory/Bass/Lead" with the folder name "Factory" becomes
    // "/Bass/Lead".
    if (folderName.isNotEmpty())
        relative = relative.fromFirstOccurrenceOf (folderName, false, false);

    auto file = juce::File (getFolder (folderIndex).getFullPathName() + relative);

    // withFileExtension replaces any existing extension, so "Lead.v2" becomes "Lead.preset".
    if (! file.hasFileExtension ("preset"))
        file = file.withFileExtension (".preset");

    return file;
}

} // namespace merrowtone
