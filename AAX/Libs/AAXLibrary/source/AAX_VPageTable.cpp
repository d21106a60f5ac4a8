#include "AAX_VPageTable.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"

AAX_VPageTable::AAX_VPageTable (IACFUnknown* iPageTable)
{
    if (iPageTable == nullptr)
        return;

    iPageTable->QueryInterface (AAX_IID_PageTable,    reinterpret_cast<void**> (&mIACFPageTable));
    iPageTable->QueryInterface (AAX_IID_PageTable_V2, reinterpret_cast<void**> (&mIACFPageTableV2));
}

AAX_VPageTable::~AAX_VPageTable()
{
    ReleaseHostInterface (mIACFPageTableV2);
    ReleaseHostInterface (mIACFPageTable);
}

// Operation n forwards to host operation n of the version that carries it.

AAX_Result AAX_VPageTable::HostSlot3()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp3();
}

AAX_Result AAX_VPageTable::HostSlot4()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp4();
}

AAX_Result AAX_VPageTable::HostSlot5()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp5();
}

AAX_Result AAX_VPageTable::HostSlot6()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp6();
}

AAX_Result AAX_VPageTable::HostSlot7()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp7();
}

AAX_Result AAX_VPageTable::HostSlot8()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp8();
}

AAX_Result AAX_VPageTable::HostSlot9()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp9();
}

AAX_Result AAX_VPageTable::HostSlot10()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp10();
}

AAX_Result AAX_VPageTable::HostSlot11()
{
    if (mIACFPageTable == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTable->HostOp11();
}

AAX_Result AAX_VPageTable::HostSlot12()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp12();
}

AAX_Result AAX_VPageTable::HostSlot13()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp13();
}

AAX_Result AAX_VPageTable::HostSlot14()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp14();
}

AAX_Result AAX_VPageTable::HostSlot15()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp15();
}

AAX_Result AAX_VPageTable::HostSlot16()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp16();
}

AAX_Result AAX_VPageTable::HostSlot17()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp17();
}

AAX_Result AAX_VPageTable::HostSlot18()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp18();
}

AAX_Result AAX_VPageTable::HostSlot19()
{
    if (mIACFPageTableV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFPageTableV2->HostOp19();
}
