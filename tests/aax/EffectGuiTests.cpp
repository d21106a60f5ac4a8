// The effect-GUI base as a host drives it: initialisation with the host context, attaching and
// detaching view containers, the parameter refresh on attach and teardown. Calls go through the
// host's own declaration of the interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AAX_CEffectGUI.h"
#include "AAX_CEffectParameters.h"

#include "HostContext.h"
#include "PluginInterfaces.h"
#include "Transport.h"
#include "Controller.h"
#include "ViewContainer.h"
#include "ParameterFakes.h"

using acfhost::EffectGUIInterface;
using acfhost::Id;
using acfhost::Unknown;

namespace
{
// Records the editor operations in order, and what it could see when each ran.
class RecordingGUI : public AAX_CEffectGUI
{
public:
    // The log is held by reference and must outlive the GUI. HostedGui releases the GUI in its
    // destructor body, and its events member is destroyed only after that.
    explicit RecordingGUI (std::vector<std::string>& log) : events (log) {}

    // The entry records whether the effect parameters were already set when the contents hook ran.
    // The initialisation test uses this to show that the effect is taken before the contents are
    // created.
    void CreateViewContents() override  { events.push_back (GetEffectParameters() != nullptr ? "contents" : "contents without effect"); }
    // The container type is part of the entry so tests can tell attaches apart. Tests expect 3 for
    // the fixture's container and 0 for a container whose type was set to 0.
    void CreateViewContainer() override { events.push_back ("attach type " + std::to_string (GetViewContainerType())); }
    // The two texts tell a real detach apart from a detach request made while nothing was
    // attached.
    void DeleteViewContainer() override { events.push_back (GetViewContainer() != nullptr ? "detach" : "detach without container"); }

    // The attach refresh arrives here once per parameter. Each entry is "updated " followed by the
    // id, the same form kRefresh uses.
    AAX_Result ParameterUpdated (AAX_CParamID id) override
    {
        events.push_back (std::string ("updated ") + id);
        return AAX_SUCCESS;
    }

private:
    // This is a reference to the owner's log and is not owned.
    std::vector<std::string>& events;
};

// The constructor adds each id as a parameter, in the order given. That order is the index order
// the attach refresh is expected to follow.
class EffectWith : public AAX_CEffectParameters
{
public:
    explicit EffectWith (std::vector<const char*> ids)
    {
        // release() gives up the returned holder's ownership, so the pointer handed to the manager
        // is not freed when the statement ends.
        for (const char* id : ids)
            mParameterManager.AddParameter (aaxtest::makeParameter (id).release());
    }
};

// Casting to AAX_IACFEffectGUI first selects that base of the GUI object. The pointer that crosses
// is then viewed through the host's EffectGUIInterface.
EffectGUIInterface* hostView (AAX_CEffectGUI* gui)
{
    return static_cast<EffectGUIInterface*> (acfhost::crossBoundary (static_cast<AAX_IACFEffectGUI*> (gui)));
}

// The effect goes through the same crossing, but is viewed only as Unknown. These tests need only
// its reference counting and the context slot.
Unknown* effectView (AAX_CEffectParameters* effect)
{
    return static_cast<Unknown*> (acfhost::crossBoundary (static_cast<AAX_IACFEffectParameters*> (effect)));
}

// A GUI object held by a host whose context offers controller, transport and the effect.
struct HostedGui
{
    // The controller and transport answer on the context before the GUI exists. The effect gets
    // the fixture's own reference. When offerEffect is false the context has no effect to hand
    // out.
    explicit HostedGui (std::vector<const char*> parameterIds = { "GAIN", "TONE", "MIX" }, bool offerEffect = true)
    {
        controller.answerOn (context);
        transport.answerOn (context);

        effect = effectView (new EffectWith (parameterIds));
        // This is the fixture's own reference. The destructor gives it back and expects it to be
        // the last one.
        effect->AddRef();

        if (offerEffect)
            context.effectParameters = effect;

        gui = new RecordingGUI (events);
        host = hostView (gui);
        // This is the only reference the fixture holds on the GUI. Tests that never uninitialise
        // rely on the destructor's Release to tear it down.
        host->AddRef();
    }

    ~HostedGui()
    {
        // The GUI is released first so it can drop what it took from the effect. After that, the
        // effect's Release must return 0, even when a container was still attached or Uninitialize
        // never ran.
        host->Release();
        EXPECT_EQ (effect->Release(), 0u) << "the GUI gave its reference back";
        // The fixture's container must never be released more often than it was taken.
        EXPECT_EQ (container.overReleases(), 0u);
    }

