// AAX_VPageTable wraps a host page table (versions 1 and 2). Every operation forwards to the
// host operation of the same number and answers -20009 when its version is missing.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IPageTable.h"

class AAX_VPageTable : public AAX_IPageTable
{
public:
    // Asks the page table for versions 1 and 2 (results ignored); null wraps nothing.
    explicit AAX_VPageTable (IACFUnknown* iPageTable);

    // Releases version 2, then version 1.
    ~AAX_VPageTable() override;

    // Whether the host object answered the first page-table interface.
    bool HasPageTable() const noexcept { return mIACFPageTable != nullptr; }

    AAX_VPageTable (const AAX_VPageTable&) = delete;
    AAX_VPageTable& operator= (const AAX_VPageTable&) = delete;

    AAX_Result HostSlot3() override;
    AAX_Result HostSlot4() override;
    AAX_Result HostSlot5() override;
    AAX_Result HostSlot6() override;
    AAX_Result HostSlot7() override;
    AAX_Result HostSlot8() override;
    AAX_Result HostSlot9() override;
    AAX_Result HostSlot10() override;
    AAX_Result HostSlot11() override;
    AAX_Result HostSlot12() override;
    AAX_Result HostSlot13() override;
    AAX_Result HostSlot14() override;
    AAX_Result HostSlot15() override;
    AAX_Result HostSlot16() override;
    AAX_Result HostSlot17() override;
    AAX_Result HostSlot18() override;
    AAX_Result HostSlot19() override;

private:
    AAX_IACFPageTable*    mIACFPageTable   = nullptr;
    AAX_IACFPageTable_V2* mIACFPageTableV2 = nullptr;
};
