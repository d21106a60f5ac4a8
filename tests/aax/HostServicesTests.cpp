// Host services: installing the process-wide instance, traces and assertion reports.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_VHostServices.h"
#include "acfbasetypes.h"

#include "HostContext.h"

using acfhost::HostContext;
using acfhost::Id;

namespace
{
// Same cast as in the entry point tests: the host context as an IACFUnknown*.
IACFUnknown* contextOf (HostContext& host)
{
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// Every test leaves the process without host services, as it found it.
class HostServicesTest : public ::testing::Test
{
protected:
    void SetUp() override     { ASSERT_EQ (HostServicesInstance.load(), nullptr); }
    // InstallHostServices with nullptr also removes installed services, so TearDown uses it
    // whatever the test did.
    void TearDown() override  { InstallHostServices (nullptr); }

    void install()            { InstallHostServices (contextOf (host)); }

    HostContext host;
};
} // namespace

//==============================================================================
TEST_F (HostServicesTest, TracesAreDroppedWithoutHostServices)
{
    // With nothing installed, HostTrace still reports AAX_SUCCESS, and ReportAssertion returns
    // normally.
    EXPECT_EQ (HostTrace (AAX_eTracePriority_High, "lost %d", 1), AAX_SUCCESS);
    ReportAssertion ("file.cpp", 10, "x != 0");

    EXPECT_TRUE (host.services.calls.empty());
}

TEST_F (HostServicesTest, InstallingCreatesAllThreeVersionsThroughTheFactory)
{
    install();

    ASSERT_NE (HostServicesInstance.load(), nullptr);
    // The three versions are created in order V1, V2, V3, each from the host services class and
    // without an outer object.
    ASSERT_EQ (host.factory.creations.size(), 3u);

    const Id versions[] = { Id::HostServicesV1, Id::HostServicesV2, Id::HostServicesV3 };

    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (host.factory.creations[i].classId, acfhost::guid (Id::HostServicesClass));
        EXPECT_EQ (host.factory.creations[i].iid, acfhost::guid (versions[i]));
        EXPECT_FALSE (host.factory.creations[i].hadOuter);
    }

    // One reference per version is held; the factory reference was given back.
    EXPECT_EQ (host.services.refCount(), 3u);
    // The factory reference is returned once the three versions have been created.
    EXPECT_EQ (host.factory.refCount(), 0u);
}

TEST_F (HostServicesTest, ShutdownReleasesEverythingAndMayBeRepeated)
{
    install();
    InstallHostServices (nullptr);

    EXPECT_EQ (HostServicesInstance.load(), nullptr);
    EXPECT_EQ (host.services.refCount(), 0u);

    // A second removal finds nothing to release and gives back no extra references.
    InstallHostServices (nullptr);
    EXPECT_EQ (host.services.overReleases(), 0u);
    EXPECT_EQ (host.factory.overReleases(), 0u);
}

TEST_F (HostServicesTest, ASecondStartupKeepsTheFirstHostsServices)
{
    HostContext secondHost;

    install();
    // Ignored while services are installed: the second host's factory is never used.
    InstallHostServices (contextOf (secondHost));

    EXPECT_TRUE (secondHost.factory.creations.empty());

    HostTrace (AAX_eTracePriority_High, "to the first");
    EXPECT_EQ (host.services.traces.size(), 1u);
    EXPECT_TRUE (secondHost.services.traces.empty());
}

TEST_F (HostServicesTest, NullContextInstallsNothing)
{
    InstallHostServices (nullptr);
    EXPECT_EQ (HostServicesInstance.load(), nullptr);
}

TEST_F (HostServicesTest, FactoryAnsweringSuccessWithNullThrowsAndInstallsNothing)
{
    host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);

    try
    {
        install();
        // Reached only if install returned without throwing.
        FAIL() << "no exception";
    }
    catch (acfResult thrown)
    {
        EXPECT_EQ (thrown, ACF_E_POINTER);
        // The thrown value is 0x80000005, the same number the entry point tests call kPointer.
        EXPECT_EQ (static_cast<uint32_t> (thrown), 0x80000005u);
    }

    EXPECT_EQ (HostServicesInstance.load(), nullptr);
}

