// processBlock cost as a real-time factor: seconds of stereo audio at 48 kHz processed per second
// of CPU time, for blocks of 32, 128 and 512 samples, Destroy off and on. A plain copy of a block
// of the same size (the least any processing costs: the host's buffer is touched once) runs in
// the same program as the floor.
//
// Counters:
//   realtime_x    seconds of audio per CPU second (higher is better)
//   vs_copy       CPU time per block divided by that of the plain copy of the same size
//
// Run: DrovaneBench --benchmark_filter='Copy|ProcessBlock'
// To compare FFT back ends, build a second tree with -DDROVANE_USE_FFTW=ON and run both.

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace
{

constexpr double sampleRate = 48000.0;
constexpr int channels = 2;

/** CPU time of the calling thread: the engines' loader threads are idle while measuring. */
double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + 1.0e-9 * (double) now.tv_nsec;
}

/** Makes a processor whose preset folders live in a scratch folder of this run (removed at exit),
    never in a real installation. */
std::unique_ptr<PluginAudioProcessor> makeProcessor()
{
    struct Scratch
    {
        Scratch()
        {
            // JUCE stays up until the process ends: shutting it down from a static destructor
            // would run after JUCE's own statics are gone.
            juce::initialiseJuce_GUI();
            root.createDirectory();
        }

        ~Scratch() { root.deleteRecursively(); }

        juce::File root { juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getNonexistentChildFile ("drovane-bench-", "", false) };
    };

    static Scratch scratch;
    const auto previous = juce::SystemStats::getEnvironmentVariable ("DROVANE_FOLDER_ROOT", {});
    ::setenv ("DROVANE_FOLDER_ROOT", scratch.root.getFullPathName().toRawUTF8(), 1);
    auto processor = std::make_unique<PluginAudioProcessor>();

    if (previous.isEmpty())
        ::unsetenv ("DROVANE_FOLDER_ROOT");
    else
        ::setenv ("DROVANE_FOLDER_ROOT", previous.toRawUTF8(), 1);

    return processor;
}

std::map<int, double>& copySecondsPerBlock()
{
    static std::map<int, double> seconds;
    return seconds;
}

juce::AudioBuffer<float> makeInput (int numSamples)
{
    juce::AudioBuffer<float> buffer (channels, numSamples);
    juce::Random random (3);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (c, i, 0.5f * std::sin (0.01f * (float) i * (float) (c + 1)) + 0.1f * (random.nextFloat() - 0.5f));

    return buffer;
}

void setCounters (benchmark::State& state, int blockSize, double cpuSeconds, bool isCopy)
{
    const auto blocks = (double) state.iterations();
    state.counters["realtime_x"] = benchmark::Counter (blocks * blockSize / sampleRate, benchmark::Counter::kIsRate);

    const auto perBlock = cpuSeconds / blocks;

    if (isCopy)
        copySecondsPerBlock()[blockSize] = perBlock;
    else if (const auto found = copySecondsPerBlock().find (blockSize); found != copySecondsPerBlock().end())
        state.counters["vs_copy"] = perBlock / found->second;
}

void Copy (benchmark::State& state)
{
    const auto blockSize = (int) state.range (0);
    const auto input = makeInput (blockSize);
    juce::AudioBuffer<float> block (channels, blockSize);
    const auto start = threadSeconds();

    for (auto _ : state)
    {
        block.makeCopyOf (input, true);
        benchmark::DoNotOptimize (block.getWritePointer (0));
        benchmark::ClobberMemory();
    }

    setCounters (state, blockSize, threadSeconds() - start, true);
}

void ProcessBlock (benchmark::State& state)
{
    const auto blockSize = (int) state.range (0);
    const auto destroy = state.range (1) != 0;

    auto owner = makeProcessor();
    auto& processor = *owner;
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    auto& parameters = processor.parameterState;
    auto set = [&] (const char* id, float value)
    {
        auto* parameter = parameters.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    };

    set ("GAIN_BOTTOM", 6.0f);
    set ("GAIN_TOP", -4.0f);
    set ("DISTOR_BOTTOM", 20.0f);
    set ("DISTOR_TOP", 60.0f);
    set ("DESTROY", destroy ? 1.0f : 0.0f);

    // Let the engines install the impulse response their loaders prepare, and finish the crossfade.
    juce::AudioBuffer<float> block (channels, blockSize);
    juce::MidiBuffer midi;

    if (destroy)
    {
        for (int i = 0; i < 4000 && processor.distortion.top.getCurrentIRSize() <= 100; ++i)
        {
            block.clear();
            processor.processBlock (block, midi);
            juce::Thread::sleep (1);
        }

        if (processor.distortion.top.getCurrentIRSize() <= 100)
            state.SkipWithError ("the impulse response did not load");

        for (int i = 0; i < (int) (0.1 * sampleRate) / blockSize + 2; ++i)
            processor.processBlock (block, midi);
    }

    const auto input = makeInput (blockSize);
    const auto start = threadSeconds();

    for (auto _ : state)
    {
        block.makeCopyOf (input, true);
        processor.processBlock (block, midi);
        benchmark::DoNotOptimize (block.getWritePointer (0));
    }

    setCounters (state, blockSize, threadSeconds() - start, false);
}

} // namespace

BENCHMARK (Copy)->ArgName ("block")->Arg (32)->Arg (128)->Arg (512);
BENCHMARK (ProcessBlock)->ArgNames ({ "block", "destroy" })->ArgsProduct ({ { 32, 128, 512 }, { 0, 1 } });
