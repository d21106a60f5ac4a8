#include "InfoWindow.h"

#include <DrovaneBinaryData.h>

InfoWindow::InfoWindow (const juce::String& title)
    : juce::DocumentWindow (title, juce::Colour (0xff000000),
                            juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton,
                            true)
{
    setUsingNativeTitleBar (true);

    const auto image = juce::ImageCache::getFromMemory (DrovaneBinaryData::info_png, DrovaneBinaryData::info_pngSize);
    picture.setImage (image);

    // The picture is stored at 2.5 times the size shown: the component takes 0.4 of its size,
    // rounded down (1088 x 1348 -> 435 x 539), and the image component draws it scaled to fit.
    picture.setSize ((int) ((float) image.getWidth() * 0.4f), (int) ((float) image.getHeight() * 0.4f));

    setContentNonOwned (&picture, true);
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::paintOverChildren (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffd3d3d3));
    g.setFont (juce::Font ((float) juce::roundToInt ((float) getHeight() * 0.025f), juce::Font::plain));
    g.drawText (versionText,
                juce::Rectangle<float> ((float) versionTextX, (float) versionTextY, 50.0f, 50.0f),
                juce::Justification::centredLeft, true);
}

void InfoWindow::closeButtonPressed()
{
    if (onClose != nullptr)
        onClose();
}
