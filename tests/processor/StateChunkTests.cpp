/*
 * Tests the processor's state chunk. getStateInformation writes the parameter tree as a value-tree
 * stream, and setStateInformation must either install a chunk whole (parameter values, tree
 * properties such as "path", and a raised menu->stateReplaced flag) or leave all three untouched.
 * Snapshot captures those three things, ChunkWriter builds malformed streams byte by byte, and
 * expectIgnored compares snapshots taken before and after each invalid restore. The last two
 * suites call isWellFormedUtf8 and startsWithWellFormedValueTree directly, testing the UTF-8 and
 * stream checks that a restore relies on.
 */
#include "ProcessorTestSupport.h"
#include "TestHelpers.h"

#include "processor/Utf8Check.h"
#include "processor/ValueTreeStreamCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace drovane::test;

namespace
{

/** Everything a restore could change: the parameter values, the tree and the flag. */
struct Snapshot
{
    // Serialising the tree to XML makes any change to its properties or child nodes visible in a
    // plain string comparison, including a "path" property that the parameter values alone would
    // not show.
    explicit Snapshot (PluginAudioProcessor& p)
        : values (getAllParameters (p)),
          tree (p.parameterState.state.toXmlString()),
          flag (p.menu->stateReplaced.load()) {}

    // All three parts must match, so a restore that left the values alone but touched the tree or
    // raised the flag still counts as a change.
    bool operator== (const Snapshot& other) const
    {
        return values == other.values && tree == other.tree && flag == other.flag;
    }

    std::vector<float> values;
    juce::String tree;
    bool flag;
};

/** A processor with every parameter away from its default and the flag lowered. */
std::unique_ptr<PluginAudioProcessor> makeChangedProcessor()
{
    // Each value differs from its default, so a restore that fell back to defaults would show; for
    // example FREQ_BOTTOM is 123 here against the default 405 asserted later.
    auto processor = makeProcessor();
    setParameter (*processor, "POWER", 0.0f);
    setParameter (*processor, "GAIN_BOTTOM", -7.5f);
    setParameter (*processor, "FREQ_BOTTOM", 123.0f);
    setParameter (*processor, "Q_BOTTOM", 0.7f);
    setParameter (*processor, "DISTOR_BOTTOM", 42.42f);
    setParameter (*processor, "GAIN_TOP", 19.0f);
    setParameter (*processor, "FREQ_TOP", 1999.0f);
    setParameter (*processor, "Q_TOP", 4.2f);
    setParameter (*processor, "DISTOR_TOP", 3.5f);
    setParameter (*processor, "DESTROY", 1.0f);
    // Lowered last, so callers start from a false flag whatever construction or the parameter
    // changes did to it.
    processor->menu->stateReplaced = false;
    return processor;
}

//==============================================================================
// Hand-made chunks in the value-tree stream format.
struct ChunkWriter
{
    // writeString writes the text's bytes followed by a terminating zero, which is how the stream
    // format ends types and names.
    ChunkWriter& text (const char* s)     { stream.writeString (s); return *this; }
    // writeCompressedInt writes one length byte and then only the value bytes needed, so 0 takes
    // one byte and 1 takes two; a negative value sets the top bit of the length byte.
    ChunkWriter& count (int n)            { stream.writeCompressedInt (n); return *this; }
    // The cast to char keeps the low eight bits, so values 128 to 255 from the byte tables are
    // written as those exact bytes.
    ChunkWriter& byte (int b)             { stream.writeByte ((char) b); return *this; }
    ChunkWriter& raw (std::initializer_list<int> bytes) { for (auto b : bytes) byte (b); return *this; }
    ChunkWriter& zeros (int n)            { for (int i = 0; i < n; ++i) byte (0); return *this; }

    // Returns a copy of everything written so far; the writer can go on appending afterwards.
    juce::MemoryBlock block() const       { return stream.getMemoryBlock(); }

