// Renders the processor against a model of the whole sound path written here in double precision:
// both peak filters, both shapers, the Destroy convolution with the built-in impulse response
// (read from the WAV bytes and prepared as juce::dsp::Convolution prepares it), the mix and the
// trim. Every bottom/top pair of settings differs, so a path that reads the other path's
// settings does not match.

#include "ProcessorTestSupport.h"

#include <DrovaneBinaryData.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace drovane::test;

namespace
{

constexpr double u = 0x1.0p-24; // unit roundoff of float (round to nearest)
constexpr double pi = juce::MathConstants<double>::pi;

using Signal = std::vector<double>;

//==============================================================================
/** The built-in response as the convolution engines hold it once loaded: both channels, cut to
    the span where either channel reaches -80 dB, scaled so that the louder channel's energy is
    1/64 (an L2 norm of 0.125). Parsed straight from the 24-bit WAV bytes. */
struct PreparedResponse
{
    std::array<Signal, 2> channels;
    double relativeError = 0.0; // bound on the engines' own float preparation, relative per sample
};

PreparedResponse prepareResponse()
{
    const auto* bytes = reinterpret_cast<const uint8_t*> (DrovaneBinaryData::impulse_response_wav);
    const auto size = (size_t) DrovaneBinaryData::impulse_response_wavSize;
    auto le32 = [&] (size_t at) { return (uint32_t) bytes[at] | (uint32_t) bytes[at + 1] << 8 | (uint32_t) bytes[at + 2] << 16 | (uint32_t) bytes[at + 3] << 24; };
    auto le16 = [&] (size_t at) { return (uint16_t) (bytes[at] | bytes[at + 1] << 8); };

    PreparedResponse result;
    EXPECT_EQ (std::memcmp (bytes, "RIFF", 4), 0);
    EXPECT_EQ (std::memcmp (bytes + 8, "WAVE", 4), 0);

    const uint8_t* data = nullptr;
    size_t dataSize = 0;

    for (size_t at = 12; at + 8 <= size; at += 8 + ((le32 (at + 4) + 1) & ~1u))
    {
        if (std::memcmp (bytes + at, "fmt ", 4) == 0)
        {
            EXPECT_EQ (le16 (at + 8), 1);      // integer PCM
            EXPECT_EQ (le16 (at + 10), 2);     // stereo
            EXPECT_EQ (le32 (at + 12), 44100u);
            EXPECT_EQ (le16 (at + 22), 24);
        }
        else if (std::memcmp (bytes + at, "data", 4) == 0)
        {
            data = bytes + at + 8;
            dataSize = le32 (at + 4);
        }
    }

    if (data == nullptr)
    {
        ADD_FAILURE() << "no data chunk";
        return result;
    }

    // 24-bit samples read as k / 2^23, which JUCE's reader gives exactly in float.
    const auto frames = dataSize / 6;
    std::array<Signal, 2> raw;

    for (int c = 0; c < 2; ++c)
        for (size_t i = 0; i < frames; ++i)
        {
            const auto* p = data + 6 * i + 3 * (size_t) c;
            auto k = (int32_t) ((uint32_t) p[0] | (uint32_t) p[1] << 8 | (uint32_t) p[2] << 16);
            k = (k ^ 0x800000) - 0x800000;
            raw[(size_t) c].push_back (k / 8388608.0);
        }

    // Trim: the -80 dB threshold (1e-4) falls between two 24-bit steps, so float and double agree.
    const auto threshold = 1.0e-4;
    auto begin = frames, end = frames;

    for (const auto& channel : raw)
    {
        size_t first = 0, trailing = 0;

        while (first < frames && std::abs (channel[first]) < threshold)
            ++first;

        while (trailing < frames && std::abs (channel[frames - 1 - trailing]) < threshold)
            ++trailing;

        begin = std::min (begin, first);
        end = std::min (end, trailing);
    }

    double energy = 0.0, energyError = 0.0;

    for (int c = 0; c < 2; ++c)
    {
        auto& out = result.channels[(size_t) c];
        out.assign (raw[(size_t) c].begin() + (std::ptrdiff_t) begin, raw[(size_t) c].end() - (std::ptrdiff_t) end);

        // The engines sum the squares in float, in order. Each addition is off by at most
        // u * (partial sum), and never by more than the term itself (the partial sum is a float),
        // each square by u * square.
        double sum = 0.0, error = 0.0;

        for (const auto s : out)
        {
            sum += s * s;
            error += std::min (u * sum, s * s) + u * s * s;
        }

        if (sum > energy)
            energy = sum, energyError = error;
    }

    const auto factor = 0.125 / std::sqrt (energy);

    for (auto& channel : result.channels)
        for (auto& s : channel)
            s *= factor;

    // The float factor: half the sum's relative error through the square root, then the root,
    // the division and the product with each sample, u each.
    result.relativeError = 0.5 * energyError / energy + 3.0 * u;
    return result;
}

//==============================================================================
/** A peak filter (the audio-EQ-cookbook biquad) run in double, transposed direct form II. */
struct PeakFilter
{
    // b0, b1, b2, a1, a2 after division by a0
    std::array<double, 5> c {};

