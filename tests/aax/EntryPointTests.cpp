// The seven ACF entry points and the registration behind ACFRegisterPlugin, in-process: the
// entry points are compiled into this test as they are into a plug-in, with a description
// function the test controls.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The entry points are meant to be compiled inside the plug-in's translation unit.
#include "AAX_Exports.cpp"

#include "AAX_Assert.h"
#include "AAX_CEffectParameters.h"
#include "AAX_Exception.h"
#include "AAX_ICollection.h"
#include "AAX_IEffectDescriptor.h"
#include "AAX_VHostServices.h"

#include "HostContext.h"

using acfhost::HostContext;
using acfhost::Id;
using acfhost::Unknown;

namespace
{
// What the plug-in's description function does in the current test.
std::function<AAX_Result (AAX_ICollection*)> describe;
// Counts calls to GetEffectDescriptions. SetUp resets it to zero, so a test can tell whether
// registration got as far as the description or stopped before it.
int describeCalls = 0;
} // namespace

// The included entry points call this function during ACFRegisterPlugin. It forwards to
// `describe`, so each test can choose how the plug-in's description behaves without rebuilding the
// entry points.
AAX_Result GetEffectDescriptions (AAX_ICollection* collection)
{
    ++describeCalls;
    // `describe` must hold a function whenever registration runs. SetUp sets it before every test,
    // and calling an empty std::function would throw std::bad_function_call.
    return describe (collection);
}

namespace
{
IACFUnknown* contextOf (HostContext& host)
{
    // The entry points take the host context as an IACFUnknown*, so every call in these tests goes
    // through this cast.
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// A description with one effect, as a plug-in gives it.
AAX_Result describeOneEffect (AAX_ICollection* collection)
{
    // The descriptor comes from the collection itself, so it belongs to the host objects. The
    // registration test later checks that its references were all given back.
    auto* descriptor = collection->NewDescriptor();
    descriptor->AddName ("Test");
    collection->AddEffect ("com.test.effect", descriptor);
    collection->SetManufacturerName ("Maker");
    return AAX_SUCCESS;
}

// Raw result codes rather than named constants, so a test fails if an entry point returns a
// different number.
constexpr acfResult kUnexpected = static_cast<acfResult> (0x8000FFFFu);
constexpr acfResult kPointer    = static_cast<acfResult> (0x80000005u);

// Every test starts and ends without host services, with a fresh description function.
class EntryPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // HostServicesInstance is process-wide. A test that left it set would make ACFStartup keep
        // that earlier host's services, so each test refuses to start in that state.
        ASSERT_EQ (HostServicesInstance.load(), nullptr);
        describe = describeOneEffect;
        describeCalls = 0;
    }

    void TearDown() override
    {
        // Runs even in tests that never started up. A shutdown without a start-up, or a repeated
        // one, returns ACF_OK, as the start-up test checks.
        ACFShutdown (nullptr);
    }

    // Starts up with `services` as the host whose trace service receives the traces.
    void startUp()
    {
        // A fatal assertion inside a void helper only returns from the helper, so the calling test
        // keeps running after a failed start-up.
        ASSERT_EQ (ACFStartup (contextOf (services)), ACF_OK);
    }

    std::vector<std::pair<int32_t, std::string>> traces() const
    {
        // Keeps only priority and text, so tests can compare whole traces against a vector
        // literal.
        std::vector<std::pair<int32_t, std::string>> result;

        for (const auto& trace : services.services.traces)
            result.emplace_back (trace.priority, trace.text);

        return result;
    }

    // Traces go to this context's trace service after startUp, while registration calls are
    // counted on `host`. Keeping them apart lets a test check each side's references on its own.
    HostContext services;   // started up with
    HostContext host;       // registered with
};

// One way the description can fail, with the result registration must return and the single trace
// it must send.
struct ThrowingCase
{
    const char*                  name;
    std::function<void()>        raise;
    AAX_Result                   expectedResult;
    std::string                  expectedTrace;
};
} // namespace