    juce::MemoryOutputStream stream;
};

// Uses JUCE's own writer, so the result is the valid form that hand-made chunks are compared
// against.
juce::MemoryBlock chunkOf (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

// Builds the same shape the processor saves: a "Parameters" root with one "PARAM" child per entry,
// holding "id" and "value". Values are vars, so tests can pass non-numbers.
juce::ValueTree parameterTree (std::initializer_list<std::pair<const char*, juce::var>> values)
{
    juce::ValueTree tree ("Parameters");

    for (const auto& [id, value] : values)
        tree.appendChild (juce::ValueTree ("PARAM", { { "id", id }, { "value", value } }), nullptr);

    return tree;
}

//==============================================================================
TEST (StateChunk, RoundTripCarriesEveryParameter)
{
    auto source = makeChangedProcessor();

    // No message loop runs here, so the state's own timer has not copied the values into the
    // tree: the chunk must still carry them.
    const auto chunk = getState (*source);

    // Lowered before the restore, so the flag check below shows that this restore raised it.
    auto target = makeProcessor();
    target->menu->stateReplaced = false;
    target->setStateInformation (chunk.getData(), (int) chunk.getSize());

    EXPECT_EQ (getAllParameters (*target), getAllParameters (*source));
    EXPECT_TRUE (target->menu->stateReplaced.load());
    // Saving again must give the identical bytes, so the restore neither drops nor adds anything.
    EXPECT_EQ (getState (*target), chunk);

    // The chunk is the tree itself: root "Parameters" with one "PARAM" node per parameter.
    const auto tree = juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());
    ASSERT_TRUE (tree.hasType ("Parameters"));
    // Ten children, one for each parameter set in makeChangedProcessor.
    EXPECT_EQ (tree.getNumChildren(), 10);
    EXPECT_FALSE (tree.hasProperty ("path"));
    EXPECT_EQ ((float) tree.getChildWithProperty ("id", "FREQ_BOTTOM")["value"], 123.0f);
}

TEST (StateChunk, PathTravelsWithTheChunkAndLeavesWithAChunkWithoutIt)
{
    // A path with a space in a folder name, under the test folder root.
    const juce::String path = getFolderRoot().getChildFile ("some folder/Warm Pad.preset").getFullPathName();

    auto source = makeChangedProcessor();
    source->parameterState.state.setProperty ("path", path, nullptr);
    const auto withPath = getState (*source);

    auto target = makeProcessor();
    target->setStateInformation (withPath.getData(), (int) withPath.getSize());
    EXPECT_EQ (target->parameterState.state["path"].toString(), path);
    EXPECT_EQ (getAllParameters (*target), getAllParameters (*source));

    // Every later chunk keeps it...
    const auto again = getState (*target);
    EXPECT_EQ (juce::ValueTree::readFromData (again.getData(), again.getSize())["path"].toString(), path);

    // ...until a chunk without "path" is installed.
    auto plain = makeProcessor();
    const auto withoutPath = getState (*plain);
    // A chunk without "path" removes it, so the tree is replaced rather than merged with the old
    // one.
    target->setStateInformation (withoutPath.getData(), (int) withoutPath.getSize());
    EXPECT_FALSE (target->parameterState.state.hasProperty ("path"));
    EXPECT_EQ (getAllParameters (*target), getAllParameters (*plain));
}

TEST (StateChunk, GetStateReplacesWhatTheBlockHeld)
{
    auto processor = makeChangedProcessor();
    const auto expected = getState (*processor);

    // The block is three times too large and filled with a marker byte. Equality shows that
    // getStateInformation replaces both the size and the contents, rather than writing over the
    // front or appending.
    juce::MemoryBlock block (expected.getSize() * 3 + 100);
    block.fillWith (0xab);
    processor->getStateInformation (block);
    EXPECT_EQ (block, expected);

    // A block too small for the state must be grown to the full chunk.
    juce::MemoryBlock small (3);
    processor->getStateInformation (small);
    EXPECT_EQ (small, expected);
}

TEST (StateChunk, EveryValidRestoreRaisesTheFlag)
{
    auto processor = makeProcessor();
    const auto chunk = getState (*makeChangedProcessor());

    // Each pass lowers the flag the way a consumer would, and each restore must raise it again.
    for (int i = 0; i < 3; ++i)
    {
        processor->menu->stateReplaced = false;
        processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
        EXPECT_TRUE (processor->menu->stateReplaced.load());
    }

    // Raised twice before anyone looked: still just raised.
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_TRUE (processor->menu->stateReplaced.load());
}

TEST (StateChunk, HostDataAfterTheTreeIsIgnored)
{
    // JUCE's VST3 client and some hosts keep their own bytes after the plug-in's chunk.
    auto source = makeChangedProcessor();
    auto chunk = getState (*source);
    // Eight zero bytes, a string and three raw bytes follow the complete tree; a restore reads
    // only as far as the tree ends.
    ChunkWriter tail;
    tail.zeros (8).text ("JUCEPrivateData").raw ({ 0xff, 0x13, 0x00 });
    chunk.append (tail.block().getData(), tail.block().getSize());

    auto target = makeProcessor();
    target->menu->stateReplaced = false;
    target->setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (getAllParameters (*target), getAllParameters (*source));
    EXPECT_TRUE (target->menu->stateReplaced.load());
}

TEST (StateChunk, AMinimalTreeResetsMissingParametersToDefaults)
{
    // A valid tree that names only some parameters: the named ones take its values, the others
    // their defaults (this is how the value-tree state installs any tree).
    const auto chunk = chunkOf (parameterTree ({ { "GAIN_TOP", 3.0 }, { "DESTROY", 1.0 } }));

    auto processor = makeChangedProcessor();
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_TRUE (processor->menu->stateReplaced.load());
    EXPECT_EQ (getParameter (*processor, "GAIN_TOP"), 3.0f);
    EXPECT_EQ (getParameter (*processor, "DESTROY"), 1.0f);
    // 405 and 1 are the defaults. makeChangedProcessor had set 123 and 0, so these show that
    // unnamed parameters were reset.
    EXPECT_EQ (getParameter (*processor, "FREQ_BOTTOM"), 405.0f);
    EXPECT_EQ (getParameter (*processor, "POWER"), 1.0f);
}

TEST (StateChunk, OddValuesInAValidTreeEndInsideTheRanges)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();

