// The transport wrapper: every operation reaches one host operation of one version, missing
// versions give fixed results without a call, and the host's answers pass unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AAX_Errors.h"
#include "AAX_VTransport.h"

#include "HostContext.h"
#include "Transport.h"

using acfhost::HostContext;

namespace
{
// The wrappers take the host context as a plain IACFUnknown pointer.
IACFUnknown* contextOf (HostContext& host)
{
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// One row per wrapper operation. version is the host interface version that supplies it, and
// hostOperation is the number the host records as "OpN" when called.
struct ForwardedOperation
{
    const char* name;
    int         version;
    int         hostOperation;
    // Invokes the wrapper operation on a const transport and returns its result.
    std::function<AAX_Result (const AAX_ITransport&)> call;
};

std::vector<ForwardedOperation> forwardedOperations()
{
    // The lambdas capture nothing, so the out-arguments need storage that outlives each call. All
    // rows share it, and the values written are never checked.
    static double tempo;
    static int32_t numerator, denominator, bars, beats, offset;
    static bool flag;
    static int64_t position, start, end;
    static AAX_EFrameRate rate;

    // Operations 3 through 12 belong to version 1, 13 through 16 to version 2, and 17 to version
    // 3. The expected result and call checks below depend on this mapping.
    return {
        { "GetCurrentTempo",                   1,  3, [] (const AAX_ITransport& t) { return t.GetCurrentTempo (&tempo); } },
        { "GetCurrentMeter",                   1,  4, [] (const AAX_ITransport& t) { return t.GetCurrentMeter (&numerator, &denominator); } },
        { "IsTransportPlaying",                1,  5, [] (const AAX_ITransport& t) { return t.IsTransportPlaying (&flag); } },
        { "GetCurrentTickPosition",            1,  6, [] (const AAX_ITransport& t) { return t.GetCurrentTickPosition (&position); } },
        { "GetCurrentLoopPosition",            1,  7, [] (const AAX_ITransport& t) { return t.GetCurrentLoopPosition (&flag, &start, &end); } },
        { "GetCurrentNativeSampleLocation",    1,  8, [] (const AAX_ITransport& t) { return t.GetCurrentNativeSampleLocation (&position); } },
        { "GetCustomTickPosition",             1,  9, [] (const AAX_ITransport& t) { return t.GetCustomTickPosition (&position, 10); } },
        { "GetBarBeatPosition",                1, 10, [] (const AAX_ITransport& t) { return t.GetBarBeatPosition (&bars, &beats, &position, 10); } },
        { "HostSlot11",                        1, 11, [] (const AAX_ITransport& t) { return t.HostSlot11(); } },
        { "HostSlot12",                        1, 12, [] (const AAX_ITransport& t) { return t.HostSlot12(); } },
        { "GetTimelineSelectionStartPosition", 2, 13, [] (const AAX_ITransport& t) { return t.GetTimelineSelectionStartPosition (&position); } },
        { "GetTimeCodeInfo",                   2, 14, [] (const AAX_ITransport& t) { return t.GetTimeCodeInfo (&rate, &offset); } },
        { "HostSlot15",                        2, 15, [] (const AAX_ITransport& t) { return t.HostSlot15(); } },
        { "HostSlot16",                        2, 16, [] (const AAX_ITransport& t) { return t.HostSlot16(); } },
        { "HostSlot17",                        3, 17, [] (const AAX_ITransport& t) { return t.HostSlot17(); } },
    };
}
} // namespace

TEST (Transport, EachOperationReachesItsHostOperationOrAnswersForTheMissingVersion)
{
    struct Versions
    {
        bool v1, v2, v3;
    };

    // The combinations include version 1 missing while 2 and 3 are present. This checks that each
    // version is looked up on its own, not as a chain.
    for (const Versions versions : { Versions { true, true, true }, Versions { true, false, false },
                                     Versions { false, true, true }, Versions { true, true, false },
                                     Versions { false, false, false } })
    {
        HostContext context;
        acfhost::Transport host;
        // The host transport is registered on the context and offers only the chosen versions.
        host.answerOn (context, versions.v1, versions.v2, versions.v3);

        AAX_VTransport transport (contextOf (context));

        for (const auto& operation : forwardedOperations())
        {
            const std::string where = std::string (operation.name) + " with versions "
                                    + std::to_string (versions.v1) + std::to_string (versions.v2) + std::to_string (versions.v3);
            const bool offered = operation.version == 1 ? versions.v1 : operation.version == 2 ? versions.v2 : versions.v3;
            const auto callsBefore = host.calls.size();
            // Each operation gets its own result, 5000 plus its number; for example, operation 14
            // must return 5014. This shows the host's answer passes through unchanged and that the
            // right operation was reached.
            host.results[static_cast<size_t> (operation.hostOperation)] = 5000 + operation.hostOperation;

            const AAX_Result result = operation.call (transport);

            if (offered)
            {
                EXPECT_EQ (result, 5000 + operation.hostOperation) << where;
                ASSERT_EQ (host.calls.size(), callsBefore + 1) << where;
                EXPECT_EQ (host.calls.back(), "Op" + std::to_string (operation.hostOperation)) << where;
            }
            else
            {
                // A missing version 1 gives AAX_ERROR_NULL_OBJECT, while a missing version 2 or 3
                // gives AAX_ERROR_UNIMPLEMENTED. In neither case may a host call be recorded.
                EXPECT_EQ (result, operation.version == 1 ? AAX_ERROR_NULL_OBJECT : AAX_ERROR_UNIMPLEMENTED) << where;
                EXPECT_EQ (host.calls.size(), callsBefore) << where << ": the host was called";
            }
        }
    }

    // With a null context, no version is present. Outputs are left untouched, so the tempo stays
    // at 99.
    AAX_VTransport nothing (nullptr);
    double tempo = 99.0;
    EXPECT_EQ (nothing.GetCurrentTempo (&tempo), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (tempo, 99.0);
    EXPECT_EQ (nothing.GetTimeCodeInfo (nullptr, nullptr), AAX_ERROR_UNIMPLEMENTED);
}

TEST (Transport, ReportsTheHostsPositionUnchanged)
{
    HostContext context;
    acfhost::Transport host;
    host.answerOn (context);
    host.tempo = 97.5;
    host.meterNumerator = 7;
    host.meterDenominator = 8;
    host.playing = true;
    host.tickPosition = 3 * 960000LL;
    host.looping = true;
    host.loopStartTick = 960000;
    host.loopEndTick = 5 * 960000LL;
    host.samplePosition = 123456789012LL;
    host.tickAtSample = 42;
    host.bars = 12;
    host.beats = 3;
    host.displayTicks = 480;
    host.selectionStart = 88200;
    // The frame rate is set as a plain offset from Undeclared and compared as an int32, so the
    // exact number must survive the round trip.
    host.frameRate = AAX_eFrameRate_Undeclared + 3;
    host.timeCodeOffset = -17;

    AAX_VTransport transport (contextOf (context));

    double tempo = 0;
    EXPECT_EQ (transport.GetCurrentTempo (&tempo), AAX_SUCCESS);
    EXPECT_EQ (tempo, 97.5);

    int32_t numerator = 0, denominator = 0;
    EXPECT_EQ (transport.GetCurrentMeter (&numerator, &denominator), AAX_SUCCESS);
    EXPECT_EQ (numerator, 7);
    EXPECT_EQ (denominator, 8);

    bool playing = false;
    EXPECT_EQ (transport.IsTransportPlaying (&playing), AAX_SUCCESS);
    EXPECT_TRUE (playing);

    int64_t ticks = 0;
    EXPECT_EQ (transport.GetCurrentTickPosition (&ticks), AAX_SUCCESS);
    EXPECT_EQ (ticks, 3 * 960000LL);

    bool looping = false;
    int64_t loopStart = 0, loopEnd = 0;
    EXPECT_EQ (transport.GetCurrentLoopPosition (&looping, &loopStart, &loopEnd), AAX_SUCCESS);
    EXPECT_TRUE (looping);
    EXPECT_EQ (loopStart, 960000);
    EXPECT_EQ (loopEnd, 5 * 960000LL);

    int64_t samples = 0;
    EXPECT_EQ (transport.GetCurrentNativeSampleLocation (&samples), AAX_SUCCESS);
    EXPECT_EQ (samples, 123456789012LL);

    // The sample argument is above 32 bits, so it checks that the full 64-bit value reaches the
    // host. The host records it in samplesAskedAbout.
    EXPECT_EQ (transport.GetCustomTickPosition (&ticks, 5000000000LL), AAX_SUCCESS);
    EXPECT_EQ (ticks, 42);

    int32_t bars = 0, beats = 0;
    int64_t displayTicks = 0;
    EXPECT_EQ (transport.GetBarBeatPosition (&bars, &beats, &displayTicks, -7), AAX_SUCCESS);
    EXPECT_EQ (bars, 12);
    EXPECT_EQ (beats, 3);
    EXPECT_EQ (displayTicks, 480);
    // Both sample arguments reach the host in call order, the negative one included.
    EXPECT_EQ (host.samplesAskedAbout, (std::vector<int64_t> { 5000000000LL, -7 }));

    EXPECT_EQ (transport.GetTimelineSelectionStartPosition (&samples), AAX_SUCCESS);
    EXPECT_EQ (samples, 88200);

    AAX_EFrameRate rate = AAX_eFrameRate_Undeclared;
    int32_t offset = 0;
    EXPECT_EQ (transport.GetTimeCodeInfo (&rate, &offset), AAX_SUCCESS);
    EXPECT_EQ (static_cast<int32_t> (rate), AAX_eFrameRate_Undeclared + 3);
    EXPECT_EQ (offset, -17);

    // A host error passes back as it is.
    host.results[3] = AAX_ERROR_NOT_INITIALIZED;
    EXPECT_EQ (transport.GetCurrentTempo (&tempo), AAX_ERROR_NOT_INITIALIZED);
}

// answerOn with defaults offers all three versions. The wrapper must hold one reference per
// version while it lives and release each exactly once when destroyed, leaving the context's own
// count at zero too.
TEST (Transport, HoldsOneReferencePerVersionUntilDestroyed)
{
    HostContext context;
    acfhost::Transport host;
    host.answerOn (context);

    {
        AAX_VTransport transport (contextOf (context));
        EXPECT_EQ (host.refCount(), 3u);
    }

    EXPECT_EQ (host.refCount(), 0u);
    EXPECT_EQ (host.overReleases(), 0u);
    EXPECT_EQ (context.refCount(), 0u);
}
