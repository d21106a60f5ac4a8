// Result-code texts, the library's exceptions and checked results.
#include <gtest/gtest.h>

#include <climits>
#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>

#include "AAX_CheckedResult.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_VHostServices.h"

#include "HostContext.h"

namespace
{
// kUnknown is the text for any code outside both the named table and the plug-in range. kPlugIn
// covers the plug-in range, which the cases below bound at -20600 to -21000 inclusive.
const std::string kUnknown = "<unknown error code>";
const std::string kPlugIn  = "plug-in defined error";

// Pairs a result code with the exact text expected for it. The description test below reuses it,
// with name holding the whole "NAME (number)" text.
struct NameCase
{
    AAX_Result  code;
    std::string name;
};
} // namespace

// Probes both sides of each range edge. 0 is success. -20001..-20028 and -20030..-20046 are named,
// and -20029 is a gap between them. -20047 through -20599 are unknown, and -20600..-21000 are
// plug-in. Positive values, small negatives, high-bit values and the 32-bit extremes all give the
// unknown text.
TEST (ResultCodes, NamesAtTheTableBoundaries)
{
    // Each boundary is tested in pairs: -20000 is unknown but -20001 is named, -20599 is unknown
    // but -20600 is plug-in, and -21000 is plug-in but -21001 is unknown.
    const NameCase cases[] =
    {
        { 0,                            "AAX_SUCCESS" },
        { 1,                            kUnknown },
        { -1,                           kUnknown },
        { -20000,                       kUnknown },
        { -20001,                       "AAX_ERROR_INVALID_PARAMETER_ID" },
        { -20004,                       "AAX_ERROR_NULL_OBJECT" },
        { -20009,                       "AAX_ERROR_UNIMPLEMENTED" },
        { -20022,                       "AAX_RESULT_PACKET_STREAM_NOT_EMPTY" },
        { -20023,                       "AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE" },
        { -20028,                       "AAX_RESULT_NEW_PACKET_POSTED" },
        { -20029,                       kUnknown },
        { -20030,                       "AAX_ERROR_PLUGIN_NULL_PARAMETER" },
        { -20033,                       "AAX_ERROR_SIGNED_INT_OVERFLOW" },
        { -20042,                       "AAX_ERROR_UNKNOWN_EXCEPTION" },
        { -20046,                       "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW" },
        { -20047,                       kUnknown },
        { -20051,                       kUnknown },   // trace formatting failed: no name of its own
        { -20599,                       kUnknown },
        { -20600,                       kPlugIn },
        { -20700,                       kPlugIn },
        { -20800,                       kPlugIn },
        { -21000,                       kPlugIn },
        { -21001,                       kUnknown },
        { -333,                         kUnknown },
        { 20700,                        kUnknown },
        { static_cast<AAX_Result> (0x80000004u), kUnknown },
        { static_cast<AAX_Result> (0x80000005u), kUnknown },
        { static_cast<AAX_Result> (0x8000FFFFu), kUnknown },
        { INT32_MIN,                    kUnknown },
        { INT32_MAX,                    kUnknown },
    };

    // The streamed code goes into the failure message, so a mismatch names the case that broke.
    for (const auto& c : cases)
        EXPECT_EQ (ResultCodeName (c.code), c.name) << "code " << c.code;
}

