// Makes the factory and artist presets: each one is the state chunk of a freshly built processor whose
// parameters were set from named values, so a preset can never name a parameter the processor lacks.
//
// Usage: DrovanePresetMaker <presets.json> <output folder>
//
// presets.json: { "presets": [ { "folder": "Factory" | "Factory/<sub>" | "Artists/<artist>",
//                                "name": "<file name without .preset>",
//                                "values": { "<parameter ID>": number or true/false, ... } }, ... ] }
// Parameters not named keep their defaults. The output folder's "Factory" and "Artists" folders are
// made afresh on every run.

#include "processor/PluginProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>

namespace
{

// Kept global so that fail can delete the scratch folder on any exit path. It stays an empty File
// until main creates the folder.
juce::File scratchFolder;

struct PresetDescription
{
    juce::String folder, name;
    // Plain, unnormalised values keyed by parameter ID; the map keeps one value per ID.
    std::map<juce::String, float> values;
};

// Prints the reason, removes the scratch folder if one was made, and ends the process with status
// 1. Being noreturn lets findParameter end without a return after the call.
[[noreturn]] void fail (const juce::String& message)
{
    std::cerr << "DrovanePresetMaker: " << message << std::endl;

    if (scratchFolder != juce::File())
        scratchFolder.deleteRecursively();

    std::exit (1);
}

juce::RangedAudioParameter& findParameter (PluginAudioProcessor& processor, const juce::String& id)
{
    if (auto* parameter = processor.parameterState.getParameter (id))
        return *parameter;

    fail ("unknown parameter ID \"" + id + "\"");
}

// Accepts "Factory", "Factory/<sub>" and "Artists/<artist>", and deeper paths below these. It
// refuses "Artists" alone, "Factory/..", and any part holding a backslash or colon, so every
// preset stays inside the two output folders.
bool isSafeFolder (const juce::String& folder)
{
    const auto parts = juce::StringArray::fromTokens (folder, "/", {});

    if (parts.isEmpty() || (parts[0] != "Factory" && parts[0] != "Artists"))
        return false;

    if (parts[0] == "Artists" && parts.size() < 2)
        return false;   // artist presets live in one folder per artist

    for (const auto& part : parts)
        if (part.isEmpty() || part == "." || part == ".." || part.containsAnyOf ("\\:"))
            return false;

    return true;
}

std::vector<PresetDescription> readPresetDescriptions (const juce::File& jsonFile)
{
    juce::var json;
    const auto parsed = juce::JSON::parse (jsonFile.loadFileAsString(), json);

    if (parsed.failed())
        fail (jsonFile.getFullPathName() + ": " + parsed.getErrorMessage());

    const auto* list = json.getProperty ("presets", {}).getArray();

    if (list == nullptr || list->isEmpty())
        fail (jsonFile.getFullPathName() + ": no \"presets\" array");

    std::vector<PresetDescription> presets;
    juce::StringArray seen;

    for (const auto& item : *list)
    {
        PresetDescription preset;
        preset.folder = item.getProperty ("folder", {}).toString();
        preset.name = item.getProperty ("name", {}).toString();

        if (! isSafeFolder (preset.folder))
            fail ("preset \"" + preset.name + "\": folder \"" + preset.folder + "\" is not below Factory or Artists/<artist>");

        // A name may not hold a path separator or a colon, nor start with a dot.
        if (preset.name.isEmpty() || preset.name.containsAnyOf ("/\\:") || preset.name.startsWithChar ('.'))
            fail ("bad preset name \"" + preset.name + "\"");

        // The key is lower-cased, so "Factory/Warm" and "factory/warm" count as the same preset
        // and cannot end up on one file where file names ignore case.
        const auto key = (preset.folder + "/" + preset.name).toLowerCase();

        if (seen.contains (key))
            fail ("preset \"" + preset.folder + "/" + preset.name + "\" is listed twice");

        seen.add (key);

        // A missing or non-object "values" leaves every parameter at its default.
        if (auto* values = item.getProperty ("values", {}).getDynamicObject())
        {
            for (const auto& property : values->getProperties())
            {
                const auto& value = property.value;

                if (! (value.isDouble() || value.isInt() || value.isInt64() || value.isBool()))
                    fail ("preset \"" + preset.name + "\": value of " + property.name.toString() + " is not a number or true/false");

                // true becomes 1 and false becomes 0; integers and doubles are narrowed to float.
                preset.values[property.name.toString()] = value.isBool() ? ((bool) value ? 1.0f : 0.0f) : (float) (double) value;
            }
        }

        presets.push_back (std::move (preset));
    }

    return presets;
}

/** The chunk of `processor` with every parameter at its default except the named ones. */
juce::MemoryBlock makeChunk (PluginAudioProcessor& processor, const PresetDescription& preset)
{
    // Every named value is checked before any parameter changes: it must lie inside the range and
    // sit on a step. For example, with an interval of 0.5, a value of 1.25 snaps to 1.0 or 1.5.
    // That is a difference of 0.25, far above the tolerance of 1.0e-4 × 1.25, so the preset fails.
    for (const auto& [id, value] : preset.values)
    {
        auto& parameter = findParameter (processor, id);
        const auto& range = parameter.getNormalisableRange();

        if (value < range.start || value > range.end)
            fail ("preset \"" + preset.name + "\": " + id + " = " + juce::String (value)
                  + " lies outside " + juce::String (range.start) + " .. " + juce::String (range.end));

        if (std::abs (range.snapToLegalValue (value) - value) > 1.0e-4f * juce::jmax (1.0f, std::abs (value)))
            fail ("preset \"" + preset.name + "\": " + id + " = " + juce::String (value)
                  + " is not a step of " + juce::String (range.interval));
    }

    // Every parameter is set, with the unnamed ones put back to their defaults, because one
    // processor is reused for all presets and would otherwise carry values from the previous one.
    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);

