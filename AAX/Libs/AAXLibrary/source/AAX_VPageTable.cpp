/*
 * Wraps a host page-table object behind fixed methods, each of which forwards to one operation of
 * one of two interface versions. The constructor asks the given host object for both versions
 * separately and keeps whatever it gets, and the destructor gives both back. The forwarding
 * methods only read a stored pointer and never change it, so the object is usable from
 * construction until destruction.
 */
#include "AAX_VPageTable.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"

namespace
{
    using V1 = AAX_IACFPageTable;
    using V2 = AAX_IACFPageTable_V2;
}

AAX_VPageTable::AAX_VPageTable (IACFUnknown* iPageTable)
{
    // Both queries go to the same host object, so a host may answer version 1, version 2, both or
    // neither, and no version is derived from another.
    QueryHostInterface (iPageTable, AAX_IID_PageTable, mIACFPageTable);
    QueryHostInterface (iPageTable, AAX_IID_PageTable_V2, mIACFPageTableV2);
}

AAX_VPageTable::~AAX_VPageTable()
{
    // The interfaces are released in the reverse of the order they were acquired, version 2 before
    // version 1.
    ReleaseHostInterface (mIACFPageTableV2);
    ReleaseHostInterface (mIACFPageTable);
}

// Operation n forwards to host operation n of the version that carries it; a missing version,
// the first included, answers AAX_ERROR_UNIMPLEMENTED.

AAX_Result AAX_VPageTable::HostSlot3()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp3); }
AAX_Result AAX_VPageTable::HostSlot4()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp4); }
AAX_Result AAX_VPageTable::HostSlot5()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp5); }
AAX_Result AAX_VPageTable::HostSlot6()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp6); }
AAX_Result AAX_VPageTable::HostSlot7()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp7); }
AAX_Result AAX_VPageTable::HostSlot8()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp8); }
AAX_Result AAX_VPageTable::HostSlot9()  { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp9); }
AAX_Result AAX_VPageTable::HostSlot10() { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp10); }
AAX_Result AAX_VPageTable::HostSlot11() { return HostCall (mIACFPageTable, AAX_ERROR_UNIMPLEMENTED, &V1::HostOp11); }
// From here on, calls go through the version 2 pointer alone, even when version 1 is present.
AAX_Result AAX_VPageTable::HostSlot12() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp12); }
AAX_Result AAX_VPageTable::HostSlot13() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp13); }
AAX_Result AAX_VPageTable::HostSlot14() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp14); }
AAX_Result AAX_VPageTable::HostSlot15() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp15); }
AAX_Result AAX_VPageTable::HostSlot16() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp16); }
AAX_Result AAX_VPageTable::HostSlot17() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp17); }
AAX_Result AAX_VPageTable::HostSlot18() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp18); }
AAX_Result AAX_VPageTable::HostSlot19() { return HostCall (mIACFPageTableV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp19); }
