// A string owned by the host, handed to the plug-in to fill or read.
#pragma once

#include <string>

#include "HostInterfaces.h"
#include "HostObject.h"

namespace acfhost
{
class HostString : public StringInterface
{
public:
    HostString() = default;
    explicit HostString (std::string initial) : text (std::move (initial)) {}

    uint32_t         Length() const override      { return static_cast<uint32_t> (text.size()); }
    uint32_t         MaxLength() const override   { return 255; }
    const char*      Chars() const override       { return text.c_str(); }
    void             Assign (const char* newText) override;
    StringInterface& AssignChars (const char* newText) override;
    StringInterface& AssignString (const StringInterface& other) override;

    // The pointer the plug-in side receives for this string.
    void* asPluginString() { return crossBoundary (static_cast<StringInterface*> (this)); }

    std::string text;
    int         assignments = 0;
};

// Views a string the plug-in owns through the host's own declaration of the interface.
inline StringInterface& pluginString (void* pluginSideString)
{
    return *static_cast<StringInterface*> (crossBoundary (pluginSideString));
}
} // namespace acfhost
