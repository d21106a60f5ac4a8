#include "LabelLookAndFeel.h"

#include <DrovaneBinaryData.h>

namespace merrowtone
{

juce::Font getEmbeddedFont()
{
    // A function-local static is initialised once, and safely when several threads get here first.
    static const juce::Typeface::Ptr typeface
        = juce::Typeface::createSystemTypefaceFor (DrovaneBinaryData::display_font_otf,
                                                   (size_t) DrovaneBinaryData::display_font_otfSize);

    return juce::Font (typeface);
}

LabelLookAndFeel::LabelLookAndFeel()
{
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
}

juce::Font LabelLookAndFeel::getLabelFont (juce::Label&)
{
    return getEmbeddedFont().withHeight (fontHeight);
}

juce::Font LabelLookAndFeel::getPopupMenuFont()
{
    return getEmbeddedFont().withHeight (fontHeight);
}

} // namespace merrowtone
