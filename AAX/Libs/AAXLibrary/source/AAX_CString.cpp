/*
 * Holds text in a std::string and builds it from char pointers or AAX_IString objects, reading a
 * null pointer as empty text. Get() returns the buffer's c_str(), so it never returns null.
 * Assignment, erasing and number formatting all return *this, so calls can be chained.
 * AppendDecimal and ParseDouble use the classic locale, so the decimal point is always a dot,
 * whatever the process locale is.
 */
#include "AAX_CString.h"

#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace
{
    // Text of a zero-terminated string; null counts as "".
    const char* textOrEmpty (const char* text) noexcept
    {
        return text != nullptr ? text : "";
    }
}

AAX_CString::AAX_CString() = default;

AAX_CString::AAX_CString (const char* iString)
    : mString (textOrEmpty (iString))
{
}

AAX_CString::AAX_CString (const AAX_IString& iOther)
    : mString (textOrEmpty (iOther.Get()))
{
}

AAX_CString::AAX_CString (const AAX_CString& iOther) = default;

// The moved-from string is left valid, but its contents are unspecified.
AAX_CString::AAX_CString (AAX_CString&& iOther) noexcept
    : mString (std::move (iOther.mString))
{
}

AAX_CString& AAX_CString::operator= (const AAX_CString& iOther)
{
    return CopyFrom (iOther);
}

AAX_CString& AAX_CString::operator= (AAX_CString&& iOther) noexcept
{
    mString = std::move (iOther.mString);
    return *this;
}

AAX_CString::~AAX_CString() = default;

uint32_t AAX_CString::Length() const
{
    // The size is narrowed to 32 bits, so only text shorter than 2^32 bytes reports its true
    // length.
    return static_cast<uint32_t> (mString.size());
}

uint32_t AAX_CString::MaxLength() const
{
    // Reports the constant only: Set and the other assignments here do not check text against it.
    return kMaxLength;
}

const char* AAX_CString::Get() const
{
    return mString.c_str();
}

void AAX_CString::Set (const char* iString)
{
    // A host handing us null gets an empty text rather than a crash.
    mString.assign (textOrEmpty (iString));
}

AAX_CString& AAX_CString::AssignChars (const char* iString)
{
    Set (iString);
    return *this;
}

AAX_CString& AAX_CString::AssignString (const AAX_IString& iOther)
{
    // assign() copes with the text aliasing our own buffer (assigning a string to itself).
    mString.assign (textOrEmpty (iOther.Get()));
    return *this;
}

AAX_CString& AAX_CString::CopyFrom (const AAX_CString& iOther)
{
    if (&iOther != this)
        mString = iOther.mString;

    return *this;
}

AAX_CString& AAX_CString::Erase (uint32_t iPosition, uint32_t iCount)
{
    // A position equal to Length() is allowed and erases nothing; only a position past the end
    // throws. Example: on "abcdef", Erase(2, 100) leaves "ab".
    if (iPosition > mString.size())
        throw std::out_of_range ("invalid string position");

    mString.erase (iPosition, iCount);  // a count past the end stops at the end
    return *this;
}

AAX_CString& AAX_CString::AppendDecimal (double iValue)
{
    // Uses fixed notation with three decimals in the classic locale: 2.5 appends "2.500" and
    // 1234567.0 appends "1234567.000", with no exponent and no comma.
    std::ostringstream stream;
    stream.imbue (std::locale::classic());
    stream.unsetf (std::ios_base::scientific);
    stream.setf (std::ios_base::fixed);
    stream.precision (3);
    stream << iValue;

    mString += stream.str();
    return *this;
}

bool AAX_CString::ParseDouble (double* oValue) const
{
    std::istringstream stream (std::string (mString.c_str()));  // the text up to its first zero byte
    stream.imbue (std::locale::classic());

    double value = 0.0;
    stream >> value;

    // Leading whitespace is skipped and trailing text is ignored: "0.75 dB" parses as 0.75, while
    // "" or "dB" fails.
    const bool ok = ! (stream.fail() || stream.bad());

    if (oValue != nullptr)
        *oValue = ok ? value : 0.0;

    // A null oValue makes the call return false even when the text parsed; when parsing fails,
    // *oValue is set to 0.0.
    return ok && oValue != nullptr;
}

bool AAX_CString::operator== (const char* iOther) const
{
    // Compares byte by byte; a null argument equals an empty string.
    return std::strcmp (mString.c_str(), textOrEmpty (iOther)) == 0;
}

bool AAX_CString::operator!= (const char* iOther) const
{
    return ! operator== (iOther);
}
