// Drovane's AAX edition driven as a host drives it: parameters, chunks, audio with bypass, and
// the user interface in a host window. Everything goes through the seven entry points, the
// registered procedures and the host's own declarations of the interfaces.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PluginHost.h"

using acfhost::ChunkHeader;
using acfhost::HostString;
using acfhost::Instance;
using acfhost::PluginSession;

namespace
{
const std::string kModulePath = DROVANE_AAX_MODULE;

using acfhost::kControlsChunk;
using acfhost::kJuceChunk;

// Field number that every bypass packet posted by dispatchPackets carries. The registration tests
// expect each component's single 4-byte data port on this same field.
constexpr int32_t kBypassField = 3;

using acfhost::kAaxIncorrectChunkSize;
using acfhost::kAaxInvalidParameterId;
using acfhost::kAaxNullObject;

// Parameter identifiers in the order the host lists them. The host's list ends with
// "MasterBypassID" after these, but the controls chunk holds exactly these ten.
const std::vector<std::string> kDrovaneParameters
{
    "POWER", "GAIN_BOTTOM", "FREQ_BOTTOM", "Q_BOTTOM", "DISTOR_BOTTOM",
    "GAIN_TOP", "FREQ_TOP", "Q_TOP", "DISTOR_TOP", "DESTROY"
};

// The editor's menu bar asks an update service while it is built: never the real one here.
[[maybe_unused]] const int noUpdateService = ::setenv ("DROVANE_UPDATE_SERVICE_URL", "http://127.0.0.1:9", 1);

using Block = std::vector<std::vector<float>>;

// Two channels of a test signal with some level on both filters' bands.
Block signal (int frames, int offset = 0)
{
    // Two channels of `frames` samples each. `offset` shifts the time base, so a block starting at
    // offset 512 continues the waveform of one that covered samples 0 to 511.
    Block block (2, std::vector<float> (static_cast<size_t> (frames)));

    for (int i = 0; i < frames; ++i)
    {
        // Time in seconds at an assumed 48000 Hz rate. Example: i = 480 with offset 0 gives t =
        // 0.01, which is four full periods of the 400 Hz tone.
        const double t = (i + offset) / 48000.0;
        // The left peak stays at or below 0.3 + 0.2 = 0.5 and the right at 0.25, so no sample
        // leaves the range -1 to 1.
        block[0][static_cast<size_t> (i)] = static_cast<float> (0.3 * std::sin (2 * M_PI * 400 * t) + 0.2 * std::sin (2 * M_PI * 1100 * t));
        block[1][static_cast<size_t> (i)] = static_cast<float> (0.25 * std::sin (2 * M_PI * 150 * t));
    }

    return block;
}

// Each test gets its own session on the module, and `stereo` selects the stereo component for
// every instance it creates.
class AAXEffect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = std::make_unique<PluginSession> (kModulePath);
        // Looked up by stem format rather than assumed. The registration tests show the component
        // list depends on which formats the host supports.
        stereo = session->componentIndexFor (acfhost::stem::kStereo);
    }

    void TearDown() override
    {
        // Drops the session at the end of each test, so none outlives its test.
        session.reset();
    }

    // Uses EXPECT_EQ rather than ASSERT_EQ because gtest's ASSERT macros cannot return from a
    // function that yields a value. A failed Initialize is recorded and the instance is still
    // returned.
    std::unique_ptr<Instance> instantiate (Instance::Options options = {})
    {
        auto instance = session->instantiate (stereo, options);
        EXPECT_EQ (instance->initializeResult(), 0);
        return instance;
    }

    std::unique_ptr<PluginSession> session;
    size_t stereo = 0;
};
} // namespace