    // Each entry stresses the conversion differently: non-numeric text, a huge finite double, both
    // infinities, a 64-bit integer, a numeric string, a void var, DESTROY at 7 above its range,
    // and an id that names no parameter.
    const auto chunk = chunkOf (parameterTree ({
        { "POWER", juce::var ("maybe") }, { "GAIN_BOTTOM", 1.0e300 }, { "FREQ_BOTTOM", -inf },
        { "Q_BOTTOM", juce::var ((juce::int64) 1 << 40) }, { "DISTOR_BOTTOM", -1.0e30 }, { "GAIN_TOP", inf },
        { "FREQ_TOP", juce::var ("12345") }, { "Q_TOP", juce::var() }, { "DISTOR_TOP", 0.0 }, { "DESTROY", 7.0 },
        { "NOT_A_PARAMETER", 3.0 } }));

    auto processor = makeProcessor();
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());

    // One range for each entry of allParameterIds, indexed alongside the values. The test checks
    // only that each value is finite and inside its range, not which value a conversion chose.
    const std::pair<float, float> ranges[] = { { 0, 1 }, { -25, 25 }, { 10, 800 }, { 0.3f, 5 }, { 1, 100 },
                                               { -25, 25 }, { 200, 2000 }, { 0.3f, 5 }, { 1, 100 }, { 0, 1 } };
    const auto values = getAllParameters (*processor);

    for (size_t i = 0; i < values.size(); ++i)
    {
        // The parameter id is streamed into each failure, so the message names the failing
        // parameter.
        EXPECT_TRUE (std::isfinite (values[i])) << allParameterIds()[i];
        EXPECT_GE (values[i], ranges[i].first) << allParameterIds()[i];
        EXPECT_LE (values[i], ranges[i].second) << allParameterIds()[i];
    }

    // A value that is not a number at all marks the chunk as damaged: it is refused whole, also
    // when it sits in a node of another type (the value-tree state reads any node naming a parameter).
    auto oddNode = parameterTree ({ { "FREQ_TOP", 1000.0 } });
    // The node type differs from "PARAM" but still names a parameter by "id", and its value is a
    // negative NaN.
    oddNode.appendChild (juce::ValueTree ("PAR0AM", { { "id", "GAIN_TOP" }, { "value", -nan } }), nullptr);

    // Two damaged chunks: a NaN inside an ordinary PARAM node, and the odd node built above.
    for (const auto& damaged : { chunkOf (parameterTree ({ { "GAIN_BOTTOM", nan }, { "FREQ_TOP", 1000.0 } })), chunkOf (oddNode) })
    {
        // A fresh changed processor for each case, so both start from the same state with the flag
        // lowered. The Snapshot comparison therefore also proves the flag stayed false.
        auto untouched = makeChangedProcessor();
        const Snapshot before (*untouched);
        untouched->setStateInformation (damaged.getData(), (int) damaged.getSize());
        EXPECT_TRUE (Snapshot (*untouched) == before);
    }
}

