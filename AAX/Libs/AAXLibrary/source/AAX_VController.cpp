#include "AAX_VController.h"

#include <new>

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_VPageTable.h"

AAX_VController::AAX_VController (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return;

    iHostContext->QueryInterface (AAX_IID_Controller,    reinterpret_cast<void**> (&mIController));
    iHostContext->QueryInterface (AAX_IID_Controller_V2, reinterpret_cast<void**> (&mIControllerV2));
    iHostContext->QueryInterface (AAX_IID_Controller_V3, reinterpret_cast<void**> (&mIControllerV3));
    iHostContext->QueryInterface (AAX_IID_Controller_V4, reinterpret_cast<void**> (&mIControllerV4));
    iHostContext->QueryInterface (AAX_IID_Controller_V5, reinterpret_cast<void**> (&mIControllerV5));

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
// Version 1: a host without it answers AAX_ERROR_NULL_OBJECT.

AAX_Result AAX_VController::HostSlot3()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp3();
}

AAX_Result AAX_VController::GetSampleRate (AAX_CSampleRate* oSampleRate) const
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->GetSampleRate (oSampleRate);
}

AAX_Result AAX_VController::GetInputStemFormat (AAX_EStemFormat* oFormat) const
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->GetInputStemFormat (oFormat);
}

AAX_Result AAX_VController::GetOutputStemFormat (AAX_EStemFormat* oFormat) const
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->GetOutputStemFormat (oFormat);
}

AAX_Result AAX_VController::HostSlot7()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp7();
}

AAX_Result AAX_VController::HostSlot8()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp8();
}

AAX_Result AAX_VController::HostSlot9()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp9();
}

AAX_Result AAX_VController::SetSignalLatency (int32_t iSamples)
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->SetSignalLatency (iSamples);
}

AAX_Result AAX_VController::HostSlot11()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp11();
}

AAX_Result AAX_VController::PostPacket (AAX_CFieldIndex iFieldIndex, const void* iData, uint32_t iSize)
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->PostPacket (iFieldIndex, iData, iSize);
}

AAX_Result AAX_VController::HostSlot20First (int32_t iArg1)
{
    if (mIControllerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIControllerV2->HostOp20 (iArg1, 0, 0);
}

AAX_Result AAX_VController::HostSlot20 (int32_t iArg1, int32_t iArg2, int32_t iArg3)
{
    if (mIControllerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIControllerV2->HostOp20 (iArg1, iArg2, iArg3);
}

AAX_Result AAX_VController::HostSlot13()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp13();
}

AAX_Result AAX_VController::HostSlot14()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp14();
}

AAX_Result AAX_VController::HostSlot15()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp15();
}

AAX_Result AAX_VController::HostSlot18()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp18();
}

AAX_Result AAX_VController::HostSlot16()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp16();
}

AAX_Result AAX_VController::HostSlot17()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp17();
}

AAX_Result AAX_VController::HostSlot19()
{
    if (mIController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIController->HostOp19();
}

//==============================================================================
// Versions 2 and 3: a host without them answers AAX_ERROR_UNIMPLEMENTED.

AAX_Result AAX_VController::HostSlot21()
{
    if (mIControllerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIControllerV2->HostOp21();
}

AAX_Result AAX_VController::HostSlot22 (void** oValue)
{
    if (mIControllerV2 == nullptr)
    {
        if (oValue != nullptr)
            *oValue = nullptr;

        return AAX_ERROR_UNIMPLEMENTED;
    }

    return mIControllerV2->HostOp22 (oValue);
}

AAX_Result AAX_VController::HostSlot23()
{
    if (mIControllerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIControllerV2->HostOp23();
}

AAX_Result AAX_VController::HostSlot24()
{
    if (mIControllerV3 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIControllerV3->HostOp24();
}

AAX_Result AAX_VController::GetIsAudioSuite (AAX_CBoolean* oIsAudioSuite)
{
    if (mIControllerV3 == nullptr)
    {
        // Callers read the flag without checking the result: a host that cannot tell is not
        // running the effect as an AudioSuite process.
        if (oIsAudioSuite != nullptr)
            *oIsAudioSuite = 0;

        return AAX_ERROR_UNIMPLEMENTED;
    }

    return mIControllerV3->GetIsAudioSuite (oIsAudioSuite);
}

//==============================================================================
// Page-table copies (versions 4 and 5). Each hands the host an empty host page table to fill
// and returns a wrapper of it, owned by the caller; every failure gives null.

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

AAX_IPageTable* AAX_VController::WrapFilledPageTable (AAX_Result iResult, AAX_IACFPageTable_V2* iPageTable)
{
    if (iResult != AAX_SUCCESS)
    {
        ReleaseHostInterface (iPageTable);
        return nullptr;
    }

    if (iPageTable == nullptr)
        return nullptr;

    // The wrapper takes references of its own; the one from the creation goes back.
    AAX_IPageTable* const wrapper = new (std::nothrow) AAX_VPageTable (iPageTable);
    ReleaseHostInterface (iPageTable);
    return wrapper;
}

AAX_IPageTable* AAX_VController::CreatePageTableCopy3 (uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                                       uint32_t iValue4, uint32_t iValue5)
{
    if (mIControllerV4 == nullptr)
        return nullptr;

    AAX_IACFPageTable_V2* const pageTable = NewHostPageTableObject();
    const AAX_Result result = mIControllerV4->HostOp3 (iValue1, iValue2, iValue3, iValue4, iValue5, pageTable);
    return WrapFilledPageTable (result, pageTable);
}

AAX_IPageTable* AAX_VController::CreatePageTableCopy4 (const void* iPointer1, const void* iPointer2,
                                                       uint32_t iValue1, uint32_t iValue2)
{
    if (mIControllerV4 == nullptr)
        return nullptr;

    AAX_IACFPageTable_V2* const pageTable = NewHostPageTableObject();
    const AAX_Result result = mIControllerV4->HostOp4 (iPointer1, iPointer2, iValue1, iValue2, pageTable);
    return WrapFilledPageTable (result, pageTable);
}

AAX_IPageTable* AAX_VController::CreatePageTableCopy5 (const void* iPointer, uint32_t iValue1, uint32_t iValue2,
                                                       uint32_t iValue3, uint32_t iValue4, uint32_t iValue5,
                                                       uint32_t iValue6)
{
    if (mIControllerV5 == nullptr)
        return nullptr;

    AAX_IACFPageTable_V2* const pageTable = NewHostPageTableObject();
    const AAX_Result result = mIControllerV5->HostOp5 (iPointer, iValue1, iValue2, iValue3, iValue4, iValue5,
                                                       iValue6, pageTable);
    return WrapFilledPageTable (result, pageTable);
}

AAX_IPageTable* AAX_VController::CreatePageTableCopy6 (const void* iPointer1, uint32_t iValue1, const void* iPointer2,
                                                       uint32_t iValue2, uint32_t iValue3)
{
    if (mIControllerV5 == nullptr)
        return nullptr;

    AAX_IACFPageTable_V2* const pageTable = NewHostPageTableObject();
    const AAX_Result result = mIControllerV5->HostOp6 (iPointer1, iValue1, iPointer2, iValue2, iValue3, pageTable);
    return WrapFilledPageTable (result, pageTable);
}
