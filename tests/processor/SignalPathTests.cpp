/*
 * Checks the processor's audio path stage by stage: pass-through when powered off or unprepared,
 * the soft and Destroy shaper curves, the peak filters' gain and bandwidth, the convolution tail,
 * and survival of awkward rates, block sizes and layouts. Each test builds a fresh processor with
 * the shared support helpers, sets parameters by ID, and either runs processBlock or calls the
 * `distortion` and `peakFilters` members directly to isolate one stage. Expected values are
 * computed in double and compared within stated tolerances, or with memcmp where the output must
 * equal the input bit for bit. Tests that use Destroy first wait for the impulse response to load,
 * because until then the engines leave the audio unchanged.
 */
#include "ProcessorTestSupport.h"

#include <DrovaneBinaryData.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace drovane::test;

namespace
{

// Final output gain of the whole path; every expected level below is the mixed, shaped signal
// times this value.
constexpr float trim = 0.91201f;

/** The extreme corner of every float parameter, so filters ring hardest and the shapers saturate. */
void setExtremes (PluginAudioProcessor& processor, bool destroy)
{
    setParameter (processor, "GAIN_BOTTOM", 25.0f);
    setParameter (processor, "FREQ_BOTTOM", 10.0f);
    setParameter (processor, "Q_BOTTOM", 5.0f);
    setParameter (processor, "DISTOR_BOTTOM", 100.0f);
    setParameter (processor, "GAIN_TOP", 25.0f);
    setParameter (processor, "FREQ_TOP", 2000.0f);
    setParameter (processor, "Q_TOP", 0.3f);
    setParameter (processor, "DISTOR_TOP", 100.0f);
    // Only the Destroy switch is set here; POWER keeps its current value, so a caller that wants
    // power off sets it afterwards.
    setParameter (processor, "DESTROY", destroy ? 1.0f : 0.0f);
}

/** Amplitude of the component at `frequency` over the whole buffer (an integer number of periods). */
double amplitudeAt (const float* samples, int numSamples, double frequency, double sampleRate)
{
    // A single DFT bin: correlating with a sine and a cosine and taking the root of their squares
    // makes the result independent of the tone's phase.
    double sine = 0.0, cosine = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        // Phase counts from the pointer passed in, not from the buffer's start; because both
        // quadratures are combined, that offset does not change the magnitude.
        const auto phase = 2.0 * juce::MathConstants<double>::pi * frequency * i / sampleRate;
        sine += samples[i] * std::sin (phase);
        cosine += samples[i] * std::cos (phase);
    }

    // The 2/N scaling turns the bin into peak amplitude: a sine of amplitude A over whole periods
    // gives A·N/2, and 2·(A·N/2)/N = A.
    return 2.0 * std::sqrt (sine * sine + cosine * cosine) / numSamples;
}

juce::AudioBuffer<float> loadImpulseResponse()
{
    juce::WavAudioFormat wav;
    // The stream wraps the embedded WAV bytes without copying them.
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (
        new juce::MemoryInputStream (DrovaneBinaryData::impulse_response_wav,
                                     (size_t) DrovaneBinaryData::impulse_response_wavSize, false), true));
    juce::AudioBuffer<float> response ((int) reader->numChannels, (int) reader->lengthInSamples);
    // Reads every sample at the file's own rate, untrimmed and unnormalised; the convolution test
    // therefore compares shapes by correlation, so scale and a few leading samples do not matter.
    reader->read (&response, 0, response.getNumSamples(), 0, true, true);
    return response;
}

/** Largest normalised cross-correlation of `a` with `b` shifted by -maxLag..maxLag. */
double bestCorrelation (const float* a, const float* b, int length, int maxLag)
{
    double best = 0.0;

    // For each lag, b is shifted against a and samples shifted out of range count as zero;
    // normalising by both energies makes any scaled copy score 1 at its lag.
    for (int lag = -maxLag; lag <= maxLag; ++lag)
    {
        double ab = 0.0, aa = 0.0, bb = 0.0;

        for (int i = 0; i < length; ++i)
        {
            const auto j = i + lag;
            const auto bv = j >= 0 && j < length ? (double) b[j] : 0.0;
            ab += a[i] * bv;
            aa += (double) a[i] * a[i];
            bb += bv * bv;
        }

        // A lag where either side is silent is skipped, so no division by zero occurs.
        if (aa > 0.0 && bb > 0.0)
            best = std::max (best, ab / std::sqrt (aa * bb));
    }

    return best;
}