//==============================================================================
struct InvalidCase
{
    // Printed through SCOPED_TRACE, so a failure names the case.
    std::string label;
    // Performs the restore under test against the given processor.
    std::function<void (PluginAudioProcessor&)> restore;
};

/** A processor away from its defaults, with a "path", to hand invalid chunks to. */
std::unique_ptr<PluginAudioProcessor> makeTarget()
{
    // The "path" is set so that an invalid restore that replaced or cleared the tree shows up in
    // the tree's string.
    auto processor = makeChangedProcessor();
    processor->parameterState.state.setProperty ("path", "/somewhere/Kept.preset", nullptr);
    return processor;
}

// The same target is reused across cases, so the flag is lowered before each one. Values, tree and
// flag are compared separately, so a failure says which of them changed.
void expectIgnored (PluginAudioProcessor& processor, const InvalidCase& c)
{
    SCOPED_TRACE (c.label);
    processor.menu->stateReplaced = false;
    const Snapshot before (processor);

    c.restore (processor);

    const Snapshot after (processor);
    EXPECT_EQ (after.values, before.values);
    EXPECT_EQ (after.tree, before.tree);
    EXPECT_FALSE (after.flag);
}

// The chunk is captured by value, so its bytes outlive the temporaries built in the case tables.
std::function<void (PluginAudioProcessor&)> restoring (juce::MemoryBlock chunk)
{
    return [chunk] (PluginAudioProcessor& p) { p.setStateInformation (chunk.getData(), (int) chunk.getSize()); };
}

TEST (StateChunk, InvalidArgumentsChangeNothing)
{
    // A valid chunk paired with wrong sizes, so only the size argument is at fault.
    const auto valid = getState (*makeProcessor());
    // A single zero byte reads as a complete but empty root type, which cannot match "Parameters".
    const char zeroByte = 0;

    const InvalidCase cases[] = {
        { "null pointer, positive size", [] (PluginAudioProcessor& p) { p.setStateInformation (nullptr, 100); } },
        { "null pointer, zero size",     [] (PluginAudioProcessor& p) { p.setStateInformation (nullptr, 0); } },
        { "zero bytes",                  [valid] (PluginAudioProcessor& p) { p.setStateInformation (valid.getData(), 0); } },
        { "negative size",               [valid] (PluginAudioProcessor& p) { p.setStateInformation (valid.getData(), -1); } },
        { "most negative size",          [valid] (PluginAudioProcessor& p) { p.setStateInformation (valid.getData(), std::numeric_limits<int>::min()); } },
        { "one zero byte",               [zeroByte] (PluginAudioProcessor& p) { p.setStateInformation (&zeroByte, 1); } },
    };

    // One target serves every case. Since each case must change nothing, its state carries over
    // unchanged into the next one.
    auto target = makeTarget();

    for (const auto& c : cases)
        expectIgnored (*target, c);
}

TEST (StateChunk, EveryTruncationOfAValidChunkChangesNothing)
{
    auto source = makeProcessor();
    source->parameterState.state.setProperty ("path", "/presets/Factory/Default.preset", nullptr);
    const auto valid = getState (*source);
    // Guarantees that the loop below tries more than a hundred cut points.
    ASSERT_GT (valid.getSize(), 100u);

    auto target = makeTarget();

    // Every prefix from 1 byte up to one byte short; the full length is left out because it is the
    // valid chunk itself.
    for (size_t length = 1; length < valid.getSize(); ++length)
        expectIgnored (*target, { "first " + std::to_string (length) + " bytes",
                         restoring (juce::MemoryBlock (valid.getData(), length)) });
}