    // Initialize takes the context in its host-context form, passed as Unknown.
    int32_t initialize() { return host->Initialize (static_cast<Unknown*> (context.asHostContext())); }
    // Any container can be attached, not only the fixture's, so a test can attach a second one.
    int32_t attach (acfhost::ViewContainer& c) { return host->AttachViewContainer (static_cast<Unknown*> (c.asUnknown())); }

    // This is declared first so it is destroyed last. It outlives the GUI's final writes during
    // the destructor's Release.
    std::vector<std::string> events;
    acfhost::HostContext     context;
    acfhost::Controller      controller;
    acfhost::Transport       transport;
    acfhost::ViewContainer   container;
    // These are raw pointers because reference counts govern the objects' lifetimes, not the
    // fixture.
    Unknown*                 effect = nullptr;
    RecordingGUI*            gui = nullptr;
    EffectGUIInterface*      host = nullptr;
};

// This is the expected refresh for the default GAIN, TONE, MIX effect: one entry per parameter, in
// index order.
const std::vector<std::string> kRefresh { "updated GAIN", "updated TONE", "updated MIX" };

// The first argument is taken by value, so callers can pass a braced list. For example, concat ({
// "attach type 3" }, kRefresh) gives four entries.
std::vector<std::string> concat (std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}
} // namespace

//==============================================================================
TEST (EffectGui, InitializeTakesTheEffectThenTheTransportThenCreatesTheContents)
{
    HostedGui hosted;
    EXPECT_EQ (hosted.initialize(), 0);

    // Initialize logs only the contents. No container is attached yet, so there is no refresh.
    EXPECT_EQ (hosted.events, (std::vector<std::string> { "contents" }));
    EXPECT_NE (hosted.gui->Controller(), nullptr);
    EXPECT_NE (hosted.gui->Transport(), nullptr);
    // Both sides are compared as void* because the pointer types differ. The GUI must hold the
    // very object the context offered.
    EXPECT_EQ (static_cast<void*> (hosted.gui->GetEffectParameters()), static_cast<void*> (hosted.effect));

    std::vector<std::string> asked;

    // The context's call log is filtered down to the three interface queries. They keep the order
    // they were made in, and all other calls are ignored.
    for (const auto& call : hosted.context.calls)
        for (Id id : { Id::ControllerV1, Id::EffectParameters, Id::TransportV1 })
            if (call == "QueryInterface " + acfhost::guid (id).toText())
                asked.push_back (acfhost::idName (id));

    EXPECT_EQ (asked, (std::vector<std::string> { acfhost::idName (Id::ControllerV1), acfhost::idName (Id::EffectParameters),
                                                  acfhost::idName (Id::TransportV1) }));
}

TEST (EffectGui, InitializeWithoutAHostOrWithoutTheEffect)
{
    {
        HostedGui hosted;
        // Initialize with a null context fails with AAX_ERROR_NOT_INITIALIZED.
        EXPECT_EQ (hosted.host->Initialize (nullptr), AAX_ERROR_NOT_INITIALIZED);
        EXPECT_NE (hosted.gui->Controller(), nullptr) << "made before the context is checked";
        // Once the context check fails, no transport is taken and no contents are created.
        EXPECT_EQ (hosted.gui->Transport(), nullptr);
        EXPECT_TRUE (hosted.events.empty());
        // Uninitialize still succeeds after a failed Initialize and drops the controller made
        // earlier.
        EXPECT_EQ (hosted.host->Uninitialize(), 0);
        EXPECT_EQ (hosted.gui->Controller(), nullptr);
    }
    {
        // This effect has a single GAIN parameter, and the context does not offer it.
        HostedGui hosted ({ "GAIN" }, false);
        EXPECT_EQ (hosted.initialize(), 0);
        EXPECT_EQ (hosted.gui->GetEffectParameters(), nullptr);
        EXPECT_EQ (hosted.attach (hosted.container), 0);
        // Without an effect the contents are still created. Attaching logs only its type, even
        // though GAIN exists on the effect that was not offered.
        EXPECT_EQ (hosted.events, (std::vector<std::string> { "contents without effect", "attach type 3" })) << "no refresh";
    }
}

TEST (EffectGui, AttachingRefreshesEveryParameterInIndexOrder)
{
    struct Case { std::vector<const char*> ids; std::vector<std::string> refresh; };
    // Each case pairs the effect's ids with its expected refresh. The empty case checks that an
    // attach with no parameters logs only the attach itself.
    const Case cases[] = { { { "GAIN", "TONE", "MIX" }, kRefresh }, { {}, {} } };

    for (const auto& c : cases)
    {
        HostedGui hosted (c.ids);
        ASSERT_EQ (hosted.initialize(), 0);
        // The contents event from Initialize is cleared so only the attach's events are compared.
        hosted.events.clear();

        EXPECT_EQ (hosted.attach (hosted.container), 0);
        EXPECT_EQ (hosted.events, concat ({ "attach type 3" }, c.refresh));
    }
}

