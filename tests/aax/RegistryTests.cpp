// AAX_CParameterRegistry: ownership, host order, lookups and the automation attachment of the
// parameters it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AAX_CParameterRegistry.h"

#include "ParameterFakes.h"

using aaxtest::FloatParameter;
using aaxtest::RecordingAutomation;
using Call = RecordingAutomation::Call;

namespace
{
// A parameter that notes its own destruction.
class TrackedParameter : public FloatParameter
{
public:
    // Identifier and name are both taken from the id, so destruction can log the identifier.
    TrackedParameter (const char* id, std::vector<std::string>& destroyedLog)
        : FloatParameter (id, AAX_CString (id), 0.5f, aaxtest::LinearTaper(), aaxtest::NumberDisplay(), true),
          destroyed (destroyedLog)
    {
    }

    // The log gives both which parameters were deleted and the order in which they were deleted.
    ~TrackedParameter() override { destroyed.push_back (GetIdentifier()); }

private:
    // The log is held by reference, so it must outlive every parameter that writes to it.
    std::vector<std::string>& destroyed;
};

// Eleven identifiers, so their indices in the registry are expected to run from 0 to 10.
const char* const kDrovaneIds[] = { "POWER", "GAIN_BOTTOM", "FREQ_BOTTOM", "Q_BOTTOM", "DISTOR_BOTTOM",
                                    "GAIN_TOP", "FREQ_TOP", "Q_TOP", "DISTOR_TOP", "DESTROY", "MasterBypassID" };
} // namespace

TEST (Registry, KeepsTheOrderOfAdditionAndFindsByIdentifier)
{
    AAX_CParameterRegistry registry;

    // release() gives ownership to the registry, which deletes the parameters when it is destroyed
    // or emptied.
    for (const char* id : kDrovaneIds)
        registry.AddParameter (aaxtest::makeParameter (id).release());

    ASSERT_EQ (registry.NumParameters(), 11);

    for (int32_t i = 0; i < 11; ++i)
    {
        const char* id = kDrovaneIds[i];
        ASSERT_NE (registry.GetParameterByID (id), nullptr) << id;
        EXPECT_STREQ (registry.GetParameterByID (id)->GetIdentifier(), id);
        // The index follows the order of addition, so the array position of an identifier is its
        // registry index.
        EXPECT_EQ (registry.IndexOfId (id), i);
        EXPECT_EQ (registry.GetParameter (i), registry.GetParameterByID (id));
    }

    // Only exact, byte-wise matches count.
    for (const char* unknown : { "power", "POWE", "POWER ", "", "MasterBypassIDs" })
    {
        EXPECT_EQ (registry.GetParameterByID (unknown), nullptr) << '"' << unknown << '"';
        EXPECT_EQ (registry.IndexOfId (unknown), -1) << '"' << unknown << '"';
    }

    // A null identifier or an out-of-range index gives null or -1 instead of failing.
    EXPECT_EQ (registry.GetParameterByID (nullptr), nullptr);
    EXPECT_EQ (registry.IndexOfId (nullptr), -1);
    EXPECT_EQ (registry.GetParameter (-1), nullptr);
    EXPECT_EQ (registry.GetParameter (11), nullptr);
}

TEST (Registry, AttachesEveryAddedParameterToTheAutomationDelegate)
{
    RecordingAutomation automation;
    AAX_CParameterRegistry registry;

    // EARLY is added before any delegate exists, so it is never registered, and setting it later
    // produces no calls.
    registry.AddParameter (aaxtest::makeParameter ("EARLY").release());   // before the delegate is known
    registry.SetAutomationDelegate (&automation);
    registry.AddParameter (aaxtest::makeParameter ("GAIN_TOP").release());
    registry.AddParameter (aaxtest::makeParameter ("Q_TOP").release());

    const std::vector<Call> registered { { "register", "GAIN_TOP" }, { "register", "Q_TOP" } };
    EXPECT_EQ (automation.calls, registered);

    // The attached parameters now reach the host through the delegate.
    automation.calls.clear();
    registry.GetParameterByID ("Q_TOP")->SetValueWithFloat (0.25f);
    registry.GetParameterByID ("EARLY")->SetValueWithFloat (0.25f);
    // A single set on an attached parameter produces a touch, a request with the value, and a
    // release, all under that parameter's identifier.
    const std::vector<Call> requested { { "touch", "Q_TOP" }, { "request", "Q_TOP", 0.25 }, { "release", "Q_TOP" } };
    EXPECT_EQ (automation.calls, requested);
}

TEST (Registry, RemoveAllDeletesEveryParameterWhichUnregistersItself)
{
    RecordingAutomation automation;
    std::vector<std::string> destroyed;
    AAX_CParameterRegistry registry;
    registry.SetAutomationDelegate (&automation);

    registry.AddParameter (new TrackedParameter ("B", destroyed));
    registry.AddParameter (new TrackedParameter ("A", destroyed));
    // The registrations are cleared so that only the calls caused by the removal are left to
    // check.
    automation.calls.clear();

    registry.RemoveAll();

    // Parameters are deleted in the order they were added, and each destructor unregisters its own
    // parameter from the delegate.
    EXPECT_EQ (destroyed, (std::vector<std::string> { "B", "A" }));
    const std::vector<Call> unregistered { { "unregister", "B" }, { "unregister", "A" } };
    EXPECT_EQ (automation.calls, unregistered);
    EXPECT_EQ (registry.NumParameters(), 0);
    EXPECT_EQ (registry.GetParameterByID ("A"), nullptr);
    EXPECT_EQ (registry.IndexOfId ("A"), -1);

    // Emptying an empty registry is harmless, and it can be filled again.
    registry.RemoveAll();
    // After emptying, the registry starts again at index 0.
    registry.AddParameter (new TrackedParameter ("A", destroyed));
    EXPECT_EQ (registry.IndexOfId ("A"), 0);
}

TEST (Registry, DestructionDeletesTheParameters)
{
    std::vector<std::string> destroyed;

    {
        AAX_CParameterRegistry registry;
        registry.AddParameter (new TrackedParameter ("POWER", destroyed));
        registry.AddParameter (new TrackedParameter ("DESTROY", destroyed));
    }

    // Leaving the scope deletes the parameters in the order they were added.
    EXPECT_EQ (destroyed, (std::vector<std::string> { "POWER", "DESTROY" }));
}

TEST (Registry, ADuplicateIdentifierIsRefusedAndFreed)
{
    RecordingAutomation automation;
    std::vector<std::string> destroyed;
    AAX_CParameterRegistry registry;
    registry.SetAutomationDelegate (&automation);

    auto* const first = new TrackedParameter ("GAIN", destroyed);
    registry.AddParameter (first);
    // The second GAIN is deleted rather than stored, so the first one stays in place and is the
    // one found by lookup.
    registry.AddParameter (new TrackedParameter ("GAIN", destroyed));
    // A null parameter is not counted, so the registry still holds only one entry.
    registry.AddParameter (nullptr);

    EXPECT_EQ (destroyed, (std::vector<std::string> { "GAIN" })) << "the refused parameter is deleted, not leaked";
    EXPECT_EQ (registry.NumParameters(), 1);
    EXPECT_EQ (registry.GetParameterByID ("GAIN"), first);

    // The refused parameter never reached the host.
    const std::vector<Call> calls { { "register", "GAIN" } };
    // Only the first GAIN was registered: the refused duplicate and the null produced no delegate
    // calls.
    EXPECT_EQ (automation.calls, calls);
}
