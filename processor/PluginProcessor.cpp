#include "PluginProcessor.h"
#include "Menu.h"
#include "ParameterIds.h"
#include "ui/PluginEditor.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace ids = drovane::ParameterIds;

namespace
{

/** Checks a value-tree byte stream (the format of juce::ValueTree::writeToStream) before
    juce::ValueTree::readFromStream is let loose on it.

    readFromStream trusts every count and length it reads: a damaged or hostile chunk of a few bytes
    can make it reserve gigabytes, loop billions of times or recurse until the stack runs out, and a
    truncated chunk comes back as a partial tree that looks valid. The scanner walks the stream
    without building anything and accepts it only when it starts with one complete tree of the
    expected type in which every count and length fits the bytes that are there. Bytes after the
    tree are allowed, as readFromStream ignores them too.
*/
class StateChunkScanner
{
public:
    StateChunkScanner (const void* data, size_t size) noexcept
        : position (static_cast<const juce::uint8*> (data)), end (position + size) {}

    bool startsWithTreeOfType (const char* rootType) noexcept
    {
        const auto* typeStart = position;

        if (! skipString())
            return false;

        const auto typeLength = (size_t) (position - typeStart) - 1;

        if (typeLength != std::strlen (rootType) || std::memcmp (typeStart, rootType, typeLength) != 0)
            return false;

        return scanTreeBody (1);
    }

private:
    // The parameter state is two levels deep; anything far deeper is not ours.
    static constexpr int maxDepth = 32;

    // Marker bytes of juce::var's stream format.
    enum Marker : juce::uint8 { intMarker = 1, trueMarker = 2, falseMarker = 3, doubleMarker = 4,
                                stringMarker = 5, int64Marker = 6, arrayMarker = 7, binaryMarker = 8 };

    size_t remaining() const noexcept { return (size_t) (end - position); }

    bool skip (size_t numBytes) noexcept
    {
        if (numBytes > remaining())
            return false;

        position += numBytes;
        return true;
    }

    bool readByte (juce::uint8& result) noexcept
    {
        if (position == end)
            return false;

        result = *position++;
        return true;
    }

    /** The format of OutputStream::writeCompressedInt; only values it can write are accepted. */
    bool readCount (int& result) noexcept
    {
        juce::uint8 sizeByte = 0;

        if (! readByte (sizeByte))
            return false;

        const auto numBytes = (size_t) (sizeByte & 0x7f);

        if (numBytes > 4 || numBytes > remaining())
            return false;

        juce::uint32 magnitude = 0;

        for (size_t i = 0; i < numBytes; ++i)
            magnitude |= (juce::uint32) position[i] << (8 * i);

        position += numBytes;

        // Counts and lengths are never negative, and the sign bit must not overflow on negation.
        if ((sizeByte & 0x80) != 0 || magnitude > (juce::uint32) std::numeric_limits<int>::max())
            return false;

        result = (int) magnitude;
        return true;
    }

