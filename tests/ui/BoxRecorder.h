#pragma once

// Records the message boxes a test makes the product show, answers them, and records web pages
// instead of opening them.

#include <gtest/gtest.h>

#include "TestHelpers.h"

#include "ui/UpdateNotice.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace drovane::test
{

/** While it lives: the default look-and-feel records every message box made, and web pages are
    recorded instead of opened. */
class ScopedBoxAndPageRecorder
{
public:
    struct RecordingLookAndFeel : juce::LookAndFeel_V4
    {
        juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                              const juce::String& button1, const juce::String& button2,
                                              const juce::String& button3, juce::MessageBoxIconType icon,
                                              int numButtons, juce::Component* associated) override
        {
            ++boxes;
            lastTitle = title;
            lastMessage = message;
            lastButtons = juce::StringArray (button1, button2, button3);
            lastButtons.removeEmptyStrings();
            lastIcon = icon;
            lastNumButtons = numButtons;
            lastAssociated = associated;
            lastBox = juce::LookAndFeel_V4::createAlertWindow (title, message, button1, button2, button3,
                                                               icon, numButtons, associated);
            return lastBox;
        }

        int boxes = 0, lastNumButtons = 0;
        juce::String lastTitle, lastMessage;
        juce::StringArray lastButtons;
        juce::MessageBoxIconType lastIcon = juce::MessageBoxIconType::NoIcon;
        juce::Component* lastAssociated = nullptr;
        juce::Component::SafePointer<juce::AlertWindow> lastBox;
    };

    ScopedBoxAndPageRecorder()
    {
        previousLookAndFeel = &juce::LookAndFeel::getDefaultLookAndFeel();
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        previousLauncher = merrowtone::setWebPageLauncher ([this] (const juce::URL& page) { pages.add (page.toString (true)); });
    }

    ~ScopedBoxAndPageRecorder()
    {
        if (lookAndFeel.lastBox != nullptr)
            lookAndFeel.lastBox->exitModalState (0);

        pumpMessages (200, [this] { return lookAndFeel.lastBox == nullptr; });
        merrowtone::setWebPageLauncher (previousLauncher);
        juce::LookAndFeel::setDefaultLookAndFeel (previousLookAndFeel);
    }

    /** Waits for the box that the last command put up. */
    bool waitForBox()
    {
        pumpMessages (2000, [this] { return lookAndFeel.lastBox != nullptr && lookAndFeel.lastBox->isCurrentlyModal(); });
        return lookAndFeel.lastBox != nullptr;
    }

    /** Clicks a button of the open box and lets its callback run. */
    void answer (const juce::String& buttonText)
    {
        ASSERT_NE (lookAndFeel.lastBox, nullptr);
        lookAndFeel.lastBox->triggerButtonClick (buttonText);
        pumpMessages (2000, [this] { return lookAndFeel.lastBox == nullptr; });
        pumpMessages (100);
    }

    RecordingLookAndFeel lookAndFeel;
    juce::StringArray pages;

private:
    juce::LookAndFeel* previousLookAndFeel = nullptr;
    merrowtone::WebPageLauncher previousLauncher;

    JUCE_DECLARE_NON_COPYABLE (ScopedBoxAndPageRecorder)
};

} // namespace drovane::test
