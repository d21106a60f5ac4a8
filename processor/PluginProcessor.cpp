#include "PluginProcessor.h"
#include "Menu.h"
#include "ParameterIds.h"
#include "ui/PluginEditor.h"

namespace ids = drovane::ParameterIds;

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
}

void PluginAudioProcessor::releaseResources() {}

void PluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();

    for (auto channel = numInputs; channel < numOutputs; ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    if (parameterState.getRawParameterValue (ids::power)->load() == 0.0f)
        return;

    const auto destroy = parameterState.getRawParameterValue (ids::destroy)->load() != 0.0f;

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

    for (int channel = 0; channel < numOutputs; ++channel)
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
    juce::MemoryOutputStream stream (destData, false);
    parameterState.state.writeToStream (stream);
}

void PluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Hosts have been seen handing back null pointers and garbled sizes for damaged chunks.
    if (data == nullptr || sizeInBytes <= 0)
        return;

    juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);
    auto tree = juce::ValueTree::readFromStream (stream);

    if (! tree.isValid())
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
