/*
 * Names each parameter of the plug-in once, for look-ups in the parameter state. As inline
 * constants, every file that includes this header shares the same objects.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace drovane::ParameterIds
{
    // Made once, off the audio thread: a juce::String built from a literal allocates.
    inline const juce::String power        { "POWER" };
    // Each ID must equal a parameter ID in createParameterLayout exactly. Otherwise the raw-value
    // look-up finds nothing and trips its assertion.
    inline const juce::String gainBottom   { "GAIN_BOTTOM" };
    inline const juce::String freqBottom   { "FREQ_BOTTOM" };
    inline const juce::String qBottom      { "Q_BOTTOM" };
    inline const juce::String distorBottom { "DISTOR_BOTTOM" };
    inline const juce::String gainTop      { "GAIN_TOP" };
    inline const juce::String freqTop      { "FREQ_TOP" };
    inline const juce::String qTop         { "Q_TOP" };
    inline const juce::String distorTop    { "DISTOR_TOP" };
    inline const juce::String destroy      { "DESTROY" };
}