        if (ranged == nullptr)
            fail ("a parameter of the processor has no ID");

        const auto named = preset.values.find (ranged->getParameterID());
        // setValueNotifyingHost takes a 0..1 value, so named plain values are converted first; the
        // default is already normalised.
        const auto normalised = named != preset.values.end() ? ranged->convertTo0to1 (named->second)
                                                           : ranged->getDefaultValue();
        ranged->setValueNotifyingHost (normalised);
    }

    // copyState writes the parameter values into the state tree, which the chunk is written from.
    processor.parameterState.copyState();
    // verifyChunk refuses a chunk whose tree holds "path", so that property is removed before the
    // chunk is written.
    processor.parameterState.state.removeProperty ("path", nullptr);

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

/** Loads the chunk into another processor and checks that every parameter comes back as asked. */
void verifyChunk (const juce::MemoryBlock& chunk, const PresetDescription& preset)
{
    // The chunk must be a "Parameters" tree with no "path". A second, freshly built processor then
    // loads it, so a value held only in the first processor cannot pass.
    const auto tree = juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());

    if (! tree.hasType ("Parameters") || tree.hasProperty ("path"))
        fail ("preset \"" + preset.name + "\": chunk is not a clean parameter state");

    PluginAudioProcessor check;
    check.setStateInformation (chunk.getData(), (int) chunk.getSize());

    for (auto* parameter : check.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto id = ranged->getParameterID();
        const auto named = preset.values.find (id);
        // A named value is expected back snapped to its step, and an unnamed one as its default in
        // plain units. The comparison uses the same relative tolerance as makeChunk.
        const auto expected = named != preset.values.end() ? ranged->getNormalisableRange().snapToLegalValue (named->second)
                                                         : ranged->convertFrom0to1 (ranged->getDefaultValue());
        const auto actual = check.parameterState.getRawParameterValue (id)->load();

        if (std::abs (actual - expected) > 1.0e-4f * juce::jmax (1.0f, std::abs (expected)))
            fail ("preset \"" + preset.name + "\": " + id + " reads back as " + juce::String (actual)
                  + " instead of " + juce::String (expected));
    }
}

} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: DrovanePresetMaker <presets.json> <output folder>" << std::endl;
        return 2;
    }

    // Both arguments are taken relative to the working directory, while absolute paths stay as
    // given.
    const auto jsonFile = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]);

    // JUCE is started before any processor is built.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    // The processors made here read and write their preset folders below a scratch folder, never
    // in a real installation.
    scratchFolder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                        .getNonexistentChildFile ("drovane-preset-maker-", "", false);
    // The scratch folder is a fresh, nonexistent temp child. The root variable is set before any
    // processor exists, so the processors' preset folders land there.
    scratchFolder.createDirectory();
    ::setenv ("DROVANE_FOLDER_ROOT", scratchFolder.getFullPathName().toRawUTF8(), 1);

    // The descriptions are read and checked before the old output is deleted, so a bad
    // presets.json leaves the previous presets in place.
    const auto presets = readPresetDescriptions (jsonFile);

    // Only these two folders are cleared; anything else in the output folder stays.
    for (const auto* folder : { "Factory", "Artists" })
        output.getChildFile (folder).deleteRecursively();

    {
        // One processor serves all presets, because makeChunk resets each parameter it does not
        // name.
        PluginAudioProcessor processor;

        for (const auto& preset : presets)
        {
            const auto chunk = makeChunk (processor, preset);
            verifyChunk (chunk, preset);

            const auto file = output.getChildFile (preset.folder).getChildFile (preset.name + ".preset");

            // A write counts only when the folder exists, the data is replaced and the file's size
            // equals the chunk's size.
            if (! file.getParentDirectory().createDirectory() || ! file.replaceWithData (chunk.getData(), chunk.getSize())
                || file.getSize() != (juce::int64) chunk.getSize())
                fail ("cannot write " + file.getFullPathName());

            std::cout << "  " << file.getRelativePathFrom (output) << " (" << chunk.getSize() << " bytes)" << std::endl;
        }
    }

    // On success the scratch folder is removed here; on failure, fail removes it.
    scratchFolder.deleteRecursively();
    // Objects registered for deletion at shutdown are destroyed before main returns and the
    // initialiser ends.
    juce::DeletedAtShutdown::deleteAll();
    return 0;
}
