// Construction time of the processor as a host's plug-in scan sees it: the preset folders scanned,
// "files.xml" read and rewritten, the A/B slots filled and Default.preset loaded, for libraries of
// 0, 100, 1,000 and 10,000 presets spread over nested folders of all three categories.
//
// Every library lives in a scratch folder of its own (through DROVANE_FOLDER_ROOT); nothing touches
// a real installation.

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace
{

/** Scratch libraries, made once per size and removed when the program ends. */
class Libraries
{
public:
    static Libraries& get()
    {
        static Libraries instance;
        return instance;
    }

    const juce::File& rootFor (int numPresets)
    {
        auto& root = roots[numPresets];

        if (root == juce::File())
            root = make (numPresets);

        return root;
    }

    ~Libraries()
    {
        for (auto& [size, root] : roots)
            root.deleteRecursively();
    }

private:
    Libraries() = default;

    juce::File make (int numPresets)
    {
        const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getNonexistentChildFile ("drovane-bench-" + juce::String (numPresets) + "-", "", false);

        const auto data = root.getChildFile ("common/Merrowtone/Drovane");
        const juce::File categories[] = { data.getChildFile ("Presets/Factory"),
                                          data.getChildFile ("Presets/Artists"),
                                          root.getChildFile ("user/Merrowtone/Drovane/Presets/User") };

        for (const auto& folder : categories)
            folder.createDirectory();

        const auto chunk = defaultChunk();
        categories[0].getChildFile ("Default.preset").replaceWithData (chunk.getData(), chunk.getSize());

        // Round robin over the categories; about 20 presets per sub-folder, 5 sub-folders per group.
        for (int i = 0; i < numPresets; ++i)
        {
            const auto n = i / 3;
            const auto folder = categories[i % 3].getChildFile ("Group " + juce::String (n / 100))
                                                 .getChildFile ("Set " + juce::String ((n / 20) % 5));
            folder.createDirectory();
            folder.getChildFile ("Preset " + juce::String (i) + ".preset").replaceWithData (chunk.getData(), chunk.getSize());
        }

        return root;
    }

    static juce::MemoryBlock defaultChunk()
    {
        PluginAudioProcessor processor;
        processor.parameterState.state.removeProperty ("path", nullptr);
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    std::map<int, juce::File> roots;
};

/** Points the processors made while it lives at a library; puts the previous setting back. */
class ScopedRoot
{
public:
    explicit ScopedRoot (const juce::File& root)
    {
        if (const auto* value = std::getenv ("DROVANE_FOLDER_ROOT"))
            previous = value;

        ::setenv ("DROVANE_FOLDER_ROOT", root.getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedRoot()
    {
        if (previous.empty())
            ::unsetenv ("DROVANE_FOLDER_ROOT");
        else
            ::setenv ("DROVANE_FOLDER_ROOT", previous.c_str(), 1);
    }

private:
    std::string previous;
};

void ensureJuceIsRunning()
{
    // JUCE stays up until the process ends: shutting it down from a static destructor would run
    // after JUCE's own statics are gone.
    static const bool initialised = [] { juce::initialiseJuce_GUI(); return true; }();
    juce::ignoreUnused (initialised);
}

void BM_ProcessorConstruction (benchmark::State& state)
{
    ensureJuceIsRunning();

    const auto numPresets = (int) state.range (0);
    const auto& root = Libraries::get().rootFor (numPresets);
    ScopedRoot scopedRoot (root);

    {
        // Once outside the timing, so that every timed run finds "files.xml" in place, as a
        // host's repeated scans do, and to check the library really loaded.
        PluginAudioProcessor processor;

        if (! processor.menu->currentEntry.isValid() || processor.menu->currentEntry != processor.menu->findDefaultPreset())
            state.SkipWithError ("Default.preset was not loaded");
    }

    for (auto _ : state)
    {
        auto processor = std::make_unique<PluginAudioProcessor>();
        benchmark::DoNotOptimize (processor.get());

        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }

    const auto listFile = root.getChildFile ("common/Merrowtone/Drovane/files.xml");
    state.counters["presets"] = numPresets + 1;
    state.counters["files.xml_kB"] = (double) listFile.getSize() / 1024.0;
}

BENCHMARK (BM_ProcessorConstruction)
    ->Arg (0)->Arg (100)->Arg (1000)->Arg (10000)
    ->Unit (benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
