// AAX_CString: the library's string, an owned byte string behind the AAX_IString interface,
// with the few extra operations parameter display and chunk code need.
#pragma once

#include <cstdint>
#include <string>

#include "AAX_IString.h"

class AAX_CString : public AAX_IString
{
public:
    static constexpr uint32_t kMaxLength = 0xFFFFFFFEu;

    AAX_CString();
    explicit AAX_CString (const char* iString);          // null gives ""
    explicit AAX_CString (const AAX_IString& iOther);    // copies the other's text up to its first zero
    AAX_CString (const AAX_CString& iOther);             // copies the whole byte string
    AAX_CString (AAX_CString&& iOther) noexcept;
    AAX_CString& operator= (const AAX_CString& iOther);  // as CopyFrom
    AAX_CString& operator= (AAX_CString&& iOther) noexcept;
    ~AAX_CString() override;

    // AAX_IString
    uint32_t     Length() const override;
    uint32_t     MaxLength() const override;
    const char*  Get() const override;
    void         Set (const char* iString) override;
    AAX_CString& AssignChars (const char* iString) override;
    AAX_CString& AssignString (const AAX_IString& iOther) override;

    // Copies the other's whole byte string; copying a string onto itself changes nothing.
    AAX_CString& CopyFrom (const AAX_CString& iOther);

    // Removes iCount bytes from iPosition on (fewer when the text ends first).
    // Throws std::out_of_range ("invalid string position") when iPosition is past the end.
    AAX_CString& Erase (uint32_t iPosition, uint32_t iCount);

    // Appends the value in fixed notation with three decimals, classic locale ("0.500", "-2.000").
    AAX_CString& AppendDecimal (double iValue);

    // Reads a number from the start of the text (leading blanks skipped, trailing text ignored).
    // On failure oValue becomes 0 and the result is false.
    bool ParseDouble (double* oValue) const;

    // Text comparison up to the first zero byte; null compares equal to "".
    bool operator== (const char* iOther) const;
    bool operator!= (const char* iOther) const;

private:
    std::string mString;
};
