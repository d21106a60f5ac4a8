// The whole editor rendered as it opens with the default preset loaded, written to
// <build>/snapshots/editor.png for a person to look at, with a few checks that its parts show where
// they belong.

#include "EditorTestSupport.h"
#include "ui/Snapshots.h"

#include "tools/snapshot/EditorSnapshot.h"

namespace
{

using namespace drovane::test;

/** Pixels inside an area whose colour is close to the given one. */
int pixelsNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 40)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = image.getPixelAt (x, y);

            if (std::abs (c.getRed() - colour.getRed()) + std::abs (c.getGreen() - colour.getGreen())
                  + std::abs (c.getBlue() - colour.getBlue()) <= tolerance)
                ++count;
        }

    return count;
}

TEST (EditorSnapshot, DefaultPresetEditorIsWrittenToTheBuildFolder)
{
    TemporaryFolder folders;
    ScopedFolderRoot root (folders.get());
    ScopedEnvironment service ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9");

    ASSERT_TRUE (drovane::snapshot::prepareFolders());
    PluginAudioProcessor processor;
    ASSERT_EQ (processor.menu->currentEntry, processor.menu->findDefaultPreset());
    ASSERT_TRUE (processor.menu->currentEntry.isValid());

    const auto image = drovane::snapshot::renderEditor (processor);
    ASSERT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 1163, 242));
    EXPECT_TRUE (writeSnapshot (image, "editor"));

    // The preset number and name in red, in the display of the menu bar (428, 15, 304, 20).
    EXPECT_GT (pixelsNear (image, { 428, 15, 304, 20 }, juce::Colour (0xffff0000), 120), 40);
    EXPECT_EQ (pixelsNear (image, { 0, 0, 420, 49 }, juce::Colour (0xffff0000), 60), 0) << "no red outside the display";

    // Each value label's text in its own box under its knob.
    const int lefts[] { 138, 244, 349, 448, 658, 762, 870, 968 };

    for (const auto left : lefts)
        EXPECT_GT (pixelsNear (image, { left, 223, 58, 12 }, juce::Colour (0xffc7aa55), 90), 3) << left;
}

} // namespace