double rms (const float* samples, int numSamples)
{
    double sum = 0.0;

    for (int i = 0; i < numSamples; ++i)
        sum += (double) samples[i] * samples[i];

    // max with 1 keeps an empty range at 0 instead of dividing by zero.
    return std::sqrt (sum / std::max (1, numSamples));
}

//==============================================================================
TEST (SignalPath, PowerOffPassesAudioBitForBit)
{
    for (const bool destroy : { false, true })
    {
        SCOPED_TRACE (destroy ? "Destroy on" : "Destroy off");
        auto processor = makeProcessor();
        prepare (*processor, 48000.0, 256);
        setExtremes (*processor, destroy);
        setParameter (*processor, "POWER", 0.0f);

        const auto input = makeSignal (2, 3000, 48000.0, 3.0f);
        auto output = input;
        // The second pass runs on the first pass's output in odd 37-sample blocks; both passes
        // must leave the input untouched, and input peaks of 3.0 would visibly change if any stage
        // ran.
        processInBlocks (*processor, output, 256);
        processInBlocks (*processor, output, 37);

        for (int c = 0; c < 2; ++c)
            EXPECT_EQ (std::memcmp (output.getReadPointer (c), input.getReadPointer (c), sizeof (float) * 3000), 0);
    }
}

TEST (SignalPath, ExtraOutputChannelsAreCleared)
{
    // No accepted layout has more outputs than inputs; a processor that takes any layout shows
    // what happens when a host forces one.
    struct AnyLayoutProcessor : PluginAudioProcessor
    {
        // Accepts every layout, so the mono-in, stereo-out layout below can be forced on the
        // processor.
        bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
    };

    for (const bool power : { false, true })
    {
        SCOPED_TRACE (power ? "power on" : "power off");
        AnyLayoutProcessor processor;
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (juce::AudioChannelSet::mono());
        layout.outputBuses.add (juce::AudioChannelSet::stereo());
        ASSERT_TRUE (processor.setBusesLayout (layout));
        processor.prepareToPlay (44100.0, 128);
        setParameter (processor, "POWER", power ? 1.0f : 0.0f);

        // makeSignal fills both channels, so channel 1 starts non-zero and clearing it is
        // observable.
        auto buffer = makeSignal (2, 128, 44100.0);
        const auto input = buffer;
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        // The output channel with no input must be zeroed whether power is on or off; with power
        // off, channel 0 must also pass unchanged.
        for (int i = 0; i < 128; ++i)
            ASSERT_EQ (buffer.getSample (1, i), 0.0f) << i;

        if (! power)
        {
            EXPECT_EQ (std::memcmp (buffer.getReadPointer (0), input.getReadPointer (0), sizeof (float) * 128), 0);
        }
    }
}

TEST (SignalPath, DefaultsGiveTheTrimmedSoftClip)
{
    auto processor = makeProcessor();
    prepare (*processor, 48000.0, 512);

    // A slow ramp over -4..4 and back, then some noise: each sample comes out as 0.91201 * tanh (x) / ln 2.
    juce::AudioBuffer<float> buffer (2, 8192);
    juce::Random random (7);

    for (int i = 0; i < 8192; ++i)
    {
        // The first 4096 samples ramp from -4 to 4; the rest is uniform noise in -3..3.
        buffer.setSample (0, i, i < 4096 ? -4.0f + 8.0f * (float) i / 4095.0f : random.nextFloat() * 6.0f - 3.0f);
        // Channel 1 carries the negated half signal, covering the curve's odd symmetry and a
        // second level.
        buffer.setSample (1, i, -buffer.getSample (0, i) * 0.5f);
    }

    const auto input = buffer;
    // Sample 2048 of the ramp is x = -4 + 8·2048/4095 ≈ 0.00098, where tanh x ≈ x; the gain
    // checked after the loop is therefore 0.91201 / ln 2 ≈ 1.316, which is 20·log10(1.316) ≈ 2.38
    // dB.
    processInBlocks (*processor, buffer, 512);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 8192; ++i)
        {
            const auto x = (double) input.getSample (c, i);
            // The soft curve (2/(1+e^(-(d+1)x)) - 1)/ln(d+1) with drive 1 is tanh(x)/ln 2; the two
            // paths give equal values, so their average is that value too, and the trim follows.
            const auto expected = trim * std::tanh (x) / std::log (2.0);
            ASSERT_NEAR (buffer.getSample (c, i), expected, 2.0e-6) << "channel " << c << ", x = " << x;
        }

    // Small signals gain about +2.4 dB.
    EXPECT_NEAR (juce::Decibels::gainToDecibels (buffer.getSample (0, 2048) / input.getSample (0, 2048)), 2.38, 0.01);
}

