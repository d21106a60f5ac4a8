// drovane-snapshot: renders the plug-in's editor, as it opens with the default preset loaded, to a
// PNG file of 1163 x 242 pixels.
//
//     drovane-snapshot OUT.png [PRESETS]
//
// PRESETS is a folder with "Factory" and "Artists" sub-folders (the build's presets folder) to show
// in the preset popup and label; without it a default preset is made from the parameter defaults.
// The plug-in's data and user folders are a temporary folder, deleted afterwards: the installation
// on this machine is neither read nor changed. In a build with tests, the update service is not
// asked (a closed local port stands in for it) unless DROVANE_UPDATE_SERVICE_URL is set; a build
// without tests has no such override and asks the real service.

#include "EditorSnapshot.h"

#include <cstdlib>
#include <iostream>

int main (int argc, char* argv[])
{
    if (argc < 2 || argc > 3)
    {
        std::cerr << "usage: drovane-snapshot OUT.png [PRESETS]\n";
        return 2;
    }

    const auto here = juce::File::getCurrentWorkingDirectory();
    const auto output = here.getChildFile (argv[1]);
    const auto presets = argc > 2 ? here.getChildFile (argv[2]) : juce::File();

    if (presets != juce::File() && ! presets.isDirectory())
    {
        std::cerr << "no presets folder at " << presets.getFullPathName() << "\n";
        return 2;
    }

    const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("drovane-snapshot-", "", false);

    if (! root.createDirectory())
    {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }

    ::setenv ("DROVANE_FOLDER_ROOT", root.getFullPathName().toRawUTF8(), 1);
    ::setenv ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9", 0);

    int result = 1;
    {
        juce::ScopedJuceInitialiser_GUI gui;

        if (! drovane::snapshot::prepareFolders (presets))
        {
            std::cerr << "cannot prepare the presets\n";
        }
        else
        {
            PluginAudioProcessor processor;
            const auto image = drovane::snapshot::renderEditor (processor);

            if (drovane::snapshot::writePng (image, output))
            {
                std::cout << "wrote " << output.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight() << ")\n";
                result = 0;
            }
            else
            {
                std::cerr << "cannot write " << output.getFullPathName() << "\n";
            }
        }

        juce::DeletedAtShutdown::deleteAll();
    }

    root.deleteRecursively();
    return result;
}
