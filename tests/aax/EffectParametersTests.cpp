// The effect-parameters base as a host drives it: initialisation and teardown of the host
// wrappers, the parameter operations by slot, host value updates and their change count and
// packets, the controls chunk, notifications and page tables. Every call goes through the
// host's own declaration of the interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AAX_CEffectParameters.h"

#include "AutomationDelegate.h"
#include "Controller.h"
#include "HostContext.h"
#include "HostString.h"
#include "PageTable.h"
#include "ParameterFakes.h"
#include "PluginInterfaces.h"
#include "Transport.h"

using acfhost::ChunkHeader;
using acfhost::EffectParametersInterface;
using acfhost::HostString;
using acfhost::Id;
using aaxtest::FloatParameter;

namespace
{
using acfhost::kControlsChunk;
using acfhost::kJuceChunk;

// This is the notification id the preview test sends. Other ids are expected to change nothing.
constexpr uint32_t kPreview       = 0x41535076u;   // 'ASPv'
// These are the packet field indices EffectInit registers for the bypass and GAIN. The controller
// records posted data under these indices.
constexpr int32_t  kBypassField   = 3;
constexpr int32_t  kGainField     = 4;

// A float parameter that records the flags written to it as a bool.
class PreviewParameter : public FloatParameter
{
public:
    // The flag log is held by reference and must outlive the parameter.
    explicit PreviewParameter (std::vector<bool>& log)
        : FloatParameter ("PreviewID", AAX_CString ("Preview"), 0.0f, aaxtest::LinearTaper(), aaxtest::NumberDisplay()),
          written (log) {}

    // Each flag written is recorded and reported as a success. The preview test expects exactly
    // the on and the off flags to arrive.
    bool WriteBool (bool value) override { written.push_back (value); return true; }

private:
    std::vector<bool>& written;
};

// An effect registering its parameters in the initialisation hook, as JUCE's client does.
class TestEffect : public AAX_CEffectParameters
{
public:
    struct Spec
    {
        const char* id;
        float       value;
    };

    // The bypass sits third among the defaults, so MIX keeps index 3. A chunk without the bypass
    // holds GAIN, TONE and MIX.
    std::vector<Spec> parameters { { "GAIN", 0.25f }, { "TONE", 0.5f }, { cDefaultMasterBypassID, 0.0f }, { "MIX", 0.75f } };
    // A test can make the hook fail by setting this; the parameters and packets are still
    // registered first.
    AAX_Result        initResult = AAX_SUCCESS;
    // This runs at the end of the hook, after the defaults and packets. Extra parameters therefore
    // take the indices from 4 upward.
    std::function<void (TestEffect&)> extraInit;

    // What the hook found when it ran.
    bool sawController = false, sawTransport = false, sawAutomation = false;

    // The flags record whether each host wrapper existed when the hook ran. The first test uses
    // them to show the wrappers are set up before the hook.
    AAX_Result EffectInit() override
    {
        sawController = Controller() != nullptr;
        sawTransport = Transport() != nullptr;
        sawAutomation = AutomationDelegate() != nullptr;

        for (const auto& p : parameters)
            mParameterManager.AddParameter (aaxtest::makeParameter (p.id, p.value).release());

        // Only the bypass and GAIN get packets. Changes to TONE and MIX post nothing, and the
        // packet test relies on that.
        mPacketDispatcher.RegisterPacket (cDefaultMasterBypassID, kBypassField);
        mPacketDispatcher.RegisterPacket ("GAIN", kGainField);

        if (extraInit)
            extraInit (*this);

        return initResult;
    }

    // Tests can also add parameters after initialisation, as the chunk-size test does with LATE.
    void add (AAX_IParameter* parameter) { mParameterManager.AddParameter (parameter); }
    // This exposes the base's count: 3 after a successful Initialize with the four defaults, and 0
    // when the hook fails.
    int32_t chunkedParameters() const { return mNumChunkedParameters; }
};

EffectParametersInterface* hostView (AAX_CEffectParameters* effect)
{
    // The same crossing as the GUI's: the AAX_IACFEffectParameters base is passed and viewed
    // through the host's declaration.
    return static_cast<EffectParametersInterface*> (acfhost::crossBoundary (static_cast<AAX_IACFEffectParameters*> (effect)));
}

// One effect object held by a host that offers controller, transport and automation.
struct HostedEffect
{
    // With echo on, each value request reaching the host's delegate comes straight back as
    // ApplyHostParameterValue. With offerAutomation false, the context does not offer the
    // delegate.
    explicit HostedEffect (bool echo = true, bool offerAutomation = true)
    {
        controller.answerOn (context);
        transport.answerOn (context);
        automation.answerOn (context, offerAutomation);

        effect = new TestEffect();
        host = hostView (effect);
        host->AddRef();

        if (echo)
            automation.onRequestValue = [this] (const std::string& id, double value) { host->ApplyHostParameterValue (id.c_str(), value, 0); };
    }

    ~HostedEffect()
    {
        // The callback captures this and calls through host. It is cleared before the release so
        // no request arriving during teardown re-enters the effect.
        automation.onRequestValue = nullptr;
        host->Release();
    }

