#pragma once

#include "LabelLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace merrowtone
{

/** The preset display of the menu bar: a two-digit preset number in red, followed by the preset's
    name, which the user edits by double-clicking it.

    The component is drawn at half scale (its own transform), so its bounds are given in the pixels
    of the menu-bar picture. The menu bar sets `number`, `name` and `isFactory` and the inner
    `label`'s text, then repaints; an edited name reaches the listeners through presetNameEdited.
*/
class Label : public juce::Component,
              public juce::Label::Listener
{
public:
    /** Hears of names the user has edited. */
    struct Listener
    {
        virtual ~Listener() = default;

        /** Called after the user has committed a changed name. */
        virtual void presetNameEdited (int number, juce::String text) = 0;
    };

    Label();
    ~Label() override;

    /** Adds a listener once; adding it again does nothing. */
    void addListener (Listener*);

    /** The preset number as shown: factory entries count from 0, all others from 1; two digits at
        least, then a full stop (0 of the factory gives "00.", 4 of the others "05.", 99 "100."). */
    static juce::String formatNumber (int number, bool isFactory);

    /** Characters allowed in an edited name, and its maximum length. */
    static constexpr const char* allowedNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvxyz1234567890";
    static constexpr int maximumNameLength = 20;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;

    //==============================================================================
    juce::ListenerList<Listener> listeners;
    int number = 0;
    juce::String name;
    juce::Label label { {}, {} };
    LabelLookAndFeel lookAndFeel;
    bool isFactory = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label)
};

} // namespace merrowtone
