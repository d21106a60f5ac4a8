// The update check against a loopback HTTP server that records what it receives: the request's
// bytes, the replies that count as "true", services that refuse or stall, and the notice with the
// installer page it opens. Nothing here leaves the machine.

#include <gtest/gtest.h>

#include "TestHelpers.h"

#include "processor/Menu.h"
#include "processor/PluginProcessor.h"
#include "ui/BoxRecorder.h"
#include "ui/LoopbackServer.h"
#include "ui/UpdateNotice.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using drovane::test::LoopbackServer;
using drovane::test::pumpMessages;
using drovane::test::ScopedEnvironment;

/** An address on which nothing listens: connecting is refused at once. */
juce::String refusingAddress()
{
    // Binding a listener to port 0 lets the system pick a free loopback port. Closing it straight
    // away leaves nothing listening there, so a request to the returned address is refused.
    juce::StreamingSocket socket;
    socket.createListener (0, "127.0.0.1");
    const auto port = socket.getBoundPort();
    socket.close();
    return "http://127.0.0.1:" + juce::String (port);
}

// One HTTP request split into three parts: its request line, its header lines in order, and
// whatever follows the blank line.
struct ParsedRequest
{
    std::string requestLine;
    std::vector<std::string> headerLines;
    std::string body;
};

// Splits at the first blank line (CR LF CR LF). For example, "POST / HTTP/1.1\r\nA: b\r\n\r\nxyz"
// gives the request line "POST / HTTP/1.1", one header line "A: b" and the body "xyz". Input with
// no blank line comes back empty, so the request-line check fails.
ParsedRequest parse (const std::string& raw)
{
    ParsedRequest parsed;
    const auto headerEnd = raw.find ("\r\n\r\n");

    if (headerEnd == std::string::npos)
        return parsed;

    parsed.body = raw.substr (headerEnd + 4);

    size_t start = 0;
    bool first = true;

    // Each pass takes one line ended by CR LF. The last header line ends at headerEnd itself,
    // after which start lies past headerEnd and the loop stops.
    while (start < headerEnd)
    {
        auto end = raw.find ("\r\n", start);
        // The first line taken goes to requestLine, and every later one is appended as a new
        // header line.
        const auto line = raw.substr (start, end - start);
        (first ? parsed.requestLine : parsed.headerLines.emplace_back()) = line;
        first = false;
        start = end + 2;
    }

    return parsed;
}

// Returns every value of the named header, matched without regard to case on the text before the
// first colon and trimmed. Returning all of them lets a test require exactly one occurrence by
// comparing with a one-element vector.
std::vector<std::string> headerValues (const ParsedRequest& request, const juce::String& name)
{
    std::vector<std::string> values;

    for (const auto& line : request.headerLines)
    {
        const juce::String text (line);

        if (text.upToFirstOccurrenceOf (":", false, false).trim().equalsIgnoreCase (name))
            values.push_back (text.fromFirstOccurrenceOf (":", false, false).trim().toStdString());
    }

    return values;
}

// One processor serves the whole suite: it is built before the first test and released after the
// last. Each test points the menu at a server through DROVANE_UPDATE_SERVICE_URL.
class UpdateCheckTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()  { processor = std::make_unique<PluginAudioProcessor>(); }
    static void TearDownTestSuite() { processor.reset(); }

    merrowtone::Menu& menu() { return *processor->menu; }

    static std::unique_ptr<PluginAudioProcessor> processor;
};

std::unique_ptr<PluginAudioProcessor> UpdateCheckTest::processor;

