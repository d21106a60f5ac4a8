#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace merrowtone
{

/** A font on the embedded display typeface, at JUCE's default height.

    The typeface is made from the compiled-in font data at the first call, once, whichever thread
    makes that call, and is kept until the library unloads. Each call returns a new juce::Font.
*/
juce::Font getEmbeddedFont();

/** Look-and-feel of the preset name label, its text editor and the preset popup: the embedded
    display font at height 30 and a black popup background. */
class LabelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    LabelLookAndFeel();

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getPopupMenuFont() override;

    static constexpr float fontHeight = 30.0f;
};

} // namespace merrowtone