//==============================================================================
TEST_F (AAXEffect, TheHostSeesDrovanesParametersAndTheBypass)
{
    auto instance = instantiate();
    auto& p = instance->parameters();

    std::vector<std::string> ids;

    // Collects identifiers in the host's index order, so the comparison below checks both the set
    // and the order.
    for (int32_t i = 0; i < instance->parameterCount(); ++i)
        ids.push_back (instance->parameterIdAt (i));

    auto expected = kDrovaneParameters;
    expected.push_back ("MasterBypassID");
    EXPECT_EQ (ids, expected);

    HostString bypass;
    // A result of 0 means success throughout these tests.
    EXPECT_EQ (p.GetBypassParameterId (&bypass), 0);
    EXPECT_EQ (bypass.text, "MasterBypassID");

    // The base answers the step count: an unknown identifier is an error, not 0 steps.
    int32_t steps = -5;
    // The -5 sentinel shows that the failing call leaves its out-parameter untouched.
    EXPECT_EQ (p.GetParameterStepCount ("NO_SUCH_PARAMETER", &steps), kAaxInvalidParameterId);
    EXPECT_EQ (steps, -5);
    EXPECT_EQ (p.GetParameterStepCount ("POWER", &steps), 0);
    // POWER is on/off, so it reports two steps.
    EXPECT_EQ (steps, 2);

    HostString name;
    EXPECT_EQ (p.GetParameterFullName ("GAIN_BOTTOM", &name), 0);
    EXPECT_EQ (name.text, "Gain Bottom");

    HostString text;
    // `rfind (s, 0) == 0` is a prefix test. The full text may carry more after "25", such as
    // decimals or a unit, within the 32-character limit passed here.
    EXPECT_EQ (p.FormatParameterValue ("GAIN_BOTTOM", 1.0, &text, 32), 0);
    EXPECT_EQ (text.text.rfind ("25", 0), 0u) << text.text;

    double value = -1.0;
    // Together with the check above, this pins both ends of the gain range: normalized 1.0 reads
    // as 25 and the text "-25" parses to normalized 0.0.
    EXPECT_EQ (p.ParseParameterValueText ("GAIN_BOTTOM", &value, HostString ("-25")), 0);
    EXPECT_NEAR (value, 0.0, 1e-6);
}

TEST_F (AAXEffect, ChangesFromThePlugInTravelThroughTheEchoingHost)
{
    auto instance = instantiate();
    // Clears whatever was logged during instantiation, so only the events caused by setParam below
    // are checked.
    instance->automation.events.clear();
    const int32_t before = instance->changeCount();

    EXPECT_EQ (instance->setParam ("GAIN_TOP", 0.75), 0);

    const auto events = instance->automation.eventTexts();
    // Other events may fall between the request and the release. Only the first two and the last
    // are fixed, hence at least three.
    ASSERT_GE (events.size(), 3u);
    EXPECT_EQ (events.front(), "touch GAIN_TOP");
    EXPECT_EQ (events[1], "request GAIN_TOP 0.75");
    EXPECT_EQ (events.back(), "release GAIN_TOP");

    // The value read back is the one the host echoed back to the effect after the request.
    EXPECT_FLOAT_EQ (instance->normalized ("GAIN_TOP"), 0.75);
    EXPECT_GT (instance->changeCount(), before);
}

TEST_F (AAXEffect, HostValuesReachTheProcessor)
{
    auto instance = instantiate();
    const Block in = signal (512);
    // The first pass lets the processor settle. `neutral` and `boosted` are then both taken from
    // the same input, so any difference comes from the parameter alone.
    instance->process (in);   // settle
    const Block neutral = instance->process (in);

    ASSERT_EQ (instance->hostApply ("GAIN_BOTTOM", 1.0), 0);
    const Block boosted = instance->process (in);

    // Largest per-sample difference over both channels. The 0.01 threshold is small against the
    // 0.5 signal peak, but far above float rounding.
    double difference = 0.0;

    for (size_t c = 0; c < 2; ++c)
        for (size_t i = 0; i < in[c].size(); ++i)
            difference = std::max (difference, std::abs (static_cast<double> (boosted[c][i] - neutral[c][i])));

    EXPECT_GT (difference, 0.01);
}

