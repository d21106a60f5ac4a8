// Drovane.vst3 as a host sees it, through JUCE's VST3 hosting: its parameters, layouts, audio and
// state, compared with the processor of the shared-code library linked into this program.

#include "VST3Host.h"
#include "processor/ProcessorTestSupport.h"

#include <gtest/gtest.h>

using namespace drovane::test;

namespace
{

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
{
    const auto bundle = drovane::host::findBundle (juce::File (DROVANE_VST3_BINARY));
    juce::String error;
    auto plugin = drovane::host::loadVST3 (bundle, sampleRate, blockSize, error);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

/** The same values set on the hosted plug-in and on an in-process processor, by parameter index. */
void setBoth (juce::AudioPluginInstance& plugin, PluginAudioProcessor& local, int index, float normalised)
{
    plugin.getParameters()[index]->setValueNotifyingHost (normalised);
    local.getParameters()[index]->setValueNotifyingHost (normalised);
}

/** Everything away from its defaults, in both. */
void setVoicing (juce::AudioPluginInstance& plugin, PluginAudioProcessor& local, bool destroy)
{
    const float values[] = { 1.0f, 0.62f, 0.31f, 0.77f, 0.25f, 0.41f, 0.58f, 0.12f, 0.66f, destroy ? 1.0f : 0.0f };

    for (int index = 0; index < 10; ++index)
        setBoth (plugin, local, index, values[index]);
}

std::vector<float> hostValues (juce::AudioPluginInstance& plugin)
{
    std::vector<float> values;

    for (int index = 0; index < 10; ++index)
        values.push_back (plugin.getParameters()[index]->getValue());

    return values;
}

//==============================================================================
TEST (VST3Host, ExposesTheTenParametersInOrder)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    auto local = makeProcessor();

    EXPECT_EQ (plugin->getName(), "Drovane");
    EXPECT_EQ (plugin->getPluginDescription().manufacturerName, "Merrowtone");
    EXPECT_EQ (plugin->getPluginDescription().version, "1.2.1");
    EXPECT_FALSE (plugin->getPluginDescription().isInstrument);

    // JUCE's VST3 client adds its bypass switch after the plug-in's own parameters.
    const auto& hosted = plugin->getParameters();
    const auto& own = local->getParameters();
    ASSERT_EQ (hosted.size(), own.size() + 1);
    EXPECT_EQ (plugin->getBypassParameter(), hosted.getLast());

    for (int index = 0; index < own.size(); ++index)
    {
        auto* host = dynamic_cast<juce::HostedAudioProcessorParameter*> (hosted[index]);
        auto* mine = dynamic_cast<juce::RangedAudioParameter*> (own[index]);
        ASSERT_NE (host, nullptr);
        ASSERT_NE (mine, nullptr);
        SCOPED_TRACE (mine->paramID);

        EXPECT_EQ (host->getName (1024), mine->getName (1024));
        EXPECT_EQ (host->getLabel(), juce::String());
        EXPECT_TRUE (host->isAutomatable());

        // Hosts key automation by the VST3 parameter ID, which JUCE derives from the parameter's ID.
        EXPECT_EQ (host->getParameterID(), juce::String ((juce::uint32) mine->paramID.hashCode() & 0x7fffffffu));

        EXPECT_FLOAT_EQ (host->getDefaultValue(), mine->getDefaultValue());
        EXPECT_FLOAT_EQ (host->getValue(), mine->getDefaultValue());

        if (mine->isBoolean())
        {
            EXPECT_EQ (host->getNumSteps(), 2);
        }

        // The range, seen through the plug-in's own texts at both ends, the default and in between.
        for (const auto normalised : { 0.0f, 1.0f, mine->getDefaultValue(), 0.37f })
        {
            const auto text = host->getText (normalised, 1024);
            EXPECT_EQ (text, mine->getText (normalised, 1024)) << normalised;
            EXPECT_NEAR (host->getValueForText (text), mine->getValueForText (text), 1.0e-6f) << text;
        }
    }
}

TEST (VST3Host, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    plugin->releaseResources();

    using Set = juce::AudioChannelSet;
    struct LayoutCase { const char* label; Set input, output; bool accepted; };
    const LayoutCase cases[] = {
        { "mono/mono",     Set::mono(),          Set::mono(),          true },
        { "stereo/stereo", Set::stereo(),        Set::stereo(),        true },
        { "mono/stereo",   Set::mono(),          Set::stereo(),        false },
        { "stereo/mono",   Set::stereo(),        Set::mono(),          false },
        { "quad/quad",     Set::quadraphonic(),  Set::quadraphonic(),  false },
        { "5.1/5.1",       Set::create5point1(), Set::create5point1(), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (plugin->checkBusesLayoutSupported (layout), c.accepted);
    }
}

//==============================================================================
/** Renders the test signal through the hosted plug-in and the local processor, voiced alike. */
void expectSameAudio (bool destroy)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    auto local = makeProcessor();
    prepare (*local, sampleRate, blockSize);
    setVoicing (*plugin, *local, destroy);

    if (destroy)
    {
        // Each convolution engine swaps its loaded response in with a crossfade at a moment that
        // depends on its loader thread. Silence until both sides have switched leaves every
        // history at zero, so the renders afterwards do not depend on that moment.
        ASSERT_TRUE (waitForImpulseResponse (*local, sampleRate, blockSize));
        setVoicing (*plugin, *local, destroy);
        drovane::host::feedSilence (*plugin, sampleRate, blockSize, 1.0, 0.2);
    }

    auto hosted = drovane::host::makeTestSignal (sampleRate, 2.0);
    auto inProcess = hosted;
    drovane::host::process (*plugin, hosted, blockSize);
    drovane::host::process (*local, inProcess, blockSize);

    ASSERT_GT (hosted.getMagnitude (0, hosted.getNumSamples()), 0.01f);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < hosted.getNumSamples(); ++i)
            ASSERT_EQ (hosted.getSample (channel, i), inProcess.getSample (channel, i))
                << "channel " << channel << ", sample " << i;
}

