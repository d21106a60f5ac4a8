#pragma once

// Pictures of components rendered by the GUI tests, written as PNG files so that a person can look at
// them: <build folder>/snapshots/<name>.png (the build folder is the one holding tests/DrovaneTests),
// or the folder named by DROVANE_SNAPSHOT_DIR.

#include <juce_gui_basics/juce_gui_basics.h>

namespace drovane::test
{

inline juce::File getSnapshotFolder()
{
    const auto overridden = juce::SystemStats::getEnvironmentVariable ("DROVANE_SNAPSHOT_DIR", {});

    if (overridden.isNotEmpty())
        return juce::File (overridden);

    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
               .getParentDirectory()   // tests/
               .getParentDirectory()   // the build folder
               .getChildFile ("snapshots");
}

/** Writes the image as <snapshot folder>/<name>.png; returns whether the file was written whole. */
inline bool writeSnapshot (const juce::Image& image, const juce::String& name)
{
    const auto folder = getSnapshotFolder();

    if (! image.isValid() || ! folder.createDirectory())
        return false;

    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return stream.openedOk() && png.writeImageToStream (image, stream) && (stream.flush(), stream.getStatus().wasOk());
}

} // namespace drovane::test
