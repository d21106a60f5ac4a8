#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

/** The two peak filters, bottom and top, each one mono filter per channel sharing one set of coefficients. */
struct PeakFilterPair
{
    using Filter = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>,
                                                  juce::dsp::IIR::Coefficients<float>>;

    explicit PeakFilterPair (juce::AudioProcessorValueTreeState& stateToUse) : state (&stateToUse) {}

    /** Recomputes the coefficients of one stage from its parameters' raw values, without allocating. */
    void updateCoefficients (Filter& filter, const std::atomic<float>& gain,
                             const std::atomic<float>& frequency, const std::atomic<float>& q) noexcept;

    /** The same, finding the parameters by ID first (not for the audio thread: the look-up costs). */
    void updateCoefficients (Filter& filter, const juce::String& gainId, const juce::String& freqId, const juce::String& qId);

    juce::AudioProcessorValueTreeState* state = nullptr;
    double sampleRate = 0.0;
    Filter bottom, top;
};

/** The two drive paths: the shapers and the convolution engines of the Destroy mode. */
struct DistortionPair
{
    explicit DistortionPair (juce::AudioProcessorValueTreeState& stateToUse) : state (&stateToUse) {}
    ~DistortionPair();

    /** Soft sigmoid, normalised by ln (drive + 1); the drive is read again for every sample. */
    void applySoftClip (juce::AudioBuffer<float>& buffer, const std::atomic<float>& drive) noexcept;

    /** Harder asymmetric shaper, then convolution with `engine` (bottom or top) and a make-up gain. */
    void applyDestroyShaper (juce::AudioBuffer<float>& buffer, const std::atomic<float>& drive, juce::dsp::Convolution& engine);

    /** The same two, finding the drive by ID first (not for the audio thread: the look-up costs);
        the Destroy shaper uses the bottom engine for the bottom drive and the top one otherwise. */
    void applySoftClip (juce::AudioBuffer<float>& buffer, const juce::String& parameterId);
    void applyDestroyShaper (juce::AudioBuffer<float>& buffer, const juce::String& parameterId);

    juce::AudioProcessorValueTreeState* state = nullptr;
    juce::dsp::Convolution bottom, top;
};

/** The built-in impulse response, a complete WAV file in memory. */
struct ImpulseResponse
{
    static const void* getData();
    static size_t getSize();
};
