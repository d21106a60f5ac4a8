#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** A few steps of what a VST3 host does, shared by drovane-render and the host tests. */
namespace drovane::host
{

/** The bundle folder for a path that names a bundle or the module binary inside it
    (<bundle>.vst3/Contents/<architecture>/<name>.so). */
juce::File findBundle (const juce::File& path);

/** Loads the first plug-in of a VST3 bundle through JUCE's VST3 hosting, with stereo in and out,
    prepared for the given rate and block size. Returns nullptr and fills `error` on failure. */
std::unique_ptr<juce::AudioPluginInstance> loadVST3 (const juce::File& bundle, double sampleRate,
                                                     int blockSize, juce::String& error);

/** The parameter whose name is `name`, or nullptr. */
juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& processor, const juce::String& name);

/** Processes `buffer` in place, block by block, as a host's audio callback would. */
void process (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer, int blockSize);

/** Feeds silence for at least `wallSeconds` of real time (the plug-in's background loaders finish
    meanwhile) and at least `minimumAudioSeconds` of audio. */
void feedSilence (juce::AudioProcessor& processor, double sampleRate, int blockSize,
                  double wallSeconds, double minimumAudioSeconds);

/** A stereo test signal: a sustained minor chord over a bass sweep from 40 to 160 Hz, faded in and
    out, peaking near -6 dBFS. */
juce::AudioBuffer<float> makeTestSignal (double sampleRate, double seconds);

struct Level
{
    float peakDb, rmsDb;
};

Level measure (const juce::AudioBuffer<float>& buffer);

/** Writes a 24-bit WAV file; false when it cannot be written. */
bool writeWav24 (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate);

} // namespace drovane::host