TEST (StateChunk, RandomBytesChangeNothing)
{
    // A fixed seed makes the same cases come up on every run.
    juce::Random random (20240611);
    std::vector<InvalidCase> cases;

    for (int i = 0; i < 200; ++i)
    {
        // Sizes run from 1 to 2047 bytes, because the range's end is excluded.
        juce::MemoryBlock block ((size_t) random.nextInt ({ 1, 2048 }));

        for (size_t b = 0; b < block.getSize(); ++b)
            block[b] = (char) random.nextInt (256);

        cases.push_back ({ "random " + std::to_string (i), restoring (block) });

        // The same with the right root type in front, so the reader gets past the first string.
        ChunkWriter prefixed;
        prefixed.text ("Parameters");
        prefixed.stream.write (block.getData(), block.getSize());
        cases.push_back ({ "random after root type " + std::to_string (i), restoring (prefixed.block()) });
    }

    // Eight megabytes of random bits, to exercise sizes far beyond any real state.
    juce::MemoryBlock large (8 * 1024 * 1024);
    random.fillBitsRandomly (large.getData(), large.getSize());
    cases.push_back ({ "8 MB of random bytes", restoring (large) });

    auto target = makeTarget();

    for (const auto& c : cases)
        expectIgnored (*target, c);
}

