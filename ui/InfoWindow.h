#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The information window: the information picture at 435 x 539 with the version drawn over it.

    A desktop window with the platform's title bar and its minimise and close buttons. It is on the
    desktop once built but stays hidden until the opener shows it. The close button only calls
    `onClose`: the opener decides what happens to the window.
*/
class InfoWindow : public juce::DocumentWindow
{
public:
    explicit InfoWindow (const juce::String& title);
    ~InfoWindow() override;

    void paintOverChildren (juce::Graphics&) override;
    void closeButtonPressed() override;

    /** The version drawn over the picture. */
    static constexpr const char* versionText = "1.2.1";

    std::function<void()> onClose = [] {};
    int versionTextX = 0;
    int versionTextY = 0;
    juce::ImageComponent picture;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoWindow)
};
