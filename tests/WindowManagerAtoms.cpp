// Lets JUCE open desktop windows on a bare X server (Xvfb without a window manager), for the whole
// test binary.
//
// JUCE looks up the window-manager atoms (WM_PROTOCOLS and friends) with "only if it exists" when it
// opens the display, and later writes WM_PROTOCOLS onto every window it creates without checking the
// result. On a fresh Xvfb nobody has made those atoms yet, so the first desktop window (the
// information window is one from its construction on, a name editor's window, a message box) dies
// with a BadAtom error. Creating the atoms before main() runs, on a connection kept open so that the
// server does not reset and drop them, avoids that. On a desktop with a window manager the atoms
// exist already and this changes nothing.

#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

namespace
{

bool createWindowManagerAtoms()
{
    const char* displayName = std::getenv ("DISPLAY");

    if (displayName == nullptr || *displayName == 0)
        return false;

    void* library = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);

    if (library == nullptr)
        return false;

    using OpenDisplay = void* (*) (const char*);
    using InternAtom  = unsigned long (*) (void*, const char*, int);
    using Flush       = int (*) (void*);

    auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (library, "XOpenDisplay"));
    auto internAtom  = reinterpret_cast<InternAtom>  (dlsym (library, "XInternAtom"));
    auto flush       = reinterpret_cast<Flush>       (dlsym (library, "XFlush"));

    if (openDisplay == nullptr || internAtom == nullptr || flush == nullptr)
        return false;

    // Kept open for the life of the process: when the last client goes, the server resets and its
    // atoms with it.
    static void* display = openDisplay (displayName);

    if (display == nullptr)
        return false;

    for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                              "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                              "_NET_WM_STATE_HIDDEN" })
        internAtom (display, name, 0);

    flush (display);
    return true;
}

[[maybe_unused]] const bool windowManagerAtomsCreated = createWindowManagerAtoms();

} // namespace