TEST (StateChunk, CountsAndLengthsBeyondTheDataChangeNothing)
{
    // Used as a count or length that no chunk here can hold.
    constexpr int huge = std::numeric_limits<int>::max();

    // Each level is a type, zero properties and one child, ending in a "leaf" with neither, so
    // depth n gives n + 2 nested nodes counting the root.
    auto deepTrees = [] (int depth)
    {
        ChunkWriter w;
        w.text ("Parameters").count (0).count (1);

        for (int i = 0; i < depth; ++i)
            w.text ("n").count (0).count (1);

        w.text ("leaf").count (0).count (0);
        return w.block();
    };

    auto deepArrays = [] (int depth)
    {
        // Each level is: its length, the array marker, an element count of 1, the next level;
        // the innermost element is a void value. Lengths are those the writer would use.
        auto compressedSize = [] (int n) { return n < 0x100 ? 2 : n < 0x10000 ? 3 : n < 0x1000000 ? 4 : 5; };
        // Level 0 is the innermost void value, which is written as a compressed zero and takes one
        // byte.
        std::vector<int> levelLengths { 1 };

        for (int i = 0; i < depth; ++i)
        {
            // Payload is the array marker, the two-byte element count of 1, and the inner level.
            // Worked example: level 1 is 1 + 2 + 1 = 4, so 2 + 4 = 6 bytes; level 2 is 1 + 2 + 6 =
            // 9, so 11 bytes.
            const auto payload = 1 + 2 + levelLengths.back();
            levelLengths.push_back (compressedSize (payload) + payload);
        }

        ChunkWriter w;
        w.text ("Parameters").count (1).text ("deep");

        // Written outermost first: each level writes its length, then marker 7 and the count of 1,
        // with levelLengths[i - 1] as the size of what it holds.
        for (int i = depth; i > 0; --i)
            w.count (1 + 2 + levelLengths[(size_t) i - 1]).byte (7).count (1);

        // The first zero is the innermost void element; the second is the root's child count.
        w.count (0).count (0);
        return w.block();
    };

    // One property named "value" whose encoded value the caller writes, then zero children and
    // sixteen padding zeros, so the chunk does not end right after the value.
    auto withValue = [] (std::function<void (ChunkWriter&)> value)
    {
        ChunkWriter w;
        w.text ("Parameters").count (1).text ("value");
        value (w);
        w.count (0).zeros (16);
        return w.block();
    };

    // Marker bytes follow JUCE's var stream format: 1 int, 5 string, 7 array, 8 binary. In the
    // wrong-length case, a length of 3 leaves two data bytes where an int needs four.
    const InvalidCase cases[] = {
        { "property count beyond the data", restoring (ChunkWriter().text ("Parameters").count (huge).zeros (32).block()) },
        { "child count beyond the data",    restoring (ChunkWriter().text ("Parameters").count (0).count (huge).zeros (32).block()) },
        { "negative property count",        restoring (ChunkWriter().text ("Parameters").count (-3).count (0).block()) },
        { "negative child count",           restoring (ChunkWriter().text ("Parameters").count (0).count (-3).block()) },
        { "count of the most negative int", restoring (ChunkWriter().text ("Parameters").raw ({ 0x84, 0, 0, 0, 0x80 }).count (0).block()) },
        { "count with five length bytes",   restoring (ChunkWriter().text ("Parameters").raw ({ 0x05, 1, 0, 0, 0, 0 }).count (0).block()) },
        { "binary value of 2 GB",           restoring (withValue ([] (ChunkWriter& w) { w.count (huge).byte (8); })) },
        { "string value of 2 GB",           restoring (withValue ([] (ChunkWriter& w) { w.count (huge).byte (5); })) },
        { "array of 2^31 elements",         restoring (withValue ([] (ChunkWriter& w) { w.count (6).byte (7).count (huge); })) },
        { "array longer than its length",   restoring (withValue ([] (ChunkWriter& w) { w.count (2).byte (7).count (3).count (0).count (0).count (0); })) },
        { "int value of the wrong length",  restoring (withValue ([] (ChunkWriter& w) { w.count (3).byte (1).raw ({ 1, 2 }); })) },
        { "property without a name",        restoring (ChunkWriter().text ("Parameters").count (1).byte (0).count (0).count (0).block()) },
        { "child without a type",           restoring (ChunkWriter().text ("Parameters").count (0).count (1).byte (0).count (0).count (0).block()) },
        { "type without its terminator",    restoring (ChunkWriter().raw ({ 'P', 'a', 'r', 'a', 'm', 'e', 't', 'e', 'r', 's' }).block()) },
        { "trees nested 100000 deep",       restoring (deepTrees (100000)) },
        { "arrays nested 100000 deep",      restoring (deepArrays (100000)) },
        { "another root type",              restoring (chunkOf (juce::ValueTree ("Files"))) },
        { "root type with a suffix",        restoring (chunkOf (juce::ValueTree ("ParametersX"))) },
    };

    // A target shared by every case; see the note at InvalidArgumentsChangeNothing.
    auto target = makeTarget();

    for (const auto& c : cases)
        expectIgnored (*target, c);

    // The walk is no stricter than needed: moderately nested arrays of every kind of value, as
    // the writer makes them, are fine.
    juce::Array<juce::var> inner { 1, juce::var ((juce::int64) 5), 2.5, "text", true, false, juce::var() };
    juce::MemoryBlock binary ("abc", 3);
    auto tree = parameterTree ({ { "GAIN_TOP", -4.0 } });
    tree.setProperty ("extra", juce::Array<juce::var> { juce::var (inner), juce::var (binary), juce::var (juce::Array<juce::var>()) }, nullptr);
    // Adds a child below the first PARAM node, so nested children in a valid tree must be accepted
    // too.
    tree.getChild (0).appendChild (juce::ValueTree ("note", { { "x", 1 } }), nullptr);
    const auto rich = chunkOf (tree);

    auto processor = makeProcessor();
    processor->menu->stateReplaced = false;
    processor->setStateInformation (rich.getData(), (int) rich.getSize());
    EXPECT_TRUE (processor->menu->stateReplaced.load());
    EXPECT_EQ (getParameter (*processor, "GAIN_TOP"), -4.0f);

    // The deep chunks above are refused for their depth alone: the same shapes ten levels deep are taken.
    for (const auto& shallow : { deepTrees (10), deepArrays (10) })
    {
        // Lowered each time, so every shallow chunk has to raise the flag on its own.
        processor->menu->stateReplaced = false;
        processor->setStateInformation (shallow.getData(), (int) shallow.getSize());
        EXPECT_TRUE (processor->menu->stateReplaced.load());
    }
}