//==============================================================================
struct ShaperCase { float drive; };
// Drives at both ends of the range, where 1/ln(d+1) is largest (about 1.44 at 1) and smallest
// (about 0.217 at 100), plus values just inside each end.
const float shaperDrives[] = { 1.0f, 1.01f, 2.0f, 10.0f, 50.0f, 99.99f, 100.0f };

/** Inputs far beyond any audio level, both signs, plus the small values around zero. */
juce::AudioBuffer<float> makeShaperInput()
{
    // The first 11 entries are special values; the curve checks below start at index 11 to skip
    // them, and the Destroy test reads indices 7 (1e30) and 8 (-1e30).
    std::vector<float> values { 0.0f, -0.0f, 1.0e-30f, -1.0e-30f, 1.0e-6f, -1.0e-6f, 4.5f, 1.0e30f, -1.0e30f,
                                std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest() };

    // 2001 evenly spaced inputs from -20 to 20 in steps of 0.02.
    for (int i = 0; i <= 2000; ++i)
        values.push_back (-20.0f + 0.02f * (float) i);

    juce::AudioBuffer<float> buffer (2, (int) values.size());

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        buffer.setSample (0, i, values[(size_t) i]);
        // Channel 1 holds each value negated, so every magnitude is tested with both signs.
        buffer.setSample (1, i, -values[(size_t) i]);
    }

    return buffer;
}

TEST (SignalPath, SoftShaperIsBoundedAndKeepsZero)
{
    auto processor = makeProcessor();

    for (const auto drive : shaperDrives)
    {
        SCOPED_TRACE (drive);
        setParameter (*processor, "DISTOR_TOP", drive);
        // The stored value is read back because the parameter may snap the requested drive to its
        // interval; the expectations use what is stored.
        const auto d = getParameter (*processor, "DISTOR_TOP");
        auto buffer = makeShaperInput();
        // The shaper is called directly, without prepareToPlay, and the parameter ID selects which
        // drive it reads.
        processor->distortion.applySoftClip (buffer, "DISTOR_TOP");

        // 2/(1+e) - 1 lies within -1..1, so |y| never exceeds 1/ln(d+1); the 1e-6 relative slack
        // covers float rounding.
        const auto bound = 1.0f / std::log (d + 1.0f);

        for (int c = 0; c < 2; ++c)
        {
            // ±0 inputs must come out as zero; -0.0f compares equal to 0.0f, so either sign of
            // zero passes.
            EXPECT_EQ (buffer.getSample (c, 0), 0.0f);
            EXPECT_EQ (buffer.getSample (c, 1), 0.0f);

            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                ASSERT_TRUE (std::isfinite (buffer.getSample (c, i))) << i;
                ASSERT_LE (std::abs (buffer.getSample (c, i)), bound * (1.0f + 1.0e-6f)) << i;
            }
        }

        // Against the curve in double precision.
        const auto input = makeShaperInput();

        for (int i = 11; i < input.getNumSamples(); ++i)
        {
            const auto x = (double) input.getSample (0, i);
            const auto expected = (2.0 / (1.0 + std::exp (-(d + 1.0) * x)) - 1.0) / std::log (d + 1.0);
            // The tolerance combines an absolute 1e-6, which matters near zero, with a relative
            // 1e-5 for larger outputs.
            ASSERT_NEAR (buffer.getSample (0, i), expected, 1.0e-6 + 1.0e-5 * std::abs (expected)) << x;
        }
    }
}

