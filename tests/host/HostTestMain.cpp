#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "TestHelpers.h"

#include <cstdlib>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // Set before any plug-in is loaded: the bundle, like the in-process processor, then keeps its
    // data and preset folders below this temporary root.
    drovane::test::TemporaryFolder folderRoot;
    drovane::test::setFolderRoot (folderRoot.get());

    // Nothing here may reach the network: an update check, should one run, meets a closed local port.
    ::setenv ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9", 0);

    juce::ScopedJuceInitialiser_GUI juce;
    const auto result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
