// JUCE's AAX client, compiled against this project's AAX interface headers.
//
// Debian's JUCE turns the AAX client off: its settings check redefines JucePlugin_Build_AAX
// to 0 whenever the flag is true, and the wrapper includes that check by a relative path, so
// no include path can replace it. The flag below is therefore an expression that is false
// while the check runs (JUCE_CHECKSETTINGMACROS_H is defined only at the check's end) and
// true at the wrapper's own guard, which follows the check.
//
// The settings check also insists that some format is enabled before it reaches that point;
// VST3 serves, and no VST3 code is part of this translation unit.

#undef  JucePlugin_Build_VST3
#define JucePlugin_Build_VST3 1

#undef  JucePlugin_Build_AAX
#define JucePlugin_Build_AAX defined (JUCE_CHECKSETTINGMACROS_H)

// The wrapper compiles on Windows by default and elsewhere only when asked to.
#define JUCE_INCLUDED_AAX_IN_MM 1

#include <juce_audio_plugin_client/AAX/juce_AAX_Wrapper.cpp>