//==============================================================================
TEST_F (EntryPoints, SDKVersionIsTheFixedValue)
{
    acfUInt64 version = 0;
    EXPECT_EQ (ACFGetSDKVersion (&version), ACF_OK);
    // The upper 32 bits are 0x204, and the lower 32 bits, 0x013449E0, are 20204000 in decimal. The
    // next two lines check each half separately.
    EXPECT_EQ (version, 0x00000204013449E0ull);
    EXPECT_EQ (version >> 32, 0x204u);
    EXPECT_EQ (version & 0xFFFFFFFFu, 20204000u);
}

TEST_F (EntryPoints, ComponentRegistrationAndClassFactoryOfferNothing)
{
    // Preset to a non-null value, so the test proves that the entry point writes nullptr rather
    // than leaving the pointer alone.
    IACFUnknown* component = contextOf (host);
    EXPECT_EQ (ACFRegisterComponent (contextOf (host), nullptr, &component), ACF_OK);
    EXPECT_EQ (component, nullptr);

    void* factory = &component;
    EXPECT_EQ (ACFGetClassFactory (contextOf (host), nullptr, nullptr, &factory), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (factory, nullptr);

    // The host context is passed but never called into.
    EXPECT_TRUE (host.calls.empty()) << "the ignored arguments are not touched";
}

TEST_F (EntryPoints, MissingOutPointersAreRefusedInsteadOfWrittenThrough)
{
    // Each entry point checks its out pointer first and returns kPointer instead of writing
    // through null.
    EXPECT_EQ (ACFGetSDKVersion (nullptr), kPointer);
    EXPECT_EQ (ACFRegisterComponent (nullptr, nullptr, nullptr), kPointer);
    EXPECT_EQ (ACFGetClassFactory (nullptr, nullptr, nullptr, nullptr), kPointer);

    // Registration checks the out pointer before it creates a collection or calls the description,
    // so both counters stay at zero.
    EXPECT_EQ (ACFRegisterPlugin (contextOf (host), nullptr), kPointer);
    EXPECT_EQ (describeCalls, 0) << "nothing is described when the answer has nowhere to go";
    EXPECT_TRUE (host.factory.creations.empty());
}

TEST_F (EntryPoints, CanUnloadNowCountsTheLivingObjects)
{
    // An empty subclass is enough, because the objects counted are those of the library's effect
    // parameter base.
    class Parameters : public AAX_CEffectParameters {};

    EXPECT_EQ (ACFCanUnloadNow(), 0);

    auto* first = new Parameters();
    auto* second = new Parameters();
    EXPECT_EQ (ACFCanUnloadNow(), 2) << "the number of objects, not a fixed non-zero value";

    // As the counts show, a new object starts without references. AddRef brings it to one, and
    // Release brings it back to zero and removes it from the count.
    first->AddRef();
    first->Release();
    EXPECT_EQ (ACFCanUnloadNow(), 1);

    second->AddRef();
    second->Release();
    EXPECT_EQ (ACFCanUnloadNow(), 0);
}

TEST_F (EntryPoints, StartupInstallsHostServicesOnceAndShutdownRemovesThem)
{
    HostContext other;

    startUp();
    // The second context's factory is never asked for anything, so its services are not built.
    EXPECT_EQ (ACFStartup (contextOf (other)), ACF_OK);
    EXPECT_TRUE (other.factory.creations.empty()) << "a second start-up keeps the first host's services";

    HostTrace (AAX_eTracePriority_High, "hello");
    EXPECT_EQ (traces().size(), 1u);

    EXPECT_EQ (ACFShutdown (nullptr), ACF_OK);
    EXPECT_EQ (HostServicesInstance.load(), nullptr);
    // Shutdown released every reference it took on the first host's services.
    EXPECT_EQ (services.services.refCount(), 0u);
    EXPECT_EQ (ACFShutdown (nullptr), ACF_OK);
}

TEST_F (EntryPoints, StartupWhoseServicesCannotBeBuiltReportsUnexpectedAndInstallsNothing)
{
    // The factory reports success but hands back null.
    host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);

    EXPECT_EQ (ACFStartup (contextOf (host)), kUnexpected);
    EXPECT_EQ (HostServicesInstance.load(), nullptr);
    // Start-up fails with kUnexpected and returns every reference it took on the host.
    EXPECT_EQ (host.refCount(), 0u);
}