// Checks three things: every named code maps to its table name, the library's enumerator of that
// name has the same value, and no code or name appears twice.
TEST (ResultCodes, EveryNamedCodeHasTheNameAndValueOfTheTable)
{
    // The named codes as the interface lists them: value, name, and the library's enumerator of
    // that name, which must carry the same value.
    struct NamedCode
    {
        // The number the table asserts for this entry.
        AAX_Result  code;
        // The enumerator spelled as text; it is both the expected name and a key for the duplicate
        // check.
        const char* name;
        // The enumerator's value as the library headers define it.
        AAX_Result  libraryValue;
    };

   // The macro stringizes the enumerator for the name and reuses it as the value. If a header
   // renames an enumerator, the name check fails; if it renumbers one, the value check fails.
   #define NAMED_CODE(code, enumerator) { code, #enumerator, enumerator }
    const NamedCode table[] =
    {
        NAMED_CODE (0,      AAX_SUCCESS),
        NAMED_CODE (-20001, AAX_ERROR_INVALID_PARAMETER_ID),
        NAMED_CODE (-20002, AAX_ERROR_INVALID_STRING_CONVERSION),
        NAMED_CODE (-20003, AAX_ERROR_INVALID_METER_INDEX),
        NAMED_CODE (-20004, AAX_ERROR_NULL_OBJECT),
        NAMED_CODE (-20005, AAX_ERROR_OLDER_VERSION),
        NAMED_CODE (-20006, AAX_ERROR_INVALID_CHUNK_INDEX),
        NAMED_CODE (-20007, AAX_ERROR_INVALID_CHUNK_ID),
        NAMED_CODE (-20008, AAX_ERROR_INCORRECT_CHUNK_SIZE),
        NAMED_CODE (-20009, AAX_ERROR_UNIMPLEMENTED),
        NAMED_CODE (-20010, AAX_ERROR_INVALID_PARAMETER_INDEX),
        NAMED_CODE (-20011, AAX_ERROR_NOT_INITIALIZED),
        NAMED_CODE (-20012, AAX_ERROR_ACF_ERROR),
        NAMED_CODE (-20013, AAX_ERROR_INVALID_METER_TYPE),
        NAMED_CODE (-20014, AAX_ERROR_CONTEXT_ALREADY_HAS_METERS),
        NAMED_CODE (-20015, AAX_ERROR_NULL_COMPONENT),
        NAMED_CODE (-20016, AAX_ERROR_PORT_ID_OUT_OF_RANGE),
        NAMED_CODE (-20017, AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS),
        NAMED_CODE (-20018, AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS),
        NAMED_CODE (-20019, AAX_ERROR_FIFO_FULL),
        NAMED_CODE (-20020, AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD),
        NAMED_CODE (-20021, AAX_ERROR_POST_PACKET_FAILED),
        NAMED_CODE (-20022, AAX_RESULT_PACKET_STREAM_NOT_EMPTY),
        NAMED_CODE (-20023, AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE),
        NAMED_CODE (-20024, AAX_ERROR_MIXER_THREAD_FALLING_BEHIND),
        NAMED_CODE (-20025, AAX_ERROR_INVALID_FIELD_INDEX),
        NAMED_CODE (-20026, AAX_ERROR_MALFORMED_CHUNK),
        NAMED_CODE (-20027, AAX_ERROR_TOD_BEHIND),
        NAMED_CODE (-20028, AAX_RESULT_NEW_PACKET_POSTED),
        NAMED_CODE (-20030, AAX_ERROR_PLUGIN_NULL_PARAMETER),
        NAMED_CODE (-20031, AAX_ERROR_NOTIFICATION_FAILED),
        NAMED_CODE (-20032, AAX_ERROR_INVALID_VIEW_SIZE),
        NAMED_CODE (-20033, AAX_ERROR_SIGNED_INT_OVERFLOW),
        NAMED_CODE (-20034, AAX_ERROR_NO_COMPONENTS),
        NAMED_CODE (-20035, AAX_ERROR_DUPLICATE_EFFECT_ID),
        NAMED_CODE (-20036, AAX_ERROR_DUPLICATE_TYPE_ID),
        NAMED_CODE (-20037, AAX_ERROR_EMPTY_EFFECT_NAME),
        NAMED_CODE (-20038, AAX_ERROR_UNKNOWN_PLUGIN),
        NAMED_CODE (-20039, AAX_ERROR_PROPERTY_UNDEFINED),
        NAMED_CODE (-20040, AAX_ERROR_INVALID_PATH),
        NAMED_CODE (-20041, AAX_ERROR_UNKNOWN_ID),
        NAMED_CODE (-20042, AAX_ERROR_UNKNOWN_EXCEPTION),
        NAMED_CODE (-20043, AAX_ERROR_INVALID_ARGUMENT),
        NAMED_CODE (-20044, AAX_ERROR_NULL_ARGUMENT),
        NAMED_CODE (-20045, AAX_ERROR_INVALID_INTERNAL_DATA),
        NAMED_CODE (-20046, AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW),
    };
   #undef NAMED_CODE

    // 46 rows in total: success, 28 codes from -20001 to -20028, and 17 codes from -20030 to
    // -20046. Adding or dropping a row breaks the build instead of passing quietly.
    static_assert (std::size (table) == 1 + 28 + 17, "success, then the two named ranges");

    // Each insert's second member is false on a repeat, so these sets catch a code or a name
    // listed twice.
    std::set<AAX_Result>  codes;
    std::set<std::string> names;

    for (const auto& entry : table)
    {
        EXPECT_EQ (ResultCodeName (entry.code), entry.name) << "code " << entry.code;
        EXPECT_EQ (entry.libraryValue, entry.code) << entry.name;
        EXPECT_TRUE (codes.insert (entry.code).second) << "code listed twice: " << entry.code;
        EXPECT_TRUE (names.insert (entry.name).second) << "duplicate name " << entry.name;
    }

    // The table is exactly success and the two ranges of named codes.
    for (AAX_Result code = -20001; code >= -20046; --code)
        EXPECT_EQ (codes.count (code), code == -20029 ? 0u : 1u) << "code " << code;
}

