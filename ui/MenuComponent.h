#pragma once

#include "InfoWindow.h"
#include "Label.h"
#include "LabelLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace merrowtone
{

class Menu;

/** The menu bar along the top of the editor: background picture, thirteen picture buttons and the
    numbered preset name label, on the processor's preset library.

    The bar gives itself its size (half the menu-bar picture, 1163 x 49); the buttons and the label
    are placed in the picture's pixels and drawn at half scale. While the bar exists its timer follows
    every state installed in the processor (host restore, preset load, A/B switch) by selecting the
    file-list entry the state names.

    Callbacks that may arrive after the bar is gone (the delete confirmation, popup items, file
    dialogs) hold a SafePointer and do nothing once the bar has been deleted.
*/
class MenuComponent : public juce::Component,
                      public juce::Button::Listener,
                      public Label::Listener,
                      public juce::Timer
{
public:
    explicit MenuComponent (Menu&);
    ~MenuComponent() override;

    /** The buttons by index in `buttons`. */
    enum ButtonIndex
    {
        powerButton = 0,
        homeButton,
        infoButton,
        manualsButton,
        loadButton,
        listButton,
        previousButton,
        nextButton,
        saveButton,
        deleteButton,
        slotAButton,
        copyButton,
        slotBButton,
        numButtons
    };

    //==============================================================================
    // Construction and layout
    void resized() override;
    void createMenuButtons();
    void addImageButton (const juce::Image& normal, const juce::Image& down, bool toggling);

    /** Where `resized` puts each button and the label, in the menu-bar picture's pixels. */
    static juce::Rectangle<int> getButtonBounds (int index);
    static juce::Rectangle<int> getLabelBounds() { return { 856, 31, 608, 40 }; }

    //==============================================================================
    // Preset display and popup
    void updatePresetDisplay (bool refreshLabel);
    void addMenuItems (juce::PopupMenu& parent, juce::ValueTree node);
    void showPresetMenu();
    void presetChosen (juce::ValueTree entry);
    void timerCallback() override;

    //==============================================================================
    // Commands
    void buttonClicked (juce::Button*) override;
    void presetNameEdited (int number, juce::String text) override;

    void openHomePage();
    void openManualsPage();
    void showInfoWindow();
    void infoWindowClosed();

    void showLoadDialog();
    void showSaveDialog();
    static std::unique_ptr<juce::FileChooser> makePresetChooser (const juce::String& title, const juce::File& folder);

    /** What the dialogs do with their result: the first chosen file, or an empty juce::File when the
        user cancelled. */
    void presetLoadChosen (const juce::File& chosen);
    void presetSaveChosen (const juce::File& chosen);

    void stepPreset (int delta);
    void confirmDelete();
    void presetDeleteConfirmed (int result);
    void slotClicked (int slotButtonIndex);
    void copySlots();

    //==============================================================================
    std::unique_ptr<juce::ImageComponent> background;
    std::vector<std::unique_ptr<juce::ImageButton>> buttons;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;
    std::unique_ptr<juce::PopupMenu> presetMenu;
    LabelLookAndFeel lookAndFeel;
    std::unique_ptr<Label> presetLabel;
    std::unique_ptr<juce::FileChooser> fileChooser;
    std::unique_ptr<InfoWindow> infoWindow;
    Menu& menu;

    /** File dialog flags: open a file, and save with a warning before overwriting. */
    static constexpr int loadDialogFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
    static constexpr int saveDialogFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting;

private:
    void showPresetChooser (const juce::String& title, int dialogFlags, void (MenuComponent::* handler) (const juce::File&));

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuComponent)
};

} // namespace merrowtone