TEST (EffectGui, ContainersComeAndGoWithoutTheHostsContainerBeingReleased)
{
    HostedGui hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    hosted.events.clear();

    // Detaching with nothing attached still tells the editor.
    EXPECT_EQ (hosted.host->AttachViewContainer (nullptr), 0);
    // Only the detach hook runs for a null container. Nothing is refreshed.
    EXPECT_EQ (hosted.events, (std::vector<std::string> { "detach without container" }));
    hosted.events.clear();

    acfhost::ViewContainer second;
    // Type 0 makes the second container's attach entry differ from the first's "attach type 3".
    second.type = 0;
    EXPECT_EQ (hosted.attach (hosted.container), 0);
    EXPECT_EQ (hosted.attach (second), 0) << "replaces the first without detaching the editor";
    // Each attach logs its type followed by a full refresh, eight events in all. No detach is
    // logged between the two attaches.
    EXPECT_EQ (hosted.events, concat (concat ({ "attach type 3" }, kRefresh), concat ({ "attach type 0" }, kRefresh)));
    EXPECT_EQ (hosted.gui->GetViewContainerPtr(), nullptr);
    hosted.events.clear();

    EXPECT_EQ (hosted.host->AttachViewContainer (nullptr), 0);
    // Detaching with the second container attached logs one "detach" and leaves no container
    // behind.
    EXPECT_EQ (hosted.events, (std::vector<std::string> { "detach" }));
    EXPECT_EQ (hosted.gui->GetViewContainer(), nullptr);

    // Each attach took the two container versions; the host keeps their lifetime, so the
    // library never releases them.
    for (const auto* c : { &hosted.container, &second })
    {
        // A count of 2 on each container, the replaced first one included, means both versions
        // were taken and neither was given back.
        EXPECT_EQ (c->refCount(), 2u);
        EXPECT_EQ (c->overReleases(), 0u);
    }
}

TEST (EffectGui, UninitializeDetachesReleasesAndMayRepeat)
{
    HostedGui hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    // A container is attached first so Uninitialize has something to detach.
    ASSERT_EQ (hosted.attach (hosted.container), 0);
    hosted.events.clear();

    EXPECT_EQ (hosted.host->Uninitialize(), 0);
    // Uninitialize detaches the attached container exactly once. It also clears the effect,
    // controller and transport.
    EXPECT_EQ (hosted.events, (std::vector<std::string> { "detach" }));
    EXPECT_EQ (hosted.gui->GetEffectParameters(), nullptr);
    EXPECT_EQ (hosted.gui->Controller(), nullptr);
    EXPECT_EQ (hosted.gui->Transport(), nullptr);
    // Zero counts on the host's controller and transport show that every reference the GUI took
    // from them was returned.
    EXPECT_EQ (hosted.controller.refCount(), 0u);
    EXPECT_EQ (hosted.transport.refCount(), 0u);

    EXPECT_EQ (hosted.host->Uninitialize(), 0);
    // The log still holds only the first "detach".
    EXPECT_EQ (hosted.events.size(), 1u) << "the second call changes nothing";
}

TEST (EffectGui, ReleasingWithAContainerAttachedTakesTheWrappersDown)
{
    // The fixture is on the heap so reset() can run its destructor mid-test. The destructor's
    // checks are this test's assertions.
    auto hosted = std::make_unique<HostedGui>();
    ASSERT_EQ (hosted->initialize(), 0);
    ASSERT_EQ (hosted->attach (hosted->container), 0);

    hosted.reset();   // releases the GUI without detaching or uninitialising; checks the effect's count
}

TEST (EffectGui, TheBaseAnswersTheHostsOtherOperations)
{
    HostedGui hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    auto& h = *hosted.host;

    acfhost::ViewSize size { 7.0f, 9.0f };
    // QueryViewSize succeeds and leaves the size passed in untouched: vert stays 7 and horz stays
    // 9.
    EXPECT_EQ (h.QueryViewSize (&size), 0);
    EXPECT_EQ (size.vert, 7.0f);
    EXPECT_EQ (size.horz, 9.0f);

    // These operations answer fixed results. Op11 is the one expected to fail, with
    // AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ (h.Op5(), 0);
    EXPECT_EQ (h.Op8(), 0);
    EXPECT_EQ (h.Op9(), 0);
    EXPECT_EQ (h.Op11(), AAX_ERROR_NULL_OBJECT);
    // A highlight request for a known parameter succeeds.
    EXPECT_EQ (h.ShowControlHighlight ("GAIN", 1, 2), 0);
}
