// Placeholder bodies of AAX_CPacketDispatcher so that the AAX edition links: it registers
// nothing. The full class (with its owner mutex) replaces this file.
#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"

class AAX_COwnerMutex
{
};

AAX_CPacketDispatcher::AAX_CPacketDispatcher() = default;
AAX_CPacketDispatcher::~AAX_CPacketDispatcher() = default;

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID, AAX_CFieldIndex)
{
    return AAX_ERROR_UNIMPLEMENTED;
}
