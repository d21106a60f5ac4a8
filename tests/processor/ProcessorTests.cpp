/*
 * Checks the processor's fixed public face: parameter ids, names, ranges and defaults in host
 * index order, text conversion, snapping and clamping, accepted bus layouts, identity flags, the
 * preset library it builds, and how its data and user folders follow the folder-root environment
 * variable. Each test makes its own processor through makeProcessor. Table-driven tests wrap each
 * row in SCOPED_TRACE so a failure names its row. The folder tests change the environment, the
 * folder root or standard error, and put them back before asserting on the results.
 */
#include "ProcessorTestSupport.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace drovane::test;

namespace
{

// One row per parameter, in the units the parameter itself uses, not normalised.
struct ParameterRow
{
    const char* id;
    const char* name;
    // Picks whether the row is checked as an AudioParameterBool, where only the default is
    // compared, or as an AudioParameterFloat with its full range.
    bool isSwitch;
    float minimum, maximum, interval, defaultValue;
};

// Index order is the order hosts see.
const ParameterRow parameterTable[] = {
    { "POWER",         "Power",         true,    0.0f,    1.0f, 1.0f,    1.0f },
    { "GAIN_BOTTOM",   "Gain Bottom",   false, -25.0f,   25.0f, 0.01f,   0.0f },
    { "FREQ_BOTTOM",   "Freq Bottom",   false,  10.0f,  800.0f, 1.0f,  405.0f },
    { "Q_BOTTOM",      "Q Bottom",      false,   0.3f,    5.0f, 0.01f,   2.66f },
    { "DISTOR_BOTTOM", "Distor Bottom", false,   1.0f,  100.0f, 0.01f,   1.0f },
    { "GAIN_TOP",      "Gain Top",      false, -25.0f,   25.0f, 0.01f,   0.0f },
    { "FREQ_TOP",      "Freq Top",      false, 200.0f, 2000.0f, 1.0f, 1100.0f },
    { "Q_TOP",         "Q Top",         false,   0.3f,    5.0f, 0.01f,   2.66f },
    { "DISTOR_TOP",    "Distor Top",    false,   1.0f,  100.0f, 0.01f,   1.0f },
    { "DESTROY",       "Destroy",       true,    0.0f,    1.0f, 1.0f,    0.0f },
};

TEST (Processor, ParametersMatchTheTableInOrder)
{
    auto processor = makeProcessor();
    const auto& parameters = processor->getParameters();
    // Asserted, not expected, so the index loop never reads past the table.
    ASSERT_EQ (parameters.size(), (int) std::size (parameterTable));

    for (int index = 0; index < parameters.size(); ++index)
    {
        const auto& row = parameterTable[index];
        SCOPED_TRACE (row.id);

        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[index]);
        ASSERT_NE (ranged, nullptr);
        EXPECT_EQ (ranged->getParameterIndex(), index);
        EXPECT_EQ (ranged->paramID, row.id);
        // Every parameter is expected to carry version hint 1.
        EXPECT_EQ (ranged->getVersionHint(), 1);
        EXPECT_EQ (ranged->getName (100), row.name);
        EXPECT_EQ (ranged->getLabel(), juce::String());
        EXPECT_EQ (ranged->getCategory(), juce::AudioProcessorParameter::genericParameter);
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());
        EXPECT_FALSE (ranged->isOrientationInverted());
        // Lookup by id in the tree state must give the very object the host's list holds.
        EXPECT_EQ (processor->parameterState.getParameter (row.id), ranged);