    PeakFilter (double sampleRate, float frequency, float q, float gainDb)
    {
        // The plug-in designs its filters in single precision, and its float coefficients are what
        // it is meant to apply, so the cookbook formula is evaluated in float here too; only the
        // division by a0 is left exact (its float rounding is in the error bound below).
        const auto gain = std::pow (10.0f, 0.05f * gainDb);
        const auto amplitude = std::sqrt (gain);
        const auto omega = 2.0f * juce::MathConstants<float>::pi * frequency / (float) sampleRate;
        const auto alpha = std::sin (omega) / (2.0f * q);
        const auto cosine = -2.0f * std::cos (omega);
        const auto a0 = (double) (1.0f + alpha / amplitude);

        c = { (1.0f + alpha * amplitude) / a0, cosine / a0, (1.0f - alpha * amplitude) / a0,
              cosine / a0, (1.0f - alpha / amplitude) / a0 };
    }

    Signal process (const Signal& x) const
    {
        Signal y (x.size());
        double s1 = 0.0, s2 = 0.0;

        for (size_t n = 0; n < x.size(); ++n)
        {
            y[n] = c[0] * x[n] + s1;
            s1 = c[1] * x[n] - c[3] * y[n] + s2;
            s2 = c[2] * x[n] - c[4] * y[n];
        }

        return y;
    }

    /** L1 norms of the impulse responses of the whole filter and of its recursive part 1/A. */
    std::pair<double, double> norms() const
    {
        double h = 0.0, g = 0.0, s1 = 0.0, s2 = 0.0, r1 = 0.0, r2 = 0.0;

        for (int n = 0; n < (1 << 20); ++n)
        {
            const auto x = n == 0 ? 1.0 : 0.0;
            const auto y = c[0] * x + s1;
            s1 = c[1] * x - c[3] * y + s2;
            s2 = c[2] * x - c[4] * y;
            const auto w = x + r1;
            r1 = -c[3] * w + r2;
            r2 = -c[4] * w;
            h += std::abs (y);
            g += std::abs (w);
        }

        return { h, g };
    }

    double sumB() const { return std::abs (c[0]) + std::abs (c[1]) + std::abs (c[2]); }
    double sumA() const { return 1.0 + std::abs (c[3]) + std::abs (c[4]); }
};

double peak (const Signal& s)
{
    double m = 0.0;

    for (const auto v : s)
        m = std::max (m, std::abs (v));

    return m;
}

//==============================================================================
struct Settings
{
    float gainBottom, freqBottom, qBottom, driveBottom, gainTop, freqTop, qTop, driveTop;
};

struct ModelCase
{
    double sampleRate;
    bool destroy;
    int blockSize;
};

std::ostream& operator<< (std::ostream& os, const ModelCase& c)
{
    return os << c.sampleRate << " Hz, " << (c.destroy ? "Destroy" : "soft") << ", block " << c.blockSize;
}

class ReferenceModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P (ReferenceModel, ProcessBlockMatchesTheModelWithinFloatRounding)
{
    const auto param = GetParam();
    const auto rate = param.sampleRate;
    constexpr int length = 16384; // longer than the response, so its whole length is exercised

    // Every bottom/top pair differs; the drives are mild so that the Destroy shaper's steep middle
    // (slope 12 * drive) does not swamp the bound.
    const Settings set { -9.0f, 640.0f, 0.4f, 1.6f, 6.0f, 1900.0f, 0.7f, 4.2f };

    auto processor = makeProcessor();
    prepare (*processor, rate, param.blockSize);