    /** Well-formed UTF-8 only: JUCE's decoder reads past the end of a truncated sequence. */
    static bool isUtf8 (const juce::uint8* text, size_t length) noexcept
    {
        for (size_t i = 0; i < length;)
        {
            const auto lead = text[i];

            if (lead < 0x80)
            {
                ++i;
                continue;
            }

            const size_t extra = (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : 0;

            if (extra == 0 || extra >= length - i)
                return false;

            auto codePoint = (juce::uint32) (lead & (0x3f >> extra));

            for (size_t k = 1; k <= extra; ++k)
            {
                if ((text[i + k] & 0xc0) != 0x80)
                    return false;

                codePoint = (codePoint << 6) | (juce::uint32) (text[i + k] & 0x3f);
            }

            const juce::uint32 smallest[] = { 0, 0x80, 0x800, 0x10000 };

            if (codePoint < smallest[extra] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
                return false;

            i += extra + 1;
        }

        return true;
    }

    /** A non-empty zero-terminated UTF-8 string; the terminator must be there. */
    bool skipString() noexcept
    {
        const auto* terminator = static_cast<const juce::uint8*> (std::memchr (position, 0, remaining()));

        if (terminator == nullptr || terminator == position || ! isUtf8 (position, (size_t) (terminator - position)))
            return false;

        position = terminator + 1;
        return true;
    }

    bool scanTreeBody (int depth) noexcept
    {
        int numProperties = 0;

        if (! readCount (numProperties))
            return false;

        for (int i = 0; i < numProperties; ++i)
            if (! skipString() || ! scanValue (depth))
                return false;

        int numChildren = 0;

        if (! readCount (numChildren))
            return false;

        if (numChildren > 0 && depth >= maxDepth)
            return false;

        for (int i = 0; i < numChildren; ++i)
            if (! skipString() || ! scanTreeBody (depth + 1))
                return false;

        return true;
    }

    bool scanValue (int depth) noexcept
    {
        int numBytes = 0;

        if (! readCount (numBytes))
            return false;

        if (numBytes == 0)
            return true; // a void value

        juce::uint8 marker = 0;

        if (! readByte (marker))
            return false;

        const auto payload = (size_t) numBytes - 1;

        switch (marker)
        {
            case intMarker:                   return payload == 4 && skip (payload);
            case trueMarker: case falseMarker: return payload == 0;
            case doubleMarker:
            case int64Marker:                 return payload == 8 && skip (payload);

            case arrayMarker:
            {
                if (payload > remaining() || depth >= maxDepth)
                    return false;

                const auto* arrayEnd = position + payload;
                int numElements = 0;

                if (! readCount (numElements))
                    return false;

                for (int i = 0; i < numElements; ++i)
                    if (position >= arrayEnd || ! scanValue (depth + 1))
                        return false;

                return position == arrayEnd;
            }

            case stringMarker:
            {
                // UTF-8 text and its terminator, nothing after it.
                if (payload == 0 || payload > remaining() || position[payload - 1] != 0
                     || std::memchr (position, 0, payload - 1) != nullptr || ! isUtf8 (position, payload - 1))
                    return false;

                position += payload;
                return true;
            }

            case binaryMarker:
            default:                          return skip (payload); // unknown kinds are skipped, as the reader does
        }
    }

    const juce::uint8* position;
    const juce::uint8* const end;
};

} // namespace

//==============================================================================
PluginAudioProcessor::PluginAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput  ("Input",  juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      merrowtone::MenuAudioProcessor ("drovane", "Default", parameterState),
      parameterState (*this, nullptr, "Parameters", createParameterLayout()),
      peakFilters (parameterState),
      distortion (parameterState)
{
    createPresetManager();
    menu->snapshotState();
    menu->versionTextX = 295;
    menu->versionTextY = 59;
    menu->powerParameterId = "POWER";
    menu->loadDefaultPreset();
}

PluginAudioProcessor::~PluginAudioProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout PluginAudioProcessor::createParameterLayout()
{
    using Range = juce::NormalisableRange<float>;

    auto floatParameter = [] (const char* id, const char* name, float minimum, float maximum, float interval, float defaultValue)
    {
        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                            Range (minimum, maximum, interval), defaultValue);
    };

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "POWER", 1 }, "Power", true));
    layout.add (floatParameter ("GAIN_BOTTOM",   "Gain Bottom",   -25.0f,   25.0f, 0.01f,    0.0f));
    layout.add (floatParameter ("FREQ_BOTTOM",   "Freq Bottom",    10.0f,  800.0f, 1.0f,   405.0f));
    layout.add (floatParameter ("Q_BOTTOM",      "Q Bottom",        0.3f,    5.0f, 0.01f,    2.66f));
    layout.add (floatParameter ("DISTOR_BOTTOM", "Distor Bottom",   1.0f,  100.0f, 0.01f,    1.0f));
    layout.add (floatParameter ("GAIN_TOP",      "Gain Top",      -25.0f,   25.0f, 0.01f,    0.0f));
    layout.add (floatParameter ("FREQ_TOP",      "Freq Top",      200.0f, 2000.0f, 1.0f,  1100.0f));
    layout.add (floatParameter ("Q_TOP",         "Q Top",           0.3f,    5.0f, 0.01f,    2.66f));
    layout.add (floatParameter ("DISTOR_TOP",    "Distor Top",      1.0f,  100.0f, 0.01f,    1.0f));
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "DESTROY", 1 }, "Destroy", false));
    return layout;
}

