// The reference-counted object model of the objects the host holds: query-interface answers,
// reference counts, destruction and the process-wide count of living objects. Calls go through
// the host's own declaration of the interface, as a host makes them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AAX_CEffectGUI.h"
#include "AAX_CEffectParameters.h"
#include "CACFUnknown.h"

#include "HostIds.h"
#include "HostObject.h"

using acfhost::Id;
using acfhost::Unknown;

namespace
{
using Events = std::vector<std::string>;

// Logs its final release and its destruction into a vector owned by the test, so the order of the
// two events can be compared. The vector must outlive the object, which is why each test declares
// it first.
class TestEffectParameters : public AAX_CEffectParameters
{
public:
    explicit TestEffectParameters (Events& log) : events (log) {}
    ~TestEffectParameters() override { events.push_back ("destroyed"); }

    void FinalRelease() override { events.push_back ("final release"); }

private:
    Events& events;
};

// Overrides the three view callbacks with empty bodies; these tests reach only the reference
// counting and query answers, never a view.
class TestEffectGUI : public AAX_CEffectGUI
{
public:
    void CreateViewContents() override {}
    void CreateViewContainer() override {}
    void DeleteViewContainer() override {}
};

// The host's view of an object's main interface.
Unknown* hostView (AAX_IACFEffectParameters* object) { return static_cast<Unknown*> (acfhost::crossBoundary (object)); }
Unknown* hostView (AAX_IACFEffectGUI* object)        { return static_cast<Unknown*> (acfhost::crossBoundary (object)); }

// Returns whatever QueryInterface left in the out pointer. The non-null starting value means a
// failing query that does not write nullptr is caught by the nullptr expectations. Pass result to
// also see the returned code.
void* query (Unknown* object, Id id, int32_t* result = nullptr)
{
    void* out = reinterpret_cast<void*> (0x1);   // must be overwritten
    const int32_t r = object->QueryInterface (acfhost::guid (id), &out);

    if (result != nullptr)
        *result = r;

    return out;
}

// The codes these tests expect for an identifier the object does not answer and for a missing out
// pointer.
constexpr int32_t kNoInterface = static_cast<int32_t> (0x80000004u);
constexpr int32_t kPointer     = static_cast<int32_t> (0x80000005u);
} // namespace

//==============================================================================
TEST (ObjectModel, EffectParametersAnswerTheirFourIdentifiersWithTheMainInterface)
{
    Events events;
    auto* object = new TestEffectParameters (events);
    Unknown* main = hostView (object);

    const Id family[] = { Id::EffectParameters, Id::EffectParametersV2, Id::EffectParametersV3, Id::EffectParametersV4 };
    // Counts the references added by successful queries. The new object starts with none, so after
    // the first query AddRef answers 2 and Release brings it back to 1; each later query raises
    // both by one.
    uint32_t expectedCount = 0;

    for (Id id : family)
    {
        int32_t result = -1;
        EXPECT_EQ (query (main, id, &result), static_cast<void*> (main)) << acfhost::idName (id);
        EXPECT_EQ (result, 0);
        EXPECT_EQ (main->AddRef(), ++expectedCount + 1) << "each query adds one reference";
        EXPECT_EQ (main->Release(), expectedCount);
    }

    // The base interface is the inner one: another pointer, but it reaches the same count.
    int32_t result = -1;
    // After the four family queries the count is 4, and this query makes it 5. AddRef on the inner
    // pointer then answers 6, showing that both pointers share one count.
    auto* inner = static_cast<Unknown*> (query (main, Id::Unknown, &result));
    EXPECT_EQ (result, 0);
    ASSERT_NE (inner, nullptr);
    EXPECT_NE (static_cast<void*> (inner), static_cast<void*> (main));
    EXPECT_EQ (inner->AddRef(), expectedCount + 2);
    EXPECT_EQ (inner->Release(), expectedCount + 1);

    // The inner interface answers the family with the main interface too.
    EXPECT_EQ (query (inner, Id::EffectParametersV3), static_cast<void*> (main));
    // One reference from the Unknown query and one from the query through the inner pointer,
    // making 6 in all.
    expectedCount += 2;

    for (Id foreign : { Id::EffectGUI, Id::Factory, Id::PluginDefinition })
    {
        EXPECT_EQ (query (main, foreign, &result), nullptr) << acfhost::idName (foreign);
        EXPECT_EQ (result, kNoInterface);
    }

    // Nothing was added by the failed queries.
    for (uint32_t count = expectedCount; count > 0; --count)
        EXPECT_EQ (main->Release(), count - 1);

    // Six releases answer 5 down to 0; only the last runs FinalRelease and then the destructor, in
    // that order.
    EXPECT_EQ (events, (Events { "final release", "destroyed" }));
}

