// The information window: native title bar with minimise and close, the picture at 435 x 539, the
// version drawn at the position it is given, and a close button that only reports.

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "ui/Snapshots.h"

#include "ui/InfoWindow.h"

namespace
{

using drovane::test::pumpMessages;

/** Pixels where the window's rendering differs from its picture alone: the version text. */
juce::Rectangle<int> drawnTextArea (InfoWindow& window, juce::Colour* brightest = nullptr)
{
    const auto withText = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
    const auto pictureOnly = window.picture.createComponentSnapshot (window.picture.getLocalBounds(), true, 1.0f);
    juce::Rectangle<int> area;
    float bestBrightness = -1.0f;

    for (int y = 0; y < withText.getHeight(); ++y)
        for (int x = 0; x < withText.getWidth(); ++x)
        {
            const auto a = withText.getPixelAt (x, y), b = pictureOnly.getPixelAt (x, y);
            const auto difference = std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
                                  + std::abs (a.getBlue() - b.getBlue());

            if (difference > 24)
            {
                area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });

                if (a.getBrightness() > bestBrightness)
                {
                    bestBrightness = a.getBrightness();

                    if (brightest != nullptr)
                        *brightest = a;
                }
            }
        }

    return area;
}

TEST (InfoWindow, IsANativeWindowWithMinimiseAndCloseShowingThePictureAt435x539)
{
    InfoWindow window ("Info");

    EXPECT_TRUE (window.isOnDesktop());
    EXPECT_FALSE (window.isVisible());
    EXPECT_TRUE (window.isUsingNativeTitleBar());
    EXPECT_EQ (window.getName(), "Info");
    EXPECT_EQ (window.getBackgroundColour(), juce::Colour (0xff000000));

    ASSERT_NE (window.getPeer(), nullptr);
    const auto flags = window.getPeer()->getStyleFlags();
    EXPECT_NE (flags & juce::ComponentPeer::windowHasTitleBar, 0);
    EXPECT_NE (flags & juce::ComponentPeer::windowHasMinimiseButton, 0);
    EXPECT_NE (flags & juce::ComponentPeer::windowHasCloseButton, 0);
    EXPECT_EQ (flags & juce::ComponentPeer::windowHasMaximiseButton, 0);

    // With the platform's title bar the window's own area is the client area.
    EXPECT_EQ (window.getLocalBounds(), juce::Rectangle<int> (0, 0, 435, 539));
    EXPECT_EQ (window.getContentComponent(), &window.picture);
    EXPECT_EQ (window.picture.getBounds(), juce::Rectangle<int> (0, 0, 435, 539));
    EXPECT_EQ (window.picture.getImage().getBounds(), juce::Rectangle<int> (0, 0, 1088, 1348));

    EXPECT_EQ (window.versionTextX, 0);
    EXPECT_EQ (window.versionTextY, 0);
}

TEST (InfoWindow, CloseButtonOnlyCallsOnClose)
{
    InfoWindow window ("Info");
    window.setVisible (true);
    pumpMessages (50);

    // The default does nothing: the window stays open.
    window.closeButtonPressed();
    pumpMessages (50);
    EXPECT_TRUE (window.isOnDesktop());
    EXPECT_TRUE (window.isVisible());

    int calls = 0;
    window.onClose = [&calls] { ++calls; };
    window.closeButtonPressed();
    pumpMessages (50);
    EXPECT_EQ (calls, 1);
    EXPECT_TRUE (window.isOnDesktop());
    EXPECT_TRUE (window.isVisible());
}

TEST (InfoWindow, VersionIsDrawnLeftAlignedAndCentredInItsBox)
{
    struct Case { int x, y; };

    // The library's position first, then one elsewhere on the picture.
    for (const auto c : { Case { 295, 59 }, Case { 40, 420 } })
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));

        InfoWindow window ("Info");
        window.versionTextX = c.x;
        window.versionTextY = c.y;

        juce::Colour brightest;
        const auto text = drawnTextArea (window, &brightest);
        ASSERT_FALSE (text.isEmpty()) << "no version text drawn";

        // "1.2.1" at height 13 (539 x 0.025): starts at x, centred between y and y + 50, fits in 50.
        EXPECT_GE (text.getX(), c.x);
        EXPECT_LE (text.getX(), c.x + 2);
        EXPECT_LT (text.getRight(), c.x + 50);
        EXPECT_GE (text.getWidth(), 20);
        EXPECT_NEAR (text.getCentreY(), c.y + 25, 2);
        EXPECT_GE (text.getHeight(), 8);
        EXPECT_LE (text.getHeight(), 13);

        // Light grey (0xd3d3d3) where the glyphs are solid.
        EXPECT_NEAR (brightest.getRed(), 0xd3, 12);
        EXPECT_NEAR (brightest.getGreen(), 0xd3, 12);
        EXPECT_NEAR (brightest.getBlue(), 0xd3, 12);
    }
}

// A picture for a person to look at: the window's client area as the menu bar opens it.
TEST (InfoWindow, WritesSnapshot)
{
    InfoWindow window ("Info");
    window.versionTextX = 295;
    window.versionTextY = 59;

    const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 435, 539));
    EXPECT_TRUE (drovane::test::writeSnapshot (image, "info_window"));
}

} // namespace