TEST (VST3Host, RendersTheSameAudioAsTheProcessor)
{
    {
        SCOPED_TRACE ("soft");
        expectSameAudio (false);
    }
    {
        SCOPED_TRACE ("Destroy");
        expectSameAudio (true);
    }
}

TEST (VST3Host, PowerOffPassesTheAudioThrough)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    drovane::host::findParameter (*plugin, "Power")->setValueNotifyingHost (0.0f);
    drovane::host::findParameter (*plugin, "Distor Top")->setValueNotifyingHost (1.0f);

    auto audio = drovane::host::makeTestSignal (sampleRate, 0.5);
    const auto input = audio;
    drovane::host::process (*plugin, audio, blockSize);

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_EQ (std::memcmp (audio.getReadPointer (channel), input.getReadPointer (channel),
                                sizeof (float) * (size_t) audio.getNumSamples()), 0);
}

//==============================================================================
/** The plug-in's own chunk inside the state JUCE's VST3 hosting keeps for it. */
juce::MemoryBlock componentState (const juce::MemoryBlock& hostState)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    juce::MemoryBlock block;

    if (xml != nullptr)
        if (auto* component = xml->getChildByName ("IComponent"))
            block.fromBase64Encoding (component->getAllSubText());

    return block;
}

juce::MemoryBlock withComponentState (const juce::MemoryBlock& hostState, const juce::MemoryBlock& component)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    auto* element = xml->getChildByName ("IComponent");
    element->deleteAllTextElements();
    element->addTextElement (component.toBase64Encoding());
    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (*xml, result);
    return result;
}

TEST (VST3Host, StateRoundTripsThroughTheHost)
{
    auto source = loadPlugin();
    ASSERT_NE (source, nullptr);
    auto local = makeProcessor();
    setVoicing (*source, *local, true);

    juce::MemoryBlock saved;
    source->getStateInformation (saved);

    // What the host stores for the plug-in starts with exactly the processor's own chunk.
    const auto component = componentState (saved);
    const auto ownChunk = getState (*local);
    ASSERT_GE (component.getSize(), ownChunk.getSize());
    EXPECT_EQ (juce::MemoryBlock (component.getData(), ownChunk.getSize()), ownChunk);

    // A fresh instance takes the values back (as the plug-in holds them: snapped to each interval).
    auto target = loadPlugin();
    ASSERT_NE (target, nullptr);
    const auto defaults = hostValues (*target);
    target->setStateInformation (saved.getData(), (int) saved.getSize());
    const auto restored = hostValues (*target);

    for (int index = 0; index < 10; ++index)
    {
        EXPECT_NEAR (restored[(size_t) index], local->getParameters()[index]->getValue(), 1.0e-6f) << index;
        if (index > 0) // power stays on
        {
            EXPECT_NE (restored[(size_t) index], defaults[(size_t) index]) << index;
        }
    }
}

TEST (VST3Host, DamagedStateFromTheHostChangesNothing)
{
    auto source = loadPlugin();
    ASSERT_NE (source, nullptr);
    auto local = makeProcessor();
    setVoicing (*source, *local, false);
    juce::MemoryBlock saved;
    source->getStateInformation (saved);
    const auto component = componentState (saved);
    ASSERT_GT (component.getSize(), 30u);

    // JUCE's client appends private data that ends with its 8-byte length and a marker. A length
    // a little too large (still inside the bytes, or JUCE's client itself reads astray) makes the
    // client subtract past zero and hand the processor a negative size. Then a truncated chunk and noise.
    auto badLength = component;
    const auto marker = juce::String ("JUCEPrivateData");
    const auto lengthAt = badLength.getSize() - (size_t) marker.length() - 8;
    const auto garbled = juce::ByteOrder::swapIfBigEndian ((juce::uint64) badLength.getSize() - 25);
    badLength.copyFrom (&garbled, (int) lengthAt, sizeof (garbled));

    juce::MemoryBlock noise (400);
    juce::Random (5).fillBitsRandomly (noise.getData(), noise.getSize());

    const std::pair<const char*, juce::MemoryBlock> damaged[] = {
        { "garbled private-data length", badLength },
        { "truncated chunk", juce::MemoryBlock (component.getData(), component.getSize() / 2) },
        { "noise", noise },
    };

    for (const auto& [label, bytes] : damaged)
    {
        SCOPED_TRACE (label);
        auto target = loadPlugin();
        ASSERT_NE (target, nullptr);
        target->getParameters()[2]->setValueNotifyingHost (0.9f);
        const auto before = hostValues (*target);

        const auto state = withComponentState (saved, bytes);
        target->setStateInformation (state.getData(), (int) state.getSize());
        EXPECT_EQ (hostValues (*target), before);

        // Still working afterwards.
        auto audio = drovane::host::makeTestSignal (sampleRate, 0.1);
        drovane::host::process (*target, audio, blockSize);
        EXPECT_TRUE (allFinite (audio));
    }
}

} // namespace