    // Silence through Destroy until both engines hold the response and their crossfades are over:
    // every filter and engine history is then zero, as in the model.
    ASSERT_TRUE (waitForImpulseResponse (*processor, rate, param.blockSize));

    setParameter (*processor, "GAIN_BOTTOM", set.gainBottom);
    setParameter (*processor, "FREQ_BOTTOM", set.freqBottom);
    setParameter (*processor, "Q_BOTTOM", set.qBottom);
    setParameter (*processor, "DISTOR_BOTTOM", set.driveBottom);
    setParameter (*processor, "GAIN_TOP", set.gainTop);
    setParameter (*processor, "FREQ_TOP", set.freqTop);
    setParameter (*processor, "Q_TOP", set.qTop);
    setParameter (*processor, "DISTOR_TOP", set.driveTop);
    setParameter (*processor, "DESTROY", param.destroy ? 1.0f : 0.0f);

    // The model takes the values as stored (snapped to each parameter's interval).
    auto get = [&] (const char* id) { return getParameter (*processor, id); };
    const PeakFilter bottom (rate, get ("FREQ_BOTTOM"), get ("Q_BOTTOM"), get ("GAIN_BOTTOM"));
    const PeakFilter top (rate, get ("FREQ_TOP"), get ("Q_TOP"), get ("GAIN_TOP"));
    const double drives[] = { get ("DISTOR_BOTTOM"), get ("DISTOR_TOP") };

    const auto input = makeSignal (2, length, rate, 0.8f, 11);
    auto output = input;
    processInBlocks (*processor, output, param.blockSize);

    const auto response = param.destroy ? prepareResponse() : PreparedResponse {};
    const auto trim = (double) 0.91201f;
    const auto makeUp = (double) 2.8f;
    const auto divisor = (double) 0x1.5c3158p-5f; // the float one step below 0.042504f
    const auto twoOverPi = (double) 0.63661975f;
    const auto tenth = (double) 0.1f;

