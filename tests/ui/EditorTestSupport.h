#pragma once

// A plug-in with a small preset library of its own, the editor opened on it, and recorders for what
// the editor shows outside its window (message boxes, web pages). Every processor made here reads
// and writes below a temporary folder, and the update service is a closed loopback port.

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "presets/PresetTestSupport.h"
#include "ui/BoxRecorder.h"

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"
#include "ui/MenuComponent.h"
#include "ui/PluginEditor.h"
#include "ui/UpdateNotice.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace drovane::test
{

/** A plug-in on a preset library of its own:

        Factory: Default, Bass/ (Deep, Sub), Bright, Empty/ (nothing), Warm
        Artists: Jo Lead
        User:    Live/ (Stage), Mine

    Each preset sets "GAIN_BOTTOM" to a value of its own (Default leaves every parameter at its
    default), so a test can tell which one is loaded. The processor is made after the files, so its
    construction loads Default, as a fresh installation would.
*/
class EditorTest : public ::testing::Test
{
protected:
    EditorTest()
    {
        {
            // Chunks come from a processor of their own, made before any preset exists.
            PluginAudioProcessor source;
            const auto preset = [&source] (const juce::File& file, float gainBottom)
            {
                writeChunk (source, file, { { "GAIN_BOTTOM", gainBottom } });
            };

            preset (factory.getChildFile ("Default.preset"), 0.0f);
            preset (factory.getChildFile ("Bass").getChildFile ("Deep.preset"), -3.0f);
            preset (factory.getChildFile ("Bass").getChildFile ("Sub.preset"), -4.0f);
            preset (factory.getChildFile ("Bright.preset"), 5.0f);
            factory.getChildFile ("Empty").createDirectory();
            preset (factory.getChildFile ("Warm.preset"), 6.0f);
            preset (artists.getChildFile ("Jo Lead.preset"), 7.0f);
            preset (user.getChildFile ("Live").getChildFile ("Stage.preset"), 8.0f);
            preset (user.getChildFile ("Mine.preset"), 9.0f);
            preset (elsewhere.getChildFile ("Outside.preset"), 11.0f);
        }

        processor = std::make_unique<PluginAudioProcessor>();
    }

    ~EditorTest() override
    {
        editor.reset();
        pumpMessages (20);
        processor.reset();
    }

    /** Writes a state chunk of `source` with the given values (all others at their defaults). */
    static void writeChunk (PluginAudioProcessor& source, const juce::File& file, ParameterValues values)
    {
        for (auto* parameter : source.getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue());

        for (const auto& [id, value] : values)
        {
            auto* parameter = source.parameterState.getParameter (id);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }

        source.parameterState.state.removeProperty ("path", nullptr);

        juce::MemoryBlock chunk;
        source.getStateInformation (chunk);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (chunk.getData(), chunk.getSize());
    }

    PluginAudioProcessorEditor& openEditor()
    {
        editor.reset (dynamic_cast<PluginAudioProcessorEditor*> (processor->createEditor()));
        EXPECT_NE (editor, nullptr);
        return *editor;
    }

    void closeEditor() { editor.reset(); }

    merrowtone::MenuComponent& bar()   { return *editor->menuBar; }
    merrowtone::Menu& library()        { return *processor->menu; }
    juce::ImageButton& button (int i)  { return *bar().buttons[(size_t) i]; }

    /** Clicks a menu-bar button as the mouse does (asynchronously) and lets the click arrive. */
    void click (int index)
    {
        button (index).triggerClick();
        pumpMessages (50);
    }

    float value (const char* id) const
    {
        return processor->parameterState.getRawParameterValue (id)->load();
    }

    void setValue (const char* id, float rawValue)
    {
        auto* parameter = processor->parameterState.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (rawValue));
    }

    /** Sets a parameter as a host does, from a thread of its own. */
    void setFromHost (const char* id, float rawValue)
    {
        std::thread host ([this, id, rawValue] { setValue (id, rawValue); });
        host.join();
    }

    /** What the preset label shows: number text followed by the name. */
    juce::String shownPreset()
    {
        const auto& label = *bar().presetLabel;
        return merrowtone::Label::formatNumber (label.number, label.isFactory) + label.label.getText();
    }

    /** The file-list entry at a path of "name" values below a category's folder node. */
    juce::ValueTree entry (int category, const std::vector<const char*>& names)
    {
        auto node = library().getCategory (category);

        for (const auto* name : names)
            node = node.getChildWithProperty ("name", name);

        return node;
    }

    juce::String statePath() const
    {
        return processor->parameterState.state.getProperty ("path").toString();
    }

    /** Lets the menu bar's timer run once, as its next tick would. */
    void tick() { bar().timerCallback(); }

    TemporaryFolder temporary;
    ScopedFolderRoot root { temporary.get() };
    ScopedEnvironment service { "DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9" };

    const juce::File data     = temporary.get().getChildFile ("common/Merrowtone/Drovane");
    const juce::File factory  = data.getChildFile ("Presets/Factory");
    const juce::File artists  = data.getChildFile ("Presets/Artists");
    const juce::File user     = temporary.get().getChildFile ("user/Merrowtone/Drovane/Presets/User");
    const juce::File elsewhere = temporary.get().getChildFile ("elsewhere");

    std::unique_ptr<PluginAudioProcessor> processor;
    std::unique_ptr<PluginAudioProcessorEditor> editor;
};

} // namespace drovane::test
