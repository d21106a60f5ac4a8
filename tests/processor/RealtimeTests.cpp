#include "AllocationCounter.h"
#include "ProcessorTestSupport.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace drovane::test;

namespace
{

/** A host's audio thread: processes a test signal block after block, without pause, until stopped
    and for at least the given number of blocks, counting blocks, allocations made inside
    processBlock and blocks that came out with a sample that is not finite. */
class AudioThread
{
public:
    AudioThread (PluginAudioProcessor& processor, double sampleRate, int blockSize, int minimumBlocks)
        : thread ([this, &processor, sampleRate, blockSize, minimumBlocks]
                  {
                      auto input = makeSignal (2, blockSize, sampleRate, 2.0f);
                      juce::AudioBuffer<float> block (2, blockSize);
                      juce::MidiBuffer midi;
                      std::size_t counted = 0;

                      while (running || blocks < minimumBlocks)
                      {
                          block.makeCopyOf (input, true);
                          {
                              ScopedAllocationCounter counter;
                              processor.processBlock (block, midi);
                              counted += counter.getAllocations();
                          }

                          if (! allFinite (block))
                              nonFinite = true;

                          ++blocks;
                      }

                      allocations = counted;
                  })
    {
    }

    ~AudioThread() { stop(); }

    void stop()
    {
        running = false;

        if (thread.joinable())
            thread.join();
    }

    std::atomic<bool> running { true }, nonFinite { false };
    std::atomic<int> blocks { 0 };
    std::atomic<std::size_t> allocations { 0 };

private:
    std::thread thread;   // last: starts once the counters above exist
};

TEST (Realtime, AllocationCounterSeesAllocations)
{
    // Guards the proof below: a counter that saw nothing would prove nothing.
    static std::unique_ptr<int> kept;
    static juce::AudioBuffer<float> buffer;

    ScopedAllocationCounter counter;
    kept = std::make_unique<int> (3);   // operator new
    kept.reset();
    buffer.setSize (2, 64);             // juce::HeapBlock, malloc
    buffer.setSize (0, 0);
    EXPECT_GE (counter.getAllocations(), 2u);
    EXPECT_GE (counter.getReleases(), 2u);
}

TEST (Realtime, ProcessBlockNeverAllocates)
{
    struct Case { const char* label; double sampleRate; int prepared; int channels; };
    const Case cases[] = { { "stereo 48 kHz / 512", 48000.0, 512, 2 }, { "mono 44.1 kHz / 64", 44100.0, 64, 1 },
                           { "stereo 96 kHz / 33", 96000.0, 33, 2 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        auto processor = makeProcessor();
        prepare (*processor, c.sampleRate, c.prepared, c.channels);

        juce::AudioBuffer<float> audio = makeSignal (c.channels, 4 * c.prepared + 7, c.sampleRate, 2.0f);
        juce::AudioBuffer<float> oversized = makeSignal (c.channels, 3 * c.prepared + 5, c.sampleRate, 2.0f);
        juce::MidiBuffer midi;
        const int sizes[] = { c.prepared, 1, c.prepared / 2 + 1, c.prepared };

        // Parameter changes are made off the counted section, as a host's automation thread would.
        auto processSome = [&] (int blocks, std::size_t& allocations, std::size_t& releases)
        {
            for (int n = 0; n < blocks; ++n)
            {
                juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), c.channels, n % 7, sizes[n % 4]);
                ScopedAllocationCounter counter;
                processor->processBlock (block, midi);
                allocations += counter.getAllocations();
                releases += counter.getReleases();
            }
        };

        std::size_t allocations = 0, releases = 0;

        // Soft mode, parameters moving between blocks.
        for (int round = 0; round < 20; ++round)
        {
            setParameter (*processor, "GAIN_BOTTOM", -25.0f + 2.5f * (float) round);
            setParameter (*processor, "FREQ_TOP", 200.0f + 90.0f * (float) round);
            setParameter (*processor, "Q_BOTTOM", 0.3f + 0.2f * (float) round);
            setParameter (*processor, "DISTOR_TOP", 1.0f + 5.0f * (float) round);
            processSome (4, allocations, releases);
        }

        // Destroy mode from the first block on: this covers the engines switching over to the
        // impulse response their loaders prepared, and the end of the crossfade.
        setParameter (*processor, "DESTROY", 1.0f);
        auto hasResponse = [&] { return processor->distortion.top.getCurrentIRSize() > 100; };
        const auto loadedBefore = hasResponse();

        for (int round = 0; round < 3000 && ! hasResponse(); ++round)
        {
            processSome (1, allocations, releases);
            juce::Thread::sleep (1);
        }

        EXPECT_FALSE (loadedBefore);
        EXPECT_TRUE (hasResponse());
        processSome ((int) (0.2 * c.sampleRate / c.prepared) + 8, allocations, releases);

        // Power off, and blocks longer than prepared (split into prepared-size pieces).
        {
            juce::AudioBuffer<float> block (oversized.getArrayOfWritePointers(), c.channels, 0, oversized.getNumSamples());
            ScopedAllocationCounter counter;
            processor->processBlock (block, midi);
            allocations += counter.getAllocations();
            releases += counter.getReleases();
        }

        setParameter (*processor, "POWER", 0.0f);
        processSome (4, allocations, releases);

        if (! ScopedAllocationCounter::isAvailable())
            GTEST_SKIP() << "allocations cannot be counted in this build";

        EXPECT_EQ (allocations, 0u);
        EXPECT_EQ (releases, 0u);
        EXPECT_TRUE (allFinite (audio));
    }
}

