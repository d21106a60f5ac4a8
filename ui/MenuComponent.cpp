/*
 * Builds the menu bar from a stretched background picture, the image buttons and the preset label.
 * getButtonPictures and getButtonBounds map each button index to its pictures and to its place on
 * the picture. createMenuButtons pushes buttons in index order, so buttons[index] matches both
 * maps. The power button is bound to the power parameter only when the menu has a value-tree
 * state, and the button of the active slot starts on. The constructor also fills the display,
 * sizes the bar at half the picture, may show an update notice, and starts a 100 ms timer.
 */
#include "MenuComponent.h"
#include "UpdateNotice.h"

#include "processor/Menu.h"

#include <DrovaneBinaryData.h>

namespace merrowtone
{

namespace
{
    // Holds one button's normal and down resources with their byte sizes, and whether a click
    // toggles the button.
    struct ButtonPictures
    {
        const char* normal;
        int normalSize;
        const char* down;
        int downSize;
        bool toggling;
    };

    // Built when asked for, not at static initialisation: the resource pointers live in another
    // translation unit.
    ButtonPictures getButtonPictures (int index)
    {
        using namespace DrovaneBinaryData;

        switch (index)
        {
            case MenuComponent::powerButton:    return { button_power_normal_png,    button_power_normal_pngSize,    button_power_down_png,    button_power_down_pngSize,    true  };
            case MenuComponent::homeButton:     return { button_home_normal_png,     button_home_normal_pngSize,     button_home_down_png,     button_home_down_pngSize,     false };
            case MenuComponent::infoButton:     return { button_info_normal_png,     button_info_normal_pngSize,     button_info_down_png,     button_info_down_pngSize,     false };
            case MenuComponent::manualsButton:  return { button_manual_normal_png,   button_manual_normal_pngSize,   button_manual_down_png,   button_manual_down_pngSize,   false };
            case MenuComponent::loadButton:     return { button_load_normal_png,     button_load_normal_pngSize,     button_load_down_png,     button_load_down_pngSize,     false };
            case MenuComponent::listButton:     return { button_list_normal_png,     button_list_normal_pngSize,     button_list_down_png,     button_list_down_pngSize,     false };
            case MenuComponent::previousButton: return { button_previous_normal_png, button_previous_normal_pngSize, button_previous_down_png, button_previous_down_pngSize, false };
            case MenuComponent::nextButton:     return { button_next_normal_png,     button_next_normal_pngSize,     button_next_down_png,     button_next_down_pngSize,     false };
            case MenuComponent::saveButton:     return { button_save_normal_png,     button_save_normal_pngSize,     button_save_down_png,     button_save_down_pngSize,     false };
            case MenuComponent::deleteButton:   return { button_delete_normal_png,   button_delete_normal_pngSize,   button_delete_down_png,   button_delete_down_pngSize,   false };
            case MenuComponent::slotAButton:    return { button_slot_a_normal_png,   button_slot_a_normal_pngSize,   button_slot_a_down_png,   button_slot_a_down_pngSize,   true  };
            case MenuComponent::copyButton:     return { button_copy_normal_png,     button_copy_normal_pngSize,     button_copy_down_png,     button_copy_down_pngSize,     false };
            case MenuComponent::slotBButton:    return { button_slot_b_normal_png,   button_slot_b_normal_pngSize,   button_slot_b_down_png,   button_slot_b_down_pngSize,   true  };
            // Any other index gets no picture data and a button that does not toggle.
            default:                            return { nullptr, 0, nullptr, 0, false };
        }
    }
}

juce::Rectangle<int> MenuComponent::getButtonBounds (int index)
{
    // Positions are in the pixels of the menu-bar picture, which is twice the size shown. Since
    // each button draws at half scale, power at (20, 28, 46, 46) shows at (10, 14) with a size of
    // 23 x 23.
    static const juce::Rectangle<int> bounds[numButtons] {
        {   20, 28, 46, 46 },   // power
        {  102, 28, 46, 46 },   // home page
        {  158, 25, 45, 45 },   // information window
        {  210, 25, 56, 56 },   // manuals page
        {  620, 26, 44, 44 },   // load
        {  710, 26, 44, 44 },   // preset popup
        {  795, 29, 40, 40 },   // previous
        { 1490, 29, 40, 40 },   // next
        { 1578, 29, 40, 40 },   // save
        { 1667, 26, 44, 44 },   // delete
        { 1755, 32, 35, 35 },   // slot A
        { 1810, 30, 35, 35 },   // copy
        { 1865, 32, 35, 35 },   // slot B
    };

    // An index out of range, negatives included, gets an empty rectangle, so a button without an
    // entry has zero size.
    return juce::isPositiveAndBelow (index, (int) numButtons) ? bounds[index] : juce::Rectangle<int>();
}

MenuComponent::MenuComponent (Menu& menuToUse)
    : menu (menuToUse)
{
    const auto picture = juce::ImageCache::getFromMemory (DrovaneBinaryData::menu_bar_png, DrovaneBinaryData::menu_bar_pngSize);

    background = std::make_unique<juce::ImageComponent>();
    background->setImage (picture, juce::RectanglePlacement::stretchToFit);
    addAndMakeVisible (*background);

    createMenuButtons();

    presetLabel = std::make_unique<Label>();
    presetLabel->addListener (this);
    addAndMakeVisible (*presetLabel);

    updatePresetDisplay (true);

    // The picture is drawn at twice the size shown.
    setSize (picture.getWidth() / 2, picture.getHeight() / 2);

    // Blocks until the update service has answered or failed; the notice itself does not wait.
    if (menu.checkForUpdate())
        showUpdateNotice (menu.productTag);

    startTimer (100);
}

MenuComponent::~MenuComponent()
{
    // A state restored from now on is for the next menu bar to follow.
    menu.stateReplaced.exchange (false);

    // If a popup was made, its look-and-feel pointer is cleared before this component's members
    // are destroyed.
    if (presetMenu != nullptr)
        presetMenu->setLookAndFeel (nullptr);
}

void MenuComponent::createMenuButtons()
{
    for (int index = 0; index < numButtons; ++index)
    {
        // Indices run from 0 upwards and addImageButton appends each button, so the enum order
        // must match both the switch and the bounds table.
        const auto pictures = getButtonPictures (index);
        // The pictures come from JUCE's image cache, so another menu bar reuses the images already
        // decoded.
        const auto down   = juce::ImageCache::getFromMemory (pictures.down, pictures.downSize);
        const auto normal = juce::ImageCache::getFromMemory (pictures.normal, pictures.normalSize);
        addImageButton (normal, down, pictures.toggling);
    }

    // Without a value-tree state the power button is a plain toggle with no parameter behind it.
    if (menu.valueTreeState != nullptr)
        powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (*menu.valueTreeState,
                                                                                                  menu.powerParameterId,
                                                                                                  *buttons[powerButton]);

    // Any active slot other than 0 turns on slot B; because no notification is sent, buttonClicked
    // does not run for this initial state.
    buttons[menu.activeSlot == 0 ? slotAButton : slotBButton]->setToggleState (true, juce::dontSendNotification);
}

void MenuComponent::addImageButton (const juce::Image& normal, const juce::Image& down, bool toggling)
{
    auto button = std::make_unique<juce::ImageButton> (juce::String());
    const auto transparent = juce::Colour (0x00000000);

    // A toggling button has no over picture: it shows its down picture only while on.
    button->setImages (true, true, true,
                       normal, 1.0f, transparent,
                       toggling ? juce::Image() : down, 1.0f, transparent,
                       down, 1.0f, transparent,
                       0.0f);

    // Only the toggling buttons flip their state on a click; the others show their down picture
    // while pressed or hovered.
    if (toggling)
        button->setClickingTogglesState (true);

    // Every button reports its clicks to this component's buttonClicked.
    button->addListener (this);
    // The half-scale transform draws each button at half its bounds, to match the picture drawn at
    // twice the size shown.
    button->setTransform (juce::AffineTransform::scale (0.5f));

    addAndMakeVisible (*button);
    // A button's index is its position in `buttons`, which getButtonBounds and the enum both rely
    // on.
    buttons.push_back (std::move (button));
}

void MenuComponent::resized()
{
    // The background fills the whole bar, and its picture is stretched to fit.
    background->setBounds (getLocalBounds());

    // The label and the buttons draw themselves at half scale: their bounds are picture pixels.
    presetLabel->setBounds (getLabelBounds());

    // Bounds are looked up by position in `buttons`, which is the index order the buttons were
    // created in.
    for (size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->setBounds (getButtonBounds ((int) index));
}

} // namespace merrowtone
