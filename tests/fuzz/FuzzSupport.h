#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <unistd.h>

namespace drovane::fuzz
{

/** Makes a scratch folder of this process only, below the runner's folder root when it gives one
    (never a real installation), and points every processor made afterwards at it. */
inline juce::File useScratchFolderRoot (const char* prefix)
{
    const auto given = juce::SystemStats::getEnvironmentVariable ("DROVANE_FOLDER_ROOT", {});
    const auto base = juce::File::isAbsolutePath (given) ? juce::File (given)
                                                         : juce::File::getSpecialLocation (juce::File::tempDirectory);
    auto root = base.getChildFile (prefix + juce::String (::getpid()));
    root.deleteRecursively();
    root.createDirectory();
    ::setenv ("DROVANE_FOLDER_ROOT", root.getFullPathName().toRawUTF8(), 1);
    return root;
}

} // namespace drovane::fuzz