TEST (SignalPath, DestroyShaperIsBoundedAsymmetricAndKeepsZero)
{
    // Before preparation the engines leave the audio alone, so what comes out is the shaper
    // followed by the make-up gain of 2.8.
    auto processor = makeProcessor();

    for (const auto drive : shaperDrives)
    {
        SCOPED_TRACE (drive);
        setParameter (*processor, "DISTOR_BOTTOM", drive);
        const auto d = getParameter (*processor, "DISTOR_BOTTOM");
        auto buffer = makeShaperInput();
        processor->distortion.applyDestroyShaper (buffer, "DISTOR_BOTTOM");

        for (int c = 0; c < 2; ++c)
        {
            EXPECT_EQ (buffer.getSample (c, 0), 0.0f);
            EXPECT_EQ (buffer.getSample (c, 1), 0.0f);

            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                // Dividing out the make-up gain leaves the shaper's own output, which the curve
                // confines between -0.5 and 0.5.
                const auto shaped = buffer.getSample (c, i) / 2.8f;
                ASSERT_TRUE (std::isfinite (shaped)) << i;
                ASSERT_GT (shaped, -0.5f) << i;
                ASSERT_LE (shaped, 0.5f) << i; // reached exactly for large positive input
            }
        }

        // Large positive input reaches +0.5 (the float rounding of atan's limit); large negative
        // input settles at -atan (16 d) / pi.
        EXPECT_FLOAT_EQ (buffer.getSample (0, 7) / 2.8f, 0.5f);
        // For very negative x, e^w tends to 0 and z to -16d, so y = atan(-16d)·(2/π)·0.5 =
        // -atan(16d)/π; at drive 1 that is about -1.508/π ≈ -0.480.
        EXPECT_NEAR (buffer.getSample (0, 8) / 2.8f, -std::atan (16.0 * d) / juce::MathConstants<double>::pi, 1.0e-6);

        const auto input = makeShaperInput();

        for (int i = 11; i < input.getNumSamples(); ++i)
        {
            const auto x = (double) input.getSample (0, i);
            // Dividing by π and multiplying by 2.8 equals the shaper's (2/π)·0.5 followed by the
            // make-up gain of 2.8.
            const auto expected = std::atan ((std::exp (x * 0.1 / 0.042504) - 1.0) * d * 16.0) / juce::MathConstants<double>::pi * 2.8;
            ASSERT_NEAR (buffer.getSample (0, i), expected, 1.0e-5 + 1.0e-5 * std::abs (expected)) << x;
        }
    }
}

TEST (SignalPath, ShapersKeepTheirExactSinglePrecisionSteps)
{
    // Presets and projects were voiced with these exact operations; a change of order, constant or
    // precision moves low bits of the output. Written out step by step here on purpose.
    auto processor = makeProcessor();
    const float drives[] = { 1.0f, 3.37f, 100.0f };

    for (const auto drive : drives)
    {
        SCOPED_TRACE (drive);
        setParameter (*processor, "DISTOR_BOTTOM", drive);
        const auto d = getParameter (*processor, "DISTOR_BOTTOM");

        // 4001 inputs from -2 to 2 in steps of 0.001, copied so that both shapers receive
        // identical samples.
        juce::AudioBuffer<float> soft (1, 4001), hard (1, 4001);

        for (int i = 0; i < 4001; ++i)
            soft.setSample (0, i, -2.0f + 0.001f * (float) i);

        hard.makeCopyOf (soft);
        const auto input = soft;

        processor->distortion.applySoftClip (soft, "DISTOR_BOTTOM");
        processor->distortion.applyDestroyShaper (hard, "DISTOR_BOTTOM");

        for (int i = 0; i < 4001; ++i)
        {
            const auto x = input.getSample (0, i);

            // Each step is kept as a separate float expression in the same order as the shaper, so
            // ASSERT_EQ demands exact equality rather than closeness.
            const auto t = -(d + 1.0f) * x;
            const auto e = expf (t);
            const auto softExpected = (2.0f / (e + 1.0f) - 1.0f) / logf (d + 1.0f);
            ASSERT_EQ (soft.getSample (0, i), softExpected) << x;

            const auto e2 = expf ((x * 0.1f) / 0x1.5c3158p-5f); // 0.042503998f
            // The float constants are multiplied left to right one at a time, not folded into one
            // factor, since folding could change the rounding.
            const auto hardExpected = atanf ((e2 - 1.0f) * (d * 16.0f)) * 0.63661975f * 0.5f * 2.8f;
            ASSERT_EQ (hard.getSample (0, i), hardExpected) << x;
        }
    }
}

