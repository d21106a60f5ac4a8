// The preset display of the menu bar: label, popup menu and the timer that follows installed states.

#include "MenuComponent.h"

#include "processor/Menu.h"
#include "processor/MenuAudioProcessor.h"

namespace merrowtone
{

void MenuComponent::updatePresetDisplay (bool refreshLabel)
{
    if (refreshLabel)
    {
        const auto current = menu.currentEntry;

        // Preset leaves before the current entry in its folder; sub-folders are not counted.
        int count = 0;

        for (const auto& sibling : current.getParent())
        {
            if (sibling == current)
                break;

            if (sibling.hasType ("preset"))
                ++count;
        }

        presetLabel->number = menu.findDefaultPreset() == current ? 0 : count;
        presetLabel->name = menu.getPresetPath (current).getFileNameWithoutExtension();
        presetLabel->isFactory = menu.getCategoryIndex (current) == 0;
        presetLabel->label.setText (presetLabel->name, juce::dontSendNotification);
        presetLabel->repaint();
    }

    presetMenu = std::make_unique<juce::PopupMenu>();
    presetMenu->setLookAndFeel (&lookAndFeel);

    for (int category = 0; category < 3; ++category)
        addMenuItems (*presetMenu, menu.getCategory (category));
}

void MenuComponent::addMenuItems (juce::PopupMenu& parent, juce::ValueTree node)
{
    const auto title = node.getProperty ("name").toString();
    juce::PopupMenu sub;

    // Only the presets directly in the Factory folder count from 00.
    const auto factory = node == menu.getCategory (0);

    for (const auto& child : node)
        if (child.hasType ("presets"))
            addMenuItems (sub, child);

    int count = 0;

    for (const auto& child : node)
    {
        if (child.hasType ("presets"))
            continue;

        const auto text = Label::formatNumber (count, factory)
                        + child.getProperty ("name").toString().replace (".preset", "");

        sub.addItem (text, true, false, [safeThis = juce::Component::SafePointer<MenuComponent> (this), child]
        {
            // A popup outlives the bar when the editor closes while it is open.
            if (auto* bar = safeThis.getComponent())
                bar->presetChosen (child);
        });

        ++count;
    }

    parent.addSubMenu (title, sub, sub.getNumItems() > 0);
}

void MenuComponent::showPresetMenu()
{
    updatePresetDisplay (false);

    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (presetLabel.get())
                             .withMinimumWidth (presetLabel->getWidth())
                             .withStandardItemHeight (50);

    presetMenu->showMenuAsync (options);
}

void MenuComponent::presetChosen (juce::ValueTree entry)
{
    menu.loadPreset (entry);
    updatePresetDisplay (true);
}

void MenuComponent::timerCallback()
{
    // Lowered before the state is looked at: a restore that lands while this tick works raises the
    // flag again and is followed at the next tick instead of being lost.
    if (! menu.stateReplaced.load() || ! menu.stateReplaced.exchange (false))
        return;

    if (auto* processor = dynamic_cast<MenuAudioProcessor*> (menu.processor))
    {
        // Read from a copy taken under the state's lock: a host may be replacing the state meanwhile.
        const auto path = processor->getValueTreeState().copyState().getProperty ("path").toString();
        const auto entry = menu.findEntryByPath (menu.fileList, path);

        if (entry.isValid())
        {
            menu.currentEntry = entry;
            updatePresetDisplay (true);
        }
    }
}

} // namespace merrowtone
