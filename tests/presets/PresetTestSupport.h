#pragma once

#include "TestHelpers.h"
#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <memory>
#include <sys/resource.h>
#include <utility>

namespace drovane::test
{

using ParameterValues = std::initializer_list<std::pair<const char*, float>>;

/** A preset library on folders of its own below a temporary folder, beside a processor.

    The processor's own library lives in the test run's shared folder root; the library under test
    is built on `data` and `user` and drives the same processor, as the plug-in's library does.
*/
class PresetLibraryTest : public ::testing::Test
{
protected:
    TemporaryFolder temporary;
    const juce::File data = temporary.get().getChildFile ("common").getChildFile ("Drovane");
    const juce::File user = temporary.get().getChildFile ("user").getChildFile ("Presets").getChildFile ("User");
    const juce::File factory = data.getChildFile ("Presets").getChildFile ("Factory");
    const juce::File artists = data.getChildFile ("Presets").getChildFile ("Artists");
    const juce::File listFile = data.getChildFile ("files.xml");

    PluginAudioProcessor processor;
    std::unique_ptr<merrowtone::Menu> menu;

    void openLibrary()
    {
        menu.reset();
        menu = std::make_unique<merrowtone::Menu> (processor, data, user, processor.parameterState, "Default", "drovane");
    }

    /** A state chunk of this processor with the given values, every other parameter at its default. */
    juce::MemoryBlock chunkWith (ParameterValues values)
    {
        PluginAudioProcessor source;
        auto& state = source.parameterState;

        for (const auto& [id, value] : values)
        {
            auto* parameter = state.getParameter (id);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }

        state.copyState();   // writes the values into the state tree
        state.state.removeProperty ("path", nullptr);

        juce::MemoryBlock chunk;
        source.getStateInformation (chunk);
        return chunk;
    }

    juce::File writePreset (const juce::File& file, ParameterValues values = {})
    {
        file.getParentDirectory().createDirectory();
        const auto chunk = chunkWith (values);
        file.replaceWithData (chunk.getData(), chunk.getSize());
        return file;
    }

    float value (const char* id) const
    {
        return processor.parameterState.getRawParameterValue (id)->load();
    }

    juce::String statePath() const
    {
        return processor.parameterState.state.getProperty ("path").toString();
    }

    /** The entry at a path of names below the file list's root, e.g. { "Factory", "Factory", "A.preset" }. */
    juce::ValueTree entry (std::initializer_list<const char*> names) const
    {
        auto node = menu->fileList;
        bool first = true;

        for (const auto* name : names)
        {
            // The first name picks the category node; the others match the "name" property.
            node = first ? node.getChildWithName (name) : node.getChildWithProperty ("name", name);
            first = false;
        }

        return node;
    }
};

/** The tree as text, one node per line: type and "name", indented by depth. */
inline juce::String describe (const juce::ValueTree& node, int depth = 0)
{
    auto text = juce::String::repeatedString (" ", depth * 2) + node.getType().toString();

    if (node.hasProperty ("name"))
        text << " " << node.getProperty ("name").toString();

    text << "\n";

    for (const auto& child : node)
        text << describe (child, depth + 1);

    return text;
}

/** Caps the size of every file this process writes, as a full disk would; restores it when gone.
    Writes past the cap fail (or come out short) instead of raising SIGXFSZ. */
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);

        auto limited = previous;
        limited.rlim_cur = bytes;
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ScopedFileSizeLimit)
};

/** Points the processors made while it lives at folders below `root`; restores the run's root after. */
class ScopedFolderRoot
{
public:
    explicit ScopedFolderRoot (const juce::File& root) : previous (getFolderRoot()) { setFolderRoot (root); }
    ~ScopedFolderRoot() { setFolderRoot (previous); }

private:
    juce::File previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedFolderRoot)
};

/** Every file below a folder, as paths relative to it, sorted. */
inline juce::StringArray filesBelow (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& e : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
        names.add (e.getFile().getRelativePathFrom (folder));

    names.sort (false);
    return names;
}

} // namespace drovane::test
