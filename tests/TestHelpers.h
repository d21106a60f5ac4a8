#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace juce
{
    // Defined by JUCE's Linux message loop; lets tests run queued messages without a modal loop.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace drovane::test
{

/** A uniquely named folder below the system's temporary folder, deleted with everything in it. */
class TemporaryFolder
{
public:
    TemporaryFolder()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getNonexistentChildFile ("drovane-test-", "", false))
    {
        folder.createDirectory();
    }

    ~TemporaryFolder()
    {
        // Restore permissions a test may have taken away before deleting.
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
            entry.getFile().setReadOnly (false, false);

        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    const juce::File& get() const noexcept { return folder; }
    juce::File operator/ (const char* child) const { return folder.getChildFile (child); }

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};

/** Sets an environment variable (or, given an empty value, removes it) for the life of the object,
    then puts back what was there. */
class ScopedEnvironment
{
public:
    ScopedEnvironment (const char* nameToUse, const juce::String& value)
        : name (nameToUse)
    {
        if (const auto* previous = std::getenv (name))
            old = std::string (previous), hadValue = true;

        if (value.isEmpty())
            ::unsetenv (name);
        else
            ::setenv (name, value.toRawUTF8(), 1);
    }

    ~ScopedEnvironment()
    {
        if (hadValue)
            ::setenv (name, old.c_str(), 1);
        else
            ::unsetenv (name);
    }

private:
    const char* name;
    std::string old;
    bool hadValue = false;

    JUCE_DECLARE_NON_COPYABLE (ScopedEnvironment)
};

/** Points every processor made afterwards at folders below `root` ("common" and "user"). */
inline void setFolderRoot (const juce::File& root)
{
    ::setenv ("DROVANE_FOLDER_ROOT", root.getFullPathName().toRawUTF8(), 1);
}

inline juce::File getFolderRoot()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("DROVANE_FOLDER_ROOT", {}));
}

/** Runs the message loop for the given time (or until `done` answers true). */
inline void pumpMessages (int milliseconds, const std::function<bool()>& done = {})
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
    {
        if (done && done())
            return;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
}

} // namespace drovane::test
