// Feeds arbitrary bytes to the processor's setStateInformation, as a host restoring a damaged or
// foreign project would. Whatever the bytes, nothing may crash, hang or read outside them. Bytes
// that are refused leave the parameters, the state tree and the state-replaced flag as they were;
// bytes that are taken leave every parameter finite and inside its range, the audio finite, and a
// state that reads back to itself.

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include "FuzzSupport.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{

[[noreturn]] void failure (const char* what)
{
    fprintf (stderr, "fuzz_state: %s\n", what);
    abort();
}

struct Fixture
{
    Fixture()
    {
        root = drovane::fuzz::useScratchFolderRoot ("fuzz-state-");

        processor = std::make_unique<PluginAudioProcessor>();
        processor->prepareToPlay (48000.0, 64);
        processor->getStateInformation (defaultChunk);
    }

    ~Fixture()
    {
        processor.reset();
        root.deleteRecursively();
    }

    std::vector<float> values() const
    {
        std::vector<float> result;

        for (auto* parameter : processor->getParameters())
            result.push_back (processor->parameterState.getRawParameterValue (
                                  dynamic_cast<juce::RangedAudioParameter*> (parameter)->paramID)->load());

        return result;
    }

    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::File root;
    std::unique_ptr<PluginAudioProcessor> processor;
    juce::MemoryBlock defaultChunk;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Fixture fixture;
    auto& processor = *fixture.processor;
    auto& flag = processor.menu->stateReplaced;

    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    // From the defaults, with a "path" that a refused chunk must leave in place.
    processor.setStateInformation (fixture.defaultChunk.getData(), (int) fixture.defaultChunk.getSize());
    processor.parameterState.state.setProperty ("path", "/fuzz/Kept.preset", nullptr);
    flag = false;

    const auto valuesBefore = fixture.values();
    juce::MemoryBlock stateBefore;
    processor.getStateInformation (stateBefore);

    processor.setStateInformation (data, (int) size);

    if (! flag.load())
    {
        juce::MemoryBlock stateAfter;
        processor.getStateInformation (stateAfter);

        if (fixture.values() != valuesBefore || stateAfter != stateBefore)
            failure ("a refused chunk changed the state");

        return 0;
    }

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto value = processor.parameterState.getRawParameterValue (ranged->paramID)->load();
        const auto& range = ranged->getNormalisableRange();

        if (! std::isfinite (value) || value < range.start || value > range.end)
            failure ("a parameter left its range");
    }

    juce::AudioBuffer<float> audio (2, 64);

    for (int i = 0; i < 64; ++i)
        for (int c = 0; c < 2; ++c)
            audio.setSample (c, i, 0.9f * std::sin (0.2f * (float) (i + c)));

    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 64; ++i)
            if (! std::isfinite (audio.getSample (c, i)))
                failure ("the accepted state made the audio non-finite");

    // What was taken is what is saved next, and saving it again changes nothing.
    const auto valuesTaken = fixture.values();
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    flag = false;
    processor.setStateInformation (saved.getData(), (int) saved.getSize());

    juce::MemoryBlock savedAgain;
    processor.getStateInformation (savedAgain);

    if (! flag.load() || fixture.values() != valuesTaken || savedAgain != saved)
        failure ("the accepted state did not read back to itself");

    return 0;
}