TEST (Realtime, ParametersAndStateChangeWhileAudioRuns)
{
    // The audio thread processes without pause while one thread turns every parameter (the power
    // and Destroy switches included) and another saves and restores the state, as hosts do during
    // playback. Every block must come out finite, the audio thread must not allocate, and the
    // processor must answer normally afterwards. The ThreadSanitizer stage of scripts/test.sh runs
    // it to check these threads for data races.
    auto processor = makeProcessor();
    prepare (*processor, 48000.0, 256);
    ASSERT_TRUE (waitForImpulseResponse (*processor, 48000.0, 256));

    const auto otherState = getState (*makeProcessor());
    std::atomic<bool> running { true };
    std::atomic<int> changes { 0 }, restores { 0 };
    AudioThread audio (*processor, 48000.0, 256, 200);

    std::thread automation ([&]
    {
        juce::Random random (99);
        const auto& parameters = processor->getParameters();

        while (running)
        {
            auto* parameter = parameters[random.nextInt (parameters.size())];
            const auto extreme = random.nextInt (4) == 0;
            parameter->setValueNotifyingHost (extreme ? (float) random.nextInt (2) : random.nextFloat());
            ++changes;
        }
    });

    std::thread host ([&]
    {
        while (running)
        {
            auto saved = getState (*processor);
            const auto& chunk = restores % 2 == 0 ? saved : otherState;
            processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
            ++restores;
            juce::Thread::sleep (2);
        }
    });

    juce::Thread::sleep (1500);
    running = false;
    audio.stop();
    automation.join();
    host.join();

    EXPECT_GE (audio.blocks.load(), 200);
    EXPECT_GT (changes.load(), 1000);
    EXPECT_GT (restores.load(), 50);
    EXPECT_FALSE (audio.nonFinite.load());

    if (ScopedAllocationCounter::isAvailable())
    {
        EXPECT_EQ (audio.allocations.load(), 0u);
    }

    // Afterwards the switches act at once: power off passes the audio untouched.
    setParameter (*processor, "POWER", 0.0f);
    auto block = makeSignal (2, 256, 48000.0);
    const auto input = block;
    juce::MidiBuffer midi;
    processor->processBlock (block, midi);
    EXPECT_EQ (std::memcmp (block.getReadPointer (1), input.getReadPointer (1), sizeof (float) * 256), 0);
}