// DescribeResult puts the signed decimal code in parentheses after the name text, whatever
// category the code falls in.
TEST (ResultCodes, DescriptionIsNameAndNumber)
{
    // 0x8000FFFF read as a signed 32-bit value is 2147549183 - 4294967296 = -2147418113, so the
    // number in the text is signed.
    const NameCase cases[] =
    {
        { -20004,    "AAX_ERROR_NULL_OBJECT (-20004)" },
        { -20700,    "plug-in defined error (-20700)" },
        { 7,         "<unknown error code> (7)" },
        { 0,         "AAX_SUCCESS (0)" },
        { INT32_MIN, "<unknown error code> (-2147483648)" },
        { static_cast<AAX_Result> (0x8000FFFFu), "<unknown error code> (-2147418113)" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (DescribeResult (c.code), c.name);

    // FormatResultNumber gives plain decimal, with a minus only for negatives and no plus sign or
    // padding.
    EXPECT_EQ (FormatResultNumber (-20004), "-20004");
    EXPECT_EQ (FormatResultNumber (20700), "20700");
}

// ComposeWhat starts with the description. It then adds " func:" plus the function only when the
// function is non-empty, and " line:" plus the line only when the line is non-empty. An empty
// description still leaves the leading space of the next part, as the last case shows.
TEST (Exceptions, ComposeWhatJoinsTheNonEmptyParts)
{
    struct Case
    {
        const char* description;
        const char* function;
        const char* line;
        const char* what;
    };

    const Case cases[] =
    {
        { "x", "",  "",   "x" },
        { "x", "f", "",   "x func:f" },
        { "x", "",  "12", "x line:12" },
        { "x", "f", "12", "x func:f line:12" },
        { "",  "f", "",   " func:f" },
    };

    // Both the static composer and the constructor are checked, so What on an object is exactly
    // the composed text.
    for (const auto& c : cases)
    {
        EXPECT_EQ (AAX::Exception::Any::ComposeWhat (c.description, c.function, c.line), c.what);
        EXPECT_EQ (AAX::Exception::Any (c.description, c.function, c.line).What(), c.what);
    }
}

TEST (Exceptions, ResultErrorCarriesCodeAndDescription)
{
    // Built from a code alone, the description comes from DescribeResult and the function and line
    // stay empty.
    const AAX::Exception::ResultError error (AAX_ERROR_UNIMPLEMENTED);

    EXPECT_EQ (error.Code(), -20009);
    EXPECT_EQ (error.What(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
    EXPECT_EQ (error.Description(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
    EXPECT_TRUE (error.Function().empty());
    EXPECT_TRUE (error.Line().empty());

    // Caught through the library's base, but never by a handler for standard exceptions.
    static_assert (! std::is_base_of_v<std::exception, AAX::Exception::Any>);

    // The library's exception type is not derived from std::exception, so it has to be caught
    // through AAX::Exception::Any.
    try
    {
        // The error is thrown by value and caught as the base by reference, and What still gives
        // the full described text.
        throw error;
    }
    catch (const AAX::Exception::Any& any)
    {
        EXPECT_EQ (any.What(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
    }
}

//==============================================================================
class CheckedResultTest : public ::testing::Test
{
protected:
    // Installs the fixture's host context as the global host services, so AAX_CheckedResult can
    // post traces into host.services.traces. TearDown clears the global so later plain tests start
    // with no host services installed.
    void SetUp() override     { InstallHostServices (static_cast<IACFUnknown*> (host.asHostContext())); }
    void TearDown() override  { InstallHostServices (nullptr); }

    // Owned by the fixture, so it outlives everything the test does between SetUp and TearDown.
    acfhost::HostContext host;
};

TEST_F (CheckedResultTest, SuccessPassesSilently)
{
    // Constructing from success and then assigning success neither throws nor posts a trace.
    AAX_CheckedResult result (AAX_SUCCESS);
    result = AAX_SUCCESS;

    EXPECT_EQ (result.CurrentResult(), AAX_SUCCESS);
    // With no failure so far, LastError is still success.
    EXPECT_EQ (result.LastError(), AAX_SUCCESS);
    EXPECT_TRUE (host.services.traces.empty());
}

TEST_F (CheckedResultTest, ConstructingFromAFailureTracesAndThrows)
{
    try
    {
        // The failing constructor throws before the object exists, so FAIL is reached only if
        // nothing was thrown.
        AAX_CheckedResult result (AAX_ERROR_NULL_OBJECT);
        FAIL() << "no exception";
    }
    catch (const AAX::Exception::ResultError& error)
    {
        EXPECT_EQ (error.Code(), AAX_ERROR_NULL_OBJECT);
        EXPECT_EQ (error.What(), "AAX_ERROR_NULL_OBJECT (-20004)");
    }

    // Exactly one trace is posted before the throw. Its text is the fixed prefix followed by
    // DescribeResult of the code.
    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].priority, 0x04000000);
    EXPECT_EQ (host.services.traces[0].text, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)");
}

TEST_F (CheckedResultTest, AssigningAFailureLeavesAReusableValue)
{
    AAX_CheckedResult result (AAX_SUCCESS);

    // A failing assignment throws but leaves the previous current result in place, and it records
    // the failing code as LastError.
    EXPECT_THROW (result = AAX_ERROR_NULL_OBJECT, AAX::Exception::ResultError);
    EXPECT_EQ (result.CurrentResult(), AAX_SUCCESS);
    EXPECT_EQ (result.LastError(), AAX_ERROR_NULL_OBJECT);

    // A later success keeps the last error; a later failure replaces it.
    EXPECT_NO_THROW (result = AAX_SUCCESS);
    EXPECT_EQ (result.LastError(), AAX_ERROR_NULL_OBJECT);

    // Any non-zero code counts as a failure, including a positive unnamed one. It replaces the
    // last error and is traced with the unknown text.
    EXPECT_THROW (result = 20700, AAX::Exception::ResultError);
    EXPECT_EQ (result.LastError(), 20700);
    EXPECT_EQ (host.services.traces.back().text, "AAX_CheckedResult - throwing <unknown error code> (20700)");
}

// This is a plain test with no fixture, so no host services are installed. Throwing must still
// happen even though there is no trace target.
TEST (CheckedResult, ThrowsWithoutHostServicesToo)
{
    // Guards the premise: the atomic global must be empty here. Otherwise a fixture that did not
    // tear down could hide the case under test.
    ASSERT_EQ (HostServicesInstance.load(), nullptr);
    EXPECT_THROW (AAX_CheckedResult checked { AAX_ERROR_UNIMPLEMENTED }, AAX::Exception::ResultError);
}
