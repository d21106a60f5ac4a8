/*
 * Draws the preset display: a dark box, a child juce::Label holding the editable name, and the
 * number painted over that child. The inner label reports a committed edit through
 * labelTextChanged, which stores the name and passes it with the current number to every listener.
 * editorShown limits what may be typed. The whole component is drawn at half scale through its own
 * transform.
 */
#include "Label.h"

namespace merrowtone
{

namespace
{
    const juce::Colour displayBackground { 0xff0e0e0e };
    const juce::Colour displayRed        { 0xffff0000 };
}

Label::Label()
{
    setLookAndFeel (&lookAndFeel); // the inner label and its editor find it through their parent

    // The name is edited by double-click only, not by a single click, and losing focus keeps the
    // typed text rather than discarding it.
    label.setEditable (false, true, false);
    label.addListener (this);

    setTransform (juce::AffineTransform::scale (0.5f));

    label.setColour (juce::Label::textColourId, displayRed);
    setColour (juce::Label::outlineColourId, displayBackground);
    setColour (juce::TextEditor::highlightColourId, displayBackground);
    setColour (juce::Label::backgroundColourId, displayBackground);

    // Runs after editorShown, so the input restrictions are already in place.
    label.onEditorShow = [this]
    {
        if (auto* editor = label.getCurrentTextEditor())
        {
            editor->setColour (juce::TextEditor::focusedOutlineColourId, displayBackground);
            editor->setColour (juce::TextEditor::highlightColourId, displayBackground);
        }
    };

    addAndMakeVisible (label);
}

Label::~Label()
{
    setLookAndFeel (nullptr);
}

void Label::addListener (Listener* listener)
{
    listeners.add (listener);
}

juce::String Label::formatNumber (int number, bool isFactory)
{
    // Factory numbers are shown as they are, while all other numbers are shifted up by one before
    // padding.
    const auto shown = isFactory ? number : number + 1;
    auto text = juce::String (shown);

    if (shown < 10)
        text = "0" + text;

    return text + ".";
}

void Label::paint (juce::Graphics& g)
{
    g.fillAll (displayBackground);
}

void Label::paintOverChildren (juce::Graphics& g)
{
    // The number uses the same font and height as the name, so both read as one line on the
    // display.
    g.setFont (getEmbeddedFont().withHeight (LabelLookAndFeel::fontHeight));
    g.setColour (displayRed);

    // The number starts 1.5 % in from the left, inside the gap left before the name, which starts
    // at 8 %.
    const auto x = juce::roundToInt ((float) getWidth() * 0.015f);
    g.drawText (formatNumber (number, isFactory), x, 0, getWidth() - x, getHeight(),
                juce::Justification::centredLeft, true);
}

void Label::resized()
{
    // The name starts 8 % in and is as wide as the whole display; its far end is clipped.
    label.setBounds (juce::roundToInt ((float) getWidth() * 0.08f), 0, getWidth(), getHeight());
}

void Label::labelTextChanged (juce::Label*)
{
    name = label.getText();

    // Listeners receive this copy, so a listener that changes `name` does not alter the text
    // passed to the later listeners.
    const auto editedName = name;
    listeners.call ([this, &editedName] (Listener& l) { l.presetNameEdited (number, editedName); });
}

void Label::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // Typing is limited to maximumNameLength characters from allowedNameCharacters; text the menu
    // bar sets directly is not restricted.
    editor.setInputRestrictions (maximumNameLength, allowedNameCharacters);
}

} // namespace merrowtone
