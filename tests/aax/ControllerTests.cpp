// The controller wrapper: every operation reaches one host operation of one version, missing
// versions give fixed results without a call, arguments and answers pass unchanged, and the
// page-table copies create, hand over and wrap a host page table or give null.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AAX_Errors.h"
#include "AAX_IPageTable.h"
#include "AAX_VController.h"

#include "Controller.h"
#include "HostContext.h"

using acfhost::HostContext;
using acfhost::Id;

namespace
{
// Passes the host context to the wrapper as the plain unknown interface its constructor takes.
IACFUnknown* contextOf (HostContext& host)
{
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// Which of controller versions 1 to 5 the host offers.
struct Versions
{
    bool v1, v2, v3, v4, v5;

    // version must be 1 to 5, because it indexes the flags from zero.
    bool offers (int version) const
    {
        const bool offered[] = { v1, v2, v3, v4, v5 };
        return offered[version - 1];
    }
};

// One wrapper operation of the main table and the host operation it must reach.
struct ForwardedOperation
{
    const char* name;
    // The controller version that offers this operation; hostOperation is the number the call must
    // arrive at.
    int         version;
    int         hostOperation;
    std::function<AAX_Result (AAX_VController&)> call;
};

std::vector<ForwardedOperation> forwardedOperations()
{
    // Static, so the out-parameters handed over by the captureless lambdas below stay valid after
    // this function returns.
    static AAX_CSampleRate rate;
    static AAX_EStemFormat format;
    static uint8_t packet[4];
    static void* value;
    static AAX_CBoolean flag;

    // HostSlot20First and HostSlot20 both reach host operation 20; every other row has its own
    // operation. Only versions 1 to 3 appear, because versions 4 and 5 serve the page-table
    // copies.
    return {
        { "HostSlot3",           1,  3, [] (AAX_VController& c) { return c.HostSlot3(); } },
        { "GetSampleRate",       1,  4, [] (AAX_VController& c) { return c.GetSampleRate (&rate); } },
        { "GetInputStemFormat",  1,  5, [] (AAX_VController& c) { return c.GetInputStemFormat (&format); } },
        { "GetOutputStemFormat", 1,  6, [] (AAX_VController& c) { return c.GetOutputStemFormat (&format); } },
        { "HostSlot7",           1,  7, [] (AAX_VController& c) { return c.HostSlot7(); } },
        { "HostSlot8",           1,  8, [] (AAX_VController& c) { return c.HostSlot8(); } },
        { "HostSlot9",           1,  9, [] (AAX_VController& c) { return c.HostSlot9(); } },
        { "SetSignalLatency",    1, 10, [] (AAX_VController& c) { return c.SetSignalLatency (64); } },
        { "HostSlot11",          1, 11, [] (AAX_VController& c) { return c.HostSlot11(); } },
        { "PostPacket",          1, 12, [] (AAX_VController& c) { return c.PostPacket (3, packet, 4); } },
        { "HostSlot20First",     2, 20, [] (AAX_VController& c) { return c.HostSlot20First (1); } },
        { "HostSlot20",          2, 20, [] (AAX_VController& c) { return c.HostSlot20 (1, 2, 3); } },
        { "HostSlot13",          1, 13, [] (AAX_VController& c) { return c.HostSlot13(); } },
        { "HostSlot14",          1, 14, [] (AAX_VController& c) { return c.HostSlot14(); } },
        { "HostSlot15",          1, 15, [] (AAX_VController& c) { return c.HostSlot15(); } },
        { "HostSlot18",          1, 18, [] (AAX_VController& c) { return c.HostSlot18(); } },
        { "HostSlot16",          1, 16, [] (AAX_VController& c) { return c.HostSlot16(); } },
        { "HostSlot17",          1, 17, [] (AAX_VController& c) { return c.HostSlot17(); } },
        { "HostSlot19",          1, 19, [] (AAX_VController& c) { return c.HostSlot19(); } },
        { "HostSlot21",          2, 21, [] (AAX_VController& c) { return c.HostSlot21(); } },
        { "HostSlot22",          2, 22, [] (AAX_VController& c) { return c.HostSlot22 (&value); } },
        { "HostSlot23",          2, 23, [] (AAX_VController& c) { return c.HostSlot23(); } },
        { "HostSlot24",          3, 24, [] (AAX_VController& c) { return c.HostSlot24(); } },
        { "GetIsAudioSuite",     3, 25, [] (AAX_VController& c) { return c.GetIsAudioSuite (&flag); } },
    };
}

// A host context offering the chosen controller versions (and its factory).
struct ControllerHost
{
    // All five versions by default. answerOn gets the context and the five flags.
    explicit ControllerHost (Versions versions = { true, true, true, true, true })
    {
        controller.answerOn (context, versions.v1, versions.v2, versions.v3, versions.v4, versions.v5);
    }

    // Declared before controller, so it is built before answerOn is called with it.
    HostContext         context;
    acfhost::Controller controller;
};

// The number of host calls the object has recorded.
int calls (const acfhost::HostObjectCore& object)
{
    return static_cast<int> (object.calls.size());
}
} // namespace

//==============================================================================
TEST (Controller, EachOperationReachesItsHostOperationOrAnswersForTheMissingVersion)
{
    // Each of versions 1, 2 and 3 is missing in at least one case, and a host may offer later
    // versions without version 1.
    const Versions cases[] =
    {
        { true,  true,  true,  true,  true },
        { true,  false, false, false, false },   // an old host: version 1 only
        { false, true,  true,  true,  true },
        { true,  true,  false, true,  true },
        { false, false, false, false, false },
    };

    for (const Versions& versions : cases)
    {
        ControllerHost host (versions);
        AAX_VController controller (contextOf (host.context));

        for (const auto& operation : forwardedOperations())
        {
            // The count before the call, so each operation must add exactly one host call or none.
            const auto callsBefore = host.controller.calls.size();
            // A distinct result for each host operation: 5012 can only come from operation 12.
            host.controller.results[static_cast<size_t> (operation.hostOperation)] = 5000 + operation.hostOperation;

            const AAX_Result result = operation.call (controller);
            // Only versions 1 to 3 are printed, the ones these operations use.
            const std::string where = std::string (operation.name) + " with versions "
                                    + std::to_string (versions.v1) + std::to_string (versions.v2) + std::to_string (versions.v3);

            if (versions.offers (operation.version))
            {
                EXPECT_EQ (result, 5000 + operation.hostOperation) << where;
                ASSERT_EQ (host.controller.calls.size(), callsBefore + 1) << where;
                EXPECT_EQ (host.controller.calls.back(), "Op" + std::to_string (operation.hostOperation)) << where;
            }
            else
            {
                // A missing version 1 gives AAX_ERROR_NULL_OBJECT and a missing later version
                // AAX_ERROR_UNIMPLEMENTED; neither calls the host.
                EXPECT_EQ (result, operation.version == 1 ? AAX_ERROR_NULL_OBJECT : AAX_ERROR_UNIMPLEMENTED) << where;
                EXPECT_EQ (host.controller.calls.size(), callsBefore) << where << ": the host was called";
            }
        }
    }
}

TEST (Controller, ArgumentsAndAnswersPassUnchanged)
{
    ControllerHost host;
    host.controller.sampleRate = 44100.0f;
    host.controller.inputStemFormat = AAX_eStemFormat_Mono;
    host.controller.outputStemFormat = AAX_eStemFormat_Stereo;
    host.controller.audioSuite = 1;
    int marker = 0;
    // HostSlot22 must hand back this exact pointer through its out-parameter.
    host.controller.op22Value = &marker;

    AAX_VController controller (contextOf (host.context));

    AAX_CSampleRate rate = 0;
    EXPECT_EQ (controller.GetSampleRate (&rate), AAX_SUCCESS);
    EXPECT_EQ (rate, 44100.0f);

    AAX_EStemFormat input = AAX_eStemFormat_None, output = AAX_eStemFormat_None;
    EXPECT_EQ (controller.GetInputStemFormat (&input), AAX_SUCCESS);
    EXPECT_EQ (controller.GetOutputStemFormat (&output), AAX_SUCCESS);
    EXPECT_EQ (input, AAX_eStemFormat_Mono);
    EXPECT_EQ (output, AAX_eStemFormat_Stereo);

    EXPECT_EQ (controller.SetSignalLatency (512), AAX_SUCCESS);
    // The latency arrives once and unchanged.
    EXPECT_EQ (host.controller.latencies, std::vector<int32_t> { 512 });

    const float bypass = 1.0f;
    // The host records the payload as bytes, which are copied back into a float to compare the
    // value.
    EXPECT_EQ (controller.PostPacket (3, &bypass, sizeof (bypass)), AAX_SUCCESS);
    ASSERT_EQ (host.controller.packets.size(), 1u);
    EXPECT_EQ (host.controller.packets[0].field, 3);
    ASSERT_EQ (host.controller.packets[0].payload.size(), 4u);
    float posted = 0;
    std::memcpy (&posted, host.controller.packets[0].payload.data(), 4);
    EXPECT_EQ (posted, 1.0f);

    // Host operation 20 either with all three arguments or with the first and two zeros.
    EXPECT_EQ (controller.HostSlot20First (7), 1020);
    EXPECT_EQ (controller.HostSlot20 (1, -2, 3), 1020);
    // Calls are recorded in order, so index 0 belongs to HostSlot20First.
    ASSERT_EQ (host.controller.op20Arguments.size(), 2u);
    EXPECT_EQ (host.controller.op20Arguments[0], (std::array<int32_t, 3> { 7, 0, 0 }));
    EXPECT_EQ (host.controller.op20Arguments[1], (std::array<int32_t, 3> { 1, -2, 3 }));

    void* value = nullptr;
    EXPECT_EQ (controller.HostSlot22 (&value), 1022);
    EXPECT_EQ (value, &marker);

    AAX_CBoolean audioSuite = 0;
    EXPECT_EQ (controller.GetIsAudioSuite (&audioSuite), AAX_SUCCESS);
    EXPECT_EQ (audioSuite, 1);

    // A host error passes back as it is.
    host.controller.results[4] = AAX_ERROR_NOT_INITIALIZED;
    // results[4] is the host's answer for operation 4, which GetSampleRate reaches.
    EXPECT_EQ (controller.GetSampleRate (&rate), AAX_ERROR_NOT_INITIALIZED);
}

TEST (Controller, MissingVersionsClearTheOutValuesCallersReadUnchecked)
{
    // Versions 2 and 3 are missing, so neither HostSlot22 nor GetIsAudioSuite can reach the host.
    ControllerHost host ({ true, false, false, true, true });
    AAX_VController controller (contextOf (host.context));

    int marker = 0;
    void* value = &marker;
    EXPECT_EQ (controller.HostSlot22 (&value), AAX_ERROR_UNIMPLEMENTED);
    // The out value is set to null, not left pointing at marker, when the version is missing.
    EXPECT_EQ (value, nullptr);

    // The AudioSuite flag is read whatever the result; without version 3 it must read "no".
    AAX_CBoolean audioSuite = 0xCD;
    EXPECT_EQ (controller.GetIsAudioSuite (&audioSuite), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (audioSuite, 0);

    // Null out pointers with a missing version give the same result and are not written through.
    EXPECT_EQ (controller.HostSlot22 (nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (controller.GetIsAudioSuite (nullptr), AAX_ERROR_UNIMPLEMENTED);
    // No call reached the host anywhere in this test.
    EXPECT_EQ (calls (host.controller), 0);
}

// The host fills a record of its own on the AudioSuite query, of which the flag is only the
// first byte. However much of it the host writes, the caller's one-byte variable receives that
// byte and the memory around it stays as it was.
TEST (Controller, AHostFillingALongAudioSuiteRecordWritesOnlyTheFlag)
{
    // Record sizes from the flag's own single byte up to 1024, all smaller than the 2048-byte
    // guard after it.
    for (const size_t recordSize : { size_t { 1 }, size_t { 64 }, size_t { 256 }, size_t { 1024 } })
    {
        for (const uint8_t hostFlag : { uint8_t { 0 }, uint8_t { 1 } })
        {
            ControllerHost host;
            // Both flag values are tried, so the test can't pass by leaving the flag unchanged.
            host.controller.audioSuite = hostFlag;
            host.controller.audioSuiteRecordSize = recordSize;
            AAX_VController controller (contextOf (host.context));

            // Guards wider than any record the host fills: an overrun lands in them.
            struct
            {
                uint8_t      before[64];
                AAX_CBoolean flag;
                uint8_t      after[2048];
            } guarded;

            // Every byte, the flag included, starts as 0x5A, which neither host flag value equals.
            std::memset (&guarded, 0x5A, sizeof (guarded));

            EXPECT_EQ (controller.GetIsAudioSuite (&guarded.flag), AAX_SUCCESS) << recordSize;
            // Only the first byte of the host's record lands in the flag.
            EXPECT_EQ (guarded.flag, hostFlag) << recordSize;

            const auto untouched = [] (uint8_t byte) { return byte == 0x5A; };
            EXPECT_TRUE (std::all_of (std::begin (guarded.before), std::end (guarded.before), untouched)) << recordSize;
            EXPECT_TRUE (std::all_of (std::begin (guarded.after), std::end (guarded.after), untouched)) << recordSize;
        }
    }
}

TEST (Controller, HoldsOneReferencePerVersionAndTheFactoryUntilDestroyed)
{
    ControllerHost host;

    {
        AAX_VController controller (contextOf (host.context));
        // One reference each for controller versions 1, 2 and 3, taken when the wrapper is built.
        EXPECT_EQ (host.controller.refCount(), 3u) << "versions 1 to 3";
        EXPECT_EQ (host.controller.pageTables.refCount(), 2u) << "versions 4 and 5";
        EXPECT_EQ (host.context.factory.refCount(), 1u);
        EXPECT_TRUE (host.context.factory.creations.empty()) << "nothing is created up front";
    }

    // Destruction releases every reference it took, and no object was released more often than it
    // was referenced.
    EXPECT_EQ (host.controller.refCount(), 0u);
    EXPECT_EQ (host.controller.pageTables.refCount(), 0u);
    EXPECT_EQ (host.context.factory.refCount(), 0u);
    EXPECT_EQ (host.controller.overReleases() + host.controller.pageTables.overReleases()
                 + host.context.factory.overReleases(), 0u);
    // The context holds no references once the wrapper is gone.
    EXPECT_EQ (host.context.refCount(), 0u);
}

TEST (Controller, IsBuiltWithoutAHostContextOrFactory)
{
    // No context at all: every operation answers for a missing version.
    AAX_VController empty (nullptr);
    AAX_CSampleRate rate = 3.0f;
    EXPECT_EQ (empty.GetSampleRate (&rate), AAX_ERROR_NULL_OBJECT);
    // With version 1 missing, the sample-rate out value is left alone, whereas the version-2 and
    // version-3 out values above are cleared.
    EXPECT_EQ (rate, 3.0f);
    EXPECT_EQ (empty.PostPacket (3, &rate, 4), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.HostSlot20First (1), AAX_ERROR_UNIMPLEMENTED);
    // Without a context there is neither a version-4 table nor a factory, so the copy gives null.
    EXPECT_EQ (empty.CreatePageTableCopy3 (1, 2, 3, 4, 5), nullptr);
    EXPECT_EQ (empty.NewHostPageTableObject(), nullptr);

    // A context whose factory query fails, or succeeds with null: the controller still works.
    for (const auto mode : { HostContext::FactoryMode::missing, HostContext::FactoryMode::nullWithSuccess })
    {
        ControllerHost host;
        host.context.setFactoryMode (mode);

        std::unique_ptr<AAX_VController> controller;
        // Building the wrapper must not throw when the factory is unavailable.
        ASSERT_NO_THROW (controller = std::make_unique<AAX_VController> (contextOf (host.context)));
        // Version-1 operations still reach the host without a factory.
        EXPECT_EQ (controller->SetSignalLatency (32), AAX_SUCCESS);
        EXPECT_EQ (controller->NewHostPageTableObject(), nullptr);
    }
}

//==============================================================================
namespace
{
struct PageTableCopy
{
    const char*           name;
    int                   version;
    // The operation number the host's page-table copy interface records.
    int                   hostOperation;
    std::vector<uint64_t> arguments;   // as the host records them
    std::function<AAX_IPageTable* (AAX_VController&)> call;
};

// Two objects at distinct addresses, so pointer arguments passed in swapped order show up in the
// recorded values.
const int pointee1 = 1, pointee2 = 2;

// The host records pointer arguments as 64-bit integers; this gives the value to compare against.
uint64_t address (const void* pointer)
{
    return static_cast<uint64_t> (reinterpret_cast<uintptr_t> (pointer));
}

std::vector<PageTableCopy> pageTableCopies()
{
    const void* const p = &pointee1;
    const void* const q = &pointee2;

    // Copy3 and Copy4 need version 4 and Copy5 and Copy6 need version 5. Copy6 passes q before p,
    // which checks argument order.
    return {
        { "CreatePageTableCopy3", 4, 3, { 1, 2, 3, 4, 5 },
          [] (AAX_VController& c) { return c.CreatePageTableCopy3 (1, 2, 3, 4, 5); } },
        { "CreatePageTableCopy4", 4, 4, { address (p), address (q), 6, 7 },
          [p, q] (AAX_VController& c) { return c.CreatePageTableCopy4 (p, q, 6, 7); } },
        { "CreatePageTableCopy5", 5, 5, { address (p), 1, 2, 3, 4, 5, 6 },
          [p] (AAX_VController& c) { return c.CreatePageTableCopy5 (p, 1, 2, 3, 4, 5, 6); } },
        { "CreatePageTableCopy6", 5, 6, { address (q), 8, address (p), 9, 10 },
          [p, q] (AAX_VController& c) { return c.CreatePageTableCopy6 (q, 8, p, 9, 10); } },
    };
}
} // namespace

TEST (ControllerPageTableCopy, HandsTheHostANewPageTableAndWrapsItWhenFilled)
{
    for (const auto& copy : pageTableCopies())
    {
        SCOPED_TRACE (copy.name);
        ControllerHost host;
        AAX_VController controller (contextOf (host.context));

        // Owned by the test, so deleting it must drop every reference it holds.
        std::unique_ptr<AAX_IPageTable> wrapper (copy.call (controller));
        ASSERT_NE (wrapper, nullptr);

        ASSERT_EQ (host.context.factory.creations.size(), 1u);
        const auto& creation = host.context.factory.creations[0];
        // The page table is made through the host factory with this class, asked for version 2 and
        // not aggregated.
        EXPECT_EQ (creation.classId, acfhost::guid (Id::PageTableClass));
        EXPECT_EQ (creation.iid, acfhost::guid (Id::PageTableV2));
        EXPECT_FALSE (creation.hadOuter);
        ASSERT_EQ (host.context.factory.pageTables.size(), 1u);
        auto& pageTable = *host.context.factory.pageTables[0];

        ASSERT_EQ (host.controller.pageTables.requests.size(), 1u);
        const auto& request = host.controller.pageTables.requests[0];
        EXPECT_EQ (request.operation, copy.hostOperation);
        EXPECT_EQ (request.arguments, copy.arguments);
        EXPECT_EQ (static_cast<void*> (request.pageTable), pageTable.asUnknown()) << "the new page table is passed last";

        // The wrapper holds versions 1 and 2 of that page table; the creation's reference went back.
        EXPECT_EQ (pageTable.refCount(), 2u);
        // Calls through the wrapper reach the host page table's own operations.
        EXPECT_EQ (wrapper->HostSlot3(), acfhost::PageTable::resultOf (3));
        EXPECT_EQ (wrapper->HostSlot19(), acfhost::PageTable::resultOf (19));

        wrapper.reset();
        // Deleting the wrapper releases both references.
        EXPECT_EQ (pageTable.refCount(), 0u);
        EXPECT_EQ (pageTable.overReleases(), 0u);
    }
}

TEST (ControllerPageTableCopy, EveryFailureGivesNullAndReleasesThePageTable)
{
    // versionMissing removes the needed table version, hostFails makes the host operation fail,
    // noFactory removes the factory, and creationFails makes the factory refuse the page-table
    // class.
    enum class Fault { versionMissing, hostFails, noFactory, creationFails };

    for (const auto& copy : pageTableCopies())
    {
        for (const Fault fault : { Fault::versionMissing, Fault::hostFails, Fault::noFactory, Fault::creationFails })
        {
            SCOPED_TRACE (std::string (copy.name) + " fault " + std::to_string (static_cast<int> (fault)));

            Versions versions { true, true, true, true, true };
            // Clears whichever of v4 and v5 this copy needs, chosen through a reference to the
            // member.
            if (fault == Fault::versionMissing)
                (copy.version == 4 ? versions.v4 : versions.v5) = false;

            ControllerHost host (versions);

            if (fault == Fault::hostFails)
                host.controller.pageTables.results[static_cast<size_t> (copy.hostOperation)] = AAX_ERROR_NULL_OBJECT;
            if (fault == Fault::noFactory)
                host.context.setFactoryMode (HostContext::FactoryMode::missing);
            if (fault == Fault::creationFails)
                host.context.factory.failClass (Id::PageTableClass, acfhost::kNoInterface);

            AAX_VController controller (contextOf (host.context));
            // Each fault gives null.
            EXPECT_EQ (copy.call (controller), nullptr);

            const auto& requests = host.controller.pageTables.requests;

            if (fault == Fault::versionMissing)
            {
                EXPECT_TRUE (requests.empty()) << "the host is not called";
                EXPECT_TRUE (host.context.factory.creations.empty()) << "no page table is made for nothing";
                continue;
            }

            // The host is still asked, with whatever page table could be made (or none).
            ASSERT_EQ (requests.size(), 1u);
            EXPECT_EQ (requests[0].operation, copy.hostOperation);

            if (fault == Fault::hostFails)
            {
                ASSERT_EQ (host.context.factory.pageTables.size(), 1u);
                EXPECT_NE (requests[0].pageTable, nullptr);
                EXPECT_EQ (host.context.factory.pageTables[0]->refCount(), 0u) << "the unused page table is released";
                EXPECT_EQ (host.context.factory.pageTables[0]->overReleases(), 0u);
            }
            else
            {
                // Without a created page table, the host receives null in its place.
                EXPECT_EQ (requests[0].pageTable, nullptr);
                EXPECT_TRUE (host.context.factory.pageTables.empty());
            }
        }
    }
}

TEST (ControllerPageTableCopy, NewHostPageTableObjectBelongsToTheCaller)
{
    ControllerHost host;
    AAX_VController controller (contextOf (host.context));

    // Made directly through the factory; no controller operation is called.
    AAX_IACFPageTable_V2* pageTable = controller.NewHostPageTableObject();
    ASSERT_NE (pageTable, nullptr);
    ASSERT_EQ (host.context.factory.pageTables.size(), 1u);
    EXPECT_EQ (static_cast<void*> (pageTable), host.context.factory.pageTables[0]->asUnknown());
    // One reference, held by the caller.
    EXPECT_EQ (host.context.factory.pageTables[0]->refCount(), 1u);

    // The caller's release is the last one.
    ReleaseHostInterface (pageTable);
    EXPECT_EQ (host.context.factory.pageTables[0]->refCount(), 0u);

    // A creation that fails with a result gives null.
    host.context.factory.failClass (Id::PageTableClass, AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (controller.NewHostPageTableObject(), nullptr);
}