//==============================================================================
const juce::String PluginAudioProcessor::getName() const { return "Drovane"; }

void PluginAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    peakFilters.sampleRate = sampleRate;

    const juce::dsp::ProcessSpec spec { sampleRate,
                                        (juce::uint32) juce::jmax (1, maximumExpectedSamplesPerBlock),
                                        (juce::uint32) getTotalNumOutputChannels() };

    peakFilters.bottom.prepare (spec);
    peakFilters.top.prepare (spec);

    for (auto* engine : { &distortion.bottom, &distortion.top })
    {
        engine->prepare (spec);
        engine->loadImpulseResponse (ImpulseResponse::getData(), ImpulseResponse::getSize(),
                                     juce::dsp::Convolution::Stereo::yes,
                                     juce::dsp::Convolution::Trim::yes,
                                     0,
                                     juce::dsp::Convolution::Normalise::yes);
    }

    const auto channels = getTotalNumOutputChannels();
    const auto samples = juce::jmax (1, maximumExpectedSamplesPerBlock);

    for (auto* buffer : { &bottomBuffer, &topBuffer })
        if (buffer->getNumChannels() != channels || buffer->getNumSamples() != samples)
            buffer->setSize (channels, samples);

    preparedChannels = channels;
    preparedBlockSize = samples;
}

void PluginAudioProcessor::releaseResources() {}

void PluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());
    const auto numSamples = buffer.getNumSamples();

    for (auto channel = numInputs; channel < numOutputs; ++channel)
        buffer.clear (channel, 0, numSamples);

    if (parameterState.getRawParameterValue (ids::power)->load() == 0.0f)
        return;

    const auto destroy = parameterState.getRawParameterValue (ids::destroy)->load() != 0.0f;

    // A host that sends audio before preparing gets it back untouched; one that sends more samples
    // or channels than it prepared for gets the prepared channels processed in pieces of the
    // prepared size, rather than an allocating audio thread and overrun filters and engines.
    const auto channels = juce::jmin (buffer.getNumChannels(), preparedChannels);

    if (preparedBlockSize == 0 || channels == 0)
        return;

    if (numSamples <= preparedBlockSize && channels == buffer.getNumChannels())
    {
        processSection (buffer, destroy);
        return;
    }

    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        juce::AudioBuffer<float> section (buffer.getArrayOfWritePointers(), channels,
                                          start, juce::jmin (preparedBlockSize, numSamples - start));
        processSection (section, destroy);
    }
}

void PluginAudioProcessor::processSection (juce::AudioBuffer<float>& buffer, bool destroy)
{
    juce::dsp::AudioBlock<float> block (buffer);

    peakFilters.updateCoefficients (peakFilters.bottom, ids::gainBottom, ids::freqBottom, ids::qBottom);
    peakFilters.bottom.process (juce::dsp::ProcessContextReplacing<float> (block));

    peakFilters.updateCoefficients (peakFilters.top, ids::gainTop, ids::freqTop, ids::qTop);
    peakFilters.top.process (juce::dsp::ProcessContextReplacing<float> (block));

    bottomBuffer.makeCopyOf (buffer, true);
    topBuffer.makeCopyOf (buffer, true);

    if (destroy)
    {
        distortion.applyDestroyShaper (bottomBuffer, ids::distorBottom);
        distortion.applyDestroyShaper (topBuffer, ids::distorTop);
    }
    else
    {
        distortion.applySoftClip (bottomBuffer, ids::distorBottom);
        distortion.applySoftClip (topBuffer, ids::distorTop);
    }

    const auto numSamples = buffer.getNumSamples();

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* out = buffer.getWritePointer (channel);
        const auto* b = bottomBuffer.getReadPointer (channel);
        const auto* t = topBuffer.getReadPointer (channel);

        for (int i = 0; i < numSamples; ++i)
            out[i] = (b[i] + t[i]) * 0.5f;
    }

    buffer.applyGain (0.91201f);
}