        if (row.isSwitch)
        {
            auto* toggle = dynamic_cast<juce::AudioParameterBool*> (ranged);
            ASSERT_NE (toggle, nullptr);
            EXPECT_TRUE (ranged->isBoolean());
            // For switches the table's 0 or 1 is also the normalised default, so it is compared
            // directly.
            EXPECT_EQ (ranged->getDefaultValue(), row.defaultValue);
        }
        else
        {
            auto* number = dynamic_cast<juce::AudioParameterFloat*> (ranged);
            ASSERT_NE (number, nullptr);
            EXPECT_FALSE (ranged->isBoolean());
            EXPECT_EQ (number->range.start, row.minimum);
            EXPECT_EQ (number->range.end, row.maximum);
            EXPECT_EQ (number->range.interval, row.interval);
            EXPECT_EQ (number->range.skew, 1.0f);
            EXPECT_FALSE (number->range.symmetricSkew);
            // The default is compared after converting back: FREQ_TOP's normalised default (1100 −
            // 200) / 1800 = 0.5 maps back to 1100.
            EXPECT_NEAR (number->convertFrom0to1 (ranged->getDefaultValue()), row.defaultValue, 1.0e-5f);
        }

        // The raw value that the signal path reads starts at the default, in the parameter's own units.
        EXPECT_NEAR (getParameter (*processor, row.id), row.defaultValue, 1.0e-5f);
    }
}

TEST (Processor, ParametersUseJuceDefaultTextConversions)
{
    struct TextCase { const char* id; float value; const char* text; };
    // Interval 0.01 shows two decimals, interval 1 shows none, and switches show On or Off.
    const TextCase cases[] = {
        { "GAIN_BOTTOM", -25.0f, "-25.00" }, { "GAIN_TOP", 12.34f, "12.34" },
        { "FREQ_BOTTOM", 405.0f, "405" },    { "FREQ_TOP", 2000.0f, "2000" },
        { "Q_BOTTOM", 2.66f, "2.66" },       { "DISTOR_TOP", 100.0f, "100.00" },
        { "POWER", 1.0f, "On" },             { "DESTROY", 0.0f, "Off" },
    };

    auto processor = makeProcessor();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        auto* parameter = processor->parameterState.getParameter (c.id);
        const auto normalised = parameter->convertTo0to1 (c.value);
        EXPECT_EQ (parameter->getText (normalised, 1024), c.text);
        // Parsing the text back must land on the same value, within 1e-4.
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValueForText (c.text)), c.value, 1.0e-4f);
    }
}

TEST (Processor, ValuesSnapToTheIntervalAndStayInRange)
{
    struct SnapCase { const char* id; float requested, expected; };
    // Values snap to the nearest interval step and clamp to the range: 404.6 becomes 405, 2.664
    // becomes 2.66, 5000 becomes 2000, 1 becomes 10, −40 becomes −25, 0 becomes 1, 250 becomes
    // 100.
    const SnapCase cases[] = {
        { "FREQ_BOTTOM", 404.6f, 405.0f }, { "FREQ_TOP", 5000.0f, 2000.0f }, { "FREQ_BOTTOM", 1.0f, 10.0f },
        { "Q_TOP", 2.664f, 2.66f },        { "GAIN_BOTTOM", -40.0f, -25.0f }, { "DISTOR_BOTTOM", 0.0f, 1.0f },
        { "DISTOR_TOP", 250.0f, 100.0f },
    };

    auto processor = makeProcessor();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        // Goes through normalisation and setValueNotifyingHost, as a host would.
        setParameter (*processor, c.id, c.requested);
        EXPECT_NEAR (getParameter (*processor, c.id), c.expected, 1.0e-4f);
    }
}

TEST (Processor, BusLayouts)
{
    using Set = juce::AudioChannelSet;
    struct LayoutCase { const char* label; Set input, output; bool accepted; };
    // Only a matching mono or stereo pair on both sides is accepted; disabled, mixed and surround
    // layouts are refused.
    const LayoutCase cases[] = {
        { "mono/mono",         Set::mono(),          Set::mono(),          true },
        { "stereo/stereo",     Set::stereo(),        Set::stereo(),        true },
        { "mono/stereo",       Set::mono(),          Set::stereo(),        false },
        { "stereo/mono",       Set::stereo(),        Set::mono(),          false },
        { "disabled/stereo",   Set::disabled(),      Set::stereo(),        false },
        { "disabled/mono",     Set::disabled(),      Set::mono(),          false },
        { "stereo/disabled",   Set::stereo(),        Set::disabled(),      false },
        { "LCR/LCR",           Set::createLCR(),     Set::createLCR(),     false },
        { "quad/quad",         Set::quadraphonic(),  Set::quadraphonic(),  false },
        { "5.1/5.1",           Set::create5point1(), Set::create5point1(), false },
        { "stereo/5.1",        Set::stereo(),        Set::create5point1(), false },
    };

    auto processor = makeProcessor();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);

        EXPECT_EQ (processor->isBusesLayoutSupported (layout), c.accepted);
        // setBusesLayout must give the same answer as isBusesLayoutSupported.
        EXPECT_EQ (processor->setBusesLayout (layout), c.accepted);

        if (c.accepted)
        {
            // Only an accepted layout is checked as stored.
            EXPECT_EQ (processor->getBusesLayout(), layout);
        }
    }
}