//==============================================================================
TEST_F (AAXEffect, TheJuceChunkRestoresAFreshInstance)
{
    auto source = instantiate();
    ASSERT_EQ (source->hostApply ("FREQ_TOP", 0.2), 0);
    ASSERT_EQ (source->hostApply ("DESTROY", 1.0), 0);

    int32_t sizeResult = -1, getResult = -1;
    // `sizeResult` and `getResult` are the results of the size query and of the fetch that `chunk`
    // performs. Both must succeed before the bytes are used.
    const auto saved = source->chunk (kJuceChunk, &sizeResult, &getResult);
    ASSERT_EQ (sizeResult, 0);
    ASSERT_EQ (getResult, 0);
    // The chunk must carry data beyond its header.
    ASSERT_GT (saved.size(), acfhost::kChunkHeaderSize);

    auto target = instantiate();
    EXPECT_EQ (target->setChunk (kJuceChunk, saved), 0);
    EXPECT_FLOAT_EQ (target->normalized ("FREQ_TOP"), source->normalized ("FREQ_TOP"));
    // Exact equality: the end value 1.0 survives the round trip with no rounding.
    EXPECT_EQ (target->normalized ("DESTROY"), 1.0);

    // Saving the restored state again must give the same data bytes; only the bytes after the
    // header are compared.
    const auto again = target->chunk (kJuceChunk);
    EXPECT_EQ (std::vector<uint8_t> (again.begin() + acfhost::kChunkHeaderSize, again.end()),
               std::vector<uint8_t> (saved.begin() + acfhost::kChunkHeaderSize, saved.end()));

    // Without a size taken on this thread there is nothing to hand out.
    std::vector<uint8_t> block (acfhost::kChunkHeaderSize + 16, 0);
    EXPECT_EQ (target->parameters().GetChunk (kJuceChunk, reinterpret_cast<ChunkHeader*> (block.data())), 20700);
}

