// AAX_CPacketDispatcher: turns parameter changes into data packets posted to the host's
// algorithm fields. Its operations are serialised by a mutex that is re-entrant per thread.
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

// One packet: the payload posted to an algorithm field.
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

    void Initialize (AAX_IController* iController, AAX_IEffectParameters* iOwner);

    // Registers a packet for the parameter on the field, filled by a copy of the handler.
    AAX_Result RegisterParameterPacket (AAX_CParamID iParameterID, AAX_CFieldIndex iFieldIndex,
                                        const AAX_IPacketHandler& iHandler);

    // Registers a packet filled with the parameter's value by FillValuePacket.
    AAX_Result RegisterPacket (AAX_CParamID iParameterID, AAX_CFieldIndex iFieldIndex);

    AAX_Result MarkParameterDirty (AAX_CParamID iParameterID);
    AAX_Result DispatchDirtyPackets();
    AAX_Result FillValuePacket (AAX_CParamID iParameterID, AAX_CPacketRecord& ioPacket);

private:
    typedef std::pair<AAX_CPacketRecord*, std::unique_ptr<AAX_IPacketHandler>> Entry;

    std::map<AAX_CFieldIndex, std::unique_ptr<AAX_CPacketRecord>> mPackets;
    std::multimap<std::string, Entry>                             mEntries;
    AAX_IController*                                              mController = nullptr;
    AAX_IEffectParameters*                                        mOwner = nullptr;
    std::unique_ptr<AAX_COwnerMutex>                              mLock;
};
