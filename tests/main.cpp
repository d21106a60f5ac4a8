#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "TestHelpers.h"

#include <cstdlib>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // Every instance made by a test, and a plug-in bundle a test loads, reads and writes below this
    // root, never the real folders. Set before anything is loaded.
    drovane::test::TemporaryFolder folderRoot;
    drovane::test::setFolderRoot (folderRoot.get());

    // No test may reach the network: unless a test points the update service at its own loopback
    // server, the request goes to a closed local port and is refused at once.
    ::setenv ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9", 0);

    juce::ScopedJuceInitialiser_GUI juce;
    const auto result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
