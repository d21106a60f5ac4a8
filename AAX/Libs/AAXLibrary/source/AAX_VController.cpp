#include "AAX_VController.h"

#include <cstddef>
#include <new>

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"
#include "AAX_VPageTable.h"

namespace
{
    using V1 = AAX_IACFController;
    using V2 = AAX_IACFController_V2;
    using V3 = AAX_IACFController_V3;
    using V4 = AAX_IACFController_V4;
    using V5 = AAX_IACFController_V5;

    // Room given to a host that fills its AudioSuite record (see GetIsAudioSuite).
    constexpr size_t kHostRecordBytes = 1024;

    // A page-table copy: hands a new, empty host page table to the host operation (after the
    // caller's values) and returns a wrapper of the filled table, owned by the caller. Null
    // without the version, and for every failure: the host's error (the table goes back) or a
    // success without a table. The wrapper takes references of its own.
    template <class Interface, class Operation, class... Args>
    AAX_IPageTable* CopyPageTable (const AAX_VController& iController, Interface* iVersion, Operation iOperation,
                                   Args... iArgs)
    {
        if (iVersion == nullptr)
            return nullptr;

        AAX_IACFPageTable_V2* pageTable = iController.NewHostPageTableObject();

        if ((iVersion->*iOperation) (iArgs..., pageTable) != AAX_SUCCESS)
        {
            ReleaseHostInterface (pageTable);
            return nullptr;
        }

        if (pageTable == nullptr)
            return nullptr;

        AAX_IPageTable* const wrapper = new (std::nothrow) AAX_VPageTable (pageTable);
        ReleaseHostInterface (pageTable);
        return wrapper;
    }
}

AAX_VController::AAX_VController (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return;

    QueryHostInterface (iHostContext, AAX_IID_Controller,    mIController);
    QueryHostInterface (iHostContext, AAX_IID_Controller_V2, mIControllerV2);
    QueryHostInterface (iHostContext, AAX_IID_Controller_V3, mIControllerV3);
    QueryHostInterface (iHostContext, AAX_IID_Controller_V4, mIControllerV4);
    QueryHostInterface (iHostContext, AAX_IID_Controller_V5, mIControllerV5);

    // The factory only serves the page-table copies: a host without one (or one that answers
    // the query with a null pointer) still gets a controller.
    AAX_IACFHostFactory* factory = nullptr;

    if (iHostContext->QueryInterface (AAX_IID_HostFactory, reinterpret_cast<void**> (&factory)) >= 0)
        mIACFHostFactory = factory;   // takes over the query's reference
}

AAX_VController::~AAX_VController()
{
    ReleaseHostInterface (mIACFHostFactory);
    ReleaseHostInterface (mIControllerV5);
    ReleaseHostInterface (mIControllerV4);
    ReleaseHostInterface (mIControllerV3);
    ReleaseHostInterface (mIControllerV2);
    ReleaseHostInterface (mIController);
}

//==============================================================================
// Version 1: a host without it answers AAX_ERROR_NULL_OBJECT; versions 2 and 3 answer
// AAX_ERROR_UNIMPLEMENTED.

AAX_Result AAX_VController::HostSlot3() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp3); }
AAX_Result AAX_VController::GetSampleRate (AAX_CSampleRate* oSampleRate) const
    { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::GetSampleRate, oSampleRate); }
AAX_Result AAX_VController::GetInputStemFormat (AAX_EStemFormat* oFormat) const
    { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::GetInputStemFormat, oFormat); }
AAX_Result AAX_VController::GetOutputStemFormat (AAX_EStemFormat* oFormat) const
    { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::GetOutputStemFormat, oFormat); }
AAX_Result AAX_VController::HostSlot7() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp7); }
AAX_Result AAX_VController::HostSlot8() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp8); }
AAX_Result AAX_VController::HostSlot9() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp9); }
AAX_Result AAX_VController::SetSignalLatency (int32_t iSamples)
    { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::SetSignalLatency, iSamples); }
AAX_Result AAX_VController::HostSlot11() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp11); }
AAX_Result AAX_VController::PostPacket (AAX_CFieldIndex iFieldIndex, const void* iData, uint32_t iSize)
    { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::PostPacket, iFieldIndex, iData, iSize); }
