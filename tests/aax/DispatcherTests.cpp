// AAX_CPacketDispatcher: packets per field, dirty marking, dispatch passes, value packets and
// the mutex that is re-entrant for its holder and exclusive for every other thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "AAX_CEffectParameters.h"
#include "AAX_CPacketDispatcher.h"
#include "AAX_IController.h"

#include "ParameterFakes.h"

using aaxtest::FloatParameter;

namespace
{
// Records the packets posted to it; every other controller operation is unused here.
class RecordingController : public AAX_IController
{
public:
    struct Post
    {
        AAX_CFieldIndex      field;
        std::vector<uint8_t> bytes;
    };

    AAX_Result PostPacket (AAX_CFieldIndex iFieldIndex, const void* iData, uint32_t iSize) override
    {
        const auto* bytes = static_cast<const uint8_t*> (iData);
        posts.push_back ({ iFieldIndex, std::vector<uint8_t> (bytes, bytes + iSize) });

        if (onPost)
            onPost();

        return results.size() >= posts.size() ? results[posts.size() - 1] : AAX_SUCCESS;
    }

    std::vector<Post>       posts;
    std::vector<AAX_Result> results;   // the answer to each post in turn; 0 beyond the list
    std::function<void()>   onPost;

    AAX_Result HostSlot3() override                                          { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetSampleRate (AAX_CSampleRate*) const override               { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetInputStemFormat (AAX_EStemFormat*) const override          { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetOutputStemFormat (AAX_EStemFormat*) const override         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot7() override                                          { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot8() override                                          { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot9() override                                          { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result SetSignalLatency (int32_t) override                           { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot11() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot20First (int32_t) override                            { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot20 (int32_t, int32_t, int32_t) override               { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot13() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot14() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot15() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot18() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot16() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot17() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot19() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot21() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot22 (void**) override                                  { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot23() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HostSlot24() override                                         { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result GetIsAudioSuite (AAX_CBoolean*) override                      { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_IPageTable* CreatePageTableCopy3 (uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { return nullptr; }
    AAX_IPageTable* CreatePageTableCopy4 (const void*, const void*, uint32_t, uint32_t) override     { return nullptr; }
    AAX_IPageTable* CreatePageTableCopy5 (const void*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { return nullptr; }
    AAX_IPageTable* CreatePageTableCopy6 (const void*, uint32_t, const void*, uint32_t, uint32_t) override { return nullptr; }
};

// The effect whose parameters fill the value packets; it finds them in its own registry.
class Effect : public AAX_CEffectParameters
{
public:
    void add (const char* id, float value)
    {
        auto parameter = aaxtest::makeParameter (id, value);
        mParameterManager.AddParameter (parameter.release());
    }

    void add (FloatParameter* parameter) { mParameterManager.AddParameter (parameter); }

    AAX_Result FindParameter (AAX_CParamID iParameterID, AAX_IParameter** oParameter) const override
    {
        *oParameter = mParameterManager.GetParameterByID (iParameterID);
        return *oParameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
    }
};

// A parameter that answers a chosen set of the four value questions.
class AnsweringParameter : public FloatParameter
{
public:
    enum Answers { none = 0, asBool = 1, asFloat = 2, asInt32 = 4, asDouble = 8 };

    AnsweringParameter (const char* id, int answers, double value)
        : FloatParameter (id, AAX_CString (id), 0.0f, aaxtest::LinearTaper(), aaxtest::NumberDisplay()),
          mAnswers (answers), mNumber (value)
    {
    }

    bool ReadBool (bool* o) const override      { return answer (asBool, o, mNumber != 0.0); }
    bool ReadFloat (float* o) const override    { return answer (asFloat, o, static_cast<float> (mNumber)); }
    bool ReadInt32 (int32_t* o) const override  { return answer (asInt32, o, static_cast<int32_t> (mNumber)); }
    bool ReadDouble (double* o) const override  { return answer (asDouble, o, mNumber); }

private:
    template <typename V>
    bool answer (int kind, V* out, V value) const
    {
        if ((mAnswers & kind) == 0)
            return false;

        *out = value;
        return true;
    }

    int    mAnswers;
    double mNumber;
};

// A dispatcher whose mutex could not be created.
class UnlockedDispatcher : public AAX_CPacketDispatcher
{
public:
    UnlockedDispatcher() : AAX_CPacketDispatcher (WithoutLock()) {}
};

// A handler that counts its calls and its living copies and answers a chosen result.
class CountingHandler : public AAX_IPacketHandler
{
public:
    explicit CountingHandler (AAX_Result result, int* calls) : mResult (result), mCalls (calls) { ++live; }
    CountingHandler (const CountingHandler& other) : AAX_IPacketHandler(), mResult (other.mResult), mCalls (other.mCalls) { ++live; }
    ~CountingHandler() override { --live; }

    CountingHandler* Copy() const override { return new CountingHandler (*this); }

    AAX_Result Invoke (AAX_CParamID, AAX_CPacketRecord& ioPacket) const override
    {
        ++*mCalls;
        ioPacket.size = 1;
        return mResult;
    }

    static inline int live = 0;

private:
    AAX_Result mResult;
    int*       mCalls;
};

std::vector<uint8_t> bytesOf (const void* value, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*> (value);
    return std::vector<uint8_t> (bytes, bytes + size);
}

std::vector<uint8_t> floatBytes (float value) { return bytesOf (&value, sizeof (value)); }

// Runs the work on another thread and stops the whole test program if it does not finish:
// a lock that is not re-entrant would otherwise hang the test run.
void runWithDeadline (const std::function<void()>& work)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;

    std::thread worker ([&]
    {
        work();
        const std::lock_guard<std::mutex> lock (mutex);
        done = true;
        finished.notify_all();
    });

    std::unique_lock<std::mutex> lock (mutex);

    if (! finished.wait_for (lock, std::chrono::seconds (20), [&] { return done; }))
    {
        std::fprintf (stderr, "the dispatcher deadlocked\n");
        std::abort();
    }

    lock.unlock();
    worker.join();
}

// The bypass packet as JUCE's AAX client registers it, on a locked or an unlocked dispatcher.
void checkBypassPacket (AAX_CPacketDispatcher& dispatcher)
{
    Effect effect;
    RecordingController controller;
    effect.add (cDefaultMasterBypassID, 0.0f);
    dispatcher.Initialize (&controller, &effect);

    ASSERT_EQ (dispatcher.RegisterPacket (cDefaultMasterBypassID, 3), AAX_SUCCESS);

    // A new packet is posted by the first pass although nothing was marked.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    ASSERT_EQ (controller.posts.size(), 1u);
    EXPECT_EQ (controller.posts[0].field, 3);
    EXPECT_EQ (controller.posts[0].bytes, floatBytes (0.0f));

    // Nothing new: nothing posted.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (controller.posts.size(), 1u);

    // A change is posted with the pass's result; marking again from inside the post (on the
    // dispatching thread) does not block.
    AAX_IParameter* parameter = nullptr;
    ASSERT_EQ (effect.FindParameter (cDefaultMasterBypassID, &parameter), AAX_SUCCESS);
    parameter->SetValueWithFloat (1.0f);
    controller.results = { AAX_SUCCESS, AAX_ERROR_POST_PACKET_FAILED };
    controller.onPost = [&] { EXPECT_EQ (dispatcher.MarkParameterDirty (cDefaultMasterBypassID), AAX_SUCCESS); };

    EXPECT_EQ (dispatcher.MarkParameterDirty (cDefaultMasterBypassID), AAX_SUCCESS);
    runWithDeadline ([&] { EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_ERROR_POST_PACKET_FAILED); });

    ASSERT_EQ (controller.posts.size(), 2u);
    EXPECT_EQ (controller.posts[1].field, 3);
    EXPECT_EQ (controller.posts[1].bytes, floatBytes (1.0f));

    controller.onPost = nullptr;
    dispatcher.Initialize (nullptr, nullptr);
}
} // namespace

//==============================================================================
TEST (Dispatcher, BypassPacketCarriesTheParameterValue)
{
    AAX_CPacketDispatcher dispatcher;
    checkBypassPacket (dispatcher);
}

TEST (Dispatcher, WorksTheSameWithoutItsMutex)
{
    UnlockedDispatcher dispatcher;
    checkBypassPacket (dispatcher);
}

TEST (Dispatcher, ValuePacketsEncodeTheFirstValueTheParameterGives)
{
    struct Case
    {
        const char*          what;
        int                  answers;
        double               value;
        AAX_Result           result;
        std::vector<uint8_t> bytes;   // the payload after filling
    };

    const int32_t one = 1, zero = 0, minusTwo = -2;
    const double precise = 0.1;

    const Case cases[] =
    {
        { "bool true",      AnsweringParameter::asBool,   3.0,  AAX_SUCCESS, bytesOf (&one, 4) },
        { "bool false",     AnsweringParameter::asBool,   0.0,  AAX_SUCCESS, bytesOf (&zero, 4) },
        { "float",          AnsweringParameter::asFloat,  0.25, AAX_SUCCESS, floatBytes (0.25f) },
        { "int32",          AnsweringParameter::asInt32,  -2.0, AAX_SUCCESS, bytesOf (&minusTwo, 4) },
        { "double",         AnsweringParameter::asDouble, 0.1,  AAX_SUCCESS, bytesOf (&precise, 8) },
        { "bool first",     AnsweringParameter::asBool | AnsweringParameter::asFloat,   0.25, AAX_SUCCESS, bytesOf (&one, 4) },
        { "float before int32 and double",
                            AnsweringParameter::asFloat | AnsweringParameter::asInt32 | AnsweringParameter::asDouble,
                                                          0.25, AAX_SUCCESS, floatBytes (0.25f) },
        { "int32 before double", AnsweringParameter::asInt32 | AnsweringParameter::asDouble, -2.0, AAX_SUCCESS, bytesOf (&minusTwo, 4) },
        { "no answer",      AnsweringParameter::none,     0.25, AAX_ERROR_NULL_OBJECT, std::vector<uint8_t> (8, 0xEE) },
    };

    for (const auto& c : cases)
    {
        Effect effect;
        effect.add (new AnsweringParameter ("P", c.answers, c.value));

        AAX_CPacketDispatcher dispatcher;
        dispatcher.Initialize (nullptr, &effect);

        AAX_CPacketRecord packet (0);
        packet.data.assign (8, 0xEE);
        packet.size = 99;

        EXPECT_EQ (dispatcher.FillValuePacket ("P", packet), c.result) << c.what;
        EXPECT_EQ (packet.data, c.bytes) << c.what;
        EXPECT_EQ (packet.size, c.result == AAX_SUCCESS ? static_cast<int32_t> (c.bytes.size()) : 99) << c.what;
    }
}

TEST (Dispatcher, ValuePacketNeedsAnOwnerThatKnowsTheParameter)
{
    Effect effect;
    effect.add ("GAIN", 0.5f);

    AAX_CPacketDispatcher dispatcher;
    AAX_CPacketRecord packet (0);

    EXPECT_EQ (dispatcher.FillValuePacket ("GAIN", packet), AAX_ERROR_NULL_OBJECT);   // no owner yet

    dispatcher.Initialize (nullptr, &effect);
    EXPECT_EQ (dispatcher.FillValuePacket ("NOPE", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (dispatcher.FillValuePacket (nullptr, packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (packet.size, 0);
    EXPECT_EQ (packet.data, std::vector<uint8_t> (8, 0));

    EXPECT_EQ (dispatcher.FillValuePacket ("GAIN", packet), AAX_SUCCESS);
    EXPECT_EQ (packet.data, floatBytes (0.5f));
}

TEST (Dispatcher, IdentifiersOnOneFieldShareOnePacket)
{
    Effect effect;
    RecordingController controller;
    effect.add ("B_SECOND", 0.75f);
    effect.add ("A_FIRST", 0.25f);

    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (&controller, &effect);
    dispatcher.RegisterPacket ("B_SECOND", 5);
    dispatcher.RegisterPacket ("A_FIRST", 5);

    // One post per pass, filled by the identifier that sorts first.
    dispatcher.DispatchDirtyPackets();
    ASSERT_EQ (controller.posts.size(), 1u);
    EXPECT_EQ (controller.posts[0].bytes, floatBytes (0.25f));

    // Marking either identifier makes the shared packet due again.
    for (const char* marked : { "B_SECOND", "A_FIRST" })
    {
        controller.posts.clear();
        dispatcher.MarkParameterDirty (marked);
        dispatcher.DispatchDirtyPackets();

        ASSERT_EQ (controller.posts.size(), 1u) << marked;
        EXPECT_EQ (controller.posts[0].field, 5);
        EXPECT_EQ (controller.posts[0].bytes, floatBytes (0.25f)) << marked;
    }

    // Identifiers without packets, and null, mark nothing.
    controller.posts.clear();
    EXPECT_EQ (dispatcher.MarkParameterDirty ("A_FIRS"), AAX_SUCCESS);
    EXPECT_EQ (dispatcher.MarkParameterDirty (nullptr), AAX_SUCCESS);
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_TRUE (controller.posts.empty());
}

TEST (Dispatcher, ANewIdentifierOnAnExistingFieldKeepsThePacketsState)
{
    Effect effect;
    RecordingController controller;
    effect.add ("GAIN", 0.5f);
    effect.add ("Q", 0.5f);

    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (&controller, &effect);
    dispatcher.RegisterPacket ("GAIN", 1);
    dispatcher.DispatchDirtyPackets();
    controller.posts.clear();

    dispatcher.RegisterPacket ("Q", 1);    // the field's packet is clean and stays clean
    dispatcher.RegisterPacket ("Q", 2);    // a new field gets a new, dirty packet
    dispatcher.DispatchDirtyPackets();

    ASSERT_EQ (controller.posts.size(), 1u);
    EXPECT_EQ (controller.posts[0].field, 2);
}

TEST (Dispatcher, AFailingHandlerDropsItsPacketUntilMarkedAgain)
{
    Effect effect;
    RecordingController controller;
    effect.add ("A_GOOD", 0.5f);

    int failingCalls = 0;
    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (&controller, &effect);
    dispatcher.RegisterPacket ("A_GOOD", 1);
    dispatcher.RegisterParameterPacket ("B_BAD", 2, CountingHandler (AAX_ERROR_INVALID_FIELD_INDEX, &failingCalls));
    controller.results = { 17 };

    // The failure is not returned: the pass answers its last post.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), 17);
    ASSERT_EQ (controller.posts.size(), 1u);
    EXPECT_EQ (controller.posts[0].field, 1);
    EXPECT_EQ (failingCalls, 1);

    // The failed packet is clean: no retry until it is marked.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (failingCalls, 1);

    dispatcher.MarkParameterDirty ("B_BAD");
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (failingCalls, 2);
    EXPECT_EQ (controller.posts.size(), 1u);
}

TEST (Dispatcher, APassAnswersItsLastPost)
{
    struct Case
    {
        std::vector<AAX_Result> postResults;
        AAX_Result              passResult;
    };

    const Case cases[] =
    {
        { { AAX_ERROR_POST_PACKET_FAILED, AAX_SUCCESS }, AAX_SUCCESS },
        { { AAX_SUCCESS, AAX_ERROR_POST_PACKET_FAILED }, AAX_ERROR_POST_PACKET_FAILED },
    };

    for (const auto& c : cases)
    {
        Effect effect;
        RecordingController controller;
        effect.add ("ONE", 0.1f);
        effect.add ("TWO", 0.2f);

        AAX_CPacketDispatcher dispatcher;
        dispatcher.Initialize (&controller, &effect);
        dispatcher.RegisterPacket ("TWO", 2);
        dispatcher.RegisterPacket ("ONE", 1);
        controller.results = c.postResults;

        EXPECT_EQ (dispatcher.DispatchDirtyPackets(), c.passResult);

        // Posted in identifier order.
        ASSERT_EQ (controller.posts.size(), 2u);
        EXPECT_EQ (controller.posts[0].field, 1);
        EXPECT_EQ (controller.posts[1].field, 2);

        // A failed post is not retried either.
        EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
        EXPECT_EQ (controller.posts.size(), 2u);
    }
}

TEST (Dispatcher, PacketsWaitForAController)
{
    Effect effect;
    RecordingController controller;
    effect.add ("GAIN", 0.5f);

    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (nullptr, &effect);
    dispatcher.RegisterPacket ("GAIN", 1);

    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_ERROR_NULL_OBJECT);

    dispatcher.Initialize (&controller, &effect);
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (controller.posts.size(), 1u) << "the packet stayed due while no controller was set";

    // Once the controller is gone again (the effect was uninitialised), nothing is posted.
    dispatcher.Initialize (nullptr, &effect);
    dispatcher.MarkParameterDirty ("GAIN");
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (controller.posts.size(), 1u);
}

TEST (Dispatcher, HandlersAreCopiedAndFreedWithTheDispatcher)
{
    int calls = 0;

    {
        AAX_CPacketDispatcher dispatcher;
        RecordingController controller;
        dispatcher.Initialize (&controller, nullptr);

        dispatcher.RegisterParameterPacket ("X", 1, CountingHandler (AAX_SUCCESS, &calls));
        dispatcher.RegisterParameterPacket ("X", 2, CountingHandler (AAX_SUCCESS, &calls));
        EXPECT_EQ (CountingHandler::live, 2) << "the dispatcher keeps copies of the caller's handlers";

        EXPECT_EQ (dispatcher.RegisterParameterPacket (nullptr, 3, CountingHandler (AAX_SUCCESS, &calls)), AAX_ERROR_NULL_ARGUMENT);
        EXPECT_EQ (CountingHandler::live, 2);

        // Both entries of one identifier are posted, in registration order.
        dispatcher.DispatchDirtyPackets();
        ASSERT_EQ (controller.posts.size(), 2u);
        EXPECT_EQ (controller.posts[0].field, 1);
        EXPECT_EQ (controller.posts[1].field, 2);
        EXPECT_EQ (controller.posts[0].bytes.size(), 1u);
    }

    EXPECT_EQ (CountingHandler::live, 0);
    EXPECT_EQ (calls, 2);
}

//==============================================================================
TEST (Dispatcher, ItsHolderReentersWhileOtherThreadsWait)
{
    Effect effect;
    RecordingController controller;
    effect.add ("GAIN", 0.5f);

    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (&controller, &effect);
    dispatcher.RegisterPacket ("GAIN", 1);

    std::atomic<bool> otherDone { false };
    bool otherDoneDuringPost = true;
    std::thread other;

    controller.onPost = [&]
    {
        // Re-entering on the holding thread passes at once...
        EXPECT_EQ (dispatcher.MarkParameterDirty ("GAIN"), AAX_SUCCESS);

        // ...and that nested pass does not let go: another thread still has to wait.
        other = std::thread ([&]
        {
            dispatcher.MarkParameterDirty ("GAIN");
            otherDone = true;
        });

        std::this_thread::sleep_for (std::chrono::milliseconds (200));
        otherDoneDuringPost = otherDone;
    };

    runWithDeadline ([&] { dispatcher.DispatchDirtyPackets(); });
    controller.onPost = nullptr;

    // Released once, at the end of the outer pass: the waiting thread gets through.
    runWithDeadline ([&] { other.join(); });
    EXPECT_FALSE (otherDoneDuringPost);
    EXPECT_TRUE (otherDone);

    // Its mark, made after the pass, is posted by the next one.
    dispatcher.DispatchDirtyPackets();
    EXPECT_EQ (controller.posts.size(), 2u);
}

TEST (Dispatcher, ThreadsMarkingAndDispatchingAtOnceTakeTurns)
{
    // Two threads (say the host's automation and its idle thread) mark and dispatch at the same
    // time. Only one may be inside a pass: the controller records every post without a lock of its own.
    Effect effect;
    RecordingController controller;
    effect.add ("GAIN", 0.5f);
    effect.add ("FREQ", 0.25f);

    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (&controller, &effect);
    dispatcher.RegisterPacket ("GAIN", 1);
    dispatcher.RegisterPacket ("FREQ", 2);
    dispatcher.DispatchDirtyPackets();
    ASSERT_EQ (controller.posts.size(), 2u);

    std::atomic<int> inside { 0 };
    std::atomic<bool> overlapped { false };
    controller.onPost = [&]
    {
        if (++inside > 1)
            overlapped = true;

        std::this_thread::yield();
        --inside;
    };

    auto markAndDispatch = [&] (const char* id)
    {
        for (int i = 0; i < 2000; ++i)
        {
            EXPECT_EQ (dispatcher.MarkParameterDirty (id), AAX_SUCCESS);
            EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
        }
    };

    runWithDeadline ([&]
    {
        std::thread other (markAndDispatch, "FREQ");
        markAndDispatch ("GAIN");
        other.join();
    });

    controller.onPost = nullptr;
    EXPECT_FALSE (overlapped.load());

    // Each thread marks only its own parameter and dispatches after each mark, so no two marks of a
    // parameter fall into one pass: every mark is posted exactly once, by one thread or the other.
    int posts[3] = {};

    for (const auto& post : controller.posts)
        ++posts[post.field];

    EXPECT_EQ (posts[1], 1 + 2000);
    EXPECT_EQ (posts[2], 1 + 2000);
}
