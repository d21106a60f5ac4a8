#pragma once

// Rendering the whole editor to a picture, shared by drovane-snapshot and the GUI tests.

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace drovane::snapshot
{

/** Prepares the folders that processors made from now on use (DROVANE_FOLDER_ROOT, set by the
    caller) so that a new processor loads the default preset: copies the "Factory" and "Artists"
    folders of `presets` (when given) into the data folder's "Presets", then writes a "Default.preset"
    holding every parameter at its default into the factory folder unless one is there already.
    Returns false when a preset could not be copied or written. */
inline bool prepareFolders (const juce::File& presets = {})
{
    // A processor made first creates the folders (and tells where they are).
    PluginAudioProcessor maker;
    const auto factory = maker.menu->getFolder (1);

    for (const auto* category : { "Factory", "Artists" })
    {
        const auto source = presets.getChildFile (category);

        if (presets != juce::File() && source.isDirectory()
             && ! source.copyDirectoryTo (factory.getParentDirectory().getChildFile (category)))
            return false;
    }

    const auto defaultPreset = factory.getChildFile (maker.defaultPresetName + ".preset");

    if (defaultPreset.existsAsFile())
        return true;

    // Nothing was loaded into the maker: its state is every parameter at its default.
    maker.parameterState.state.removeProperty ("path", nullptr);
    juce::MemoryBlock chunk;
    maker.getStateInformation (chunk);
    return defaultPreset.replaceWithData (chunk.getData(), chunk.getSize());
}

/** The editor of `processor` as it shows when opened: every child painted at 1:1 scale. */
inline juce::Image renderEditor (PluginAudioProcessor& processor)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    if (editor == nullptr)
        return {};

    return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
}

/** Writes a PNG file, replacing what was there; true when it was written whole. */
inline bool writePng (const juce::Image& image, const juce::File& file)
{
    if (! image.isValid() || ! file.getParentDirectory().createDirectory())
        return false;

    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return stream.openedOk() && png.writeImageToStream (image, stream) && (stream.flush(), stream.getStatus().wasOk());
}

} // namespace drovane::snapshot