//==============================================================================
TEST_F (EntryPoints, RegistrationHandsTheHostTheCollectionsPluginDefinition)
{
    startUp();

    IACFUnknown* definition = nullptr;
    ASSERT_EQ (ACFRegisterPlugin (contextOf (host), &definition), AAX_SUCCESS);
    ASSERT_EQ (host.factory.collections.size(), 1u);

    auto& collection = *host.factory.collections[0];
    // The definition and the collection's unknown have different static types, so both are
    // compared as void*.
    EXPECT_EQ (static_cast<void*> (definition), collection.asUnknown());

    // The description reached the host objects.
    ASSERT_EQ (collection.effects.size(), 1u);
    EXPECT_EQ (collection.effects[0].id, "com.test.effect");
    ASSERT_NE (collection.effects[0].descriptor, nullptr);
    EXPECT_EQ (collection.effects[0].descriptor->names, (std::vector<std::string> { "Test" }));
    EXPECT_EQ (collection.manufacturerNames, (std::vector<std::string> { "Maker" }));

    // The only reference left is the one the host received with the definition.
    EXPECT_EQ (collection.refCount(), 1u);
    // The description's references to its descriptor have all been returned, and no reference to
    // the host or its factory is held after registration.
    EXPECT_EQ (collection.effects[0].descriptor->refCount(), 0u);
    EXPECT_EQ (host.refCount(), 0u);
    EXPECT_EQ (host.factory.refCount(), 0u);

    // A successful registration sends no traces.
    EXPECT_TRUE (traces().empty());
}

