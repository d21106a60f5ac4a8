// AAX_CPacketDispatcher and its owner mutex.
#include "AAX_CPacketDispatcher.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

#include "AAX_Errors.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IParameter.h"

//==============================================================================
// A mutex plus the thread that holds it. A thread that already holds it passes Lock without
// waiting and only its outermost guard unlocks, which makes it re-entrant per thread.
class AAX_COwnerMutex
{
public:
    // A small number for the calling thread, never 0 (0 means "nobody").
    static uint32_t CurrentThread() noexcept
    {
        static std::atomic<uint32_t> nextThread { 1 };
        thread_local const uint32_t thisThread = nextThread.fetch_add (1, std::memory_order_relaxed);
        return thisThread;
    }

    // Whether the caller now holds the mutex and must unlock it; false when it held it already.
    bool Lock()
    {
        const uint32_t self = CurrentThread();

        if (ownerThread.load (std::memory_order_relaxed) == self)
            return false;

        handle.lock();
        ownerThread.store (self, std::memory_order_relaxed);
        return true;
    }

    void Unlock()
    {
        if (ownerThread.load (std::memory_order_relaxed) != CurrentThread())
            return;

        ownerThread.store (0, std::memory_order_relaxed);
        handle.unlock();
    }

private:
    // Only the holder writes it (after taking the mutex, before giving it back); other threads
    // only compare it with their own number.
    std::atomic<uint32_t> ownerThread { 0 };
    std::mutex            handle;
};

// Holds the dispatcher's mutex for one operation; reads the mutex pointer again when it lets go.
class AAX_CPacketDispatcher::ScopedLock
{
public:
    explicit ScopedLock (AAX_COwnerMutex* const& iLock)
        : mLock (iLock), mAcquired (iLock != nullptr && iLock->Lock())
    {
    }

    ~ScopedLock()
    {
        if (mAcquired && mLock != nullptr)
            mLock->Unlock();
    }

    ScopedLock (const ScopedLock&) = delete;
    ScopedLock& operator= (const ScopedLock&) = delete;

private:
    AAX_COwnerMutex* const& mLock;
    const bool              mAcquired;
};

//==============================================================================
AAX_CPacketDispatcher::AAX_CPacketDispatcher()
    : mLock (new (std::nothrow) AAX_COwnerMutex())   // without memory for it the dispatcher runs unlocked
{
}

AAX_CPacketDispatcher::AAX_CPacketDispatcher (WithoutLock)
{
}

AAX_CPacketDispatcher::~AAX_CPacketDispatcher()
{
    {
        const ScopedLock lock (mLock);
        mEntries.clear();
        mPackets.clear();
    }

    delete mLock;
    mLock = nullptr;
}

void AAX_CPacketDispatcher::Initialize (AAX_IController* iController, AAX_IEffectParameters* iOwner)
{
    mController = iController;
    mOwner = iOwner;
}

//==============================================================================
AAX_Result AAX_CPacketDispatcher::RegisterParameterPacket (AAX_CParamID iParameterID, AAX_CFieldIndex iFieldIndex,
                                                           const AAX_IPacketHandler& iHandler)
{
    if (iParameterID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const ScopedLock lock (mLock);

    auto& packet = mPackets[iFieldIndex];

    if (packet == nullptr)
        packet = std::make_unique<AAX_CPacketRecord> (iFieldIndex);

    // Equal identifiers keep their registration order: insertion goes after them.
    mEntries.emplace (iParameterID, Entry (packet.get(), std::unique_ptr<AAX_IPacketHandler> (iHandler.Copy())));
    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID iParameterID, AAX_CFieldIndex iFieldIndex)
{
    return RegisterParameterPacket (iParameterID, iFieldIndex,
                                    AAX_CPacketHandler<AAX_CPacketDispatcher> (this, &AAX_CPacketDispatcher::FillValuePacket));
}

AAX_Result AAX_CPacketDispatcher::MarkParameterDirty (AAX_CParamID iParameterID)
{
    if (iParameterID == nullptr)
        return AAX_SUCCESS;

    const ScopedLock lock (mLock);

    const auto range = mEntries.equal_range (iParameterID);

    for (auto entry = range.first; entry != range.second; ++entry)
        entry->second.first->dirty = true;

    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::DispatchDirtyPackets()
{
    const ScopedLock lock (mLock);

    AAX_Result result = AAX_SUCCESS;

    for (auto& [identifier, entry] : mEntries)
    {
        AAX_CPacketRecord& packet = *entry.first;

        if (! packet.dirty)
            continue;

        if (mController == nullptr)
        {
            // Nothing can be posted yet (or any more); the packet waits for a controller.
            result = AAX_ERROR_NULL_OBJECT;
            continue;
        }

        const AAX_Result filled = entry.second != nullptr ? entry.second->Invoke (identifier.c_str(), packet)
                                                           : AAX_ERROR_NULL_OBJECT;

        // A handler that claims more bytes than the payload holds is treated as failed.
        const bool sizeFits = packet.size >= 0 && static_cast<size_t> (packet.size) <= packet.data.size();

        if (filled == AAX_SUCCESS && sizeFits)
            result = mController->PostPacket (packet.fieldIndex, packet.data.data(), static_cast<uint32_t> (packet.size));

        packet.dirty = false;
    }

    return result;
}

//==============================================================================
AAX_Result AAX_CPacketDispatcher::FillValuePacket (AAX_CParamID iParameterID, AAX_CPacketRecord& ioPacket)
{
    if (mOwner == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    AAX_IParameter* parameter = nullptr;

    if (mOwner->FindParameter (iParameterID, &parameter) != AAX_SUCCESS || parameter == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    const auto store = [&ioPacket] (const void* value, size_t size)
    {
        ioPacket.size = static_cast<int32_t> (size);
        ioPacket.data.resize (size);
        std::memcpy (ioPacket.data.data(), value, size);
    };

    bool    boolValue = false;
    float   floatValue = 0.0f;
    int32_t intValue = 0;
    double  doubleValue = 0.0;

    if (parameter->ReadBool (&boolValue))
    {
        const int32_t flag = boolValue ? 1 : 0;
        store (&flag, sizeof (flag));
    }
    else if (parameter->ReadFloat (&floatValue))
    {
        store (&floatValue, sizeof (floatValue));
    }
    else if (parameter->ReadInt32 (&intValue))
    {
        store (&intValue, sizeof (intValue));
    }
    else if (parameter->ReadDouble (&doubleValue))
    {
        store (&doubleValue, sizeof (doubleValue));
    }
    else
    {
        return AAX_ERROR_NULL_OBJECT;
    }

    return AAX_SUCCESS;
}
