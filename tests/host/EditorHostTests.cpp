// Drovane.vst3's editor as a VST3 host opens it through JUCE's hosting: the plug-in view has the
// editor's size, shows the editor's pictures in the host's window, and opens and closes repeatedly.

#include "VST3Host.h"
#include "TestHelpers.h"

#include "processor/PluginProcessor.h"
#include "ui/PluginEditor.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdlib>

namespace
{

using drovane::test::pumpMessages;

/** Reads the pixels of a window straight from the X server, as the screen shows them. */
juce::Image grabWindow (unsigned long window, int width, int height)
{
    void* library = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);

    if (library == nullptr)
        return {};

    using OpenDisplay  = Display* (*) (const char*);
    using CloseDisplay = int (*) (Display*);
    using GetImage     = XImage* (*) (Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int);

    auto openDisplay  = reinterpret_cast<OpenDisplay>  (dlsym (library, "XOpenDisplay"));
    auto closeDisplay = reinterpret_cast<CloseDisplay> (dlsym (library, "XCloseDisplay"));
    auto getImage     = reinterpret_cast<GetImage>     (dlsym (library, "XGetImage"));
    juce::Image result;

    if (openDisplay != nullptr && closeDisplay != nullptr && getImage != nullptr)
    {
        if (auto* display = openDisplay (std::getenv ("DISPLAY")))
        {
            if (auto* image = getImage (display, window, 0, 0, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap))
            {
                result = juce::Image (juce::Image::RGB, width, height, false);

                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                    {
                        const auto pixel = image->f.get_pixel (image, x, y);
                        result.setPixelAt (x, y, juce::Colour ((juce::uint8) ((pixel & image->red_mask) >> 16),
                                                               (juce::uint8) ((pixel & image->green_mask) >> 8),
                                                               (juce::uint8) (pixel & image->blue_mask)));
                    }

                image->f.destroy_image (image);
            }

            closeDisplay (display);
        }
    }

    dlclose (library);
    return result;
}

/** Mean difference of the colour channels, 0 to 255. */
double meanDifference (const juce::Image& a, const juce::Image& b)
{
    double sum = 0.0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            sum += std::abs (p.getRed() - q.getRed()) + std::abs (p.getGreen() - q.getGreen()) + std::abs (p.getBlue() - q.getBlue());
        }

    return sum / (3.0 * a.getWidth() * a.getHeight());
}

TEST (VST3HostEditor, OpensTheFullEditorInTheHostWindowAndClosesItAgain)
{
    // The editor asks the update service while it opens: a closed local port refuses at once.
    const auto previousService = juce::SystemStats::getEnvironmentVariable ("DROVANE_UPDATE_SERVICE_URL", {});
    ::setenv ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9", 1);

    juce::String error;
    auto plugin = drovane::host::loadVST3 (drovane::host::findBundle (juce::File (DROVANE_VST3_BINARY)), 48000.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;
    ASSERT_TRUE (plugin->hasEditor());

    // The same editor built in this program from the same sources, on the same folders.
    PluginAudioProcessor local;
    juce::Image expected;
    {
        PluginAudioProcessorEditor localEditor (local);
        expected = localEditor.createComponentSnapshot (localEditor.getLocalBounds(), true, 1.0f)
                       .convertedToFormat (juce::Image::RGB);
    }

    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (round);
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getWidth(), 1163);
        EXPECT_EQ (editor->getHeight(), 242);

        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        ASSERT_NE (editor->getPeer(), nullptr);

        // The plug-in paints through the host's run loop.
        juce::Image shown;
        const auto window = (unsigned long) editor->getPeer()->getNativeHandle();

        pumpMessages (5000, [&]
        {
            shown = grabWindow (window, 1163, 242);
            return shown.isValid() && meanDifference (shown, expected) < 4.0;
        });

        ASSERT_TRUE (shown.isValid());
        EXPECT_LT (meanDifference (shown, expected), 4.0) << "the host window shows the editor";

        editor.reset();
        pumpMessages (50);
        EXPECT_EQ (plugin->getActiveEditor(), nullptr);
    }

    if (previousService.isNotEmpty())
        ::setenv ("DROVANE_UPDATE_SERVICE_URL", previousService.toRawUTF8(), 1);
    else
        ::unsetenv ("DROVANE_UPDATE_SERVICE_URL");
}

} // namespace
