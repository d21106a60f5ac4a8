// Feeds arbitrary bytes to the AAX edition's chunk path, as a host restoring a damaged or foreign
// session would. The first byte, modulo 3, picks the route; the rest is a chunk's data area:
//   0: an 'elck' (controls state) chunk, compared with the state and then set on a live effect;
//   1: a 'juce' chunk set on the live effect;
//   2: the chunk-data parser alone (ChunkDataParserRoute.cpp).
// The effect is Drovane.aaxplugin loaded through the test host, initialised once. Before each
// input it goes back to its default state; after it, the effect must still answer every
// parameter question with the same parameters, values inside 0..1 and their texts, give both
// chunks (the 'elck' one with values inside 0..1, matching the state), render finite audio and
// have reported no assertion to the host.
//
// With DROVANE_FUZZ_SEED_DIR set, the program instead writes seeds taken from the live effect
// (default and moved settings) into that folder and exits.

#include "ChunkDataParserRoute.h"
#include "FuzzSupport.h"

#include "HostValues.h"
#include "PluginHost.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

[[noreturn]] void failure (const char* what, const std::string& detail = {})
{
    fprintf (stderr, "fuzz_aax_chunk: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    abort();
}

using acfhost::kControlsChunk;
using acfhost::kJuceChunk;

const std::string kBypass = "MasterBypassID";

enum Route : uint8_t { controlsRoute, juceRoute, parserRoute, numRoutes };

using Block = std::vector<std::vector<float>>;

struct Fixture
{
    Fixture()
    {
        root = drovane::fuzz::useScratchFolderRoot ("fuzz-aax-chunk-");

        session = std::make_unique<acfhost::PluginSession> (DROVANE_AAX_MODULE);
        instance = session->instantiate (session->componentIndexFor (acfhost::stem::kStereo));

        if (instance->initializeResult() != 0)
            failure ("the effect did not initialise");

        auto& p = instance->parameters();

        for (int32_t i = 0; i < instance->parameterCount(); ++i)
        {
            ids.push_back (instance->parameterIdAt (i));
            double value = -1.0;
            p.GetParameterDefaultNormalized (ids.back().c_str(), &value);
            defaults.push_back (value);
        }

        defaultJuceChunk = instance->chunk (kJuceChunk);

        if (defaultJuceChunk.empty())
            failure ("the effect gives no 'juce' chunk");

        input = Block (2, std::vector<float> (64));

        for (size_t i = 0; i < 64; ++i)
        {
            input[0][i] = 0.9f * std::sin (0.2f * (float) i);
            input[1][i] = 0.5f * std::sin (0.05f * (float) i + 1.0f);
        }

        forgetHostRecords();
    }

    ~Fixture()
    {
        instance.reset();
        session.reset();
        root.deleteRecursively();
    }

    void reset()
    {
        setChunk (kJuceChunk, defaultJuceChunk.data() + acfhost::kChunkHeaderSize,
                  defaultJuceChunk.size() - acfhost::kChunkHeaderSize);
    }

    // A chunk block as a host hands it over: the header it fills, then the data.
    static std::vector<uint8_t> block (uint32_t chunkId, const uint8_t* data, size_t size)
    {
        std::vector<uint8_t> bytes (acfhost::kChunkHeaderSize + size, 0);
        auto* header = reinterpret_cast<acfhost::ChunkHeader*> (bytes.data());
        header->size = (int32_t) size;
        header->chunkId = chunkId;

        if (chunkId == kControlsChunk)
        {
            header->version = -1;
            std::strcpy (reinterpret_cast<char*> (header->name), "Complete Controls State");
        }

        if (size > 0)
            std::memcpy (bytes.data() + acfhost::kChunkHeaderSize, data, size);

        return bytes;
    }

    void setChunk (uint32_t chunkId, const uint8_t* data, size_t size)
    {
        if (instance->setChunk (chunkId, block (chunkId, data, size)) != 0)
            failure ("a chunk was not taken with success");
    }

    // The test host records every call it receives; here nothing reads those records but the
    // assertions, and kept over millions of inputs they would fill the memory.
    void forgetHostRecords()
    {
        auto& services = session->services.services;

        if (! services.assertions.empty())
        {
            const auto& first = services.assertions.front();
            failure ("the plug-in reported an assertion", first.condition + " (" + first.file + ":" + std::to_string (first.line) + ")");
        }

        services.calls.clear();
        services.traces.clear();

        auto& i = *instance;
        i.context.calls.clear();
        i.automation.calls.clear();
        i.automation.events.clear();
        i.controller.calls.clear();
        i.controller.packets.clear();
        i.controller.latencies.clear();
        i.controller.op20Arguments.clear();
        i.transport.calls.clear();
        i.transport.samplesAskedAbout.clear();
    }

    // The (id, value) entries of an 'elck' chunk: a double for every parameter but the bypass.
    std::vector<std::pair<std::string, double>> controls (const std::vector<uint8_t>& chunk) const
    {
        const auto* header = reinterpret_cast<const acfhost::ChunkHeader*> (chunk.data());
        const uint8_t* data = chunk.data() + acfhost::kChunkHeaderSize;
        const auto size = (size_t) header->size;

        if (size < 4 || std::memcmp (data, "\1\1\1\1", 4) != 0)
            failure ("the 'elck' chunk has no header");

        std::vector<std::pair<std::string, double>> entries;

        for (size_t at = 4; at < size;)
        {
            const auto* name = reinterpret_cast<const char*> (data + at);
            const auto length = strnlen (name, size - at);
            const auto value = ((at + length + 1 + 3) & ~size_t (3));

            if (length < 2 || std::strncmp (name, "d_", 2) != 0 || value + 8 > size)
                failure ("the 'elck' chunk holds an entry that is no double");

            uint64_t bits = 0;

            for (size_t i = 0; i < 8; ++i)
                bits = (bits << 8) | data[value + i];

            double number;
            std::memcpy (&number, &bits, sizeof number);
            entries.emplace_back (std::string (name + 2, length - 2), number);
            at = value + 8;
        }

        return entries;
    }

    void checkParameters()
    {
        auto& p = instance->parameters();

        if (instance->parameterCount() != (int32_t) ids.size())
            failure ("the parameter count changed");

        std::vector<std::string> expected;

        for (size_t i = 0; i < ids.size(); ++i)
        {
            const auto& id = ids[i];

            if (instance->parameterIdAt ((int32_t) i) != id)
                failure ("a parameter moved", id);

            double value = -1.0, fallback = -1.0;
            acfhost::HostString text;

            if (p.GetParameterNormalized (id.c_str(), &value) != 0 || ! (value >= 0.0 && value <= 1.0))
                failure ("a parameter value left 0..1", id + " = " + std::to_string (value));

            if (p.GetParameterDefaultNormalized (id.c_str(), &fallback) != 0 || fallback != defaults[i])
                failure ("a parameter default changed", id);

            if (p.GetParameterValueText (id.c_str(), &text, 32) != 0 || text.text.empty())
                failure ("a parameter gives no value text", id);

            text.text.clear();

            if (p.FormatParameterValue (id.c_str(), value, &text, 32) != 0 || text.text.empty())
                failure ("a parameter value cannot be written as text", id);

            if (id != kBypass)
                expected.push_back (id);
        }

        // The chunk the host saves next holds every parameter but the bypass, in order, inside
        // 0..1. (It holds the values the host last set, which the processor may have snapped to
        // its steps: what the parameters answer can differ from it.)
        int32_t sized = -1, got = -1;
        const auto saved = instance->chunk (kControlsChunk, &sized, &got);

        if (sized != 0 || got != 0)
            failure ("the effect gives no 'elck' chunk");

        const auto entries = controls (saved);

        if (entries.size() != expected.size())
            failure ("the 'elck' chunk does not hold every parameter");

        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first != expected[i] || ! (entries[i].second >= 0.0 && entries[i].second <= 1.0))
                failure ("the 'elck' chunk holds a value outside 0..1", entries[i].first + " = " + std::to_string (entries[i].second));

        uint8_t matches = 7;

        if (p.ChunkMatchesState (reinterpret_cast<const acfhost::ChunkHeader*> (saved.data()), &matches) != 0 || matches != 1)
            failure ("the state does not match the 'elck' chunk it just gave");

        sized = got = -1;

        if (instance->chunk (kJuceChunk, &sized, &got).size() <= acfhost::kChunkHeaderSize || sized != 0 || got != 0)
            failure ("the effect gives no 'juce' chunk");
    }

    void checkAudio()
    {
        instance->dispatchPackets();
        const auto output = instance->process (input);

        for (const auto& channel : output)
            for (auto sample : channel)
                if (! std::isfinite (sample))
                    failure ("the audio is not finite");
    }

    juce::File root;
    std::unique_ptr<acfhost::PluginSession> session;
    std::unique_ptr<acfhost::Instance> instance;
    std::vector<std::string> ids;
    std::vector<double> defaults;
    std::vector<uint8_t> defaultJuceChunk;
    Block input;
};