//==============================================================================
TEST (SignalPath, ZeroDecibelFiltersPassWithinRounding)
{
    struct FilterCase { double sampleRate; float frequency, q; };
    const FilterCase cases[] = {
        { 22050.0, 10.0f, 0.3f }, { 44100.0, 405.0f, 2.66f }, { 48000.0, 800.0f, 5.0f },
        { 96000.0, 2000.0f, 0.3f }, { 192000.0, 1100.0f, 2.66f }, { 192000.0, 10.0f, 5.0f },
    };

    // The gain parameters are left at their defaults, which this test relies on being 0 dB, so
    // each filter should pass its input unchanged up to rounding.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.sampleRate) + " Hz, " + juce::String (c.frequency) + " Hz, Q " + juce::String (c.q));
        auto processor = makeProcessor();
        prepare (*processor, c.sampleRate, 1024);
        // The requested frequency is clamped to 10–800 Hz for the bottom filter and 200–2000 Hz
        // for the top; for example, the 2000 Hz case runs the bottom filter at 800 Hz.
        setParameter (*processor, "FREQ_BOTTOM", juce::jlimit (10.0f, 800.0f, c.frequency));
        setParameter (*processor, "Q_BOTTOM", c.q);
        setParameter (*processor, "FREQ_TOP", juce::jlimit (200.0f, 2000.0f, c.frequency));
        setParameter (*processor, "Q_TOP", c.q);

        auto& filters = processor->peakFilters;
        auto buffer = makeSignal (2, 4096, c.sampleRate, 1.0f);
        const auto input = buffer;

        // The filters are driven directly, without the shapers, in 1024-sample chunks, updating
        // coefficients before each chunk as processBlock does; the output is therefore compared
        // with the raw input.
        for (int start = 0; start < 4096; start += 1024)
        {
            // A view onto the shared buffer starting at `start`; filter state carries over from
            // one chunk to the next.
            juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(), 2, (size_t) start, 1024);
            filters.updateCoefficients (filters.bottom, "GAIN_BOTTOM", "FREQ_BOTTOM", "Q_BOTTOM");
            filters.bottom.process (juce::dsp::ProcessContextReplacing<float> (block));
            filters.updateCoefficients (filters.top, "GAIN_TOP", "FREQ_TOP", "Q_TOP");
            filters.top.process (juce::dsp::ProcessContextReplacing<float> (block));
        }

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 4096; ++i)
                ASSERT_NEAR (buffer.getSample (ch, i), input.getSample (ch, i), 2.0e-6f) << i;
    }
}

