// Packet handlers fill a parameter's packet for the algorithm.
#pragma once

#include "AAX.h"
#include "AAX_Errors.h"

class AAX_CPacketRecord;

class AAX_IPacketHandler
{
public:
    virtual ~AAX_IPacketHandler() {}

    virtual AAX_IPacketHandler* Copy() const = 0;
    virtual AAX_Result Invoke (AAX_CParamID iParameterID, AAX_CPacketRecord& ioPacket) const = 0;
};

// Calls a member function of its object: with the identifier and the packet, or with the packet
// only. A handler is built with one of the two; one without either answers AAX_ERROR_NULL_OBJECT.
template <class ObjectType>
class AAX_CPacketHandler : public AAX_IPacketHandler
{
public:
    typedef AAX_Result (ObjectType::*ProcWithID) (AAX_CParamID, AAX_CPacketRecord&);
    typedef AAX_Result (ObjectType::*ProcWithoutID) (AAX_CPacketRecord&);

    AAX_CPacketHandler (ObjectType* iObject, ProcWithID iProc) : mObject (iObject), mProcWithID (iProc) {}
    AAX_CPacketHandler (ObjectType* iObject, ProcWithoutID iProc) : mObject (iObject), mProcWithoutID (iProc) {}

    AAX_CPacketHandler* Copy() const override;
    AAX_Result Invoke (AAX_CParamID iParameterID, AAX_CPacketRecord& ioPacket) const override;

private:
    ObjectType*   mObject;
    ProcWithoutID mProcWithoutID = nullptr;
    ProcWithID    mProcWithID = nullptr;
};

template <class ObjectType>
AAX_CPacketHandler<ObjectType>* AAX_CPacketHandler<ObjectType>::Copy() const
{
    return new AAX_CPacketHandler (*this);
}

template <class ObjectType>
AAX_Result AAX_CPacketHandler<ObjectType>::Invoke (AAX_CParamID iParameterID, AAX_CPacketRecord& ioPacket) const
{
    if (mObject == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (mProcWithID != nullptr)
        return (mObject->*mProcWithID) (iParameterID, ioPacket);

    if (mProcWithoutID != nullptr)
        return (mObject->*mProcWithoutID) (ioPacket);

    return AAX_ERROR_NULL_OBJECT;
}
