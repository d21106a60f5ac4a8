// The automation-delegate wrapper: each operation reaches its host operation with the
// identifier and value unchanged; without the host's delegate every operation answers
// AAX_ERROR_NULL_OBJECT and nothing is called.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AAX_Errors.h"
#include "AAX_VAutomationDelegate.h"

#include "AutomationDelegate.h"
#include "HostContext.h"

using acfhost::HostContext;

namespace
{
// The wrapper's constructor takes an IACFUnknown pointer, so the host context is cast to that
// interface.
IACFUnknown* contextOf (HostContext& host)
{
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// One wrapper operation, the host operation number it should reach, and the event text the host
// should log for it.
struct ForwardedOperation
{
    int         hostOperation;
    std::string event;   // what the host records, empty for operation 9
    std::function<AAX_Result (AAX_IAutomationDelegate&)> call;
};

// Covers operations 3 to 9 in order, each with the identifier and value it should pass on
// unchanged.
std::vector<ForwardedOperation> forwardedOperations()
{
    return {
        { 3, "register GAIN_TOP",      [] (AAX_IAutomationDelegate& d) { return d.RegisterControl ("GAIN_TOP"); } },
        { 4, "unregister GAIN_TOP",    [] (AAX_IAutomationDelegate& d) { return d.UnregisterControl ("GAIN_TOP"); } },
        { 5, "request Q_TOP 0.25",     [] (AAX_IAutomationDelegate& d) { return d.RequestValue ("Q_TOP", 0.25); } },
        { 6, "report FREQ_BOTTOM 0.75", [] (AAX_IAutomationDelegate& d) { return d.ReportValue ("FREQ_BOTTOM", 0.75); } },
        { 7, "touch POWER",            [] (AAX_IAutomationDelegate& d) { return d.RequestTouch ("POWER"); } },
        { 8, "release POWER",          [] (AAX_IAutomationDelegate& d) { return d.RequestRelease ("POWER"); } },
        { 9, "",                       [] (AAX_IAutomationDelegate& d) { return d.HostSlot9(); } },
    };
}
} // namespace

TEST (AutomationDelegate, EachOperationReachesItsHostOperationWithItsArguments)
{
    HostContext context;
    acfhost::AutomationDelegate host;
    host.answerOn (context);
    // A distinctive result, 7, shows that the wrapper returns whatever the host answers.
    host.result = 7;

    AAX_VAutomationDelegate delegate (contextOf (context));

    for (const auto& operation : forwardedOperations())
    {
        const auto eventsBefore = host.events.size();

        // Operation 9 answers the host's own op9Result instead of the result set above.
        EXPECT_EQ (operation.call (delegate), operation.hostOperation == 9 ? host.op9Result : 7)
            << "operation " << operation.hostOperation;
        // Each host call is logged as "Op" plus its number, e.g. "Op5" for RequestValue.
        EXPECT_EQ (host.calls.back(), "Op" + std::to_string (operation.hostOperation));

        if (operation.event.empty())
        {
            EXPECT_EQ (host.events.size(), eventsBefore);
        }
        else
        {
            // ASSERT stops the test before back() could read a missing event.
            ASSERT_EQ (host.events.size(), eventsBefore + 1);
            EXPECT_EQ (host.eventTexts().back(), operation.event);
        }
    }
}

TEST (AutomationDelegate, WithoutTheHostsDelegateNothingIsCalled)
{
    HostContext context;
    acfhost::AutomationDelegate host;
    // Here answerOn gets false, the case in which every operation is expected to return
    // AAX_ERROR_NULL_OBJECT.
    host.answerOn (context, false);

    AAX_VAutomationDelegate refused (contextOf (context));
    // A null context is the second way to have no delegate.
    AAX_VAutomationDelegate noContext (nullptr);

    for (AAX_VAutomationDelegate* delegate : { &refused, &noContext })
        for (const auto& operation : forwardedOperations())
            EXPECT_EQ (operation.call (*delegate), AAX_ERROR_NULL_OBJECT) << "operation " << operation.hostOperation;

    EXPECT_TRUE (host.calls.empty());
    // Neither wrapper is left holding a reference.
    EXPECT_EQ (host.refCount(), 0u);
}

TEST (AutomationDelegate, HoldsOneReferenceUntilDestroyed)
{
    HostContext context;
    acfhost::AutomationDelegate host;
    host.answerOn (context);

    {
        AAX_VAutomationDelegate delegate (contextOf (context));
        // While the wrapper lives it holds exactly one reference.
        EXPECT_EQ (host.refCount(), 1u);
    }

    EXPECT_EQ (host.refCount(), 0u);
    // Destroying it releases that reference once and no more.
    EXPECT_EQ (host.overReleases(), 0u);
}
