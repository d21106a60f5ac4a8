// AAX_IComponentDescriptor: one processing configuration of an effect: its context fields,
// properties and process procedures.
#pragma once

#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Enums.h"

// A forward declaration is enough here because the property maps only appear as pointers.
class AAX_IPropertyMap;

// Every operation is pure virtual, so a derived class supplies all behaviour. The concrete
// procedure overloads sit beside the typed template below, which funnels into one of them.
class AAX_IComponentDescriptor
{
public:
    // The virtual destructor lets a derived descriptor be destroyed through this base.
    virtual ~AAX_IComponentDescriptor() {}

    virtual AAX_Result HostSlot3() = 0;
    // The Add... field operations each bind a context field index to one kind of data.
    // AddDataInPort, AddAuxOutputStem, AddPrivateData and AddMeters also take a size, format, name
    // or identifier list.
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex iFieldIndex) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex iFieldIndex) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex iFieldIndex) = 0;
    virtual AAX_Result HostSlot8() = 0;
    virtual AAX_Result HostSlot9() = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex iFieldIndex) = 0;
    // When iFlags is omitted, 1 is passed.
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex iFieldIndex, uint32_t iSize, int32_t iFlags = 1) = 0;
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex iFieldIndex, int32_t iStemFormat, const char* iName) = 0;
    // When iOptions is omitted, 0 is passed.
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex iFieldIndex, int32_t iSize, int32_t iOptions = 0) = 0;
    virtual AAX_Result HostSlot19() = 0;
    virtual AAX_Result HostSlot14() = 0;
    // iMeterIDs points to iCount meter identifiers.
    virtual AAX_Result AddMeters (AAX_CFieldIndex iFieldIndex, const AAX_CTypeID* iMeterIDs, uint32_t iCount) = 0;
    virtual AAX_Result HostSlot15() = 0;
    virtual AAX_Result HostSlot4() = 0;
    // Both map factories hand back a map the descriptor keeps, so the caller must not delete it.
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;                                   // owned by this descriptor
    virtual AAX_IPropertyMap* DuplicatePropertyMap (AAX_IPropertyMap* iPropertyMap) = 0;  // owned by this descriptor
    // Only the procedure is required; the properties and the two auxiliary pointers default to
    // null, and oProcID is an optional out-pointer that receives the procedure's identifier.
    virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc iProcessProc, AAX_IPropertyMap* iProperties = nullptr,
                                              const void* iAux1 = nullptr, const void* iAux2 = nullptr,
                                              AAX_CTypeID* oProcID = nullptr) = 0;
    // The procedure is named by a DLL file name and a procedure name instead of a function
    // pointer, and it takes the same optional properties, auxiliary pointers and identifier
    // output.
    virtual AAX_Result AddTIProcessProc (const char* iDLLFileName, const char* iProcessProcName,
                                         AAX_IPropertyMap* iProperties = nullptr, const void* iAux1 = nullptr,
                                         const void* iAux2 = nullptr, AAX_CTypeID* oProcID = nullptr) = 0;
    // It registers procedures from a property map. oProcIDs and iCapacity default to null and 0,
    // so no identifiers are returned unless a buffer and its capacity are given.
    virtual AAX_Result AddProcessProcs (AAX_IPropertyMap* iProperties, AAX_CTypeID* oProcIDs = nullptr,
                                        int32_t iCapacity = 0) = 0;

    // Typed process procedures: a procedure over the client's own context type is registered
    // as the untyped procedure.
    template <class ContextType>
    AAX_Result AddProcessProc_Native (void (AAX_CALLBACK* iProcessProc) (ContextType* const inInstancesBegin[], const void* inInstancesEnd),
                                      AAX_IPropertyMap* iProperties = nullptr,
                                      const void* iAux1 = nullptr, const void* iAux2 = nullptr,
                                      AAX_CTypeID* oProcID = nullptr)
    {
        // This template overload is chosen only for a callback taking ContextType* const[] and
        // const void*. The reinterpret_cast keeps the function's address and forwards every other
        // argument unchanged to the virtual overload, so the procedure is later called with
        // whatever context pointers the host passes.
        return AddProcessProc_Native (reinterpret_cast<AAX_CProcessProc> (iProcessProc), iProperties, iAux1, iAux2, oProcID);
    }
};
