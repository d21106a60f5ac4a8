// AAX_CString and the string interface shared with the host.
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>

#include "AAX_CString.h"

#include "HostString.h"

namespace
{
// A host-owned string seen by the library through AAX_IString.
AAX_IString& libraryView (acfhost::HostString& hostString)
{
    // The host string hands out a pointer for the plug-in side. Casting it to AAX_IString makes
    // the library's virtual calls land in the host's own table.
    return *static_cast<AAX_IString*> (hostString.asPluginString());
}
} // namespace

TEST (CString, EmptyAndNullConstructionGiveEmptyText)
{
    // Default construction and construction from a null pointer both give an empty text and report
    // the same fixed maximum length.
    const AAX_CString empty;
    const AAX_CString fromNull (static_cast<const char*> (nullptr));

    for (const AAX_CString* s : { &empty, &fromNull })
    {
        EXPECT_EQ (s->Length(), 0u);
        EXPECT_STREQ (s->Get(), "");
        EXPECT_EQ (s->MaxLength(), 0xFFFFFFFEu);
    }
}

TEST (CString, AssignmentReplacesTheTextAndChains)
{
    AAX_CString text ("old");

    // AssignChars returns the string itself, so calls can be chained.
    AAX_IString& returned = text.AssignChars ("abc");
    EXPECT_EQ (&returned, &text);
    EXPECT_EQ (text.Length(), 3u);
    EXPECT_STREQ (text.Get(), "abc");

    text.Set ("de");
    EXPECT_STREQ (text.Get(), "de");

    text.Set (nullptr);   // a null text from a careless host empties the string instead of crashing
    EXPECT_STREQ (text.Get(), "");
}

// Erase(position, count) allows a position equal to the length; (3, 0) on "abc" changes nothing.
// The count is clipped at the end, so (1, 100) leaves "a".
TEST (CString, EraseWithinAndPastTheText)
{
    struct Case
    {
        uint32_t    position;
        uint32_t    count;
        const char* result;
    };

    const Case cases[] =
    {
        { 1, 1, "ac" },
        { 3, 0, "abc" },
        { 0, 3, "" },
        { 1, 100, "a" },   // a count running past the end stops at the end
        { 0, 0, "abc" },
    };

    for (const auto& c : cases)
    {
        AAX_CString text ("abc");
        EXPECT_EQ (&text.Erase (c.position, c.count), &text);
        EXPECT_STREQ (text.Get(), c.result) << c.position << "," << c.count;
    }

    AAX_CString text ("abc");

    // Position 4 is past the length of "abc" (3). It throws std::out_of_range with this exact
    // message and leaves the text unchanged.
    try
    {
        text.Erase (4, 0);
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ (error.what(), "invalid string position");
    }

    EXPECT_STREQ (text.Get(), "abc");
}

TEST (CString, AppendDecimalWritesThreeFixedDecimals)
{
    struct Case
    {
        const char* before;
        double      value;
        const char* after;
    };

    const Case cases[] =
    {
        { "x=", 0.5,        "x=0.500" },
        { "",   0.0,        "0.000" },
        { "",   1234.56789, "1234.568" },
        { "",   -2.0,       "-2.000" },
        { "",   1.0e7,      "10000000.000" },
        { "",   0.0004,     "0.000" },
    };

    for (const auto& c : cases)
    {
        AAX_CString text (c.before);
        text.AppendDecimal (c.value);
        EXPECT_STREQ (text.Get(), c.after);
    }
}

TEST (CString, NumbersIgnoreTheProcessLocale)
{
    // A global locale with a decimal comma and thousands grouping must not leak into
    // parameter texts or their parsing.
    struct CommaDecimals : std::numpunct<char>
    {
        // With this facet global, locale-aware formatting would write 1234.5 as "1.234,500" and
        // would read "2.25" wrongly. The expectations require the classic form both ways.
        char do_decimal_point() const override    { return ','; }
        char do_thousands_sep() const override    { return '.'; }
        std::string do_grouping() const override  { return "\3"; }
    };

    // std::locale::global returns the locale it replaced. That value is restored on 415, before
    // any expectation runs, so later tests see the old locale. The locale takes ownership of the
    // new facet.
    const std::locale previous = std::locale::global (std::locale (std::locale::classic(), new CommaDecimals));

    AAX_CString text;
    text.AppendDecimal (1234.5);
    double parsed = 0;
    const bool ok = AAX_CString ("2.25").ParseDouble (&parsed);

    std::locale::global (previous);

    EXPECT_STREQ (text.Get(), "1234.500");
    EXPECT_TRUE (ok);
    EXPECT_DOUBLE_EQ (parsed, 2.25);
}