TEST (StateChunk, ChunksThatDoNotWriteBackAsTheyAreChangeNothing)
{
    // Trees JUCE never writes: read as they are, they would come out differently at the next save
    // (a name that is not UTF-8 can come out empty, which breaks the chunk for good, and JUCE's
    // decoder reads past a character cut short).
    auto parametersWith = [] (std::function<void (ChunkWriter&)> property)
    {
        ChunkWriter w;
        w.text ("Parameters").count (1);
        property (w);
        w.count (0);
        return w.block();
    };

    // The length counts the string marker 5 plus the given bytes, and the caller includes the
    // terminating zero.
    auto stringValue = [] (ChunkWriter& w, std::initializer_list<int> bytes)
    {
        w.count ((int) bytes.size() + 1).byte (5).raw (bytes);
    };

    // In the last case, 0x02 0x00 0x00 encodes a count of zero in two value bytes, where the
    // writer would use a single zero byte.
    const InvalidCase cases[] = {
        { "name that is not UTF-8",     restoring (parametersWith ([] (ChunkWriter& w) { w.raw ({ 0x80, 'a', 'l', 0xa7, 'e', 0 }).count (0); })) },
        { "name with an overlong zero", restoring (parametersWith ([] (ChunkWriter& w) { w.raw ({ 0xc0, 0x80, 0 }).count (0); })) },
        { "name ending in half a character", restoring (parametersWith ([] (ChunkWriter& w) { w.raw ({ 'p', 'a', 't', 'h', 0xc3, 0 }).count (0); })) },
        { "text value that is not UTF-8", restoring (parametersWith ([&] (ChunkWriter& w) { w.text ("path"); stringValue (w, { 0xff, 'x', 0 }); })) },
        { "text value with a zero inside", restoring (parametersWith ([&] (ChunkWriter& w) { w.text ("path"); stringValue (w, { 'a', 0, 'b', 0 }); })) },
        { "count in more bytes than needed", restoring (ChunkWriter().text ("Parameters").raw ({ 0x02, 0x00, 0x00 }).count (0).block()) },
    };

    auto target = makeTarget();

    for (const auto& c : cases)
        expectIgnored (*target, c);

    // The same shapes as JUCE writes them are taken.
    auto tree = parameterTree ({ { "GAIN_BOTTOM", 2.0 } });
    tree.setProperty (juce::Identifier (juce::String (juce::CharPointer_UTF8 ("\xc3\xa9t\xc3\xa9"))), juce::String (juce::CharPointer_UTF8 ("\xe2\x82\xac 5")), nullptr);
    const auto chunk = chunkOf (tree);
    target->menu->stateReplaced = false;
    target->setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_TRUE (target->menu->stateReplaced.load());
    // Saving after the restore gives the same bytes as writing the installed tree, so what was
    // taken writes back unchanged.
    EXPECT_EQ (getState (*target), chunkOf (target->parameterState.state));
}

