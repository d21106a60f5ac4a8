#pragma once

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <memory>
#include <vector>

namespace drovane::test
{

inline std::unique_ptr<PluginAudioProcessor> makeProcessor()
{
    return std::make_unique<PluginAudioProcessor>();
}

/** Sets a parameter to a value in its own units, as a host or a knob would. */
inline void setParameter (PluginAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameterState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline float getParameter (const PluginAudioProcessor& processor, const char* id)
{
    return processor.parameterState.getRawParameterValue (id)->load();
}

inline const std::vector<const char*>& allParameterIds()
{
    static const std::vector<const char*> ids { "POWER", "GAIN_BOTTOM", "FREQ_BOTTOM", "Q_BOTTOM", "DISTOR_BOTTOM",
                                                "GAIN_TOP", "FREQ_TOP", "Q_TOP", "DISTOR_TOP", "DESTROY" };
    return ids;
}

inline std::vector<float> getAllParameters (const PluginAudioProcessor& processor)
{
    std::vector<float> values;

    for (auto* id : allParameterIds())
        values.push_back (getParameter (processor, id));

    return values;
}

inline juce::MemoryBlock getState (PluginAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

/** Sets the main buses to the same channel count on both sides (1 or 2) and prepares. */
inline void prepare (PluginAudioProcessor& processor, double sampleRate, int blockSize, int channels = 2)
{
    const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    processor.setBusesLayout (layout);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

/** Processes `buffer` in blocks of `blockSize` samples (the last one shorter). */
inline void processInBlocks (PluginAudioProcessor& processor, juce::AudioBuffer<float>& buffer, int blockSize)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                        start, juce::jmin (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
    }
}

/** Until both convolution engines have installed the impulse response loaded on their background
    threads, they convolve with a one-sample impulse; the switch-over then crossfades for 50 ms.
    This feeds silence in Destroy mode until both have switched and the crossfade is over, which
    leaves every filter and engine history at zero. Returns false when the load never arrives. */
inline bool waitForImpulseResponse (PluginAudioProcessor& processor, double sampleRate, int blockSize, int channels = 2)
{
    const auto destroyWas = getParameter (processor, "DESTROY");
    const auto powerWas = getParameter (processor, "POWER");
    setParameter (processor, "DESTROY", 1.0f);
    setParameter (processor, "POWER", 1.0f);

    // The stand-in impulse is one sample at 44.1 kHz, a few after resampling; the response is thousands.
    auto hasResponse = [] (juce::dsp::Convolution& engine) { return engine.getCurrentIRSize() > 100; };

    juce::AudioBuffer<float> silence (channels, blockSize);
    juce::MidiBuffer midi;
    bool loaded = false;

    for (int attempt = 0; attempt < 2000 && ! loaded; ++attempt)
    {
        silence.clear();
        processor.processBlock (silence, midi);
        loaded = hasResponse (processor.distortion.bottom) && hasResponse (processor.distortion.top);

        if (! loaded)
            juce::Thread::sleep (5);
    }

    const auto crossfadeBlocks = (int) std::ceil (0.1 * sampleRate / blockSize) + 1;

    for (int i = 0; i < crossfadeBlocks; ++i)
    {
        silence.clear();
        processor.processBlock (silence, midi);
    }

    setParameter (processor, "DESTROY", destroyWas);
    setParameter (processor, "POWER", powerWas);
    return loaded;
}

/** A reproducible test signal: two sines and some noise, different in each channel, peak about `level`. */
inline juce::AudioBuffer<float> makeSignal (int channels, int samples, double sampleRate, float level = 0.8f, juce::int64 seed = 1)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    juce::Random random (seed);

    for (int c = 0; c < channels; ++c)
    {
        auto* data = buffer.getWritePointer (c);

        for (int i = 0; i < samples; ++i)
        {
            const auto t = (double) i / sampleRate;
            const auto value = 0.5 * std::sin (2.0 * juce::MathConstants<double>::pi * (110.0 + 40.0 * c) * t)
                             + 0.3 * std::sin (2.0 * juce::MathConstants<double>::pi * 1375.0 * t)
                             + 0.2 * (random.nextFloat() * 2.0f - 1.0f);
            data[i] = (float) value * level;
        }
    }

    return buffer;
}

inline bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (c, i)))
                return false;

    return true;
}

} // namespace drovane::test