TEST (SignalPath, PeakFilterGainAtTheCentreIsTheSetGain)
{
    // The sine is scaled so that about 3e-3 reaches the soft shaper: small enough for tanh x / ln 2
    // to be linear, large enough for the shaper's float rounding (steps of about 6e-8) not to bias
    // the measurement. The whole path then scales it by the filter's gain times 0.91201 / ln 2.
    struct StageCase { bool bottom; float gainDb, frequency, q; };
    const StageCase stages[] = {
        { true, 12.0f, 405.0f, 2.66f }, { true, -25.0f, 10.0f, 0.3f }, { true, 25.0f, 800.0f, 5.0f },
        { false, -6.0f, 1100.0f, 2.66f }, { false, 25.0f, 200.0f, 0.3f }, { false, -25.0f, 2000.0f, 5.0f },
    };
    const double sampleRates[] = { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 };
    // Small-signal slope of the rest of the path (soft curve at drive 1, then trim), divided out
    // of each measurement to leave the filter's magnitude.
    const auto linearGain = trim / std::log (2.0);

    for (const auto sampleRate : sampleRates)
        for (const auto& s : stages)
        {
            SCOPED_TRACE (juce::String (sampleRate) + " Hz, " + (s.bottom ? "bottom " : "top ")
                          + juce::String (s.gainDb) + " dB at " + juce::String (s.frequency) + " Hz, Q " + juce::String (s.q));
            auto processor = makeProcessor();
            prepare (*processor, sampleRate, 512);
            setParameter (*processor, s.bottom ? "GAIN_BOTTOM" : "GAIN_TOP", s.gainDb);
            setParameter (*processor, s.bottom ? "FREQ_BOTTOM" : "FREQ_TOP", s.frequency);
            setParameter (*processor, s.bottom ? "Q_BOTTOM" : "Q_TOP", s.q);

            // JUCE's own design of the same filter in single precision; a second tone off the
            // centre checks the bandwidth (and so the Q) against it.
            const auto design = juce::dsp::IIR::Coefficients<float>::makePeakFilter (sampleRate, s.frequency, s.q,
                                                                                     juce::Decibels::decibelsToGain (s.gainDb));
            // The second tone at 1.5 times the centre falls on the filter's skirt, where the
            // magnitude depends on Q.
            const double frequencies[] = { (double) s.frequency, (double) s.frequency * 1.5 };

            for (const auto frequency : frequencies)
            {
                processor->prepareToPlay (sampleRate, 512);

                // Three seconds to settle, one to measure (a whole number of periods).
                const auto settle = (int) (3.0 * sampleRate), measure = (int) sampleRate;
                const auto designed = design->getMagnitudeForFrequency (frequency, sampleRate);
                // Scales the input so the filtered tone reaches the shaper at about 3e-3; for +25
                // dB at the centre, the magnitude is about 17.8, so the input level is about
                // 1.7e-4.
                const auto level = 3.0e-3 / designed;
                juce::AudioBuffer<float> buffer (2, settle + measure);

                for (int i = 0; i < buffer.getNumSamples(); ++i)
                {
                    const auto value = (float) (level * std::sin (2.0 * juce::MathConstants<double>::pi * frequency * i / sampleRate));
                    buffer.setSample (0, i, value);
                    buffer.setSample (1, i, value);
                }

                processInBlocks (*processor, buffer, 512);

                for (int ch = 0; ch < 2; ++ch)
                {
                    // Measures only after the settling time, then divides out the input level and
                    // the path's linear gain, leaving the filter's magnitude to compare with
                    // JUCE's design.
                    const auto measured = amplitudeAt (buffer.getReadPointer (ch, settle), measure, frequency, sampleRate) / level / linearGain;
                    EXPECT_NEAR (juce::Decibels::gainToDecibels (measured), juce::Decibels::gainToDecibels (designed), 0.05)
                        << "at " << frequency << " Hz";

                    // Float coefficients cost up to 0.1 dB for a wide 10 Hz cut at 96 kHz and above.
                    if (frequency == s.frequency)
                    {
                        // At the centre frequency, a peak filter's magnitude equals the gain that
                        // was set.
                        EXPECT_NEAR (juce::Decibels::gainToDecibels (measured), s.gainDb, 0.15);
                    }
                }
            }
        }
}

//==============================================================================
TEST (SignalPath, EveryRateAndBlockSizeStaysFinite)
{
    const double sampleRates[] = { 22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 };
    const int preparedSizes[] = { 1, 16, 441, 512, 4096 };

    for (const auto sampleRate : sampleRates)
        for (const auto prepared : preparedSizes)
            for (const bool destroy : { false, true })
                for (const int channels : { 2, 1 })
                {
                    // Mono runs only at a prepared size of 512, giving 8·5·2 stereo plus 8·2 mono
                    // = 96 cases.
                    if (channels == 1 && prepared != 512)
                        continue;

                    SCOPED_TRACE (juce::String (sampleRate) + " Hz, prepared for " + juce::String (prepared)
                                  + (destroy ? ", Destroy" : ", soft") + (channels == 1 ? ", mono" : ", stereo"));
                    auto processor = makeProcessor();
                    prepare (*processor, sampleRate, prepared, channels);

                    // At a prepared size of 1, the test proceeds without waiting for the impulse
                    // response to load.
                    if (destroy && prepared >= 16)
                    {
                        ASSERT_TRUE (waitForImpulseResponse (*processor, sampleRate, prepared, channels));
                    }

                    setExtremes (*processor, destroy);

                    // Full blocks, single samples and odd sizes below the maximum, in turn.
                    const int pattern[] = { prepared, 1, prepared / 3 + 1, prepared, std::max (1, prepared - 1), 7 % prepared + 1 };
                    // At least 2048 and at most 32768 samples; for example, a prepared size of 16
                    // gives 2048 and 4096 gives 32768.
                    const auto total = juce::jlimit (2048, 32768, prepared * 8);
                    auto buffer = makeSignal (channels, total, sampleRate, 4.0f);
                    juce::MidiBuffer midi;
                    int start = 0;

                    for (int n = 0; start < total; ++n)
                    {
                        const auto size = std::min ({ pattern[n % 6], prepared, total - start });
                        // A non-owning view of the next `size` samples, so processing writes
                        // straight into `buffer`.
                        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), channels, start, size);
                        processor->processBlock (block, midi);
                        start += size;
                    }

                    ASSERT_TRUE (allFinite (buffer));

                    if (! destroy)
                    {
                        // Each soft path is bounded by 1/ln(d+1), which is at most 1/ln 2,
                        // whatever the filters do; their average times the trim is therefore at
                        // most trim/ln 2. Destroy mode is not bounded here.
                        EXPECT_LE (buffer.getMagnitude (0, total), trim / std::log (2.0f) * (1.0f + 1.0e-6f));
                    }
                }
}