TEST (Realtime, HostRestoresWhilePresetsLoad)
{
    // A host restores a project on a thread of its own while the user steps through presets on the
    // message thread (this one). Each restore and each load replaces the whole state: afterwards
    // the state is wholly one of them, never a mixture.
    struct Setting { float gainBottom, distorTop; };
    const Setting settings[] = { { -6.0f, 1.0f }, { 12.0f, 80.0f }, { 3.0f, 20.0f } };
    std::vector<juce::MemoryBlock> chunks;

    {
        auto source = makeProcessor();

        for (const auto& setting : settings)
        {
            setParameter (*source, "GAIN_BOTTOM", setting.gainBottom);
            setParameter (*source, "DISTOR_TOP", setting.distorTop);
            chunks.push_back (getState (*source));
        }
    }

    TemporaryFolder folder;
    const juce::File presetFiles[] = { folder / "One", folder / "Two" };

    for (size_t i = 0; i < 2; ++i)
        ASSERT_TRUE (presetFiles[i].replaceWithData (chunks[i].getData(), chunks[i].getSize()));

    auto processor = makeProcessor();
    std::atomic<bool> running { true };
    std::atomic<int> restores { 0 };

    std::thread host ([&]
    {
        while (running)
        {
            processor->setStateInformation (chunks[2].getData(), (int) chunks[2].getSize());
            ++restores;
            juce::Thread::yield();
        }
    });

    int loads = 0;

    for (const auto end = juce::Time::getMillisecondCounter() + 500; juce::Time::getMillisecondCounter() < end; ++loads)
        processor->menu->loadPresetFile (presetFiles[loads % 2]);

    running = false;
    host.join();

    EXPECT_GT (loads, 10);
    EXPECT_GT (restores.load(), 10);

    const Setting now { getParameter (*processor, "GAIN_BOTTOM"), getParameter (*processor, "DISTOR_TOP") };
    EXPECT_TRUE (std::any_of (std::begin (settings), std::end (settings), [&] (const Setting& s)
                              { return s.gainBottom == now.gainBottom && s.distorTop == now.distorTop; }))
        << now.gainBottom << " dB, drive " << now.distorTop;
}

TEST (Realtime, PresetsLoadWhileAudioRuns)
{
    // The message thread (this one) steps through presets, as a user does during playback, while
    // the audio thread processes without pause and the host saves the project from a thread of its
    // own. The presets switch power and Destroy too.
    struct Preset { const char* name; float gainBottom, distorTop, destroy, power; };
    const Preset presets[] = { { "Plain",   -6.0f,  1.0f, 0.0f, 1.0f }, { "Harsh",  12.0f, 80.0f, 1.0f, 1.0f },
                               { "Off",      3.0f, 20.0f, 1.0f, 0.0f }, { "Soft",  -20.0f, 50.0f, 0.0f, 1.0f } };

    TemporaryFolder folder;
    std::vector<juce::File> files;

    {
        auto source = makeProcessor();

        for (const auto& preset : presets)
        {
            setParameter (*source, "GAIN_BOTTOM", preset.gainBottom);
            setParameter (*source, "DISTOR_TOP", preset.distorTop);
            setParameter (*source, "DESTROY", preset.destroy);
            setParameter (*source, "POWER", preset.power);
            const auto chunk = getState (*source);
            files.push_back (folder / preset.name);
            ASSERT_TRUE (files.back().replaceWithData (chunk.getData(), chunk.getSize()));
        }
    }

    auto processor = makeProcessor();
    prepare (*processor, 44100.0, 128);

    std::atomic<bool> running { true };
    AudioThread audio (*processor, 44100.0, 128, 100);

    std::atomic<int> saves { 0 };
    std::thread host ([&]
    {
        while (running)
        {
            if (getState (*processor).getSize() > 0)
                ++saves;

            juce::Thread::sleep (1);
        }
    });

    int loads = 0;

    for (const auto end = juce::Time::getMillisecondCounter() + 1000; juce::Time::getMillisecondCounter() < end; ++loads)
    {
        processor->menu->loadPresetFile (files[(size_t) loads % files.size()]);
        juce::Thread::sleep (1);
    }

    running = false;
    audio.stop();
    host.join();

    EXPECT_GE (audio.blocks.load(), 100);
    EXPECT_GT (loads, 50);
    EXPECT_GT (saves.load(), 50);
    EXPECT_FALSE (audio.nonFinite.load());

    if (ScopedAllocationCounter::isAvailable())
    {
        EXPECT_EQ (audio.allocations.load(), 0u);
    }

    // The last preset loaded holds.
    const auto& last = presets[(size_t) (loads - 1) % files.size()];
    EXPECT_EQ (getParameter (*processor, "GAIN_BOTTOM"), last.gainBottom);
    EXPECT_EQ (getParameter (*processor, "DISTOR_TOP"), last.distorTop);
    EXPECT_EQ (getParameter (*processor, "DESTROY"), last.destroy);
    EXPECT_EQ (getParameter (*processor, "POWER"), last.power);
}

} // namespace
