#include "PluginEditor.h"

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"

#include <DrovaneBinaryData.h>

// Label, parameter ID, unit and left edge (a fraction of the content's width), in the order of
// construction and of every loop.
const std::array<PluginAudioProcessorEditor::ValueLabelInfo, 8> PluginAudioProcessorEditor::valueLabelTable {{
    { &PluginAudioProcessorEditor::gainBottomLabel,   "GAIN_BOTTOM",   " dB", 0.119f },
    { &PluginAudioProcessorEditor::freqBottomLabel,   "FREQ_BOTTOM",   " Hz", 0.21f  },
    { &PluginAudioProcessorEditor::qBottomLabel,      "Q_BOTTOM",      "",    0.3f   },
    { &PluginAudioProcessorEditor::distorBottomLabel, "DISTOR_BOTTOM", "",    0.385f },
    { &PluginAudioProcessorEditor::gainTopLabel,      "GAIN_TOP",      " dB", 0.566f },
    { &PluginAudioProcessorEditor::freqTopLabel,      "FREQ_TOP",      " Hz", 0.655f },
    { &PluginAudioProcessorEditor::qTopLabel,         "Q_TOP",         "",    0.748f },
    { &PluginAudioProcessorEditor::distorTopLabel,    "DISTOR_TOP",    "",    0.832f },
}};

PluginAudioProcessorEditor::PluginAudioProcessorEditor (PluginAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      knobs (p),
      destroyButton (p),
      pluginProcessor (p)
{
    setResizable (false, false);

    content = std::make_unique<juce::Component>();

    const auto picture = juce::ImageCache::getFromMemory (DrovaneBinaryData::background_png, DrovaneBinaryData::background_pngSize);
    background.setImage (picture);

    content->addAndMakeVisible (background);
    content->addAndMakeVisible (knobs);
    content->addAndMakeVisible (destroyButton);

    for (const auto& info : valueLabelTable)
    {
        auto& label = this->*info.label;
        label.setText (valueText (info), juce::dontSendNotification);
        styleValueLabel (label);
        content->addAndMakeVisible (label);
    }

    // Added last, so it lies above everything else. Its constructor asks the update service and
    // blocks until the answer (or the failure) is in.
    jassert (pluginProcessor.menu != nullptr);
    menuBar = std::make_unique<merrowtone::MenuComponent> (*pluginProcessor.menu);
    content->addAndMakeVisible (*menuBar);

    addAndMakeVisible (*content);

    // The background picture is drawn at twice the size shown.
    width = picture.getWidth() / 2;
    height = picture.getHeight() / 2 + menuBar->getHeight();

    content->setSize (width, height);
    setSize (width, height);

    startTimer (50);
}

PluginAudioProcessorEditor::~PluginAudioProcessorEditor() = default;

void PluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void PluginAudioProcessorEditor::resized()
{
    if (content == nullptr || menuBar == nullptr)
        return;   // not built yet

    // Below the menu bar, which keeps the bounds it gave itself.
    const auto m = juce::jmin (content->getHeight(), menuBar->getHeight());
    background.setBounds (0, m, content->getWidth(), content->getHeight() - m);

    knobs.setBoundsRelative (0.0f, 0.0f, 1.0f, 1.0f);

    for (const auto& info : valueLabelTable)
        (this->*info.label).setBoundsRelative (info.x, 0.92f, 0.05f, 0.05f);

    destroyButton.setBoundsRelative (0.0f, 0.0f, 0.06f, 0.15f);
    destroyButton.setCentreRelative (0.5f, 0.89f);
}

void PluginAudioProcessorEditor::timerCallback()
{
    // setText with an unchanged text neither repaints nor notifies.
    for (const auto& info : valueLabelTable)
        (this->*info.label).setText (valueText (info), juce::dontSendNotification);
}

void PluginAudioProcessorEditor::styleValueLabel (juce::Label& label)
{
    label.setColour (juce::Label::textColourId, juce::Colour::fromString ("FFC7AA55"));
    label.setFont (juce::Font (12.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::horizontallyCentred);
}

juce::String PluginAudioProcessorEditor::formatValue (float value, const char* unit)
{
    return juce::String ((double) value) + unit;
}

juce::String PluginAudioProcessorEditor::valueText (const ValueLabelInfo& info) const
{
    return formatValue (pluginProcessor.parameterState.getRawParameterValue (info.parameterId)->load(), info.unit);
}

std::array<juce::Label*, 8> PluginAudioProcessorEditor::getValueLabels() noexcept
{
    std::array<juce::Label*, 8> labels {};

    for (size_t i = 0; i < valueLabelTable.size(); ++i)
        labels[i] = &(this->*valueLabelTable[i].label);

    return labels;
}