TEST (Processor, ReportsItsIdentity)
{
    auto processor = makeProcessor();

    EXPECT_EQ (processor->getName(), "Drovane");
    EXPECT_EQ (processor->getNumPrograms(), 1);
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_EQ (processor->getProgramName (0), juce::String());
    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());
    EXPECT_FALSE (processor->isMidiEffect());
    EXPECT_TRUE (processor->hasEditor());
    EXPECT_EQ (processor->getLatencySamples(), 0);

    ASSERT_EQ (processor->getBusCount (true), 1);
    ASSERT_EQ (processor->getBusCount (false), 1);
    EXPECT_EQ (processor->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor->getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor->getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor->getBus (true, 0)->isEnabledByDefault());
    EXPECT_TRUE (processor->getBus (false, 0)->isEnabledByDefault());

    // Programs are not used: selecting or renaming one changes nothing.
    processor->setCurrentProgram (3);
    // Program 3 does not exist and 0 is the only one; neither call may change anything.
    processor->changeProgramName (0, "Renamed");
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_EQ (processor->getProgramName (0), juce::String());

    // The plug-in's factory entry must build this class.
    std::unique_ptr<juce::AudioProcessor> viaFactory (createPluginFilter());
    EXPECT_NE (dynamic_cast<PluginAudioProcessor*> (viaFactory.get()), nullptr);
}

TEST (Processor, ConstructionSetsUpThePresetLibrary)
{
    auto processor = makeProcessor();
    ASSERT_NE (processor->menu, nullptr);
    auto& menu = *processor->menu;

    EXPECT_EQ (processor->defaultPresetName, "Default");
    EXPECT_EQ (processor->productTag, "drovane");
    EXPECT_EQ (&processor->getValueTreeState(), &processor->parameterState);
    EXPECT_EQ (&processor->valueTreeState, &processor->parameterState);
    EXPECT_EQ (processor->parameterState.state.getType().toString(), "Parameters");

    EXPECT_EQ (menu.processor, processor.get());
    EXPECT_EQ (menu.valueTreeState, &processor->parameterState);
    EXPECT_EQ (menu.defaultPresetName, "Default");
    EXPECT_EQ (menu.productTag, "drovane");
    EXPECT_EQ (menu.versionTextX, 295);
    EXPECT_EQ (menu.versionTextY, 59);
    EXPECT_EQ (menu.powerParameterId, "POWER");
    // The menu's first folder is the data folder and its second the user preset folder.
    EXPECT_EQ (menu.folders[0], processor->getDataFolder());
    EXPECT_EQ (menu.folders[1], processor->getUserPresetFolder());

    // Both A/B slots hold the state as built, every parameter at its default.
    ASSERT_GT (menu.slotA.getSize(), 0u);
    EXPECT_EQ (menu.slotA, menu.slotB);
    auto fresh = makeProcessor();
    // Loading slot A into a new processor and comparing with the table proves the slot holds every
    // default.
    fresh->setStateInformation (menu.slotA.getData(), (int) menu.slotA.getSize());

    for (const auto& row : parameterTable)
        EXPECT_NEAR (getParameter (*fresh, row.id), row.defaultValue, 1.0e-5f) << row.id;
}