TEST (SignalPath, HostMistakesAreSurvived)
{
    const auto input = makeSignal (2, 2048, 48000.0);

    // Audio before any prepareToPlay comes back untouched.
    {
        auto processor = makeProcessor();
        auto buffer = input;
        juce::MidiBuffer midi;
        // No prepareToPlay has been called, so the block must come back bit for bit.
        processor->processBlock (buffer, midi);
        EXPECT_EQ (std::memcmp (buffer.getReadPointer (0), input.getReadPointer (0), sizeof (float) * 2048), 0);
    }

    // A block longer than prepared is processed in pieces of the prepared size, in both modes.
    for (const bool destroy : { false, true })
    {
        SCOPED_TRACE (destroy ? "Destroy" : "soft");
        auto whole = makeProcessor();
        auto pieces = makeProcessor();

        // Both processors are prepared and loaded identically, so any difference below comes only
        // from how the 2048 samples are delivered.
        for (auto* p : { whole.get(), pieces.get() })
        {
            prepare (*p, 48000.0, 256);
            ASSERT_TRUE (waitForImpulseResponse (*p, 48000.0, 256));
            setParameter (*p, "DESTROY", destroy ? 1.0f : 0.0f);
            setParameter (*p, "GAIN_TOP", 9.0f);
        }

        auto a = input, b = input;
        juce::MidiBuffer midi;
        // One call with 2048 samples, eight times the prepared size, must match eight 256-sample
        // calls exactly; the processor therefore splits at prepared-size boundaries.
        whole->processBlock (a, midi);
        processInBlocks (*pieces, b, 256);

        for (int c = 0; c < 2; ++c)
            EXPECT_EQ (std::memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (float) * 2048), 0);
    }

    // More channels than prepared: the prepared ones are processed, nothing breaks.
    {
        auto processor = makeProcessor();
        // Prepared for one channel, then given two.
        prepare (*processor, 48000.0, 512, 1);
        auto buffer = makeSignal (2, 512, 48000.0);
        juce::MidiBuffer midi;
        processor->processBlock (buffer, midi);
        EXPECT_TRUE (allFinite (buffer));
    }
}

//==============================================================================
TEST (SignalPath, DestroyConvolvesWithTheImpulseResponseOnceLoaded)
{
    // At 44.1 kHz the response is used at its own rate. A click through Destroy mode comes out as
    // a copy of the (trimmed, normalised) response; without Destroy it leaves no tail.
    constexpr double sampleRate = 44100.0;
    // The click sits 100 samples in, so the samples before it can be checked for silence.
    constexpr int blockSize = 512, length = 8192, clickAt = 100;
    const auto response = loadImpulseResponse();
    ASSERT_GE (response.getNumSamples(), length);

    auto renderClick = [&] (bool destroy)
    {
        auto processor = makeProcessor();
        prepare (*processor, sampleRate, blockSize);
        EXPECT_TRUE (waitForImpulseResponse (*processor, sampleRate, blockSize));
        setParameter (*processor, "DESTROY", destroy ? 1.0f : 0.0f);

        juce::AudioBuffer<float> buffer (2, clickAt + length);
        buffer.clear();
        buffer.setSample (0, clickAt, 0.5f);
        // The two channels get different click heights; the correlation is normalised, so only the
        // shape is compared.
        buffer.setSample (1, clickAt, 0.25f);
        processInBlocks (*processor, buffer, blockSize);
        return buffer;
    };

    const auto withDestroy = renderClick (true);
    const auto without = renderClick (false);

    for (int c = 0; c < 2; ++c)
    {
        SCOPED_TRACE (c);
        EXPECT_LT (withDestroy.getMagnitude (c, 0, clickAt), 1.0e-6f); // only FFT rounding before the click
        // Lags of up to 32 samples absorb the leading samples the engines trim from the response.
        EXPECT_GT (bestCorrelation (withDestroy.getReadPointer (c, clickAt), response.getReadPointer (c), length, 32), 0.9999);
        // Skipping the first 16 samples after the click leaves only the tail, which must be
        // audible with Destroy and below 1e-7 without it.
        EXPECT_GT (rms (withDestroy.getReadPointer (c, clickAt + 16), length - 16), 1.0e-4);
        EXPECT_LT (rms (without.getReadPointer (c, clickAt + 16), length - 16), 1.0e-7);
    }
}