    int32_t initialize() { return host->Initialize (static_cast<acfhost::Unknown*> (context.asHostContext())); }

    // The function returns -1 if the call writes nothing, and reports any failure together with
    // the id.
    double normalized (const char* id)
    {
        double value = -1.0;
        EXPECT_EQ (host->GetParameterNormalized (id, &value), 0) << id;
        return value;
    }

    // Size, then the block with its header, as a host saves a chunk.
    std::vector<uint8_t> chunk (uint32_t chunkId = kControlsChunk)
    {
        uint32_t size = 0;
        EXPECT_EQ (host->GetChunkSize (chunkId, &size), 0);
        // The block is header plus the reported size, filled with 0xEE so that unwritten bytes
        // stand out.
        std::vector<uint8_t> block (acfhost::kChunkHeaderSize + size, 0xEE);
        auto* header = reinterpret_cast<ChunkHeader*> (block.data());
        header->chunkId = chunkId;
        EXPECT_EQ (host->GetChunk (chunkId, header), 0);
        // The size written into the header must equal the size reported before.
        EXPECT_EQ (header->size, static_cast<int32_t> (size));
        return block;
    }

    acfhost::HostContext        context;
    acfhost::Controller         controller;
    acfhost::Transport          transport;
    acfhost::AutomationDelegate automation;
    TestEffect*                 effect = nullptr;
    EffectParametersInterface*  host = nullptr;
};

// The entries of a controls chunk's data area: type prefix, name, and the value as a double.
struct Entry
{
    std::string type, name;
    double      value;

    // Exact comparison of doubles is used because values are decoded bit for bit.
    bool operator== (const Entry& o) const { return type == o.type && name == o.name && value == o.value; }
};

// This printer lets gtest show entries in failure messages as type, name and value.
std::ostream& operator<< (std::ostream& s, const Entry& e) { return s << e.type << e.name << "=" << e.value; }

// The data area is a 4-byte header of ones followed by entries. Each entry is a 2-byte type, then
// a NUL-terminated name, padding to 4 bytes, then the value. For "d_GAIN", the type sits at bytes
// 4 and 5, the name and NUL end at 11, padding moves to 12, and 8 value bytes end at 20.
std::vector<Entry> decodeNumbers (const std::vector<uint8_t>& block)
{
    const auto* header = reinterpret_cast<const ChunkHeader*> (block.data());
    const uint8_t* data = block.data() + acfhost::kChunkHeaderSize;
    const size_t size = static_cast<size_t> (header->size);
    std::vector<Entry> entries;

    // Any data shorter than the 4-byte header fails here before decoding.
    EXPECT_GE (size, 4u);
    EXPECT_EQ (std::vector<uint8_t> (data, data + 4), (std::vector<uint8_t> { 1, 1, 1, 1 }));

    size_t at = 4;
    // This rounds at up to a multiple of 4: 11 becomes 12, and 12 stays 12.
    auto align = [&at] { at = (at + 3) & ~size_t (3); };

    while (at < size)
    {
        Entry e;
        e.type.assign (reinterpret_cast<const char*> (data + at), 2);
        at += 2;
        e.name = reinterpret_cast<const char*> (data + at);
        at += e.name.size() + 1;
        align();

        // "d_" entries hold 8-byte doubles; every other type is read as 4 bytes.
        const size_t length = e.type == "d_" ? 8 : 4;
        uint64_t bits = 0;

        // The most significant byte is read first, so the values are taken as big-endian whatever
        // the machine.
        for (size_t i = 0; i < length; ++i)
            bits = (bits << 8) | data[at + i];

        at += length;

        // For "d_" the 64 bits are reinterpreted as a double. Otherwise the 32 bits are read as a
        // signed int, so bytes 0,0,0,1 give 1.
        if (e.type == "d_")
            std::memcpy (&e.value, &bits, sizeof (double));
        else
            e.value = static_cast<int32_t> (bits);

        entries.push_back (e);
    }

    return entries;
}
} // namespace

//==============================================================================
TEST (EffectParameters, InitializeWiresTheHostBeforeTheHookAndExcludesTheBypass)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);

    EXPECT_TRUE (hosted.effect->sawController);
    EXPECT_TRUE (hosted.effect->sawTransport);
    EXPECT_TRUE (hosted.effect->sawAutomation);
    // Three of the four default parameters count, because the bypass is excluded.
    EXPECT_EQ (hosted.effect->chunkedParameters(), 3);

    // The wrappers ask in this order: controller, automation delegate, transport.
    std::vector<std::string> asked;

    // The context's call log is reduced to the three wrapper queries, in the order they were made.
    for (const auto& call : hosted.context.calls)
        for (Id id : { Id::ControllerV1, Id::AutomationDelegate, Id::TransportV1 })
            if (call == "QueryInterface " + acfhost::guid (id).toText())
                asked.push_back (acfhost::idName (id));

    EXPECT_EQ (asked, (std::vector<std::string> { acfhost::idName (Id::ControllerV1), acfhost::idName (Id::AutomationDelegate),
                                                  acfhost::idName (Id::TransportV1) }));

    // Every parameter announced itself to the host's automation delegate.
    EXPECT_EQ (hosted.automation.registered, (std::set<std::string> { "GAIN", "TONE", "MasterBypassID", "MIX" }));

    // The first dispatch after Initialize posts every registered packet.
    EXPECT_EQ (hosted.host->DispatchPackets(), 0);
    // Exactly two packets are posted, bypass and GAIN, each to its own data port.
    ASSERT_EQ (hosted.controller.packets.size(), 2u);
    EXPECT_EQ (hosted.controller.dataPorts.count (kBypassField), 1u);
    EXPECT_EQ (hosted.controller.dataPorts.count (kGainField), 1u);
}