TEST_F (AAXEffect, TheControlsChunkHoldsEveryParameterButTheBypass)
{
    auto source = instantiate();
    auto& p = source->parameters();

    int32_t count = 0;
    uint32_t first = 0, second = 0;
    // Two chunks are offered, the controls chunk at index 0 and the framework chunk at index 1.
    EXPECT_EQ (p.GetChunkCount (&count), 0);
    EXPECT_EQ (count, 2);
    EXPECT_EQ (p.GetChunkIdAtIndex (0, &first), 0);
    EXPECT_EQ (p.GetChunkIdAtIndex (1, &second), 0);
    EXPECT_EQ (first, kControlsChunk);
    EXPECT_EQ (second, kJuceChunk);

    std::vector<uint8_t> early (1024, 0);
    // Asking for the controls chunk before any size query fails with a size error. This differs
    // from the code the framework chunk gives for the same mistake further up.
    EXPECT_EQ (p.GetChunk (kControlsChunk, reinterpret_cast<ChunkHeader*> (early.data())), kAaxIncorrectChunkSize);

    ASSERT_EQ (source->hostApply ("Q_TOP", 0.3), 0);
    ASSERT_EQ (source->hostApply ("POWER", 0.0), 0);
    // The source is bypassed here, so the check on the target below can show that the bypass does
    // not travel in this chunk.
    ASSERT_EQ (source->hostApply ("MasterBypassID", 1.0), 0);

    const auto saved = source->chunk (kControlsChunk);
    ASSERT_GT (saved.size(), acfhost::kChunkHeaderSize);
    const auto* header = reinterpret_cast<const ChunkHeader*> (saved.data());
    EXPECT_EQ (header->version, -1);
    EXPECT_STREQ (reinterpret_cast<const char*> (header->name), "Complete Controls State");

    // Entries: "d_<id>", NUL, padding to 4, then a big-endian double, in registry order.
    const uint8_t* data = saved.data() + acfhost::kChunkHeaderSize;
    // The entry walk starts 4 bytes into the data and stops at header->size, which counts the data
    // bytes after the header.
    size_t at = 4;
    std::vector<std::string> names;

    while (at < static_cast<size_t> (header->size))
    {
        const std::string entry (reinterpret_cast<const char*> (data + at));
        EXPECT_EQ (entry.substr (0, 2), "d_");
        names.push_back (entry.substr (2));
        // Skips the name, its NUL and the padding, then the 8-byte double. For "d_POWER" at 4: 4 +
        // 7 + 1 = 12, plus 3 is 15, rounded down to a multiple of 4 is 12, plus 8 gives the next
        // entry at 20.
        at = ((at + entry.size() + 1 + 3) & ~size_t (3)) + 8;
    }

    EXPECT_EQ (names, kDrovaneParameters);

    auto target = instantiate();
    // The 7 sentinel shows that the call writes a plain 0 or 1.
    uint8_t matches = 7;
    EXPECT_EQ (target->parameters().ChunkMatchesState (header, &matches), 0);
    // A fresh instance at its defaults does not match the saved, changed state.
    EXPECT_EQ (matches, 0);

    EXPECT_EQ (target->setChunk (kControlsChunk, saved), 0);

    for (const auto& id : kDrovaneParameters)
        EXPECT_EQ (static_cast<float> (target->normalized (id)), static_cast<float> (source->normalized (id))) << id;

    // The source was bypassed, yet the target stays unbypassed: the controls chunk leaves the
    // bypass out.
    EXPECT_EQ (target->normalized ("MasterBypassID"), 0.0);

    EXPECT_EQ (target->parameters().ChunkMatchesState (header, &matches), 0);
    // After the restore, the state matches the chunk. Any later change, like FREQ_BOTTOM below,
    // makes it stop matching.
    EXPECT_EQ (matches, 1);
    ASSERT_EQ (target->hostApply ("FREQ_BOTTOM", 0.9), 0);
    EXPECT_EQ (target->parameters().ChunkMatchesState (header, &matches), 0);
    EXPECT_EQ (matches, 0);
}

//==============================================================================
// The record a host fills when asked whether it runs the effect as AudioSuite is the host's: only
// its first byte is the answer. A host that fills a larger record must not reach past what the
// effect handed it (AddressSanitizer builds see any overrun), and the effect works as usual.
TEST_F (AAXEffect, AHostFillingALargeAudioSuiteRecordLeavesTheEffectWorking)
{
    const Block in = signal (256);
    // The reference output comes from an instance created with default options. That temporary
    // instance is destroyed at the end of this statement.
    const Block expected = instantiate()->process (in);

    // Record sizes well beyond the single byte that carries the answer.
    for (size_t recordSize : { size_t { 64 }, size_t { 256 }, size_t { 1024 } })
    {
        Instance::Options options;
        options.audioSuiteRecordSize = recordSize;
        auto instance = instantiate (options);
        const auto& calls = instance->controller.calls;

        // "Op25" in the controller's call log shows that the effect actually asked for the record,
        // so the size option was exercised.
        EXPECT_NE (std::find (calls.begin(), calls.end(), "Op25"), calls.end()) << "the record was never asked for";
        // Output must equal the reference sample for sample, whatever record size the host filled.
        EXPECT_EQ (instance->process (in), expected) << recordSize << " bytes";
    }
}

TEST_F (AAXEffect, PowerOffPassesTheSignalThroughUnchanged)
{
    auto instance = instantiate();
    ASSERT_EQ (instance->hostApply ("POWER", 0.0), 0);

    // One frame, a typical block and a large block: passthrough must be exact at every size.
    for (int frames : { 1, 64, 1024 })
    {
        const Block in = signal (frames);
        EXPECT_EQ (instance->process (in), in) << frames << " frames";
    }
}