//==============================================================================
double PluginAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool PluginAudioProcessor::acceptsMidi() const  { return false; }
bool PluginAudioProcessor::producesMidi() const { return false; }
bool PluginAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* PluginAudioProcessor::createEditor() { return new PluginAudioProcessorEditor (*this); }
bool PluginAudioProcessor::hasEditor() const { return true; }

int PluginAudioProcessor::getNumPrograms()                             { return 1; }
int PluginAudioProcessor::getCurrentProgram()                          { return 0; }
void PluginAudioProcessor::setCurrentProgram (int)                     {}
const juce::String PluginAudioProcessor::getProgramName (int)          { return {}; }
void PluginAudioProcessor::changeProgramName (int, const juce::String&) {}

//==============================================================================
void PluginAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // copyState takes the state's lock and first writes the latest parameter values into the tree:
    // the tree alone lags behind until the state's timer next runs on the message thread (up to
    // half a second, or never in a host without a message loop), and a chunk saved in that window
    // would lose the last changes.
    const auto tree = parameterState.copyState();

    juce::MemoryOutputStream stream (destData, false);
    tree.writeToStream (stream);
}

void PluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Hosts have been seen handing back null pointers and garbled sizes for damaged chunks.
    if (data == nullptr || sizeInBytes <= 0)
        return;

    const auto stateType = parameterState.state.getType();

    if (! StateChunkScanner (data, (size_t) sizeInBytes).startsWithTreeOfType (stateType.getCharPointer().getAddress()))
        return;

    juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);
    auto tree = juce::ValueTree::readFromStream (stream);

    if (! tree.isValid() || ! tree.hasType (stateType))
        return;

    // The tree must write back to exactly the bytes it came from. Chunks written by JUCE always do;
    // one that does not (text that is not valid UTF-8, odd encodings of numbers) was damaged on the
    // way, and a tree read from it would come out differently at the next save, or not read back.
    {
        juce::MemoryOutputStream rewritten;
        tree.writeToStream (rewritten);

        if (rewritten.getDataSize() > (size_t) sizeInBytes
             || std::memcmp (rewritten.getData(), data, rewritten.getDataSize()) != 0)
            return;
    }

    // A value that reads as NaN slips through the parameters' range limits and would poison the
    // filter histories for good; a tree carrying one is damaged. (The value-tree state takes the
    // value of any child that names a parameter, whatever the child's type.)
    for (const auto& child : tree)
        if (std::isnan ((float) child.getProperty ("value", 0.0f)))
            return;

    parameterState.replaceState (tree);

    if (menu != nullptr)
        menu->stateReplaced.exchange (true);
}

bool PluginAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

//==============================================================================
juce::AudioProcessorValueTreeState& PluginAudioProcessor::getValueTreeState() { return parameterState; }

juce::File PluginAudioProcessor::getFolderBase (juce::File::SpecialLocationType location)
{
    const auto root = juce::SystemStats::getEnvironmentVariable ("DROVANE_FOLDER_ROOT", {});

    if (root.isNotEmpty() && juce::File::isAbsolutePath (root))
        return juce::File (root).getChildFile (location == juce::File::commonApplicationDataDirectory ? "common" : "user");

    return juce::File::getSpecialLocation (location);
}

juce::File PluginAudioProcessor::getDataFolder()
{
    return getFolderBase (juce::File::commonApplicationDataDirectory)
               .getChildFile ("Merrowtone")
               .getChildFile ("Drovane");
}

juce::File PluginAudioProcessor::getUserPresetFolder()
{
    return getFolderBase (juce::File::userApplicationDataDirectory)
               .getChildFile ("Merrowtone")
               .getChildFile ("Drovane")
               .getChildFile ("Presets")
               .getChildFile ("User");
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PluginAudioProcessor();
}
