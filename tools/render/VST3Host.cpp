/*
 * Host-side helpers that take a VST3 bundle from a path to rendered audio. findBundle and loadVST3
 * locate the plug-in and open it with stereo buses, and findParameter picks one of its parameters
 * by name. feedSilence and process drive processBlock in host-sized blocks. makeTestSignal,
 * measure and writeWav24 make the input, report levels and save the result. The rate and block
 * size passed to loadVST3 are the ones the instance is prepared for, so the later calls should use
 * the same values.
 */
#include "VST3Host.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>

namespace drovane::host
{

juce::File findBundle (const juce::File& path)
{
    // Walks from the path up to the root, where a folder is its own parent, and returns the first
    // directory with a .vst3 extension. For example, "x.vst3/Contents/x86_64-linux/x.so" gives
    // "x.vst3". If none is found, the path comes back unchanged.
    for (auto candidate = path; candidate != candidate.getParentDirectory(); candidate = candidate.getParentDirectory())
        if (candidate.hasFileExtension ("vst3") && candidate.isDirectory())
            return candidate;

    return path;
}

std::unique_ptr<juce::AudioPluginInstance> loadVST3 (const juce::File& bundle, double sampleRate,
                                                     int blockSize, juce::String& error)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    // Only the first plug-in type found in the bundle is loaded.
    format.findAllTypesForFile (types, bundle.getFullPathName());

    if (types.isEmpty())
    {
        error = "no VST3 plug-in found in " + bundle.getFullPathName();
        return nullptr;
    }

    auto instance = format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);

    if (instance == nullptr)
        return nullptr;

    juce::AudioProcessor::BusesLayout stereo;
    stereo.inputBuses.add (juce::AudioChannelSet::stereo());
    stereo.outputBuses.add (juce::AudioChannelSet::stereo());

    // A layout the plug-in refuses fails the whole load rather than running with other channel
    // counts.
    if (! instance->setBusesLayout (stereo))
    {
        error = "the plug-in does not take stereo in and out";
        return nullptr;
    }

    // The rate and block size are set before prepareToPlay.
    instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);
    return instance;
}

juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : processor.getParameters())
        if (parameter->getName (1024) == name)
            return parameter;

    return nullptr;
}

void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer, int blockSize)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        // The block refers to the buffer's own channel memory at offset start, so processing
        // happens in place. The last block may be short: 1000 samples with 512-sample blocks give
        // 512 and then 488.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                        start, juce::jmin (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
        // Cleared after each block so that MIDI the plug-in writes is not fed back in.
        midi.clear();
    }
}

void feedSilence (juce::AudioProcessor& processor, double sampleRate, int blockSize,
                  double wallSeconds, double minimumAudioSeconds)
{
    // The buffer is wide enough for both the input and the output channels.
    const auto channels = juce::jmax (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
    juce::AudioBuffer<float> silence (channels, blockSize);
    juce::MidiBuffer midi;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    double audioSeconds = 0.0;

    // Runs until both limits are met. At 48 kHz with 512-sample blocks, each pass adds about 10.7
    // ms of audio, so 0.2 s needs 19 blocks, fed without pause. After that, 5 ms sleeps let the
    // wall-clock time pass.
    while (audioSeconds < minimumAudioSeconds || juce::Time::getMillisecondCounterHiRes() - start < wallSeconds * 1000.0)
    {
        // Cleared on each pass because the plug-in writes its output into the same buffer.
        silence.clear();
        processor.processBlock (silence, midi);
        audioSeconds += blockSize / sampleRate;

        if (audioSeconds >= minimumAudioSeconds)
            juce::Thread::sleep (5);
    }
}

juce::AudioBuffer<float> makeTestSignal (double sampleRate, double seconds)
{
    // At least one sample; for example, 3 seconds at 48 kHz give 144000.
    const auto numSamples = juce::jmax (1, (int) std::lround (seconds * sampleRate));
    juce::AudioBuffer<float> buffer (2, numSamples);
    const auto twoPi = juce::MathConstants<double>::twoPi;
    const double chord[] = { 220.0, 261.63, 329.63, 440.0 };
    double sweepPhase = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto t = i / sampleRate;
        // Ramps over 50 ms at each end. The jmax on the sample write keeps a final sample whose t
        // passes seconds through rounding from going negative.
        const auto fade = juce::jmin (1.0, t / 0.05, (seconds - t) / 0.05);
        // 40 × 4^(t/seconds) runs from 40 Hz to 160 Hz. The phase is accumulated because the
        // frequency changes on every sample.
        const auto sweep = 40.0 * std::pow (4.0, t / seconds);
        sweepPhase += twoPi * sweep / sampleRate;

        for (int channel = 0; channel < 2; ++channel)
        {
            // The right channel's chord is 0.3% sharp, so the two channels differ.
            const auto detune = channel == 0 ? 1.0 : 1.003;
            // The amplitude is at most 0.3 + 4 × 0.05 = 0.5.
            double value = 0.3 * std::sin (sweepPhase);

            for (const auto frequency : chord)
                value += 0.05 * std::sin (twoPi * frequency * detune * t);

            buffer.setSample (channel, i, (float) (value * juce::jmax (0.0, fade)));
        }
    }

    return buffer;
}

Level measure (const juce::AudioBuffer<float>& buffer)
{
    double sum = 0.0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            sum += (double) buffer.getSample (channel, i) * buffer.getSample (channel, i);

    // The RMS spans every sample of every channel. Using a count of at least one avoids dividing
    // by zero on an empty buffer.
    const auto count = juce::jmax (1, buffer.getNumChannels() * buffer.getNumSamples());
    const auto rms = (float) std::sqrt (sum / count);
    return { juce::Decibels::gainToDecibels (buffer.getMagnitude (0, buffer.getNumSamples())),
             juce::Decibels::gainToDecibels (rms) };
}

bool writeWav24 (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate)
{
    // Deleted first because a FileOutputStream opened on an existing file writes after the old
    // contents.
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream> (file);

    if (stream->failedToOpen())
        return false;

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate,
                                                                          (unsigned int) buffer.getNumChannels(),
                                                                          24, {}, 0));
    if (writer == nullptr)
        return false;

    // Once the writer exists it owns the stream, so the stream is released here to avoid deleting
    // it twice.
    stream.release(); // the writer owns it now
    return writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples());
}

} // namespace drovane::host
