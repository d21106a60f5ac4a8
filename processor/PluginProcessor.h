#pragma once

#include "MenuAudioProcessor.h"
#include "SignalPath.h"

class PluginAudioProcessor : public merrowtone::MenuAudioProcessor
{
public:
    PluginAudioProcessor();
    ~PluginAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    juce::AudioProcessorValueTreeState& getValueTreeState() override;
    juce::File getDataFolder() override;
    juce::File getUserPresetFolder() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** Where the data and user folders live: JUCE's common and per-user application-data folders,
        or, when the environment variable DROVANE_FOLDER_ROOT holds an absolute path, its "common" and
        "user" children. A relative path is ignored, with a line on stderr saying so. */
    static juce::File getFolderBase (juce::File::SpecialLocationType location);

    //==============================================================================
    juce::AudioProcessorValueTreeState parameterState;
    juce::AudioBuffer<float> bottomBuffer, topBuffer;
    PeakFilterPair peakFilters;
    DistortionPair distortion;

private:
    /** The parameters' raw values, looked up by ID once: the audio thread reads them through these. */
    struct RawParameterValues
    {
        explicit RawParameterValues (juce::AudioProcessorValueTreeState&);

        const std::atomic<float> &power, &gainBottom, &freqBottom, &qBottom, &distorBottom,
                                 &gainTop, &freqTop, &qTop, &distorTop, &destroy;
    };

    /** The signal path on a block no longer than the prepared block size. */
    void processSection (juce::AudioBuffer<float>& buffer, bool destroy);

    const RawParameterValues raw;

    // What the last prepareToPlay sized the scratch buffers, filters and engines for (the scratch
    // buffers themselves shrink to each block they copy).
    int preparedChannels = 0, preparedBlockSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginAudioProcessor)
};
