#include "Menu.h"
#include "MenuAudioProcessor.h"

#include <limits>

namespace merrowtone
{

namespace
{
    const juce::Identifier presetType ("preset");
    const juce::Identifier nameProperty ("name");
    const juce::Identifier pathProperty ("path");

    constexpr const char* placeholderName = "Unnamed.preset";
}

//==============================================================================
void Menu::loadPreset (juce::ValueTree entry)
{
    pendingEntry = {};
    currentEntry = entry;

    const auto path = getPresetPath (currentEntry);

    if (path.getFullPathName().isNotEmpty() && path.existsAsFile())
        loadPresetFile (path);
}

void Menu::loadPresetFile (juce::File file)
{
    const auto path = file.getFullPathName();

    if (path.isEmpty() || ! file.existsAsFile())
        return;

    // Pipes and devices are never read: they could block or never end.
    if (! isRegularFile (file))
        return;

    const auto size = file.getSize();

    // The whole chunk goes to the processor in one call, whose size is a 32-bit int.
    if (size < 0 || size > (juce::int64) std::numeric_limits<int>::max())
        return;

    juce::MemoryBlock chunk;

    {
        juce::FileInputStream stream (file);

        if (stream.failedToOpen())
            return;

        // Reading stops at the size seen now; a file that changes meanwhile fails the checks below.
        const auto numRead = stream.readIntoMemoryBlock (chunk, (ssize_t) size);

        if ((juce::int64) numRead != size || file.getSize() != size)
            return;
    }

    auto* menuProcessor = dynamic_cast<MenuAudioProcessor*> (processor);

    if (menuProcessor == nullptr)
        return;

    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());

    // Also when the chunk was not a valid state: the state then names the file it was asked to load.
    // The path goes in through a copy taken and put back under the state's lock, since a host may
    // save or restore the state on another thread meanwhile.
    auto& parameterState = menuProcessor->getValueTreeState();
    auto named = parameterState.copyState();
    named.setProperty (pathProperty, path, nullptr);
    parameterState.replaceState (named);
}

void Menu::newPresetEntry (juce::String name)
{
    const auto folder = getPresetPath (currentEntry).getParentDirectory();

    juce::ValueTree entry (presetType);
    entry.setProperty (nameProperty, name, nullptr);
    entry.setProperty (pathProperty, folder.getChildFile (name.toLowerCase() + ".preset").getFullPathName(), nullptr);
    pendingEntry = entry;
}

void Menu::savePreset()
{
    if (pendingEntry.isValid())
    {
        const auto pendingPath = pendingEntry.getProperty (pathProperty).toString();
        const auto currentPath = currentEntry.getProperty (pathProperty).toString();

        if (pendingPath != currentPath)
        {
            const auto userFolder = getCategory (2);
            const auto underUser = userFolder.isValid() && currentEntry.isAChildOf (userFolder);
            auto target = underUser ? currentEntry.getParent() : userFolder;

            if (underUser)
            {
                juce::ValueTree samePath;

                for (const auto& child : target)
                {
                    if (child.getProperty (pathProperty).toString() == pendingPath)
                    {
                        samePath = child;
                        break;
                    }
                }

                if (samePath.isValid())
                    target.removeChild (samePath, nullptr);
                else if (currentEntry.getProperty (nameProperty).toString() == placeholderName)
                    target.removeChild (currentEntry, nullptr);
            }

            if (target.isValid())
            {
                target.appendChild (pendingEntry, nullptr);

                PresetNameComparator comparator;
                target.sort (comparator, nullptr, false);
            }

            currentEntry = pendingEntry;
            pendingEntry = {};
        }
    }

    const auto path = getPresetPath (currentEntry);
    const auto createdHere = ! path.existsAsFile();

    if (createdHere)
        path.create();

    auto& slot = activeSlot != 0 ? slotB : slotA;
    slot.reset();
    processor->getStateInformation (slot);

    // The file is replaced only once the new chunk is wholly on disk beside it. An empty chunk
    // (a processor with nothing to say) never wipes a preset; a file made just now is removed again
    // when nothing could be written into it.
    const auto written = slot.getSize() > 0
                      && path.existsAsFile()
                      && replaceFileSafely (path, slot.getData(), slot.getSize(), juce::TemporaryFile::useHiddenFile);

    if (! written && createdHere && path.existsAsFile() && path.getSize() == 0)
        path.deleteFile();
}

void Menu::deleteCurrentPreset()
{
    const auto userFolder = getCategory (2);

    if (! userFolder.isValid() || ! currentEntry.isAChildOf (userFolder))
        return;

    const auto path = getPresetPath (currentEntry);

    if (path.existsAsFile())
        path.deleteFile();

    currentEntry.getParent().removeChild (currentEntry, nullptr);

    loadFileList();
    loadDefaultPreset();
}

void Menu::loadDefaultPreset()
{
    pendingEntry = {};

    const auto factory = getCategory (0);

    if (factory.isValid() && factory.getNumChildren() > 0)
    {
        const auto defaultPreset = findDefaultPreset();

        if (defaultPreset.isValid())
            loadPreset (defaultPreset);

        return;
    }

    auto user = getCategory (2);

    if (user.isValid() && user.getNumChildren() > 0)
    {
        currentEntry = user.getChild (0);
        return;
    }

    juce::ValueTree placeholder (presetType);
    placeholder.setProperty (nameProperty, placeholderName, nullptr);

    if (user.isValid())
        user.appendChild (placeholder, nullptr);

    currentEntry = placeholder;
}

juce::ValueTree Menu::findEntryByPath (juce::ValueTree tree, juce::String path)
{
    if (path.isEmpty())
        return {};

    for (const auto& child : tree)
    {
        if (child.getNumChildren() == 0)
        {
            if (child.getProperty (pathProperty).toString() == path)
                return child;
        }
        else if (auto found = findEntryByPath (child, path); found.isValid())
        {
            return found;
        }
    }

    return {};
}

} // namespace merrowtone