TEST_F (AAXEffect, TheBypassTravelsAsAPacketToTheAlgorithm)
{
    auto instance = instantiate();

    // The first dispatch after Initialize posts the bypass state even without a change.
    EXPECT_EQ (instance->dispatchPackets(), 0);
    ASSERT_EQ (instance->controller.packets.size(), 1u);
    EXPECT_EQ (instance->controller.packets[0].field, kBypassField);
    // Four zero bytes, which is how the float 0.0 reads as bytes, meaning not bypassed.
    EXPECT_EQ (instance->controller.packets[0].payload, std::vector<uint8_t> (4, 0));

    const Block in = signal (256);
    // Confirms the unbypassed output differs from the input. The bypassed equality check later
    // could not tell a working bypass apart from an effect that never changes the signal.
    ASSERT_NE (instance->process (in), in) << "Drovane colours the signal";

    ASSERT_EQ (instance->hostApply ("MasterBypassID", 1.0), 0);
    EXPECT_EQ (instance->dispatchPackets(), 0);
    ASSERT_EQ (instance->controller.packets.size(), 2u);

    const float one = 1.0f;
    std::vector<uint8_t> oneBytes (4);
    // Builds the expected payload from the float 1.0 in the machine's own byte order, the same way
    // the effect writes it.
    std::memcpy (oneBytes.data(), &one, 4);
    EXPECT_EQ (instance->controller.packets[1].field, kBypassField);
    EXPECT_EQ (instance->controller.packets[1].payload, oneBytes);

    EXPECT_EQ (instance->process (in), in) << "bypassed";

    // With the bypass unchanged since the last dispatch, no further packet is posted.
    EXPECT_EQ (instance->dispatchPackets(), 0);
    EXPECT_EQ (instance->controller.packets.size(), 2u) << "nothing new to post";

    ASSERT_EQ (instance->hostApply ("MasterBypassID", 0.0), 0);
    EXPECT_EQ (instance->dispatchPackets(), 0);
    // Unbypassing takes effect only after the dispatch posts the new state.
    EXPECT_NE (instance->process (in), in) << "processing again";
}

//==============================================================================
namespace
{
// The few Xlib calls the window checks need, loaded at run time like JUCE loads them.
struct X11
{
    using Display = void;
    using Window = unsigned long;

    // Leaves `display` null, so available() is false and the GUI test skips, when DISPLAY is unset
    // or empty, the library fails to load, any symbol is missing, or the display cannot be opened.
    X11()
    {
        const char* name = std::getenv ("DISPLAY");
        // An empty DISPLAY counts as none. RTLD_LOCAL keeps the library's symbols out of the
        // global namespace.
        library = (name != nullptr && *name != 0) ? dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL) : nullptr;

        if (library == nullptr)
            return;

        bind (openDisplay, "XOpenDisplay");
        bind (closeDisplay, "XCloseDisplay");
        bind (rootWindow, "XDefaultRootWindow");
        bind (createWindow, "XCreateSimpleWindow");
        bind (destroyWindow, "XDestroyWindow");
        bind (queryTree, "XQueryTree");
        bind (getGeometry, "XGetGeometry");
        bind (free, "XFree");
        bind (sync, "XSync");
        bind (internAtom, "XInternAtom");
        bind (setErrorHandler, "XSetErrorHandler");

        // A single missing symbol is enough to give up before any call is made.
        if (! ready())
            return;

        display = openDisplay (name);

        if (display == nullptr)
            return;

        // A bare X server has no window manager: JUCE writes its protocol atoms onto the windows
        // it makes, so they must exist, and an error about a missing one must not end the process.
        for (const char* atom : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_STATE",
                                  "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "WM_CHANGE_STATE" })
            internAtom (display, atom, 0);

        // The handler ignores every error, replacing Xlib's default handler, which would otherwise
        // end the process. The sync then pushes the atom requests to the server.
        setErrorHandler (&ignoreErrors);
        sync (display, 0);
    }

    // Closes the display only if it was opened.
    ~X11()
    {
        if (display != nullptr)
            closeDisplay (display);
    }