TEST (Processor, FoldersComeFromTheSpecialLocations)
{
    auto processor = makeProcessor();
    const auto root = getFolderRoot();
    ASSERT_TRUE (root.isDirectory());

    // With the test seam the folders sit below the temporary root.
    EXPECT_EQ (processor->getDataFolder(), root.getChildFile ("common/Merrowtone/Drovane"));
    // With the seam, data sits under common/Merrowtone/Drovane and user presets under
    // user/Merrowtone/Drovane/Presets/User.
    EXPECT_EQ (processor->getUserPresetFolder(), root.getChildFile ("user/Merrowtone/Drovane/Presets/User"));

    // Without it they are JUCE's common and per-user application-data folders. Asking for the
    // paths creates nothing, so this looks at the real locations without touching them.
    ::unsetenv ("DROVANE_FOLDER_ROOT");
    const auto data = processor->getDataFolder();
    const auto user = processor->getUserPresetFolder();
    // The run's root is put back before any expectation can fail, so later tests never see the
    // real folders.
    setFolderRoot (root);

    EXPECT_EQ (data, juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory)
                         .getChildFile ("Merrowtone").getChildFile ("Drovane"));
    EXPECT_EQ (user, juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                         .getChildFile ("Merrowtone").getChildFile ("Drovane")
                         .getChildFile ("Presets").getChildFile ("User"));
}

TEST (Processor, ARelativeFolderRootIsIgnoredWithOneLineOnStandardError)
{
    // Only paths are asked for: nothing is created, neither in the real folders nor below the
    // working directory. The values carry a suffix of this run, so no earlier look-up saw them.
    const auto suffix = juce::String::toHexString (juce::Random().nextInt64());
    // A bare name, a ./ path and a ../ path: three relative forms that must each be refused.
    const juce::String values[] = { "relative-" + suffix, "./here-" + suffix, "../up-" + suffix };

    TemporaryFolder scratch;
    const auto captured = scratch / "stderr.txt";

    // Flushed before the swap so earlier buffered output does not land in the capture file.
    std::fflush (stderr);
    // Keeps the real standard error so it can be restored afterwards.
    const auto savedStderr = ::dup (STDERR_FILENO);
    const auto file = ::open (captured.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE (savedStderr, 0);
    ASSERT_GE (file, 0);
    ::dup2 (file, STDERR_FILENO);

    std::vector<std::pair<juce::File, juce::File>> found;

    for (const auto& value : values)
    {
        ScopedEnvironment root ("DROVANE_FOLDER_ROOT", value);

        // Asked twice per value to show a repeated look-up does not print again.
        for (int lookUp = 0; lookUp < 2; ++lookUp)
            found.emplace_back (PluginAudioProcessor::getFolderBase (juce::File::commonApplicationDataDirectory),
                                PluginAudioProcessor::getFolderBase (juce::File::userApplicationDataDirectory));
    }

    // Both C++ and C streams are flushed before restoring, so everything written reaches the file.
    std::cerr.flush();
    std::fflush (stderr);
    ::dup2 (savedStderr, STDERR_FILENO);
    ::close (savedStderr);
    ::close (file);

    for (const auto& [data, user] : found)
    {
        // A refused root falls back to the bare special locations, without the company and product
        // folders.
        EXPECT_EQ (data, juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory));
        EXPECT_EQ (user, juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory));
    }

    // One line per value, naming it, however often the folders are asked for.
    juce::StringArray lines;
    // trimEnd drops the final newline so addLines yields exactly one entry per printed line.
    lines.addLines (captured.loadFileAsString().trimEnd());
    ASSERT_EQ (lines.size(), 3) << lines.joinIntoString ("\n");

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE (lines[i].contains ("DROVANE_FOLDER_ROOT")) << lines[i];
        // The message must quote the value exactly as given.
        EXPECT_TRUE (lines[i].contains ("\"" + values[i] + "\"")) << lines[i];
    }

    for (const auto& value : values)
        EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile (value).exists()) << value;
}

} // namespace
