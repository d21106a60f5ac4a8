/*
 * Turns parameter values from the shared AudioProcessorValueTreeState into DSP: peak-filter
 * coefficients for the bottom and top filters, a soft clipper, and a harder shaper followed by one
 * of two convolution engines. Each operation has a form that takes the atomic raw value directly,
 * and a form that looks the value up by ID in state and forwards to the first.
 */
#include "SignalPath.h"
#include "ParameterIds.h"

#include <DrovaneBinaryData.h>

#include <cmath>

//==============================================================================
void PeakFilterPair::updateCoefficients (Filter& filter, const std::atomic<float>& gain,
                                         const std::atomic<float>& frequency, const std::atomic<float>& q) noexcept
{
    // Gain is stored in decibels and becomes a linear factor here, e.g. 6 dB gives about 1.995.
    // sampleRate must already hold the prepared rate, as it starts at 0.
    const auto gainFactor = juce::Decibels::decibelsToGain (gain.load (std::memory_order_relaxed));

    // Same numbers as IIR::Coefficients::makePeakFilter, assigned into the shared coefficient
    // object instead of a new heap object.
    *filter.state = juce::dsp::IIR::ArrayCoefficients<float>::makePeakFilter (sampleRate,
                                                                             frequency.load (std::memory_order_relaxed),
                                                                             q.load (std::memory_order_relaxed),
                                                                             gainFactor);
}

void PeakFilterPair::updateCoefficients (Filter& filter, const juce::String& gainId,
                                         const juce::String& freqId, const juce::String& qId)
{
    auto* gain = state->getRawParameterValue (gainId);
    auto* frequency = state->getRawParameterValue (freqId);
    auto* q = state->getRawParameterValue (qId);

    // An unknown ID gives a null pointer. Debug builds stop at the assertion; release builds
    // return and leave the coefficients as they were.
    if (gain == nullptr || frequency == nullptr || q == nullptr)
    {
        jassertfalse;
        return;
    }

    updateCoefficients (filter, *gain, *frequency, *q);
}

//==============================================================================
DistortionPair::~DistortionPair() = default;

void DistortionPair::applySoftClip (juce::AudioBuffer<float>& buffer, const std::atomic<float>& drive) noexcept
{
    // NaN compares unequal to every value, so the first sample always computes the divisor. After
    // that the logarithm is recomputed only when the drive changes.
    float lastDrive = std::numeric_limits<float>::quiet_NaN();
    float divisor = 1.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto d = drive.load (std::memory_order_relaxed);

            if (! (d == lastDrive))
            {
                lastDrive = d;
                divisor = logf (d + 1.0f);
            }

            // 2 / (e + 1) - 1 with e = exp (-(d + 1) x) is a sigmoid from -1 to 1. For d = 1 and x
            // = 0.5: e = 0.368, the sigmoid gives 0.462, and dividing by ln 2 = 0.693 gives 0.667.
            const auto t = -(d + 1.0f) * samples[i];
            const auto e = expf (t);
            samples[i] = (2.0f / (e + 1.0f) - 1.0f) / divisor;
        }
    }
}

void DistortionPair::applyDestroyShaper (juce::AudioBuffer<float>& buffer, const std::atomic<float>& drive,
                                         juce::dsp::Convolution& engine)
{
    // The divisor is the float one step below the float nearest to 0.042504; the curve depends on
    // that exact value, so it is spelled out rather than rounded from 0.042504f.
    constexpr auto divisor = 0.042503998f;
    static_assert (divisor == 0x1.5c3158p-5f && divisor < 0.042504f);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto d = drive.load (std::memory_order_relaxed);
            // The exponential makes the curve asymmetric: for negative input e - 1 stays between
            // -1 and 0, so that side saturates early, while positive input has no such bound. Zero
            // input gives zero.
            const auto e = expf ((samples[i] * 0.1f) / divisor);
            // atan stays within ±π/2, so after both scale factors the output is under 0.5 in
            // magnitude before convolution and make-up gain.
            samples[i] = atanf ((e - 1.0f) * (d * 16.0f)) * 0.63661975f * 0.5f;
        }
    }

    juce::dsp::AudioBlock<float> block (buffer);
    engine.process (juce::dsp::ProcessContextReplacing<float> (block));

    buffer.applyGain (2.8f);
}

void DistortionPair::applySoftClip (juce::AudioBuffer<float>& buffer, const juce::String& parameterId)
{
    if (auto* drive = state->getRawParameterValue (parameterId))
        applySoftClip (buffer, *drive);
}

void DistortionPair::applyDestroyShaper (juce::AudioBuffer<float>& buffer, const juce::String& parameterId)
{
    // Any ID other than the bottom drive's picks the top engine.
    if (auto* drive = state->getRawParameterValue (parameterId))
        applyDestroyShaper (buffer, *drive, parameterId == drovane::ParameterIds::distorBottom ? bottom : top);
}

//==============================================================================
const void* ImpulseResponse::getData() { return DrovaneBinaryData::impulse_response_wav; }
size_t ImpulseResponse::getSize()      { return (size_t) DrovaneBinaryData::impulse_response_wavSize; }
