/*
 * Implements the host string the plug-in reads and writes, counting every assignment.
 */
#include "HostString.h"

namespace acfhost
{
void HostString::Assign (const char* newText)
{
    ++assignments;
    // A null text becomes the empty string, and it still counts as an assignment.
    text = newText != nullptr ? newText : "";
}

StringInterface& HostString::AssignChars (const char* newText)
{
    Assign (newText);
    return *this;
}

StringInterface& HostString::AssignString (const StringInterface& other)
{
    Assign (other.Chars());
    return *this;
}
} // namespace acfhost