//==============================================================================
TEST_F (UpdateCheckTest, RequestIsAJsonPostToTheUpdatePath)
{
    LoopbackServer server ("true");
    ASSERT_TRUE (server.isListening());
    ScopedEnvironment service ("DROVANE_UPDATE_SERVICE_URL", server.address());

    // The request body below carries this tag as "code", so the tag is checked first.
    ASSERT_EQ (menu().productTag, "drovane");
    EXPECT_TRUE (menu().checkForUpdate());

    const auto requests = server.requests();
    ASSERT_EQ (requests.size(), 1u);
    const auto request = parse (requests.front());

    EXPECT_EQ (request.requestLine, "POST /installers/update/ HTTP/1.1");
    EXPECT_EQ (headerValues (request, "Content-Type"), std::vector<std::string> { "application/json; charset=utf-8" });
    // The length must match the bytes actually received after the blank line.
    EXPECT_EQ (headerValues (request, "Content-Length"), std::vector<std::string> { std::to_string (request.body.size()) });

    // Four lines separated by CR LF, members indented by two spaces, no line break at the end.
    EXPECT_EQ (request.body, "{\r\n"
                             "  \"code\": \"drovane\",\r\n"
                             "  \"version\": \"1.2.1\"\r\n"
                             "}");
}

TEST_F (UpdateCheckTest, OnlyAReplyOfExactlyTrueMeansAnUpdate)
{
    struct Case { const char* what; std::string reply; bool update; };

    // The zero-byte cases need an explicit length, because a plain literal would stop at the zero.
    // The table demands that a reply reading "true" up to a zero byte counts as an update, while
    // one that starts with the zero byte does not.
    const Case cases[] {
        { "true",                       "true",                          true  },
        { "capitalised",                "True",                          false },
        { "upper case",                 "TRUE",                          false },
        { "line break after",           "true\n",                        false },
        { "CR LF after",                "true\r\n",                      false },
        { "leading spaces",             "  true",                        false },
        { "empty",                      "",                              false },
        { "false",                      "false",                         false },
        { "JSON true",                  "{\"update\": true}",            false },
        { "zero byte, then more",       std::string ("true\0more", 9),   true  },
        { "zero byte first",            std::string ("\0true", 5),       false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case gets a fresh server and a fresh override, so each server should see exactly
        // the one request its check sends.
        LoopbackServer server (c.reply);
        ASSERT_TRUE (server.isListening());
        ScopedEnvironment service ("DROVANE_UPDATE_SERVICE_URL", server.address());

        EXPECT_EQ (menu().checkForUpdate(), c.update);
        EXPECT_EQ (server.requests().size(), 1u);
    }
}

TEST_F (UpdateCheckTest, RefusedConnectionAnswersFalsePromptlyAndShowsNothing)
{
    ScopedEnvironment service ("DROVANE_UPDATE_SERVICE_URL", refusingAddress());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE (menu().checkForUpdate());
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // A refused connection has nothing to wait for, so five seconds is a generous bound.
    EXPECT_LT (elapsed, std::chrono::seconds (5));
    // Letting posted messages run gives any notice a chance to appear before the check that none
    // is modal.
    pumpMessages (50);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
}

// A service that takes the request and never answers must not hold the message thread for ever.
TEST_F (UpdateCheckTest, StalledServiceEndsAfterTheTimeout)
{
    LoopbackServer server ("true", true);
    ASSERT_TRUE (server.isListening());

    const auto start = std::chrono::steady_clock::now();
    // The service is asked directly with 1000 as its timeout, and the stall must not turn into an
    // update. The fifteen-second bound leaves room above that timeout.
    EXPECT_FALSE (merrowtone::askUpdateService (server.address(), "drovane", 1000));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // The request still has to arrive; only the answer is withheld.
    EXPECT_EQ (server.requests().size(), 1u);
    EXPECT_LT (elapsed, std::chrono::seconds (15));
}

TEST (UpdateAddresses, ServiceAndMakerSiteAreOursUnderTheReservedDomain)
{
    // Both built-in addresses must be bare https origins under the reserved ".example" domain.
    for (const auto& address : { merrowtone::updateServiceAddress, merrowtone::makerWebSite })
    {
        const juce::URL url (address);
        EXPECT_EQ (url.getScheme(), "https") << address;
        EXPECT_TRUE (url.getDomain().endsWith (".example")) << address;
        EXPECT_TRUE (url.getSubPath().isEmpty()) << address;
    }

    // With the override variable empty, the built-in service address is used, and the installer
    // page is that address plus "/installers/win/<tag>".
    ScopedEnvironment unset ("DROVANE_UPDATE_SERVICE_URL", {});
    EXPECT_EQ (merrowtone::getUpdateServiceAddress(), merrowtone::updateServiceAddress);
    EXPECT_EQ (merrowtone::getInstallerPage ("drovane").toString (false),
               merrowtone::updateServiceAddress + "/installers/win/drovane");

    ScopedEnvironment set ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:8/");
    // The override ends in a slash, yet the page has a single slash before "installers", so the
    // join must not double it.
    EXPECT_EQ (merrowtone::getInstallerPage ("drovane").toString (false), "http://127.0.0.1:8/installers/win/drovane");
}

//==============================================================================
/** The notice box, recorded and answered through the default look-and-feel; pages are recorded. */
class NoticeTest : public ::testing::Test
{
protected:
    /** Shows the notice for a tag that goes away at once, as the menu bar's copy would. */
    void showNotice()
    {
        {
            // The tag lives only in this inner scope and is destroyed before the box is awaited,
            // so the notice has to keep its own copy.
            const juce::String tag ("drovane");
            merrowtone::showUpdateNotice (tag);
        }

        recorder.waitForBox();
    }

    void answer (const juce::String& buttonText) { recorder.answer (buttonText); }

    ScopedEnvironment service { "DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9" };
    drovane::test::ScopedBoxAndPageRecorder recorder;
    // These references bind to members of recorder, which is declared above them and is therefore
    // built first.
    drovane::test::ScopedBoxAndPageRecorder::RecordingLookAndFeel& lookAndFeel = recorder.lookAndFeel;
    juce::StringArray& opened = recorder.pages;
};

TEST_F (NoticeTest, ShowsAnOkCancelQuestionAndReturnsAtOnce)
{
    showNotice();

    EXPECT_EQ (lookAndFeel.boxes, 1);
    EXPECT_EQ (lookAndFeel.lastTitle, "New plugin update");
    EXPECT_EQ (lookAndFeel.lastMessage, "Click Ok to download");
    EXPECT_EQ (lookAndFeel.lastButtons, juce::StringArray ("OK", "Cancel"));
    EXPECT_EQ (lookAndFeel.lastIcon, juce::MessageBoxIconType::QuestionIcon);
    EXPECT_EQ (lookAndFeel.lastAssociated, nullptr);
    ASSERT_NE (lookAndFeel.lastBox, nullptr);
    EXPECT_TRUE (lookAndFeel.lastBox->isCurrentlyModal());
    // No page opens until the box is answered, even though showUpdateNotice has already returned
    // with the box still up.
    EXPECT_TRUE (opened.isEmpty());
}

TEST_F (NoticeTest, OkOpensTheInstallerPageAndCancelOpensNothing)
{
    struct Case { const char* button; juce::StringArray pages; };

    const Case cases[] {
        { "OK",     juce::StringArray ("http://127.0.0.1:9/installers/win/drovane") },
        { "Cancel", juce::StringArray() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.button);
        // The recorder lives through the whole test, so the pages from the previous case are
        // cleared first.
        opened.clear();
        showNotice();
        answer (c.button);
        EXPECT_EQ (opened, c.pages);
    }
}

TEST_F (NoticeTest, InstallerPageOpensForAnyResultButZero)
{
    struct Case { int result; int pages; };

    // A result of zero opens no page, while one, two and minus one each open exactly one.
    for (const auto c : { Case { 0, 0 }, Case { 1, 1 }, Case { 2, 1 }, Case { -1, 1 } })
    {
        opened.clear();
        merrowtone::openInstallerPage (c.result, "drovane");
        EXPECT_EQ (opened.size(), c.pages) << c.result;
    }
}

} // namespace