// ParseDouble skips leading whitespace and reads the longest leading number, ignoring trailing
// text such as " dB". It returns false when no number starts the text. On failure it writes 0,
// which is why each value starts at 99.
TEST (CString, ParseDoubleReadsALeadingNumber)
{
    struct Case
    {
        const char* text;
        bool        ok;
        double      value;
    };

    const Case cases[] =
    {
        { "2.25",    true,  2.25 },
        { "  -3",    true,  -3.0 },
        { "1e3",     true,  1000.0 },
        { "1.5 dB",  true,  1.5 },
        { " 1.5",    true,  1.5 },
        { "abc",     false, 0.0 },
        { "",        false, 0.0 },
        { "-",       false, 0.0 },
    };

    for (const auto& c : cases)
    {
        double value = 99.0;
        EXPECT_EQ (AAX_CString (c.text).ParseDouble (&value), c.ok) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ (value, c.value) << '"' << c.text << '"';
    }
}

TEST (CString, CopiesAreDeepAndSelfCopyIsHarmless)
{
    AAX_CString original ("Gain");
    AAX_CString copy (original);
    original.Set ("Freq");
    EXPECT_STREQ (copy.Get(), "Gain");

    // CopyFrom and AssignString with the string itself as source must keep the text, not clear it.
    copy.CopyFrom (copy);
    EXPECT_STREQ (copy.Get(), "Gain");

    copy.AssignString (copy);
    EXPECT_STREQ (copy.Get(), "Gain");

    AAX_CString assigned;
    assigned = original;
    EXPECT_STREQ (assigned.Get(), "Freq");
    EXPECT_TRUE (assigned == "Freq");
    EXPECT_TRUE (assigned != "Gain");
    // An empty string compares equal to a null character pointer.
    EXPECT_TRUE (AAX_CString() == nullptr);
}

//==============================================================================
// Both directions across the string interface: every call below goes through a table entry
// of the other side's own declaration, so a slot out of place shows up here.
TEST (StringInterface, LibraryReadsAndFillsHostStrings)
{
    acfhost::HostString hostName ("Gain");

    // Copy construction from the host's string reads the text through the host's table entries.
    AAX_CString copied (libraryView (hostName));
    EXPECT_STREQ (copied.Get(), "Gain");

    AAX_CString assigned;
    assigned.AssignString (libraryView (hostName));
    EXPECT_STREQ (assigned.Get(), "Gain");

    acfhost::HostString out;
    // Set through the library view writes into the host's own text member.
    libraryView (out).Set ("Freq Top");
    EXPECT_EQ (out.text, "Freq Top");
    EXPECT_EQ (libraryView (out).Length(), 8u);
    EXPECT_STREQ (libraryView (out).Get(), "Freq Top");

    EXPECT_EQ (&libraryView (out).AssignChars ("Q"), &libraryView (out));
    EXPECT_EQ (out.text, "Q");

    // Here the source is a library string, so the host reads it through the library's table while
    // the library writes into the host.
    libraryView (out).AssignString (AAX_CString ("Destroy"));
    EXPECT_EQ (out.text, "Destroy");
}

TEST (StringInterface, HostReadsAndFillsLibraryStrings)
{
    AAX_CString libraryString ("Power");
    // pluginString presents the library's string through the host's declaration of the same table.
    // Each hostView call therefore runs library code.
    acfhost::StringInterface& hostView = acfhost::pluginString (static_cast<AAX_IString*> (&libraryString));

    EXPECT_EQ (hostView.Length(), 5u);
    // Reports the same maximum the library gives on its own side.
    EXPECT_EQ (hostView.MaxLength(), 0xFFFFFFFEu);
    EXPECT_STREQ (hostView.Chars(), "Power");

    hostView.Assign ("Distor Bottom");
    EXPECT_STREQ (libraryString.Get(), "Distor Bottom");

    EXPECT_EQ (&hostView.AssignChars ("Q Top"), &hostView);
    EXPECT_STREQ (libraryString.Get(), "Q Top");

    acfhost::HostString source ("Gain Top");
    // A host string as source means the library reads across the table in the opposite direction.
    hostView.AssignString (source);
    EXPECT_STREQ (libraryString.Get(), "Gain Top");

    // The host may delete a string the plug-in created through its own view of the table.
    acfhost::StringInterface* owned = &acfhost::pluginString (static_cast<AAX_IString*> (new AAX_CString ("temporary")));
    // Deleting through the host's view must reach the library's destructor through the shared
    // table. An entry out of place would break here.
    delete owned;
}
