// AAX_CPacketDispatcher: turns parameter changes into data packets posted to the host's
// algorithm fields. Registering, marking, dispatching and destruction are serialised by a mutex
// that is re-entrant per thread, so a post that leads back into the dispatcher on the same
// thread does not block.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AAX.h"
#include "AAX_IPacketHandler.h"

class AAX_IController;
class AAX_IEffectParameters;
class AAX_COwnerMutex;

// One packet: the payload posted to an algorithm field. Its handler fills size and data; the
// payload is in the machine's own byte order.
class AAX_CPacketRecord
{
public:
    explicit AAX_CPacketRecord (AAX_CFieldIndex iFieldIndex) : fieldIndex (iFieldIndex) {}

    AAX_CFieldIndex      fieldIndex;
    bool                 dirty = true;           // posted by the next dispatch pass
    int32_t              size = 0;               // payload bytes to post
    std::vector<uint8_t> data = std::vector<uint8_t> (8, 0);
};

class AAX_CPacketDispatcher
{
public:
    AAX_CPacketDispatcher();
    ~AAX_CPacketDispatcher();

    AAX_CPacketDispatcher (const AAX_CPacketDispatcher&) = delete;
    AAX_CPacketDispatcher& operator= (const AAX_CPacketDispatcher&) = delete;

    // The controller packets are posted through and the effect whose parameters fill them.
    // Neither is owned. Setting a null controller stops posting (see DispatchDirtyPackets).
    void Initialize (AAX_IController* iController, AAX_IEffectParameters* iOwner);

    // Registers a packet for the parameter on the field, filled by a copy of the handler. One
    // packet serves each field: a further identifier on a registered field shares its packet,
    // whose dirty flag stays as it was. A new packet starts dirty. Returns 0, or
    // AAX_ERROR_NULL_ARGUMENT for a null identifier (nothing is registered then).
    AAX_Result RegisterParameterPacket (AAX_CParamID iParameterID, AAX_CFieldIndex iFieldIndex,
                                        const AAX_IPacketHandler& iHandler);

    // Registers a packet filled with the parameter's value by FillValuePacket.
    AAX_Result RegisterPacket (AAX_CParamID iParameterID, AAX_CFieldIndex iFieldIndex);

    // Marks every packet registered for the identifier dirty; always 0.
    AAX_Result MarkParameterDirty (AAX_CParamID iParameterID);

    // Fills and posts every dirty packet once, through the first of its entries in identifier
    // order, and marks it clean (also when its handler fails, which is not reported). Returns
    // the result of the pass's last post, or 0 when nothing was posted. Without a controller
    // nothing is filled or posted, the packets stay dirty and the result is
    // AAX_ERROR_NULL_OBJECT when one of them was due.
    AAX_Result DispatchDirtyPackets();

    // Fills the packet with the parameter's value as the owner finds it: a bool as a 32-bit 0 or
    // 1, a float or an int32 in 4 bytes, a double in 8. AAX_ERROR_NULL_OBJECT, with the packet
    // unchanged, when there is no owner, the owner does not know the identifier, or the
    // parameter answers none of these.
    AAX_Result FillValuePacket (AAX_CParamID iParameterID, AAX_CPacketRecord& ioPacket);

protected:
    // A dispatcher without its mutex, as one whose mutex could not be created: it works the
    // same, without serialising anything.
    struct WithoutLock {};
    explicit AAX_CPacketDispatcher (WithoutLock);

private:
    class ScopedLock;

    typedef std::pair<AAX_CPacketRecord*, std::unique_ptr<AAX_IPacketHandler>> Entry;

    std::map<AAX_CFieldIndex, std::unique_ptr<AAX_CPacketRecord>> mPackets;
    std::multimap<std::string, Entry>                             mEntries;
    AAX_IController*                                              mController = nullptr;
    AAX_IEffectParameters*                                        mOwner = nullptr;
    AAX_COwnerMutex*                                              mLock = nullptr;   // owned; null without a mutex
};
