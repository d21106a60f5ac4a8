#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace merrowtone
{

/** The preset library of one processor: preset folders, the file list mirrored in "files.xml",
    the current preset entry and the two A/B state slots.

    The fields are public: the menu bar reads and writes them directly. Everything but
    `stateReplaced` belongs to the message thread (or to the thread that creates the plug-in,
    during construction).
*/
class Menu
{
public:
    Menu (juce::AudioProcessor& processorToUse,
          juce::File dataFolder,
          juce::File userPresetFolder,
          juce::AudioProcessorValueTreeState& parameterState,
          juce::String defaultPresetNameToUse,
          juce::String productTagToUse);

    ~Menu();

    //==============================================================================
    // Folders, categories and preset files
    void snapshotState();
    juce::File getFolder (int index);
    juce::ValueTree getCategory (int index);
    int getCategoryIndex (juce::ValueTree entry);
    int getCurrentCategory();
    juce::File getPresetPath (juce::ValueTree entry);

    //==============================================================================
    // File list and "files.xml"
    /** Orders file-list nodes by name: spaces removed, natural order, case ignored. */
    static int comparePresetNames (const juce::ValueTree& first, const juce::ValueTree& second);

    /** Comparator object for juce::ValueTree::sort. */
    struct PresetNameComparator
    {
        int compareElements (const juce::ValueTree& first, const juce::ValueTree& second) const
        {
            return comparePresetNames (first, second);
        }
    };

    static juce::ValueTree scanFolder (const juce::File& folder);
    juce::ValueTree buildFileTree();
    void loadFileList();
    void syncWithDisk();
    void saveFileList();
    juce::ValueTree findDefaultPreset();

    //==============================================================================
    // Preset operations
    void loadPreset (juce::ValueTree entry);
    void loadPresetFile (juce::File file);
    void newPresetEntry (juce::String name);
    void savePreset();
    void deleteCurrentPreset();
    void loadDefaultPreset();
    juce::ValueTree findEntryByPath (juce::ValueTree tree, juce::String path);

    //==============================================================================
    // Update check (blocking web request, message thread)
    bool checkForUpdate();

    //==============================================================================
    juce::String productTag;
    juce::AudioProcessor* processor = nullptr;
    int activeSlot = 0;
    juce::MemoryBlock slotA, slotB;
    juce::File folders[2];
    juce::ValueTree fileList, currentEntry, pendingEntry;
    juce::String defaultPresetName;
    int versionTextX = 0, versionTextY = 0;
    juce::String powerParameterId;
    juce::AudioProcessorValueTreeState* valueTreeState = nullptr;
    std::atomic<bool> stateReplaced { false };

private:
    /** Scans one folder; `branch` holds the resolved paths of the folders being scanned above it,
        so that a link back to one of them is not followed again. */
    static juce::ValueTree scanFolder (const juce::File& folder, juce::StringArray& branch);

    /** Writes the bytes to a temporary file beside the target and, only when every byte has been
        written, moves it over the target. A failed write leaves the target as it was. */
    static bool replaceFileSafely (const juce::File& target, const void* data, size_t numBytes, int temporaryFileOptions);

    /** The document element of a list file, or nothing when the file does not parse. */
    static std::unique_ptr<juce::XmlElement> readListFile (const juce::File& file);

    /** True for a plain file (not a folder, pipe or device), the only kind read as a list or preset. */
    static bool isRegularFile (const juce::File& file);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Menu)
};

} // namespace merrowtone