TEST_F (HostServicesTest, MissingFactoryGivesServicesWithoutAnyVersion)
{
    // The services object is installed, but no version was obtained, so every operation answers
    // AAX_ERROR_NULL_OBJECT and the host sees no call.
    host.setFactoryMode (HostContext::FactoryMode::missing);
    install();

    ASSERT_NE (HostServicesInstance.load(), nullptr);
    EXPECT_EQ (HostTrace (AAX_eTracePriority_High, "nowhere"), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (host.services.calls.empty());
}

//==============================================================================
TEST_F (HostServicesTest, TraceFormatsAndPassesPriorityAndHostResult)
{
    install();
    // The host's trace result comes back from HostTrace unchanged.
    host.services.traceResult = -20012;

    EXPECT_EQ (HostTrace (AAX_eTracePriority_High, "value %d of %s", 42, "gain"), -20012);

    ASSERT_EQ (host.services.traces.size(), 1u);
    // High priority reaches the host as 0x08000000.
    EXPECT_EQ (host.services.traces[0].priority, 0x08000000);
    EXPECT_EQ (host.services.traces[0].text, "value 42 of gain");
}

TEST_F (HostServicesTest, LongMessagesAreCutTo511Characters)
{
    install();

    struct Case
    {
        size_t length;
        size_t received;
    };

    // 510 and 511 characters arrive whole. Anything longer, such as 512 or 600, is cut to its
    // first 511.
    const Case cases[] = { { 510, 510 }, { 511, 511 }, { 512, 511 }, { 600, 511 } };

    for (const auto& c : cases)
    {
        const std::string message (c.length, 'm');
        // The message is passed as an argument to "%s", so the length tested is that of the
        // formatted text.
        HostTrace (AAX_eTracePriority_Normal, "%s", message.c_str());

        ASSERT_FALSE (host.services.traces.empty());
        EXPECT_EQ (host.services.traces.back().text, std::string (c.received, 'm')) << c.length << " characters";
    }
}

TEST_F (HostServicesTest, AFormattingErrorIsReportedAndNothingIsSent)
{
    install();

    // In the "C" locale a wide character outside ASCII cannot be converted: the formatter fails.
    const std::string oldLocale = std::setlocale (LC_CTYPE, nullptr);
    std::setlocale (LC_CTYPE, "C");
    const AAX_Result result = HostTrace (AAX_eTracePriority_High, "%ls", L"\u00e9t\u00e9");
    // Restored before the checks, so a failing check cannot leave the "C" locale to later tests.
    std::setlocale (LC_CTYPE, oldLocale.c_str());

    // The formatting failure is returned as -20051, and the host receives no trace.
    EXPECT_EQ (result, -20051);
    EXPECT_TRUE (host.services.traces.empty());
}

//==============================================================================
TEST_F (HostServicesTest, AssertionsReachVersionThreeWithFlagOne)
{
    install();
    ReportAssertion ("source/AAX_CParameter.cpp", 834, "0 < numSteps");

    ASSERT_EQ (host.services.assertions.size(), 1u);
    EXPECT_EQ (host.services.assertions[0].file, "source/AAX_CParameter.cpp");
    EXPECT_EQ (host.services.assertions[0].line, 834);
    EXPECT_EQ (host.services.assertions[0].condition, "0 < numSteps");
    // ReportAssertion always passes flag 1 to version three.
    EXPECT_EQ (host.services.assertions[0].flags, 1);
}

TEST_F (HostServicesTest, AssertMacroReportsOnlyFailedConditions)
{
    install();

    int steps = 0;
    // Holds, so nothing is reported. The next line fails, and its text and this source file's name
    // are reported.
    AAX_ASSERT (steps == 0);
    AAX_ASSERT (0 < steps);

    ASSERT_EQ (host.services.assertions.size(), 1u);
    EXPECT_EQ (host.services.assertions[0].condition, "0 < steps");
    EXPECT_NE (host.services.assertions[0].file.find ("HostServicesTests.cpp"), std::string::npos);
}

TEST_F (HostServicesTest, WithoutVersionThreeAssertionsAreNotSent)
{
    // The host offers versions one and two, but not three.
    host.services.offerVersions (true, true, false);
    install();

    ReportAssertion ("file.cpp", 1, "x");   // goes on without a report

    EXPECT_TRUE (host.services.assertions.empty());
    // Calling version three directly shows the reason: it answers AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ (HostServicesInstance.load()->HandleAssertion ("file.cpp", 1, "x", 1), AAX_ERROR_NULL_OBJECT);

    // The other versions still work.
    EXPECT_EQ (HostTrace (AAX_eTracePriority_High, "still traced"), AAX_SUCCESS);
    EXPECT_EQ (host.services.traces.size(), 1u);
}

TEST_F (HostServicesTest, EachOperationNeedsItsOwnVersion)
{
    struct Case
    {
        bool       v1, v2, v3;
        AAX_Result trace, slot5, assertion;
    };

    // Each operation depends only on its own version: trace on v1, slot 5 on v2, assertion on v3.
    // A missing version gives -20004 for trace and assertion and -20009 for slot 5. The 7 is the
    // host's own slot 5 result, passed through.
    const Case cases[] =
    {
        { true,  true,  true,  0,      7,      0 },
        { false, true,  true,  -20004, 7,      0 },
        { true,  false, true,  0,      -20009, 0 },
        { true,  true,  false, 0,      7,      -20004 },
        { false, false, false, -20004, -20009, -20004 },
    };

    for (const auto& c : cases)
    {
        HostContext caseHost;
        // Non-zero, so a result passed through from the host cannot be mistaken for success.
        caseHost.services.op5Result = 7;
        caseHost.services.offerVersions (c.v1, c.v2, c.v3);

        {
            // Built in its own scope, so it is destroyed before the checks below count the
            // references it returned.
            AAX_VHostServices services (contextOf (caseHost));

            EXPECT_EQ (services.Trace (AAX_eTracePriority_High, "t"), c.trace);
            EXPECT_EQ (services.HostSlot5(), c.slot5);
            EXPECT_EQ (services.HandleAssertion ("f", 1, "c", 1), c.assertion);
        }

        // Calls reach the host only for the versions it offered; all references are returned.
        EXPECT_EQ (caseHost.services.traces.size(), c.v1 ? 1u : 0u);
        EXPECT_EQ (caseHost.services.assertions.size(), c.v3 ? 1u : 0u);
        EXPECT_EQ (caseHost.services.refCount(), 0u);
        EXPECT_EQ (caseHost.services.overReleases(), 0u);
    }
}