TEST (SignalPath, EachDriveUsesItsOwnEngineAndKeepsItsHistory)
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 256;

    auto processor = makeProcessor();
    prepare (*processor, sampleRate, blockSize);
    ASSERT_TRUE (waitForImpulseResponse (*processor, sampleRate, blockSize));

    // A click through the top engine only: afterwards silence rings on in the top engine alone.
    juce::AudioBuffer<float> click (2, blockSize);
    click.clear();
    click.setSample (0, 0, 1.0f);
    click.setSample (1, 0, 1.0f);
    // Only the top engine sees the click; the bottom engine has received nothing.
    processor->distortion.applyDestroyShaper (click, "DISTOR_TOP");

    juce::AudioBuffer<float> bottomTail (2, blockSize), topTail (2, blockSize);
    bottomTail.clear();
    topTail.clear();
    processor->distortion.applyDestroyShaper (bottomTail, "DISTOR_BOTTOM");
    processor->distortion.applyDestroyShaper (topTail, "DISTOR_TOP");
    // Silence through the bottom engine stays exactly zero, while the top engine still rings from
    // its click, so the two engines share no history.
    EXPECT_EQ (bottomTail.getMagnitude (0, blockSize), 0.0f);
    EXPECT_GT (topTail.getMagnitude (0, blockSize), 0.0f);
}

TEST (SignalPath, DestroyResumesFromTheHistoryItPausedWith)
{
    // The engines only hear audio in Destroy mode and are never reset: switching Destroy off for a
    // while and on again continues the tail where it stopped, not where it would be by now.
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 256, before = 4, pause = 6, after = 8;

    auto run = [&] (bool withPause)
    {
        auto processor = makeProcessor();
        prepare (*processor, sampleRate, blockSize);
        EXPECT_TRUE (waitForImpulseResponse (*processor, sampleRate, blockSize));
        setParameter (*processor, "DESTROY", 1.0f);

        juce::AudioBuffer<float> collected (2, (before + after) * blockSize);
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        int written = 0;

        // The paused run inserts six extra blocks with Destroy off; these blocks are processed but
        // not collected, so both runs collect 12 blocks.
        for (int n = 0; n < before + (withPause ? pause : 0) + after; ++n)
        {
            const auto paused = withPause && n >= before && n < before + pause;
            // Set on every block, so Destroy turns off at the first paused block and back on at
            // block before + pause.
            setParameter (*processor, "DESTROY", paused ? 0.0f : 1.0f);
            block.clear();

            // The only non-zero input is a click at sample 10 of the first block, opposite in sign
            // on the two channels.
            if (n == 0)
                block.setSample (0, 10, 0.8f), block.setSample (1, 10, -0.8f);

            processor->processBlock (block, midi);

            if (! paused)
            {
                for (int c = 0; c < 2; ++c)
                    collected.copyFrom (c, written, block, c, 0, blockSize);

                written += blockSize;
            }
        }

        return collected;
    };

    const auto straight = run (false);
    const auto paused = run (true);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < straight.getNumSamples(); ++i)
            ASSERT_FLOAT_EQ (paused.getSample (c, i), straight.getSample (c, i)) << i;

    // Confirms the tail is still audible after the first four blocks, so the comparison above is
    // not between two silences.
    EXPECT_GT (straight.getMagnitude (before * blockSize, after * blockSize), 1.0e-4f);
}

} // namespace