TEST_F (EntryPoints, AFailedDescriptionIsTracedTwiceAndReturnedLeavingTheOutPointer)
{
    startUp();
    // Here the description returns an error instead of throwing one.
    describe = [] (AAX_ICollection*) { return static_cast<AAX_Result> (AAX_ERROR_NULL_OBJECT); };

    // An unrelated non-null pointer. Its surviving the call shows that this failure leaves the out
    // pointer alone, unlike the null-object cases below, where it is set to nullptr.
    IACFUnknown* sentinel = contextOf (services);
    IACFUnknown* definition = sentinel;

    EXPECT_EQ (ACFRegisterPlugin (contextOf (host), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (definition, sentinel);

    // The first trace comes from AAX_CheckedResult as it turns the result into an exception. The
    // second comes from the catch in registration, with the larger priority value that High maps
    // to.
    const std::vector<std::pair<int32_t, std::string>> expected
    {
        { 0x04000000, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)" },
        { 0x08000000, "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)" }
    };
    EXPECT_EQ (traces(), expected);

    ASSERT_EQ (host.factory.collections.size(), 1u);
    // The collection was created, but all of its references were given back.
    EXPECT_EQ (host.factory.collections[0]->refCount(), 0u) << "nothing reached the host";
    EXPECT_EQ (host.refCount(), 0u);
}

TEST_F (EntryPoints, EveryExceptionOfTheDescriptionIsCaughtTracedAndTurnedIntoAResult)
{
    const ThrowingCase cases[] =
    {
        { "result error",       [] { throw AAX::Exception::ResultError (AAX_ERROR_INVALID_CHUNK_ID); },
                                AAX_ERROR_INVALID_CHUNK_ID, "AAXRegisterPlugin exception caught: AAX_ERROR_INVALID_CHUNK_ID (-20007)" },
        { "library exception",  [] { throw AAX::Exception::Any ("broken", "describe", "12"); },
                                AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: broken func:describe line:12" },
        { "standard exception", [] { throw std::runtime_error ("no memory for names"); },
                                AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: no memory for names" },
        { "plain integer",      [] { throw static_cast<int32_t> (0x80000005u); },
                                AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: unknown" },
        { "percent in message", [] { throw std::runtime_error ("100% %s %n"); },
                                AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: 100% %s %n" },
    };

    startUp();

    for (const auto& c : cases)
    {
        // The same trace service serves every case, so earlier traces are cleared first.
        services.services.traces.clear();
        // Captures the case by reference. The array outlives the loop, so the reference stays
        // valid while registration runs.
        describe = [&c] (AAX_ICollection*) -> AAX_Result { c.raise(); return AAX_SUCCESS; };

        // A fresh host per case, so its reference count reflects only this registration.
        HostContext caseHost;
        IACFUnknown* definition = nullptr;
        EXPECT_EQ (ACFRegisterPlugin (contextOf (caseHost), &definition), c.expectedResult) << c.name;

        // An exception thrown directly skips AAX_CheckedResult, so only the catch's trace is sent.
        ASSERT_EQ (traces().size(), 1u) << c.name;
        EXPECT_EQ (traces()[0], std::make_pair (0x08000000, c.expectedTrace)) << c.name;
        EXPECT_EQ (caseHost.refCount(), 0u) << c.name << ": the collection was taken down";
    }
}

TEST_F (EntryPoints, ACollectionWithoutPluginDefinitionFailsWithNullObject)
{
    startUp();

    struct Case
    {
        const char* name;
        std::function<void (HostContext&)> prepare;
    };

    const Case cases[] =
    {
        { "definition refused",         [] (HostContext& h) { h.factory.offers.pluginDefinition = false; } },
        { "collection not created",     [] (HostContext& h) { h.factory.failClass (Id::CollectionClass, static_cast<int32_t> (0x80000004u)); } },
        { "host without factory",       [] (HostContext& h) { h.setFactoryMode (HostContext::FactoryMode::missing); } },
    };

    for (const auto& c : cases)
    {
        services.services.traces.clear();
        HostContext caseHost;
        c.prepare (caseHost);

        // Preset to non-null. In these cases registration clears it to nullptr.
        IACFUnknown* definition = contextOf (caseHost);
        EXPECT_EQ (ACFRegisterPlugin (contextOf (caseHost), &definition), AAX_ERROR_NULL_OBJECT) << c.name;
        EXPECT_EQ (definition, nullptr) << c.name;
        EXPECT_EQ (describeCalls > 0, true) << c.name;

        // Two traces, as with a failed description: one from the checked result and one from the
        // catch. Only the second is compared.
        ASSERT_EQ (traces().size(), 2u) << c.name;
        EXPECT_EQ (traces()[1].second, "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)") << c.name;
        EXPECT_EQ (caseHost.refCount(), 0u) << c.name;
    }
}

TEST_F (EntryPoints, AFactoryHandingOutNullStopsRegistrationBeforeTheDescription)
{
    startUp();
    // Set after startUp, so start-up used the `services` context. Only the registration host's
    // factory hands out null.
    host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);

    IACFUnknown* definition = nullptr;
    // A null from the factory ends as an unknown exception, not as AAX_ERROR_NULL_OBJECT, and the
    // description is never reached.
    EXPECT_EQ (ACFRegisterPlugin (contextOf (host), &definition), AAX_ERROR_UNKNOWN_EXCEPTION);

    EXPECT_EQ (describeCalls, 0);
    EXPECT_EQ (traces(), (std::vector<std::pair<int32_t, std::string>> { { 0x08000000, "AAXRegisterPlugin exception caught: unknown" } }));
    EXPECT_EQ (host.refCount(), 0u) << "the half-built collection gave its references back";
}

TEST_F (EntryPoints, RegistrationWithoutHostServicesStillFailsQuietly)
{
    // There is no startUp here, so HostServicesInstance is empty and the traces of the failure are
    // dropped.
    describe = [] (AAX_ICollection*) { return static_cast<AAX_Result> (AAX_ERROR_NULL_OBJECT); };

    IACFUnknown* definition = nullptr;
    EXPECT_EQ (ACFRegisterPlugin (contextOf (host), &definition), AAX_ERROR_NULL_OBJECT);
    // Nothing reaches the registration host's services, and the failure's result is still
    // returned.
    EXPECT_TRUE (host.services.calls.empty());
}