std::unique_ptr<Fixture> fixture;

void writeSeed (const juce::File& folder, const char* name, Route route, const uint8_t* data, size_t size)
{
    juce::MemoryBlock seed;
    seed.append (&route, 1);
    seed.append (data, size);

    if (! folder.getChildFile (name).replaceWithData (seed.getData(), seed.getSize()))
        failure ("cannot write a seed", name);
}

void writeSeed (const juce::File& folder, const char* name, Route route, const std::vector<uint8_t>& chunk)
{
    writeSeed (folder, name, route, chunk.data() + acfhost::kChunkHeaderSize, chunk.size() - acfhost::kChunkHeaderSize);
}

// Real chunks from the effect, at its defaults and with every parameter moved.
void writeSeeds (const juce::File& folder)
{
    folder.createDirectory();
    auto& instance = *fixture->instance;

    const auto defaultControls = instance.chunk (kControlsChunk);
    writeSeed (folder, "elck-default", controlsRoute, defaultControls);
    writeSeed (folder, "juce-default", juceRoute, fixture->defaultJuceChunk);
    writeSeed (folder, "parser-elck-default", parserRoute, defaultControls);

    const auto every = drovane::fuzz::everyEntryTypeData();
    writeSeed (folder, "parser-every-entry-type", parserRoute, every.data(), every.size());

    for (size_t i = 0; i < fixture->ids.size(); ++i)
        instance.hostApply (fixture->ids[i], fixture->ids[i] == kBypass ? 0.0 : std::fmod (0.37 + 0.29 * (double) i, 1.0));

    writeSeed (folder, "elck-moved", controlsRoute, instance.chunk (kControlsChunk));
    writeSeed (folder, "juce-moved", juceRoute, instance.chunk (kJuceChunk));

    // The 'elck' layout with values no parameter can hold, a NaN first (once taken as a value).
    const double odd[] = { std::nan (""), std::numeric_limits<double>::infinity(), -1.0, 5.0, 1e300,
                           -std::numeric_limits<double>::infinity(), 4.9e-324, -0.0, 1.0 + 1e-9 };
    std::vector<uint8_t> data { 1, 1, 1, 1 };
    size_t next = 0;

    for (const auto& id : fixture->ids)
    {
        if (id == kBypass)
            continue;

        const auto name = "d_" + id;
        data.insert (data.end(), name.c_str(), name.c_str() + name.size() + 1);
        data.resize ((data.size() + 3) & ~size_t (3), 0);

        uint64_t bits;
        std::memcpy (&bits, &odd[next++ % std::size (odd)], sizeof bits);

        for (int shift = 56; shift >= 0; shift -= 8)
            data.push_back ((uint8_t) (bits >> shift));
    }

    writeSeed (folder, "elck-outside-range", controlsRoute, data.data(), data.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

// The module is loaded here, before fuzzing starts, so that its coverage counts from the first input.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fixture = std::make_unique<Fixture>();

    // The effect goes before the module's own statics do: those were registered while it loaded,
    // after the fixture's pointer, so they would otherwise be destroyed first.
    std::atexit ([] { fixture.reset(); });

    const auto seeds = juce::SystemStats::getEnvironmentVariable ("DROVANE_FUZZ_SEED_DIR", {});

    if (seeds.isNotEmpty())
    {
        writeSeeds (juce::File::getCurrentWorkingDirectory().getChildFile (seeds));
        std::exit (0);
    }

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0 || size > (size_t) std::numeric_limits<int32_t>::max())
        return 0;

    const auto route = (Route) (data[0] % numRoutes);
    ++data;
    --size;

    if (route == parserRoute)
    {
        drovane::fuzz::checkChunkDataParser (data, size);
        return 0;
    }

    auto& f = *fixture;
    f.reset();

    if (route == controlsRoute)
    {
        // The comparison loads the chunk into the same list the restore then loads.
        const auto chunk = Fixture::block (kControlsChunk, data, size);
        uint8_t matches = 7;

        if (f.instance->parameters().ChunkMatchesState (reinterpret_cast<const acfhost::ChunkHeader*> (chunk.data()), &matches) != 0
             || matches > 1)
            failure ("the state comparison gave no clear answer");
    }

    f.setChunk (route == controlsRoute ? kControlsChunk : kJuceChunk, data, size);
    f.checkParameters();
    f.checkAudio();
    f.forgetHostRecords();
    return 0;
}