//==============================================================================
TEST (WellFormedUtf8, ShortestFormsUpToTheLastCodePointOutsideTheSurrogates)
{
    // Each case pairs raw bytes with whether they must count as well-formed UTF-8.
    struct Case { const char* label; std::string bytes; bool wellFormed; };

    const Case cases[] = {
        { "empty",                          "",                         true  },
        { "ASCII and a zero byte",          std::string ("a\0b", 3),    true  },
        { "U+0080 and U+07FF",              "\xc2\x80\xdf\xbf",         true  },
        { "U+0800 and U+FFFF",              "\xe0\xa0\x80\xef\xbf\xbf", true  },
        { "U+D7FF and U+E000",              "\xed\x9f\xbf\xee\x80\x80", true  },
        { "U+10000 and U+10FFFF",           "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true },
        { "overlong zero",                  "\xc0\x80",                 false },
        { "overlong U+007F",                "\xc1\xbf",                 false },
        { "overlong U+07FF in three bytes", "\xe0\x9f\xbf",             false },
        { "overlong U+FFFF in four bytes",  "\xf0\x8f\xbf\xbf",         false },
        { "first surrogate U+D800",         "\xed\xa0\x80",             false },
        { "last surrogate U+DFFF",          "\xed\xbf\xbf",             false },
        { "U+110000",                       "\xf4\x90\x80\x80",         false },
        { "lead byte F5",                   "\xf5\x80\x80\x80",         false },
        { "five-byte lead",                 "\xf8\x88\x80\x80\x80",     false },
        { "FF",                             "\xff",                     false },
        { "continuation byte alone",        "a\x80",                    false },
        { "sequence cut short at the end",  "a\xe2\x82",                false },
        { "sequence cut short by ASCII",    "\xe2\x28\xa1",             false },
    };

    // Lengths come from std::string, so embedded zero bytes are counted as part of the input.
    for (const auto& c : cases)
        EXPECT_EQ (merrowtone::isWellFormedUtf8 (c.bytes.data(), c.bytes.size()), c.wellFormed) << c.label;

    // A sequence is judged by the bytes given, not by what follows them in memory.
    EXPECT_FALSE (merrowtone::isWellFormedUtf8 ("\xe2\x82\xac", 2));
}

TEST (ValueTreeStreamCheck, TextIsCheckedWhereARestoreCouldNotTell)
{
    // Text that is not well-formed UTF-8 decodes into characters that write back differently, so a
    // restore refuses it on the rewrite comparison too; here the check itself must refuse it, in
    // every place text appears.
    struct Case { const char* label; juce::MemoryBlock chunk; bool accepted; };

    // A property whose name is the given bytes plus a terminator, with a void value and a root
    // child count of zero.
    auto withName = [] (std::initializer_list<int> name)
    {
        return ChunkWriter().text ("Parameters").count (1).raw (name).byte (0).count (0).count (0).block();
    };

    // A root with no properties and one child whose type is the given bytes; the child has no
    // properties and no children.
    auto withChildType = [] (std::initializer_list<int> type)
    {
        return ChunkWriter().text ("Parameters").count (0).count (1).raw (type).byte (0).count (0).count (0).block();
    };

    // A "path" property holding a string value. Its length covers the marker, the text and the
    // terminator, which is why it is text.size() + 2.
    auto withText = [] (std::initializer_list<int> text)
    {
        ChunkWriter w;
        w.text ("Parameters").count (1).text ("path").count ((int) text.size() + 2).byte (5).raw (text).byte (0).count (0);
        return w.block();
    };

    auto fullState = chunkOf (parameterTree ({ { "GAIN_TOP", 1.0 } }));
    // Bytes that are not well-formed UTF-8, placed after a complete tree, must still be accepted:
    // only the tree's own bytes are checked.
    auto withTail = fullState;
    withTail.append ("\xff\xfe\xc0", 3);

    const Case cases[] = {
        { "a state as written",              fullState,                                      true  },
        { "a state with bytes after it",     withTail,                                       true  },
        { "a name of edge characters",       withName ({ 0xdf, 0xbf, 0xf4, 0x8f, 0xbf, 0xbf }), true  },
        { "text of edge characters",         withText ({ 0xed, 0x9f, 0xbf, 0xee, 0x80, 0x80 }), true  },
        { "an overlong name",                withName ({ 'a', 0xc1, 0x81 }),                  false },
        { "a surrogate in a name",           withName ({ 0xed, 0xb0, 0x80 }),                 false },
        { "a child type beyond U+10FFFF",    withChildType ({ 0xf4, 0x90, 0x80, 0x80 }),      false },
        { "an overlong slash in text",       withText ({ '.', '.', 0xc0, 0xaf }),             false },
        { "a surrogate in text",             withText ({ 0xed, 0xa0, 0x80 }),                 false },
        { "text cut short before its end",   withText ({ 'x', 0xe2, 0x82 }),                  false },
    };

    // The root type is passed in, so the check matches it against the stream's first string.
    for (const auto& c : cases)
        EXPECT_EQ (merrowtone::startsWithWellFormedValueTree (c.chunk.getData(), c.chunk.getSize(), "Parameters"), c.accepted) << c.label;

    // The root type must match exactly, and there must be bytes to look at.
    EXPECT_FALSE (merrowtone::startsWithWellFormedValueTree (fullState.getData(), fullState.getSize(), "Parameter"));
    EXPECT_FALSE (merrowtone::startsWithWellFormedValueTree (fullState.getData(), 0, "Parameters"));
    EXPECT_FALSE (merrowtone::startsWithWellFormedValueTree (nullptr, 100, "Parameters"));
}

} // namespace