AAX_Result AAX_VController::HostSlot20First (int32_t iArg1)
    { return HostCall (mIControllerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp20, iArg1, 0, 0); }
AAX_Result AAX_VController::HostSlot20 (int32_t iArg1, int32_t iArg2, int32_t iArg3)
    { return HostCall (mIControllerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp20, iArg1, iArg2, iArg3); }
AAX_Result AAX_VController::HostSlot13() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp13); }
AAX_Result AAX_VController::HostSlot14() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp14); }
AAX_Result AAX_VController::HostSlot15() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp15); }
AAX_Result AAX_VController::HostSlot18() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp18); }
AAX_Result AAX_VController::HostSlot16() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp16); }
AAX_Result AAX_VController::HostSlot17() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp17); }
AAX_Result AAX_VController::HostSlot19() { return HostCall (mIController, AAX_ERROR_NULL_OBJECT, &V1::HostOp19); }
AAX_Result AAX_VController::HostSlot21() { return HostCall (mIControllerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp21); }

AAX_Result AAX_VController::HostSlot22 (void** oValue)
{
    if (mIControllerV2 == nullptr && oValue != nullptr)
        *oValue = nullptr;

    return HostCall (mIControllerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp22, oValue);
}

AAX_Result AAX_VController::HostSlot23() { return HostCall (mIControllerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp23); }
AAX_Result AAX_VController::HostSlot24() { return HostCall (mIControllerV3, AAX_ERROR_UNIMPLEMENTED, &V3::HostOp24); }

AAX_Result AAX_VController::GetIsAudioSuite (AAX_CBoolean* oIsAudioSuite)
{
    // The host fills a record of its own layout whose first byte is the flag. It gets a zeroed
    // buffer with room to spare, never the caller's one-byte variable, which a longer record
    // would run over. Callers read the flag without checking the result, so it is always
    // written: a host without version 3 leaves it 0, not running as an AudioSuite process.
    alignas (std::max_align_t) AAX_CBoolean record[kHostRecordBytes] = {};
    const AAX_Result result = HostCall (mIControllerV3, AAX_ERROR_UNIMPLEMENTED, &V3::GetIsAudioSuite, record);

    if (oIsAudioSuite != nullptr)
        *oIsAudioSuite = record[0];

    return result;
}

//==============================================================================
// Page-table copies (versions 4 and 5), through CopyPageTable.

AAX_IACFPageTable_V2* AAX_VController::NewHostPageTableObject() const
{
    if (mIACFHostFactory == nullptr)
        return nullptr;

    AAX_IACFPageTable_V2* pageTable = nullptr;

    if (mIACFHostFactory->CreateInstance (AAX_CLSID_PageTable, nullptr, AAX_IID_PageTable_V2,
                                          reinterpret_cast<void**> (&pageTable)) != ACF_OK)
    {
        ReleaseHostInterface (pageTable);
        return nullptr;
    }

    return pageTable;
}

AAX_IPageTable* AAX_VController::CreatePageTableCopy3 (uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                                       uint32_t iValue4, uint32_t iValue5)
    { return CopyPageTable (*this, mIControllerV4, &V4::HostOp3, iValue1, iValue2, iValue3, iValue4, iValue5); }

AAX_IPageTable* AAX_VController::CreatePageTableCopy4 (const void* iPointer1, const void* iPointer2,
                                                       uint32_t iValue1, uint32_t iValue2)
    { return CopyPageTable (*this, mIControllerV4, &V4::HostOp4, iPointer1, iPointer2, iValue1, iValue2); }

AAX_IPageTable* AAX_VController::CreatePageTableCopy5 (const void* iPointer, uint32_t iValue1, uint32_t iValue2,
                                                       uint32_t iValue3, uint32_t iValue4, uint32_t iValue5,
                                                       uint32_t iValue6)
    { return CopyPageTable (*this, mIControllerV5, &V5::HostOp5, iPointer, iValue1, iValue2, iValue3, iValue4, iValue5,
                            iValue6); }

AAX_IPageTable* AAX_VController::CreatePageTableCopy6 (const void* iPointer1, uint32_t iValue1, const void* iPointer2,
                                                       uint32_t iValue2, uint32_t iValue3)
    { return CopyPageTable (*this, mIControllerV5, &V5::HostOp6, iPointer1, iValue1, iPointer2, iValue2, iValue3); }
