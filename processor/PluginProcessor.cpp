#include "PluginProcessor.h"
#include "Menu.h"
#include "ParameterIds.h"
#include "ValueTreeStreamCheck.h"
#include "ui/PluginEditor.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <mutex>

namespace ids = drovane::ParameterIds;

namespace
{
// The type of the parameter state's tree, and so of every state chunk. Kept here rather than read
// from the live tree, which a restore on another thread may be replacing.
const char* const stateTypeName = "Parameters";
}

//==============================================================================
PluginAudioProcessor::PluginAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput  ("Input",  juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      merrowtone::MenuAudioProcessor ("drovane", "Default", parameterState),
      parameterState (*this, nullptr, stateTypeName, createParameterLayout()),
      peakFilters (parameterState),
      distortion (parameterState),
      raw (parameterState)
{
    createPresetManager();
    menu->snapshotState();
    menu->versionTextX = 295;
    menu->versionTextY = 59;
    menu->powerParameterId = "POWER";
    menu->loadDefaultPreset();
}

PluginAudioProcessor::~PluginAudioProcessor() = default;

namespace
{
    const std::atomic<float>& rawValue (juce::AudioProcessorValueTreeState& state, const juce::String& id)
    {
        auto* value = state.getRawParameterValue (id);
        jassert (value != nullptr); // every ID names a parameter of createParameterLayout
        return *value;
    }
}

PluginAudioProcessor::RawParameterValues::RawParameterValues (juce::AudioProcessorValueTreeState& state)
    : power        (rawValue (state, ids::power)),
      gainBottom   (rawValue (state, ids::gainBottom)),
      freqBottom   (rawValue (state, ids::freqBottom)),
      qBottom      (rawValue (state, ids::qBottom)),
      distorBottom (rawValue (state, ids::distorBottom)),
      gainTop      (rawValue (state, ids::gainTop)),
      freqTop      (rawValue (state, ids::freqTop)),
      qTop         (rawValue (state, ids::qTop)),
      distorTop    (rawValue (state, ids::distorTop)),
      destroy      (rawValue (state, ids::destroy))
{
}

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

    if (raw.power.load() == 0.0f)
        return;

    const auto destroy = raw.destroy.load() != 0.0f;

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

    peakFilters.updateCoefficients (peakFilters.bottom, raw.gainBottom, raw.freqBottom, raw.qBottom);
    peakFilters.bottom.process (juce::dsp::ProcessContextReplacing<float> (block));

    peakFilters.updateCoefficients (peakFilters.top, raw.gainTop, raw.freqTop, raw.qTop);
    peakFilters.top.process (juce::dsp::ProcessContextReplacing<float> (block));

    bottomBuffer.makeCopyOf (buffer, true);
    topBuffer.makeCopyOf (buffer, true);

    if (destroy)
    {
        distortion.applyDestroyShaper (bottomBuffer, raw.distorBottom, distortion.bottom);
        distortion.applyDestroyShaper (topBuffer, raw.distorTop, distortion.top);
    }
    else
    {
        distortion.applySoftClip (bottomBuffer, raw.distorBottom);
        distortion.applySoftClip (topBuffer, raw.distorTop);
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

    if (! merrowtone::startsWithWellFormedValueTree (data, (size_t) sizeInBytes, stateTypeName))
        return;

    juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);
    auto tree = juce::ValueTree::readFromStream (stream);

    if (! tree.isValid() || ! tree.hasType (juce::Identifier (stateTypeName)))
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

    if (root.isNotEmpty())
    {
        if (juce::File::isAbsolutePath (root))
            return juce::File (root).getChildFile (location == juce::File::commonApplicationDataDirectory ? "common" : "user");

        // A folder relative to whatever the host's working directory happens to be is never meant:
        // the usual folders are used, and the value is reported once per value rather than at every look-up.
        static std::mutex reportLock;
        static juce::String lastReported;
        const std::lock_guard<std::mutex> lock (reportLock);

        if (root != lastReported)
        {
            lastReported = root;
            std::cerr << "Drovane: DROVANE_FOLDER_ROOT ignored, as \"" << root
                      << "\" is not an absolute path; using the usual data and preset folders" << std::endl;
        }
    }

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