    for (int ch = 0; ch < 2; ++ch)
    {
        const Signal x (input.getReadPointer (ch), input.getReadPointer (ch) + length);

        // Error bound of the two filters. In transposed direct form II each output and state
        // update rounds at most 3 times, each time by u times a magnitude below
        // sum|b| * max|x| + sum|a| * max|y|; the float division by a0 moves each coefficient by
        // at most 2u relative, which acts on the same terms. Both enter the recursion, so they
        // reach the output through 1/A, at most times its L1 norm (worst signs). An error already
        // in the input passes at most times the filter's L1 norm.
        double filterError = 0.0;
        Signal filtered = x;

        for (const auto* f : { &bottom, &top })
        {
            const auto in = peak (filtered);
            filtered = f->process (filtered);
            const auto [hNorm, gNorm] = f->norms();
            filterError = hNorm * filterError + 5.0 * u * gNorm * (f->sumB() * in + f->sumA() * peak (filtered));
        }

        // Each path's shaped signal with a per-sample bound: the filter error times the curve's
        // slope there, plus the shaper's own float steps (derived per line below).
        Signal shapedSum (length, 0.0), errorSum (length, 0.0);

        for (int path = 0; path < 2; ++path)
        {
            const auto d = drives[path];

            for (int n = 0; n < length; ++n)
            {
                const auto v = filtered[(size_t) n];

                if (! param.destroy)
                {
                    // y = (2 / (1 + e^(-(d+1) v)) - 1) / ln (d+1). expf of an argument carrying
                    // 2u relative error: 2u|t| + 2u relative on e; 2 / (e + 1) then moves by
                    // 2e/(e+1)^2 <= 1/2 of that, plus 2u; the subtraction, logf and the division
                    // add u, 2u and u: at most 16u / ln (d+1) in all.
                    const auto k = d + 1.0;
                    const auto e = std::exp (-k * v);
                    const auto y = (2.0 / (1.0 + e) - 1.0) / std::log (k);
                    const auto slope = 2.0 * k * e / ((1.0 + e) * (1.0 + e)) / std::log (k);
                    const auto t = k * std::abs (v);
                    const auto local = (2.0 * e / ((1.0 + e) * (1.0 + e)) * (2.0 * u * t + 2.0 * u) + 8.0 * u) / std::log (k);
                    shapedSum[(size_t) n] += y;
                    errorSum[(size_t) n] += slope * filterError + local + 4.0 * u * std::abs (y);
                }
                else
                {
                    // y = atan ((e^w - 1) * 16 d) * (2/pi) * 0.5 with w = 0.1 v / 0.042504.
                    // w carries 2u relative, e^w then 2u|w| + 2u, e - 1 and the product u each;
                    // atan divides the argument's error by 1 + z^2 and adds 2u; the constant u.
                    const auto w = tenth * v / divisor;
                    const auto e = std::exp (w);
                    const auto z = (e - 1.0) * 16.0 * d;
                    const auto y = std::atan (z) * twoOverPi * 0.5;
                    const auto slope = 16.0 * d * e * (tenth / divisor) / (1.0 + z * z) * twoOverPi * 0.5;
                    const auto zError = 16.0 * d * e * (2.0 * u * std::abs (w) + 4.0 * u) + u * std::abs (z);
                    const auto local = zError / (1.0 + z * z) * twoOverPi * 0.5 + 4.0 * u * std::abs (y);
                    shapedSum[(size_t) n] += y;
                    errorSum[(size_t) n] += slope * filterError + local;
                }
            }
        }

        Signal expected (length), tolerance (length);

        if (! param.destroy)
        {
            // Mix (one addition, one halving) and trim: u each, relative.
            for (int n = 0; n < length; ++n)
            {
                const auto y = shapedSum[(size_t) n] * 0.5 * trim;
                expected[(size_t) n] = y;
                tolerance[(size_t) n] = errorSum[(size_t) n] * 0.5 * trim + 3.0 * u * std::abs (y);
            }
        }
        else
        {
            // Both engines hold the same response, so the two paths are convolved as one sum.
            const auto& h = response.channels[(size_t) ch];
            const auto taps = h.size();

            // The engines' FFT convolution (zero latency, uniform partitions of B = the block size
            // rounded up to a power of two, FFTs of N = 2B, or 4B for B <= 128). Per output
            // sample, after Higham's bound for the float FFT (relative 5u log2 N in the L2 norm),
            // the product with the response segments, the accumulation over S segments and the
            // inverse FFT with its 1/N: at most (16 log2 N + S + 2) u sqrt N ||x||_2 ||h||_2,
            // x being the path's shaped input (peak 0.5) and h the response.
            const auto blockSize = (size_t) juce::nextPowerOfTwo (param.blockSize);
            const auto fftSize = blockSize > 128 ? 2 * blockSize : 4 * blockSize;
            const auto segments = (double) (taps / (fftSize - blockSize) + 1);
            double hNorm2 = 0.0;

            for (const auto v : h)
                hNorm2 += v * v;

            hNorm2 = std::sqrt (hNorm2);
            const auto xNorm2 = 0.5 * std::sqrt ((double) length);
            const auto fftError = (16.0 * std::log2 ((double) fftSize) + segments + 2.0) * u
                                  * std::sqrt ((double) fftSize) * xNorm2 * hNorm2;

            for (size_t n = 0; n < (size_t) length; ++n)
            {
                double acc = 0.0, err = 0.0;
                const auto last = std::min (n, taps - 1);

                for (size_t k = 0; k <= last; ++k)
                {
                    acc += h[k] * shapedSum[n - k];
                    err += std::abs (h[k]) * (errorSum[n - k] + response.relativeError * std::abs (shapedSum[n - k]));
                }

                // Make-up gain, mix and trim: u each, relative.
                const auto y = acc * makeUp * 0.5 * trim;
                expected[n] = y;
                tolerance[n] = (err + 2.0 * fftError) * makeUp * 0.5 * trim + 5.0 * u * std::abs (y);
            }
        }

        for (int n = 0; n < length; ++n)
        {
            const auto error = std::abs ((double) output.getSample (ch, n) - expected[(size_t) n]);
            ASSERT_LE (error, tolerance[(size_t) n])
                << "channel " << ch << ", sample " << n << ": " << output.getSample (ch, n) << " vs " << expected[(size_t) n];
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, ReferenceModel, ::testing::Values (
    ModelCase { 44100.0, false, 37 }, ModelCase { 44100.0, false, 480 },
    ModelCase { 96000.0, false, 37 }, ModelCase { 96000.0, false, 480 },
    ModelCase { 44100.0, true, 37 },  ModelCase { 44100.0, true, 480 }));

} // namespace