TEST (ObjectModel, EffectGUIAnswersItsIdentifierOnly)
{
    auto* object = new TestEffectGUI();
    Unknown* main = hostView (object);

    int32_t result = -1;
    EXPECT_EQ (query (main, Id::EffectGUI, &result), static_cast<void*> (main));
    EXPECT_EQ (result, 0);

    EXPECT_EQ (query (main, Id::EffectParameters, &result), nullptr);
    EXPECT_EQ (result, kNoInterface);

    auto* inner = static_cast<Unknown*> (query (main, Id::Unknown, &result));
    EXPECT_EQ (result, 0);
    EXPECT_NE (static_cast<void*> (inner), static_cast<void*> (main));

    // The GUI counts the same way: the EffectGUI query and the Unknown query hold one reference
    // each, so the inner Release answers 1 and the main Release destroys the object.
    EXPECT_EQ (inner->Release(), 1u);
    EXPECT_EQ (main->Release(), 0u);
}

TEST (ObjectModel, QueryWithoutOutPointerIsRefused)
{
    Events events;
    auto* parameters = new TestEffectParameters (events);
    auto* gui = new TestEffectGUI();

    // Neither object may add a reference or write anything when the out pointer is null.
    for (Unknown* object : { hostView (parameters), hostView (gui) })
    {
        EXPECT_EQ (object->QueryInterface (acfhost::guid (Id::Unknown), nullptr), kPointer);
        EXPECT_EQ (object->QueryInterface (acfhost::guid (Id::EffectParameters), nullptr), kPointer);
        EXPECT_EQ (object->QueryInterface (acfhost::guid (Id::EffectGUI), nullptr), kPointer);

        // No reference was added: one AddRef and one Release destroy the object.
        EXPECT_EQ (object->AddRef(), 1u);
        EXPECT_EQ (object->Release(), 0u);
    }

    // Only the parameters object logs, so the last entry shows it was destroyed by its single
    // Release.
    EXPECT_EQ (events.back(), "destroyed");
}

TEST (ObjectModel, LiveObjectCountFollowsConstructionAndFinalRelease)
{
    // Counts are read relative to the value at entry, since the count is process-wide and other
    // tests may share it.
    const int32_t before = LiveObjectCount.load();
    Events events;

    auto* parameters = new TestEffectParameters (events);
    EXPECT_EQ (LiveObjectCount.load(), before + 1);

    auto* gui = new TestEffectGUI();
    EXPECT_EQ (LiveObjectCount.load(), before + 2);

    Unknown* guiView = hostView (gui);
    query (guiView, Id::EffectGUI);
    // The GUI holds one query reference, so this Release reaches zero and the living count drops
    // at once.
    EXPECT_EQ (guiView->Release(), 0u);
    EXPECT_EQ (LiveObjectCount.load(), before + 1);

    Unknown* parametersView = hostView (parameters);
    query (parametersView, Id::EffectParameters);
    query (parametersView, Id::EffectParametersV2);
    // Two query references are held; releasing one leaves the object alive.
    EXPECT_EQ (parametersView->Release(), 1u);
    EXPECT_EQ (LiveObjectCount.load(), before + 1) << "a release that leaves references destroys nothing";
    EXPECT_TRUE (events.empty());

    EXPECT_EQ (parametersView->Release(), 0u);
    EXPECT_EQ (LiveObjectCount.load(), before);
    EXPECT_EQ (events, (Events { "final release", "destroyed" }));
}

TEST (ObjectModel, ReferencesTakenOnManyThreadsBalanceExactly)
{
    Events events;
    auto* object = new TestEffectParameters (events);
    Unknown* main = hostView (object);
    query (main, Id::EffectParameters);   // the test's own reference

    constexpr int threadCount = 8;
    constexpr int rounds = 100000;
    std::vector<std::thread> threads;

    // Eight threads each run 100,000 rounds of two AddRefs and two Releases on one object, while
    // the test's own reference keeps the count at one or more. Any lost update would leave the
    // count off or destroy the object early.
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back ([main]
        {
            for (int i = 0; i < rounds; ++i)
            {
                main->AddRef();
                main->AddRef();
                main->Release();
                main->Release();
            }
        });

    for (auto& thread : threads)
        thread.join();

    EXPECT_TRUE (events.empty());
    // After all threads join, the count must be exactly the test's single reference, so AddRef
    // answers 2.
    EXPECT_EQ (main->AddRef(), 2u);
    EXPECT_EQ (main->Release(), 1u);
    EXPECT_EQ (main->Release(), 0u);
    EXPECT_EQ (events, (Events { "final release", "destroyed" }));
}
