// JUCE's VST3 hosting (juce::VST3PluginFormat and the VST3 SDK parts it needs), compiled on its own
// on top of the JUCE that the shared-code library already carries. The plug-in library is built
// without hosting, and only programs that host a plug-in link this file, so JUCE itself is compiled
// once and the plug-in ships no hosting code.
//
// This stands in for the part of juce_audio_processors.cpp that JUCE_PLUGINHOST_VST3 switches on:
// the same settings and headers first, then the format's source. No other setting differs between
// this file and the library's copy of the module, so both see the same JUCE classes.

#if ! JUCE_PLUGINHOST_VST3
 #error "Compile this file with JUCE_PLUGINHOST_VST3=1"
#endif

#define JUCE_CORE_INCLUDE_NATIVE_HEADERS 1
#define JUCE_CORE_INCLUDE_OBJC_HELPERS 1
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#define JUCE_GUI_BASICS_INCLUDE_SCOPED_THREAD_DPI_AWARENESS_SETTER 1
#define JUCE_GRAPHICS_INCLUDE_COREGRAPHICS_HELPERS 1

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <juce_audio_processors/utilities/juce_FlagCache.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/utsname.h>
#undef KeyPress

namespace juce
{

// As juce_audio_processors.cpp defines it for the formats it includes.
template <typename Callback>
void callOnMessageThread (Callback&& callback)
{
    if (MessageManager::getInstance()->existsAndIsLockedByCurrentThread())
    {
        callback();
        return;
    }

    WaitableEvent completionEvent;

    MessageManager::callAsync ([&callback, &completionEvent]
                               {
                                   callback();
                                   completionEvent.signal();
                               });

    completionEvent.wait();
}

} // namespace juce

#include <juce_audio_processors/format_types/juce_VST3PluginFormat.cpp>