    bool available() const { return display != nullptr; }

    // Creates a 400x300 window under the root, with no border and colour 0. The sync ensures the
    // server knows the window before its id goes to the effect.
    Window makeHostWindow()
    {
        const Window window = createWindow (display, rootWindow (display), 0, 0, 400, 300, 0, 0, 0);
        sync (display, 0);
        return window;
    }

    // Syncs first, so requests the effect made on its own connection have reached the server
    // before the tree is read.
    std::vector<Window> children (Window window)
    {
        sync (display, 0);
        Window root = 0, parent = 0, *list = nullptr;
        unsigned int count = 0;
        std::vector<Window> result;

        // XQueryTree reports success with a nonzero result. On failure, or with no children, the
        // result stays empty and nothing is freed.
        if (queryTree (display, window, &root, &parent, &list, &count) != 0 && list != nullptr)
        {
            result.assign (list, list + count);
            // The child list is allocated by Xlib and must be released with XFree.
            free (list);
        }

        return result;
    }

    // Returns width and height. If XGetGeometry fails, the result stays at the initial 0 by 0.
    std::pair<unsigned, unsigned> size (Window window)
    {
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        getGeometry (display, window, &root, &x, &y, &width, &height, &border, &depth);
        return { width, height };
    }

    // Destroys the window and syncs, so the request reaches the server immediately.
    void destroy (Window window) { destroyWindow (display, window); sync (display, 0); }

private:
    // Stands in for Xlib's handler signature, with the display and error event pointers as void*.
    static int ignoreErrors (void*, void*) { return 0; }

    // Casts each dlsym result to the function-pointer type of the field. A missing symbol leaves
    // the field null, which ready() then catches.
    template <typename F>
    void bind (F& function, const char* name) { function = reinterpret_cast<F> (dlsym (library, name)); }

    // True only when all eleven symbols were found.
    bool ready() const
    {
        return openDisplay && closeDisplay && rootWindow && createWindow && destroyWindow && queryTree
                && getGeometry && free && sync && internAtom && setErrorHandler;
    }

    void*    library = nullptr;
    Display* display = nullptr;

    // These fields mirror the Xlib prototypes, with Display as void and Window as unsigned long.
    Display* (*openDisplay) (const char*) = nullptr;
    int      (*closeDisplay) (Display*) = nullptr;
    Window   (*rootWindow) (Display*) = nullptr;
    Window   (*createWindow) (Display*, Window, int, int, unsigned, unsigned, unsigned, unsigned long, unsigned long) = nullptr;
    int      (*destroyWindow) (Display*, Window) = nullptr;
    int      (*queryTree) (Display*, Window, Window*, Window*, Window**, unsigned*) = nullptr;
    int      (*getGeometry) (Display*, Window, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*) = nullptr;
    int      (*free) (void*) = nullptr;
    int      (*sync) (Display*, int) = nullptr;
    unsigned long (*internAtom) (Display*, const char*, int) = nullptr;
    void*    (*setErrorHandler) (int (*) (void*, void*)) = nullptr;
};

// Stands in for the effect-parameters object towards the GUI: forwards the two questions the
// parameter refresh asks and records them. Every other operation reports 1000 + its slot.
class CountingParameters : public acfhost::HostObject<acfhost::EffectParametersInterface>
{
public:
    explicit CountingParameters (acfhost::EffectParametersInterface& real) : target (real)
    {
        // Registers this object under the effect-parameters identifier.
        answer (acfhost::Id::EffectParameters, static_cast<acfhost::Unknown*> (this));
    }

    int32_t GetParameterCount (int32_t* n) override
    {
        // Records the call in `calls`, which the attach test compares, before forwarding it to the
        // real object.
        log ("count");
        return target.GetParameterCount (n);
    }

    int32_t GetParameterIdAtIndex (int32_t i, acfhost::StringInterface* id) override
    {
        log ("id " + std::to_string (i));
        return target.GetParameterIdAtIndex (i, id);
    }

