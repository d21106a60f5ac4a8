/*
 * Turns AAX result codes into readable text and builds the exception types that carry it.
 * ResultCodeName finds a code's constant name in two tables of consecutive negative codes. Failing
 * that, it reports a plug-in range or an unknown marker. DescribeResult adds the number, and
 * ResultError uses that description as its message. Any joins a description with an optional
 * function and line into mWhat.
 */
#include "AAX_Exception.h"

#include <cstdio>
#include <utility>

#include "AAX_Errors.h"

namespace
{
    // Entry i names the code AAX_ERROR_INVALID_PARAMETER_ID - i, so the entries must follow the
    // codes without gaps; -20029 falls between this table and the next one.
    const char* const kNamesFrom20001[] =
    {
        "AAX_ERROR_INVALID_PARAMETER_ID",                        // -20001
        "AAX_ERROR_INVALID_STRING_CONVERSION",
        "AAX_ERROR_INVALID_METER_INDEX",
        "AAX_ERROR_NULL_OBJECT",
        "AAX_ERROR_OLDER_VERSION",
        "AAX_ERROR_INVALID_CHUNK_INDEX",
        "AAX_ERROR_INVALID_CHUNK_ID",
        "AAX_ERROR_INCORRECT_CHUNK_SIZE",
        "AAX_ERROR_UNIMPLEMENTED",
        "AAX_ERROR_INVALID_PARAMETER_INDEX",                     // -20010
        "AAX_ERROR_NOT_INITIALIZED",
        "AAX_ERROR_ACF_ERROR",
        "AAX_ERROR_INVALID_METER_TYPE",
        "AAX_ERROR_CONTEXT_ALREADY_HAS_METERS",
        "AAX_ERROR_NULL_COMPONENT",
        "AAX_ERROR_PORT_ID_OUT_OF_RANGE",
        "AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS",
        "AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS",
        "AAX_ERROR_FIFO_FULL",
        "AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD",           // -20020
        "AAX_ERROR_POST_PACKET_FAILED",
        "AAX_RESULT_PACKET_STREAM_NOT_EMPTY",
        "AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE",
        "AAX_ERROR_MIXER_THREAD_FALLING_BEHIND",
        "AAX_ERROR_INVALID_FIELD_INDEX",
        "AAX_ERROR_MALFORMED_CHUNK",
        "AAX_ERROR_TOD_BEHIND",
        "AAX_RESULT_NEW_PACKET_POSTED"                           // -20028
    };

    // Entry i names the code AAX_ERROR_PLUGIN_NULL_PARAMETER - i.
    const char* const kNamesFrom20030[] =
    {
        "AAX_ERROR_PLUGIN_NULL_PARAMETER",                       // -20030
        "AAX_ERROR_NOTIFICATION_FAILED",
        "AAX_ERROR_INVALID_VIEW_SIZE",
        "AAX_ERROR_SIGNED_INT_OVERFLOW",
        "AAX_ERROR_NO_COMPONENTS",
        "AAX_ERROR_DUPLICATE_EFFECT_ID",
        "AAX_ERROR_DUPLICATE_TYPE_ID",
        "AAX_ERROR_EMPTY_EFFECT_NAME",
        "AAX_ERROR_UNKNOWN_PLUGIN",
        "AAX_ERROR_PROPERTY_UNDEFINED",
        "AAX_ERROR_INVALID_PATH",                                // -20040
        "AAX_ERROR_UNKNOWN_ID",
        "AAX_ERROR_UNKNOWN_EXCEPTION",
        "AAX_ERROR_INVALID_ARGUMENT",
        "AAX_ERROR_NULL_ARGUMENT",
        "AAX_ERROR_INVALID_INTERNAL_DATA",
        "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW"                     // -20046
    };

    // A linear scan of at most N entries. Example: code == first - 2 returns names[2], while a
    // code above first, or more than N-1 below it, returns nullptr.
    template <size_t N>
    const char* lookUp (const char* const (&names)[N], AAX_Result first, AAX_Result code)
    {
        // Walks the table by exact value, first code first, counting downwards.
        for (size_t i = 0; i < N; ++i)
            if (code == first - static_cast<AAX_Result> (i))
                return names[i];

        return nullptr;
    }
}

std::string ResultCodeName (AAX_Result iCode)
{
    if (iCode == AAX_SUCCESS)
        return "AAX_SUCCESS";

    if (const char* name = lookUp (kNamesFrom20001, AAX_ERROR_INVALID_PARAMETER_ID, iCode))
        return name;

    if (const char* name = lookUp (kNamesFrom20030, AAX_ERROR_PLUGIN_NULL_PARAMETER, iCode))
        return name;

    // Unsigned arithmetic: no overflow for codes near the bottom of the signed range.
    const uint32_t offsetIntoPluginRange = static_cast<uint32_t> (iCode) - static_cast<uint32_t> (AAX_ERROR_PLUGIN_BEGIN);

    // A code below AAX_ERROR_PLUGIN_BEGIN wraps to a huge offset, so this single comparison
    // accepts exactly BEGIN through END inclusive. For example, BEGIN - 1 gives 4294967295 and
    // fails.
    if (offsetIntoPluginRange <= static_cast<uint32_t> (AAX_ERROR_PLUGIN_END - AAX_ERROR_PLUGIN_BEGIN))
        return "plug-in defined error";

    return "<unknown error code>";
}

std::string FormatResultNumber (AAX_Result iCode)
{
    char text[16];
    // Sixteen bytes hold any 32-bit value with its sign and terminator, such as "-2147483648";
    // snprintf truncates longer text rather than writing past the buffer.
    std::snprintf (text, sizeof (text), "%ld", static_cast<long> (iCode));
    return text;
}

std::string DescribeResult (AAX_Result iCode)
{
    // Example: the second table's first code gives "AAX_ERROR_PLUGIN_NULL_PARAMETER (-20030)".
    return ResultCodeName (iCode) + " (" + FormatResultNumber (iCode) + ")";
}

namespace AAX
{
namespace Exception
{
    // mWhat is built from the members, not from the moved-from arguments. This works only if mWhat
    // is declared after the three members it reads, because members initialise in declaration
    // order.
    Any::Any (std::string iDescription, std::string iFunction, std::string iLine)
        : mDescription (std::move (iDescription)),
          mFunction (std::move (iFunction)),
          mLine (std::move (iLine)),
          mWhat (ComposeWhat (mDescription, mFunction, mLine))
    {
    }

    Any::~Any() = default;

    std::string Any::ComposeWhat (const std::string& iDescription, const std::string& iFunction, const std::string& iLine)
    {
        // Empty function or line parts are left out: ("Bad", "Open", "") gives "Bad func:Open".
        std::string what (iDescription);

        if (! iFunction.empty())
            what += " func:" + iFunction;

        if (! iLine.empty())
            what += " line:" + iLine;

        return what;
    }

    // The message is the code's name and number from DescribeResult, and the number itself is kept
    // in mCode.
    ResultError::ResultError (AAX_Result iCode)
        : Any (DescribeResult (iCode)),
          mCode (iCode)
    {
    }

    ResultError::~ResultError() = default;
} // namespace Exception
} // namespace AAX