TEST (EffectParameters, UninitializeUnregistersThroughTheLivingDelegateAndGivesEveryReferenceBack)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    // This precondition shows the controller really was taken, so the zero count afterwards means
    // something.
    ASSERT_GT (hosted.controller.refCount(), 0u);

    EXPECT_EQ (hosted.host->Uninitialize(), 0);

    EXPECT_TRUE (hosted.automation.registered.empty()) << "each parameter unregistered before the delegate went";
    // Every host object must be back to zero, including the controller's page tables and the
    // context itself.
    EXPECT_EQ (hosted.controller.refCount(), 0u);
    EXPECT_EQ (hosted.controller.pageTables.refCount(), 0u);
    EXPECT_EQ (hosted.transport.refCount(), 0u);
    EXPECT_EQ (hosted.automation.refCount(), 0u);
    EXPECT_EQ (hosted.context.refCount(), 0u);

    int32_t count = -1;
    EXPECT_EQ (hosted.host->GetParameterCount (&count), 0);
    // After Uninitialize the effect reports no parameters.
    EXPECT_EQ (count, 0);

    // The packets remain, but nothing reaches the host any more.
    const auto posted = hosted.controller.packets.size();
    // Dispatch fails with AAX_ERROR_NULL_OBJECT once the controller is gone, and posts nothing.
    EXPECT_EQ (hosted.host->DispatchPackets(), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (hosted.controller.packets.size(), posted);

    EXPECT_EQ (hosted.host->Uninitialize(), 0) << "a second call finds nothing to do";
}

TEST (EffectParameters, ReleasingWithoutUninitializeStillGivesTheHostsReferencesBack)
{
    acfhost::HostContext        context;
    acfhost::Controller         controller;
    acfhost::Transport          transport;
    acfhost::AutomationDelegate automation;
    controller.answerOn (context);
    transport.answerOn (context);
    automation.answerOn (context);

    // The host objects live outside any fixture, so their counts can still be checked after the
    // effect is gone.
    auto* host = hostView (new TestEffect());
    host->AddRef();
    ASSERT_EQ (host->Initialize (static_cast<acfhost::Unknown*> (context.asHostContext())), 0);
    // Release returning 0 means this was the last reference. Destruction alone must then
    // unregister every parameter and return each host reference, none twice.
    EXPECT_EQ (host->Release(), 0u);

    EXPECT_TRUE (automation.registered.empty());
    EXPECT_EQ (controller.refCount(), 0u);
    EXPECT_EQ (transport.refCount(), 0u);
    EXPECT_EQ (automation.refCount(), 0u);
    EXPECT_EQ (controller.overReleases() + transport.overReleases() + automation.overReleases(), 0u);
}

TEST (EffectParameters, AFailingHookIsReportedAndExcludesNothing)
{
    HostedEffect hosted;
    // The result is set before Initialize; the hook still registers all four parameters before
    // returning it.
    hosted.effect->initResult = AAX_ERROR_NOT_INITIALIZED;

    // Initialize passes the hook's result straight through.
    EXPECT_EQ (hosted.initialize(), AAX_ERROR_NOT_INITIALIZED);
    // With the hook failed, no parameter is excluded. The chunk then holds all four, with the
    // bypass third.
    EXPECT_EQ (hosted.effect->chunkedParameters(), 0);

    const auto entries = decodeNumbers (hosted.chunk());
    ASSERT_EQ (entries.size(), 4u);
    EXPECT_EQ (entries[2].name, "MasterBypassID");
}

TEST (EffectParameters, WithoutTheHostsAutomationOnlyHostValuesChangeParameters)
{
    // Neither echo nor automation is set up, so requests have no route back to the effect.
    HostedEffect hosted (false, false);
    ASSERT_EQ (hosted.initialize(), 0);

    // The request has nowhere to go, so nothing comes back to store.
    EXPECT_EQ (hosted.host->SetParameterNormalized ("TONE", 0.125), 0);
    // TONE keeps its starting value of 0.5.
    EXPECT_EQ (hosted.normalized ("TONE"), 0.5);

    // A host value is written directly, with no delegate involved.
    EXPECT_EQ (hosted.host->ApplyHostParameterValue ("TONE", 0.125, 0), 0);
    EXPECT_EQ (hosted.normalized ("TONE"), 0.125);
    EXPECT_TRUE (hosted.automation.events.empty());
}