    // These codes leave out 1006 and 1018, the two slots that are forwarded rather than stubbed.
    int32_t Initialize (acfhost::Unknown*) override { return 1003; }
    int32_t Uninitialize() override { return 1004; }
    int32_t HandleNotification (uint32_t, const void*, uint32_t) override { return 1005; }
    int32_t GetBypassParameterId (acfhost::StringInterface*) override { return 1007; }
    int32_t IsParameterAutomatable (const char*, uint8_t*) override { return 1008; }
    int32_t GetParameterStepCount (const char*, int32_t*) override { return 1009; }
    int32_t GetParameterFullName (const char*, acfhost::StringInterface*) override { return 1010; }
    int32_t GetAbbreviatedParameterName (const char*, acfhost::StringInterface*, int32_t) override { return 1011; }
    int32_t GetParameterDefaultNormalized (const char*, double*) override { return 1012; }
    int32_t SetParameterDefaultNormalized (const char*, double) override { return 1013; }
    int32_t GetParameterControlType (const char*, int32_t*) override { return 1014; }
    int32_t GetParameterOrientation (const char*, int32_t*) override { return 1015; }
    int32_t FindParameter (const char*, void**) override { return 1016; }
    int32_t GetParameterIndex (const char*, int32_t*) override { return 1017; }
    int32_t GetParameterValueDetail (const char*, int32_t, int32_t*) override { return 1019; }
    int32_t ParseParameterValueText (const char*, double*, const acfhost::StringInterface&) override { return 1020; }
    int32_t FormatParameterValue (const char*, double, acfhost::StringInterface*, int32_t) override { return 1021; }
    int32_t GetParameterValueText (const char*, acfhost::StringInterface*, int32_t) override { return 1022; }
    int32_t GetParameterNormalized (const char*, double*) override { return 1023; }
    int32_t SetParameterNormalized (const char*, double) override { return 1024; }
    int32_t NudgeParameterNormalized (const char*, double) override { return 1025; }
    int32_t BeginParameterGesture (const char*) override { return 1026; }
    int32_t EndParameterGesture (const char*) override { return 1027; }
    int32_t Op28() override { return 1028; }
    int32_t ApplyHostParameterValue (const char*, double, int32_t) override { return 1029; }
    int32_t ApplyHostParameterDelta (const char*, double) override { return 1030; }
    int32_t DispatchPackets() override { return 1031; }
    int32_t ClearFieldData (int32_t, void*, uint32_t) override { return 1032; }
    int32_t GetChunkCount (int32_t*) override { return 1033; }
    int32_t GetChunkIdAtIndex (int32_t, uint32_t*) override { return 1034; }
    int32_t GetChunkSize (uint32_t, uint32_t*) override { return 1035; }
    int32_t GetChunk (uint32_t, ChunkHeader*) override { return 1036; }
    int32_t SetChunk (uint32_t, const ChunkHeader*) override { return 1037; }
    int32_t ChunkMatchesState (const ChunkHeader*, uint8_t*) override { return 1038; }
    int32_t GetChangeCount (int32_t*) override { return 1039; }
    int32_t Op40() override { return 1040; }
    int32_t GetCurveValues (uint32_t, const float*, uint32_t, float*) override { return 1041; }
    int32_t Op42 (int32_t, int32_t, int32_t, int32_t*) override { return 1042; }
    int32_t Op43() override { return 1043; }
    int32_t Op44() override { return 1044; }
    int32_t Op45() override { return 1045; }
    int32_t Op46() override { return 1046; }
    int32_t Op47() override { return 1047; }
    int32_t GetCurveIds (uint32_t, uint32_t*, uint32_t*) override { return 1048; }
    int32_t GetCurveRanges (uint32_t, float*, float*, float*, float*) override { return 1049; }
    int32_t PreparePageTable (int32_t, int32_t, const void*, acfhost::Unknown*) override { return 1050; }

private:
    acfhost::EffectParametersInterface& target;
};
} // namespace

