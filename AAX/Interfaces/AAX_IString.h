// AAX_IString: the string interface shared with the host. Either side reads or fills a string
// the other side owns, so the order of the operations below is part of the binary interface.
#pragma once

#include <cstdint>

class AAX_IString
{
public:
    virtual ~AAX_IString() {}

    virtual uint32_t     Length() const = 0;                                // bytes, without the terminator
    virtual uint32_t     MaxLength() const = 0;                             // longest text accepted
    virtual const char*  Get() const = 0;                                   // the zero-terminated text
    virtual void         Set (const char* iString) = 0;                     // replace the text
    virtual AAX_IString& AssignChars (const char* iString) = 0;             // replace the text, chainable
    virtual AAX_IString& AssignString (const AAX_IString& iOther) = 0;      // take the other string's text
};