//==============================================================================
TEST (EffectParameters, QueriesAnswerByIdentifierAndIndex)
{
    HostedEffect hosted;
    // This parameter has 128 steps, a count that fits in an int32.
    auto* steps = aaxtest::makeParameter ("STEPS", 0.0f).release();
    steps->SetNumberOfSteps (128);
    auto* huge = aaxtest::makeParameter ("HUGE", 0.0f).release();
    // 2147483648 is one more than the largest int32, so this step count cannot be reported.
    huge->SetNumberOfSteps (2147483648u);
    // The false argument gives a parameter the test later expects to report as not automatable.
    auto* fixed = aaxtest::makeParameter ("FIXED", 0.0f, "Fixed", false).release();
    // The pointers are copied into the hook, which adds them after the four defaults, at indices
    // 4, 5 and 6.
    hosted.effect->extraInit = [=] (TestEffect& e) { e.add (steps); e.add (huge); e.add (fixed); };
    ASSERT_EQ (hosted.initialize(), 0);
    auto& h = *hosted.host;

    int32_t count = -1;
    EXPECT_EQ (h.GetParameterCount (&count), 0);
    // Four defaults plus the three added here make 7.
    EXPECT_EQ (count, 7);

    HostString bypass ("x");
    EXPECT_EQ (h.GetBypassParameterId (&bypass), 0);
    EXPECT_EQ (bypass.text, "MasterBypassID");

    uint8_t automatable = 7;
    EXPECT_EQ (h.IsParameterAutomatable ("GAIN", &automatable), 0);
    EXPECT_EQ (automatable, 1);
    EXPECT_EQ (h.IsParameterAutomatable ("FIXED", &automatable), 0);
    EXPECT_EQ (automatable, 0);
    automatable = 7;
    // An unknown id fails and still writes 0 to the flag.
    EXPECT_EQ (h.IsParameterAutomatable ("NONE", &automatable), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (automatable, 0);

    struct StepCase { const char* id; int32_t result; int32_t steps; };
    // Unlike the automatable flag, a failing step query leaves the output at its -5 sentinel.
    for (const auto& c : { StepCase { "STEPS", 0, 128 }, StepCase { "HUGE", AAX_ERROR_SIGNED_INT_OVERFLOW, -5 },
                           StepCase { "NONE", AAX_ERROR_INVALID_PARAMETER_ID, -5 } })
    {
        int32_t n = -5;
        EXPECT_EQ (h.GetParameterStepCount (c.id, &n), c.result) << c.id;
        EXPECT_EQ (n, c.steps) << c.id;
    }

    HostString name ("stale");
    EXPECT_EQ (h.GetParameterFullName ("GAIN", &name), 0);
    EXPECT_EQ (name.text, "Gain Bottom");
    // An unknown id still succeeds and overwrites the stale name with an empty one.
    EXPECT_EQ (h.GetParameterFullName ("NONE", &name), 0);
    EXPECT_EQ (name.text, "");

    double value = -1.0;
    EXPECT_EQ (h.GetParameterDefaultNormalized ("MIX", &value), 0);
    EXPECT_FLOAT_EQ (value, 0.75);
    EXPECT_EQ (h.GetParameterDefaultNormalized ("NONE", &value), AAX_ERROR_INVALID_PARAMETER_ID);

    void* found = nullptr;
    EXPECT_EQ (h.FindParameter ("TONE", &found), 0);
    EXPECT_NE (found, nullptr);
    EXPECT_EQ (h.FindParameter ("NONE", &found), AAX_ERROR_INVALID_PARAMETER_ID);
    // A failed lookup clears found to null.
    EXPECT_EQ (found, nullptr);

    int32_t index = 99;
    EXPECT_EQ (h.GetParameterIndex ("MIX", &index), 0);
    EXPECT_EQ (index, 3);
    EXPECT_EQ (h.GetParameterIndex ("NONE", &index), AAX_ERROR_INVALID_PARAMETER_ID);
    // A failed lookup writes -1 as the index.
    EXPECT_EQ (index, -1);

    struct IndexCase { int32_t index; int32_t result; const char* id; };
    // Valid indices run from 0 to 6. Both -1 and 7 fail and overwrite the stale id with an empty
    // one.
    for (const auto& c : { IndexCase { 0, 0, "GAIN" }, IndexCase { 6, 0, "FIXED" }, IndexCase { -1, AAX_ERROR_INVALID_PARAMETER_ID, "" },
                           IndexCase { 7, AAX_ERROR_INVALID_PARAMETER_ID, "" } })
    {
        HostString id ("stale");
        EXPECT_EQ (h.GetParameterIdAtIndex (c.index, &id), c.result) << c.index;
        EXPECT_EQ (id.text, c.id) << c.index;
    }

    HostString text ("stale");
    EXPECT_EQ (h.FormatParameterValue ("GAIN", 0.5, &text, 16), 0);
    // 0.5 is formatted with three decimals.
    EXPECT_EQ (text.text, "0.500");
    EXPECT_EQ (h.FormatParameterValue ("NONE", 0.5, &text, 16), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (h.GetParameterValueText ("MIX", &text, 16), 0);
    // The text reflects MIX's current value of 0.75.
    EXPECT_EQ (text.text, "0.750");

    value = -1.0;
    EXPECT_EQ (h.ParseParameterValueText ("GAIN", &value, HostString ("0.125")), 0);
    EXPECT_DOUBLE_EQ (value, 0.125);
    value = -1.0;
    EXPECT_EQ (h.ParseParameterValueText ("GAIN", &value, HostString ("loud")), AAX_ERROR_INVALID_STRING_CONVERSION);
    // Unparsable text fails and leaves the output at -1.
    EXPECT_EQ (value, -1.0);
    EXPECT_EQ (h.ParseParameterValueText ("NONE", &value, HostString ("0.1")), AAX_ERROR_INVALID_PARAMETER_ID);
}

TEST (EffectParameters, AbbreviatedNamesPickTheLongestLineThatFits)
{
    struct Case { const char* name; int32_t length; const char* expected; };
    // Names can hold several lines separated by newlines. The longest line that fits the length is
    // chosen; if none fits, the first line is cut to the length. With length 6, "Gain Bottom" has
    // 11 characters and does not fit, while "Gn B" has 4 and does. With length 2 neither fits,
    // giving "Ga".
    const Case cases[] =
    {
        { "Gain Bottom",          20, "Gain Bottom" },
        { "Gain Bottom",           4, "Gain" },
        { "Gain Bottom",           0, "" },
        { "Gain Bottom\nGn B",    20, "Gain Bottom" },
        { "Gain Bottom\nGn B",     6, "Gn B" },
        { "Gain Bottom\nGn B",     2, "Ga" },
        { "Gain Bottom\nGnB\nGBt", 3, "GnB" },   // the first of equal length
    };

    for (const auto& c : cases)
    {
        HostedEffect hosted;
        hosted.effect->extraInit = [&c] (TestEffect& e) { e.add (aaxtest::makeParameter ("NAMED", 0.0f, c.name).release()); };
        ASSERT_EQ (hosted.initialize(), 0);

        HostString out ("stale");
        EXPECT_EQ (hosted.host->GetAbbreviatedParameterName ("NAMED", &out, c.length), 0) << c.name << " / " << c.length;
        EXPECT_EQ (out.text, c.expected) << c.name << " / " << c.length;

        // An unknown id succeeds and writes an empty name.
        EXPECT_EQ (hosted.host->GetAbbreviatedParameterName ("NONE", &out, 5), 0);
        EXPECT_EQ (out.text, "");
        // A null output fails with AAX_ERROR_INVALID_STRING_CONVERSION.
        EXPECT_EQ (hosted.host->GetAbbreviatedParameterName ("NAMED", nullptr, 5), AAX_ERROR_INVALID_STRING_CONVERSION);
    }
}

TEST (EffectParameters, OperationsWithoutBehaviourAnswerTheirFixedResults)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    auto& h = *hosted.host;

    // These operations answer fixed results; Op45 is the only one expected to fail, with
    // AAX_ERROR_UNIMPLEMENTED.
    EXPECT_EQ (h.Op28(), 0);
    EXPECT_EQ (h.Op40(), 0);
    EXPECT_EQ (h.Op43(), 0);
    EXPECT_EQ (h.Op44(), 0);
    EXPECT_EQ (h.Op45(), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (h.Op46(), 0);
    EXPECT_EQ (h.Op47(), 0);

    int32_t out = 5;
    EXPECT_EQ (h.GetParameterValueDetail ("GAIN", 1, &out), AAX_ERROR_UNIMPLEMENTED);
    // The output is cleared to 0 even though the operation is unimplemented.
    EXPECT_EQ (out, 0);
    out = 5;
    EXPECT_EQ (h.Op42 (1, 2, 3, &out), 0);
    EXPECT_EQ (out, 0);

    float in[2] = { 1, 2 }, values[2] = {};
    uint32_t x = 0, y = 0;
    float r[4] = {};
    // All three curve queries are unimplemented.
    EXPECT_EQ (h.GetCurveValues (1, in, 2, values), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (h.GetCurveIds (1, &x, &y), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (h.GetCurveRanges (1, r, r + 1, r + 2, r + 3), AAX_ERROR_UNIMPLEMENTED);

    uint8_t field[16];
    std::memset (field, 0xAB, sizeof (field));
    // Exactly the 12 requested bytes are zeroed. Byte 12 keeps 0xAB, so nothing is written past
    // the given size.
    EXPECT_EQ (h.ClearFieldData (4, field, 12), 0);
    EXPECT_EQ (std::vector<uint8_t> (field, field + 12), std::vector<uint8_t> (12, 0));
    EXPECT_EQ (field[12], 0xAB);
}

//==============================================================================
TEST (EffectParameters, HostValuesCountChangesAndMarkPackets)
{
    // Echo is off, so only the values applied here change parameters.
    HostedEffect hosted (false);
    ASSERT_EQ (hosted.initialize(), 0);
    auto& h = *hosted.host;
    // The first dispatch posts every packet. Clearing afterwards lets each case count only its own
    // packets.
    ASSERT_EQ (h.DispatchPackets(), 0);
    hosted.controller.packets.clear();

    struct Case { const char* id; double value; int32_t result; int32_t changes; size_t packets; };
    // The change count accumulates across the cases. A failing id leaves it at 2, and NaN for MIX
    // is still accepted and counted, giving 3.
    const Case cases[] =
    {
        { "GAIN", 0.25, 0, 0, 1 },                                 // unchanged: not counted, still posted
        { "GAIN", 0.5,  0, 1, 1 },
        { "TONE", 0.1,  0, 2, 0 },                                 // no packet for TONE
        { "NONE", 0.3,  AAX_ERROR_INVALID_PARAMETER_ID, 2, 0 },
        { "MIX",  std::numeric_limits<double>::quiet_NaN(), 0, 3, 0 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (h.ApplyHostParameterValue (c.id, c.value, 0), c.result) << c.id << " " << c.value;

        int32_t changes = -1;
        EXPECT_EQ (h.GetChangeCount (&changes), 0);
        EXPECT_EQ (changes, c.changes) << c.id << " " << c.value;

        // The packet log is cleared before each dispatch, so only that step's packets are counted.
        hosted.controller.packets.clear();
        EXPECT_EQ (h.DispatchPackets(), 0);
        EXPECT_EQ (hosted.controller.packets.size(), c.packets) << c.id << " " << c.value;
    }

    EXPECT_EQ (hosted.normalized ("GAIN"), 0.5);
    float posted = 0.0f;
    // The GAIN data port holds the last value as a 4-byte float, 0.5.
    std::memcpy (&posted, hosted.controller.dataPorts.at (kGainField).data(), sizeof (posted));
    EXPECT_EQ (posted, 0.5f);
}

TEST (EffectParameters, RelativeChangesStayWithinTheRange)
{
    struct Case { const char* what; double start, delta, expected; };
    // Results are clamped to the range 0 to 1. 0.9 + 0.3 gives 1.0, 0.5 - 2.0 gives 0.0, and 0.25
    // + 0.25 stays 0.5.
    const Case cases[] = { { "up", 0.9, 0.3, 1.0 }, { "down", 0.5, -2.0, 0.0 }, { "inside", 0.25, 0.25, 0.5 } };

    for (const auto& c : cases)
    {
        // Each case runs through both the host's delta and the plug-in's nudge.
        for (bool host : { false, true })
        {
            HostedEffect hosted;
            ASSERT_EQ (hosted.initialize(), 0);
            ASSERT_EQ (hosted.host->ApplyHostParameterValue ("TONE", c.start, 0), 0);

            if (host)
                EXPECT_EQ (hosted.host->ApplyHostParameterDelta ("TONE", c.delta), 0);
            else
                EXPECT_EQ (hosted.host->NudgeParameterNormalized ("TONE", c.delta), 0);

            EXPECT_FLOAT_EQ (hosted.normalized ("TONE"), c.expected) << c.what << (host ? " (host)" : " (nudge)");
            // Both paths refuse an unknown id.
            EXPECT_EQ (hosted.host->NudgeParameterNormalized ("NONE", c.delta), AAX_ERROR_INVALID_PARAMETER_ID);
            EXPECT_EQ (hosted.host->ApplyHostParameterDelta ("NONE", c.delta), AAX_ERROR_INVALID_PARAMETER_ID);
        }
    }
}

TEST (EffectParameters, PlugInSideChangesTravelThroughTheHost)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    hosted.automation.events.clear();

    // Begin, set and end appear on the delegate as touch, request and release events. The echo
    // applies the request, so GAIN becomes 0.75 and one change is counted.
    EXPECT_EQ (hosted.host->BeginParameterGesture ("GAIN"), 0);
    EXPECT_EQ (hosted.host->SetParameterNormalized ("GAIN", 0.75), 0);
    EXPECT_EQ (hosted.host->EndParameterGesture ("GAIN"), 0);
    EXPECT_EQ (hosted.host->BeginParameterGesture ("NONE"), AAX_ERROR_INVALID_PARAMETER_ID);

    const auto texts = hosted.automation.eventTexts();
    // Other events may come between these, so the request is looked for rather than indexed.
    ASSERT_GE (texts.size(), 3u);
    EXPECT_EQ (texts.front(), "touch GAIN");
    EXPECT_NE (std::find (texts.begin(), texts.end(), "request GAIN 0.75"), texts.end());
    EXPECT_EQ (texts.back(), "release GAIN");
    EXPECT_EQ (hosted.normalized ("GAIN"), 0.75);

    int32_t changes = -1;
    hosted.host->GetChangeCount (&changes);
    EXPECT_EQ (changes, 1);
}

//==============================================================================
TEST (EffectParameters, TheControlsChunkIsTheOnlyChunk)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    auto& h = *hosted.host;

    int32_t count = 0;
    EXPECT_EQ (h.GetChunkCount (&count), 0);
    EXPECT_EQ (count, 1);

    uint32_t id = 5;
    EXPECT_EQ (h.GetChunkIdAtIndex (0, &id), 0);
    EXPECT_EQ (id, kControlsChunk);
    // An index past the single chunk fails and clears the id to 0.
    EXPECT_EQ (h.GetChunkIdAtIndex (1, &id), AAX_ERROR_INVALID_CHUNK_INDEX);
    EXPECT_EQ (id, 0u);

    uint32_t size = 5;
    // Any other chunk id is refused by size, get and set; the size is cleared to 0.
    EXPECT_EQ (h.GetChunkSize (kJuceChunk, &size), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (size, 0u);

    std::vector<uint8_t> block (256, 0);
    auto* header = reinterpret_cast<ChunkHeader*> (block.data());
    EXPECT_EQ (h.GetChunk (kJuceChunk, header), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (h.SetChunk (kJuceChunk, header), AAX_ERROR_INVALID_CHUNK_ID);
}

TEST (EffectParameters, TheControlsChunkNeedsItsSizeFirstAndHoldsEveryValueButTheBypass)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);
    auto& h = *hosted.host;

    std::vector<uint8_t> block (512, 0xEE);
    auto* header = reinterpret_cast<ChunkHeader*> (block.data());
    // A GetChunk that is not preceded by GetChunkSize fails with AAX_ERROR_INCORRECT_CHUNK_SIZE.
    // The 0xEE fill after the header shows no data was written.
    EXPECT_EQ (h.GetChunk (kControlsChunk, header), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    EXPECT_EQ (block[acfhost::kChunkHeaderSize], 0xEE) << "nothing written";

    const auto chunk = hosted.chunk();
    const auto* saved = reinterpret_cast<const ChunkHeader*> (chunk.data());
    // The version is -1. The 23-character name is followed by zero bytes up to byte 32.
    EXPECT_EQ (saved->version, -1);
    EXPECT_STREQ (reinterpret_cast<const char*> (saved->name), "Complete Controls State");
    EXPECT_EQ (std::vector<uint8_t> (saved->name + 23, saved->name + 32), std::vector<uint8_t> (9, 0));

    // The bypass is absent, and the values are stored as doubles in parameter order.
    EXPECT_EQ (decodeNumbers (chunk), (std::vector<Entry> { { "d_", "GAIN", 0.25 }, { "d_", "TONE", 0.5 }, { "d_", "MIX", 0.75 } }));

    // Data that grew between size and get no longer fits the block the host sized.
    uint32_t size = 0;
    ASSERT_EQ (h.GetChunkSize (kControlsChunk, &size), 0);
    // LATE is added after the size was taken, so the data now outgrows that size.
    hosted.effect->add (aaxtest::makeParameter ("LATE", 0.0f).release());
    std::vector<uint8_t> small (acfhost::kChunkHeaderSize + size, 0);
    EXPECT_EQ (h.GetChunk (kControlsChunk, reinterpret_cast<ChunkHeader*> (small.data())), AAX_ERROR_INCORRECT_CHUNK_SIZE);
}

TEST (EffectParameters, TheControlsChunkRestoresAFreshInstanceThroughTheHost)
{
    HostedEffect source;
    ASSERT_EQ (source.initialize(), 0);
    const float values[] = { 0.1f, 0.3f, 0.7f };
    const char* ids[] = { "GAIN", "TONE", "MIX" };

    for (int i = 0; i < 3; ++i)
        ASSERT_EQ (source.host->ApplyHostParameterValue (ids[i], values[i], 0), 0);

    // The bypass is set on the source only to show that it does not travel with the chunk.
    ASSERT_EQ (source.host->ApplyHostParameterValue ("MasterBypassID", 1.0, 0), 0);
    const auto chunk = source.chunk();

    HostedEffect target;
    ASSERT_EQ (target.initialize(), 0);
    target.automation.events.clear();

    uint8_t matches = 7;
    EXPECT_EQ (target.host->ChunkMatchesState (reinterpret_cast<const ChunkHeader*> (chunk.data()), &matches), 0);
    // The fresh target still has its defaults, so it does not match the saved values.
    EXPECT_EQ (matches, 0);

    EXPECT_EQ (target.host->SetChunk (kControlsChunk, reinterpret_cast<const ChunkHeader*> (chunk.data())), 0);

    // The values are compared as float because they were applied as floats.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (static_cast<float> (target.normalized (ids[i])), values[i]) << ids[i];

    EXPECT_EQ (target.normalized ("MasterBypassID"), 0.0) << "the bypass is not part of the chunk";

    const auto events = target.automation.eventTexts();
    EXPECT_NE (std::find (events.begin(), events.end(), "touch TONE"), events.end()) << "values arrive as host requests";

    EXPECT_EQ (target.host->ChunkMatchesState (reinterpret_cast<const ChunkHeader*> (chunk.data()), &matches), 0);
    // After the restore the state matches. Moving TONE from 0.3 to 0.31 makes it differ again.
    EXPECT_EQ (matches, 1);

    ASSERT_EQ (target.host->ApplyHostParameterValue ("TONE", 0.31, 0), 0);
    EXPECT_EQ (target.host->ChunkMatchesState (reinterpret_cast<const ChunkHeader*> (chunk.data()), &matches), 0);
    EXPECT_EQ (matches, 0);

    // The copy differs only in its header's chunkId and still matches, so that field is not part
    // of the comparison.
    auto other = chunk;
    reinterpret_cast<ChunkHeader*> (other.data())->chunkId = kJuceChunk;
    EXPECT_EQ (target.host->ChunkMatchesState (reinterpret_cast<const ChunkHeader*> (other.data()), &matches), 0);
    EXPECT_EQ (matches, 1);
}

TEST (EffectParameters, ChunksThatDoNotFitLeaveTheParametersAlone)
{
    HostedEffect hosted;
    // This effect has only GAIN, which it saves as a double entry.
    hosted.effect->parameters = { { "GAIN", 0.25f } };
    ASSERT_EQ (hosted.initialize(), 0);

    // GAIN stored as an int32 entry: "l_GAIN\0" padded, then the value.
    std::vector<uint8_t> block (acfhost::kChunkHeaderSize, 0);
    // The data header comes first, then the int32 entry; its value bytes 0,0,0,1 read as 1.
    const uint8_t data[] = { 1, 1, 1, 1, 'l', '_', 'G', 'A', 'I', 'N', 0, 0, 0, 0, 0, 1 };
    block.insert (block.end(), std::begin (data), std::end (data));
    auto* header = reinterpret_cast<ChunkHeader*> (block.data());
    header->size = sizeof (data);
    header->chunkId = kControlsChunk;

    // SetChunk still reports success, but an entry of a type other than the one GAIN is saved with
    // leaves GAIN at 0.25.
    EXPECT_EQ (hosted.host->SetChunk (kControlsChunk, header), 0);
    EXPECT_EQ (hosted.normalized ("GAIN"), 0.25);

    uint8_t matches = 7;
    EXPECT_EQ (hosted.host->ChunkMatchesState (header, &matches), 0);
    // The same mismatched entry does not count as matching either.
    EXPECT_EQ (matches, 0);

    header->size = 2;   // not even the data header
    // A chunk shorter than its data header is also accepted without any change.
    EXPECT_EQ (hosted.host->SetChunk (kControlsChunk, header), 0);
    EXPECT_EQ (hosted.normalized ("GAIN"), 0.25);
}

TEST (EffectParameters, AnEffectWithoutParametersMatchesAnyControlsChunk)
{
    HostedEffect hosted;
    // The list is cleared before Initialize, so the hook registers no parameters.
    hosted.effect->parameters.clear();
    ASSERT_EQ (hosted.initialize(), 0);

    const auto chunk = hosted.chunk();
    // The chunk holds only the 4-byte data header.
    EXPECT_TRUE (decodeNumbers (chunk).empty());

    uint8_t matches = 0;
    EXPECT_EQ (hosted.host->ChunkMatchesState (reinterpret_cast<const ChunkHeader*> (chunk.data()), &matches), 0);
    // With nothing to compare, any controls chunk matches.
    EXPECT_EQ (matches, 1);
}

//==============================================================================
TEST (EffectParameters, ThePreviewNotificationSwitchesThePreviewParameter)
{
    std::vector<bool> written;
    HostedEffect hosted;
    hosted.effect->extraInit = [&written] (TestEffect& e) { e.add (new PreviewParameter (written)); };
    ASSERT_EQ (hosted.initialize(), 0);

    const int32_t on = 1, off = 0;
    // The on and off flags are written. A null payload, a 2-byte payload and an unknown id all
    // return 0 without writing.
    EXPECT_EQ (hosted.host->HandleNotification (kPreview, &on, sizeof (on)), 0);
    EXPECT_EQ (hosted.host->HandleNotification (kPreview, &off, sizeof (off)), 0);
    EXPECT_EQ (hosted.host->HandleNotification (kPreview, nullptr, 4), 0);
    EXPECT_EQ (hosted.host->HandleNotification (kPreview, &on, 2), 0) << "too short to hold the flag";
    EXPECT_EQ (hosted.host->HandleNotification (0x12345678u, &on, sizeof (on)), 0);
    EXPECT_EQ (written, (std::vector<bool> { true, false }));

    HostedEffect withoutPreview;
    ASSERT_EQ (withoutPreview.initialize(), 0);
    // Without a preview parameter the notification still returns 0.
    EXPECT_EQ (withoutPreview.host->HandleNotification (kPreview, &on, sizeof (on)), 0);
}

TEST (EffectParameters, PageTablesReachTheHookOnlyWhenTheHostOffersOne)
{
    HostedEffect hosted;
    ASSERT_EQ (hosted.initialize(), 0);

    acfhost::PageTable table;
    // A real page table reaches the hook, which the base leaves unimplemented. Its count is back
    // to 0 afterwards, so it was not kept.
    EXPECT_EQ (hosted.host->PreparePageTable (1, 2, nullptr, static_cast<acfhost::Unknown*> (table.asUnknown())), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (table.refCount(), 0u);

    acfhost::HostObject<acfhost::Unknown> notATable;
    // An object that is not a page table, or a null pointer, never reaches the hook and gets
    // success.
    EXPECT_EQ (hosted.host->PreparePageTable (1, 2, nullptr, static_cast<acfhost::Unknown*> (notATable.asUnknown())), 0);
    EXPECT_EQ (hosted.host->PreparePageTable (1, 2, nullptr, nullptr), 0);
}
