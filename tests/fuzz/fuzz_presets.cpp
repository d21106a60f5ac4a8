// Feeds arbitrary bytes to the preset library, once as "files.xml" (read at every load of the list)
// and once as a ".preset" file. Whatever the bytes, the library must not crash or hang, must end up
// with a full list that it has written back, and must leave the parameters alone unless the bytes
// were a state chunk the processor accepted.

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include "FuzzSupport.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{

[[noreturn]] void failure (const char* what)
{
    fprintf (stderr, "fuzz_presets: %s\n", what);
    abort();
}

struct Fixture
{
    Fixture()
    {
        root = drovane::fuzz::useScratchFolderRoot ("fuzz-presets-");

        processor = std::make_unique<PluginAudioProcessor>();
        processor->getStateInformation (defaultChunk);

        auto& menu = *processor->menu;
        menu.getFolder (1).getChildFile ("Default.preset").replaceWithData (defaultChunk.getData(), defaultChunk.getSize());
        menu.getFolder (2).getChildFile ("Kessa Lind").getChildFile ("Song.preset").replaceWithData (defaultChunk.getData(), defaultChunk.getSize());
        listFile = menu.getFolder (0).getChildFile ("files.xml");
        presetFile = menu.getFolder (3).getChildFile ("Fuzz.preset");
    }

    ~Fixture()
    {
        processor.reset();
        root.deleteRecursively();
    }

    std::vector<float> parameterValues() const
    {
        std::vector<float> values;

        for (auto* parameter : processor->getParameters())
            values.push_back (parameter->getValue());

        return values;
    }

    static void write (const juce::File& file, const uint8_t* data, size_t size)
    {
        file.deleteFile();
        juce::FileOutputStream out (file);

        if (size > 0)
            out.write (data, size);
    }

    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::File root, listFile, presetFile;
    std::unique_ptr<PluginAudioProcessor> processor;
    juce::MemoryBlock defaultChunk;
};

void checkList (merrowtone::Menu& menu)
{
    if (! menu.fileList.isValid())
        failure ("no file list");

    for (int category = 0; category < 3; ++category)
        if (! menu.getCategory (category).isValid())
            failure ("a category lost its folder node");

    if (! menu.findDefaultPreset().isValid())
        failure ("Default.preset is not listed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Fixture fixture;
    auto& processor = *fixture.processor;
    auto& menu = *processor.menu;

    // 1. The bytes as "files.xml".
    {
        Fixture::write (fixture.listFile, data, size);
        const auto before = fixture.parameterValues();

        menu.loadFileList();
        checkList (menu);

        if (fixture.parameterValues() != before)
            failure ("reading files.xml changed a parameter");

        // The list on disk is whole again, so the next instance reads it.
        const auto reread = juce::XmlDocument (fixture.listFile).getDocumentElement();

        if (reread == nullptr || reread->getNumChildElements() != 3)
            failure ("files.xml was not rewritten");
    }

    // 2. The bytes as a ".preset" file, loaded directly and through the list.
    {
        Fixture::write (fixture.presetFile, data, size);
        menu.loadFileList();
        checkList (menu);

        const auto entry = menu.findEntryByPath (menu.fileList, fixture.presetFile.getFullPathName());

        if (! entry.isValid())
            failure ("Fuzz.preset is not listed");

        for (int pass = 0; pass < 2; ++pass)
        {
            const auto before = fixture.parameterValues();
            menu.stateReplaced = false;

            if (pass == 0)
                menu.loadPresetFile (fixture.presetFile);
            else
                menu.loadPreset (entry);

            if (! menu.stateReplaced.load() && fixture.parameterValues() != before)
                failure ("a rejected preset changed a parameter");

            if (processor.parameterState.state["path"].toString() != fixture.presetFile.getFullPathName())
                failure ("the state does not name the preset read");

            // Back to the defaults for the next input.
            processor.setStateInformation (fixture.defaultChunk.getData(), (int) fixture.defaultChunk.getSize());
        }
    }

    return 0;
}
