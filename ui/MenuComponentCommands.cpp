// What the menu bar's buttons do, and what it does with an edited preset name.

#include "MenuComponent.h"
#include "UpdateNotice.h"

#include "processor/Menu.h"

namespace merrowtone
{

void MenuComponent::buttonClicked (juce::Button* clicked)
{
    // The power button (0) works through its parameter attachment alone.
    for (int index = homeButton; index < numButtons; ++index)
    {
        if (buttons[(size_t) index].get() != clicked)
            continue;

        switch (index)
        {
            case homeButton:     openHomePage();            break;
            case infoButton:     showInfoWindow();          break;
            case manualsButton:  openManualsPage();         break;
            case loadButton:     showLoadDialog();          break;
            case listButton:     showPresetMenu();          break;
            case previousButton: stepPreset (-1);           break;
            case nextButton:     stepPreset (1);            break;
            case saveButton:     showSaveDialog();          break;
            case deleteButton:   confirmDelete();           break;
            case slotAButton:    slotClicked (slotAButton); break;
            case copyButton:     copySlots();               break;
            case slotBButton:    slotClicked (slotBButton); break;
            default:                                        break;
        }

        return;
    }
}

void MenuComponent::presetNameEdited (int, juce::String text)
{
    // Only proposes the entry: the save dialog commits and writes it.
    menu.newPresetEntry (text);
}

//==============================================================================
void MenuComponent::openHomePage()
{
    openWebPage (juce::URL (makerWebSite));
}

void MenuComponent::openManualsPage()
{
    openWebPage (juce::URL (makerWebSite + "/pages/plug-in-manuals"));
}

void MenuComponent::showInfoWindow()
{
    infoWindow = std::make_unique<InfoWindow> ("Info");

    infoWindow->setVisible (true);
    infoWindow->centreAroundComponent (this, infoWindow->getWidth(), infoWindow->getHeight());
    infoWindow->setAlwaysOnTop (true);

    infoWindow->versionTextX = menu.versionTextX;
    infoWindow->versionTextY = menu.versionTextY;
    infoWindow->onClose = [this] { infoWindowClosed(); };
}

void MenuComponent::infoWindowClosed()
{
    // Called from the window's own close button: nothing of the window is used after this.
    infoWindow.reset();
}

//==============================================================================
std::unique_ptr<juce::FileChooser> MenuComponent::makePresetChooser (const juce::String& title, const juce::File& folder)
{
    return std::make_unique<juce::FileChooser> (title, folder, "*.preset", true, false, nullptr);
}

void MenuComponent::showLoadDialog()
{
    showPresetChooser ("Load preset file", loadDialogFlags, &MenuComponent::presetLoadChosen);
}

void MenuComponent::showSaveDialog()
{
    showPresetChooser ("Save preset file", saveDialogFlags, &MenuComponent::presetSaveChosen);
}

void MenuComponent::showPresetChooser (const juce::String& title, int dialogFlags, void (MenuComponent::* handler) (const juce::File&))
{
    const auto folder = menu.folders[1];

    if (folder.getFullPathName().isEmpty() || ! folder.exists())
        folder.createDirectory();

    fileChooser = makePresetChooser (title, folder);

    // The chooser belongs to this bar and takes its dialog with it when it goes; the pointer guards
    // against a result delivered while the bar is being taken down.
    fileChooser->launchAsync (dialogFlags, [safeThis = juce::Component::SafePointer<MenuComponent> (this), handler] (const juce::FileChooser& chooser)
    {
        if (auto* bar = safeThis.getComponent())
            (bar->*handler) (chooser.getResult());
    });
}

void MenuComponent::presetLoadChosen (const juce::File& chosen)
{
    if (chosen.getFullPathName().isEmpty() || ! chosen.exists())
        return;

    // A valid preset raises the state-replaced flag; the timer then selects its entry.
    menu.loadPresetFile (chosen);
}

void MenuComponent::presetSaveChosen (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // Only the name counts: the library decides where the preset goes.
    menu.newPresetEntry (chosen.getFileNameWithoutExtension());
    menu.savePreset();
    updatePresetDisplay (true);
}

//==============================================================================
void MenuComponent::stepPreset (int delta)
{
    // No wrap-around: past either end the sibling is empty.
    const auto sibling = menu.currentEntry.getSibling (delta);

    if (sibling.isValid())
        menu.loadPreset (sibling);

    updatePresetDisplay (true);
}

void MenuComponent::confirmDelete()
{
    // Only user presets can be deleted.
    if (menu.getCurrentCategory() != 2)
        return;

    auto* callback = juce::ModalCallbackFunction::create ([safeThis = juce::Component::SafePointer<MenuComponent> (this)] (int result)
    {
        if (auto* bar = safeThis.getComponent())
            bar->presetDeleteConfirmed (result);
    });

    juce::NativeMessageBox::showYesNoBox (juce::MessageBoxIconType::NoIcon,
                                          "Delete preset",
                                          "Are you sure you want to delete the current preset?",
                                          nullptr,
                                          callback);
}

void MenuComponent::presetDeleteConfirmed (int result)
{
    if (result == 0)
        return;

    menu.deleteCurrentPreset();
    updatePresetDisplay (true);
}

//==============================================================================
void MenuComponent::slotClicked (int slotButtonIndex)
{
    // The click has already flipped the button.
    const auto toA = slotButtonIndex == slotAButton;
    auto& clicked = *buttons[(size_t) slotButtonIndex];
    auto& other = *buttons[(size_t) (toA ? slotBButton : slotAButton)];

    if (! clicked.getToggleState())
    {
        // The lit slot was clicked again: it stays lit and nothing changes.
        clicked.setToggleState (true, juce::dontSendNotification);
        return;
    }

    other.setToggleState (false, juce::dontSendNotification);

    // activeSlot: 0 is A, any other value B.
    const auto alreadyActive = toA ? menu.activeSlot == 0 : menu.activeSlot != 0;

    if (alreadyActive)
        return;

    auto& leaving  = toA ? menu.slotB : menu.slotA;
    auto& entering = toA ? menu.slotA : menu.slotB;

    leaving.reset();
    menu.processor->getStateInformation (leaving);
    menu.processor->setStateInformation (entering.getData(), (int) entering.getSize());
    menu.activeSlot = toA ? 0 : 1;
}

void MenuComponent::copySlots()
{
    menu.snapshotState();

    // Asynchronous: when the click arrives, the other slot lights and the usual switch runs, between
    // two identical states.
    buttons[(size_t) (buttons[slotAButton]->getToggleState() ? slotBButton : slotAButton)]->triggerClick();
}

} // namespace merrowtone