TEST_F (AAXEffect, TheEditorGoesIntoAHostWindowOfTheNativeType)
{
    X11 x;

    // Needs a real X server. Without one, the test is skipped, not failed.
    if (! x.available())
        GTEST_SKIP() << "no X display";

    auto instance = instantiate();
    // The GUI comes from the registered GUI procedure.
    auto gui = instance->createGui (session->effect().procedure (acfhost::kProcedureEffectGUI));
    ASSERT_EQ (gui->initializeResult(), 0);

    int32_t sizeResult = -1;
    const auto size = gui->viewSize (&sizeResult);
    ASSERT_EQ (sizeResult, 0);
    // The editor reports a real size in both directions, more than 100 in each.
    EXPECT_GT (size.horz, 100.0f);
    EXPECT_GT (size.vert, 100.0f);

    // Type 0 is no native window: nothing is embedded.
    acfhost::ViewContainer foreign;
    foreign.type = 0;
    const auto other = x.makeHostWindow();
    foreign.nativeView = reinterpret_cast<void*> (other);
    EXPECT_EQ (gui->attach (foreign), 0);
    EXPECT_TRUE (x.children (other).empty());
    EXPECT_EQ (gui->detach(), 0);

    acfhost::ViewContainer container;
    const auto window = x.makeHostWindow();
    container.nativeView = reinterpret_cast<void*> (window);
    EXPECT_EQ (gui->attach (container), 0);

    const auto children = x.children (window);
    ASSERT_EQ (children.size(), 1u);
    // Truncates the reported float size to whole pixels and compares it with the geometry of the
    // single child window.
    EXPECT_EQ (x.size (children[0]), std::make_pair (static_cast<unsigned> (size.horz), static_cast<unsigned> (size.vert)))
        << "the embedded window has the size the host was told";

    EXPECT_EQ (gui->detach(), 0);
    // Detaching removes the embedded window again.
    EXPECT_TRUE (x.children (window).empty());
    EXPECT_EQ (gui->gui().Uninitialize(), 0);
    // A second Uninitialize also succeeds, so repeating it is harmless.
    EXPECT_EQ (gui->gui().Uninitialize(), 0);

    for (const auto* c : { &container, &foreign })
        EXPECT_EQ (c->overReleases(), 0u) << "the host's container is never released";

    // The GUI goes first, so its windows are gone before the host windows they were embedded in
    // are destroyed.
    gui.reset();
    x.destroy (window);
    x.destroy (other);
}

TEST_F (AAXEffect, AttachingRefreshesEachParameterOnce)
{
    auto instance = instantiate();
    CountingParameters counting (instance->parameters());

    // The GUI meets the stand-in instead of the effect: it builds no editor, but asks it for
    // every parameter when a container arrives.
    acfhost::HostContext context;
    context.answer (acfhost::Id::EffectParameters, counting);
    auto gui = std::make_unique<acfhost::Gui> (session->effect().procedure (acfhost::kProcedureEffectGUI), context);
    ASSERT_EQ (gui->initializeResult(), 0);

    int32_t result = 0;
    gui->viewSize (&result);
    // Without the real effect there is no editor, so the size query fails with the null-object
    // code.
    EXPECT_EQ (result, kAaxNullObject) << "no editor without the effect itself";

    acfhost::ViewContainer container;
    container.type = 0;
    EXPECT_EQ (gui->attach (container), 0);

    std::vector<std::string> expected { "count" };

    // Eleven identifiers: the ten parameters plus the bypass. Each is asked for exactly once,
    // after a single count.
    for (int i = 0; i < 11; ++i)
        expected.push_back ("id " + std::to_string (i));

    EXPECT_EQ (counting.calls, expected);

    gui.reset();
    EXPECT_EQ (counting.refCount(), 0u) << "the GUI gave its reference back";
}
