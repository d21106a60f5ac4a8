// AAX_IPageTable: the library's view of a host page table (versions 1 and 2). Nothing in the
// plug-in interprets page tables; the operations only keep their places.
#pragma once

#include "AAX.h"

class AAX_IPageTable
{
public:
    virtual ~AAX_IPageTable() {}

    virtual AAX_Result HostSlot3() = 0;
    virtual AAX_Result HostSlot4() = 0;
    virtual AAX_Result HostSlot5() = 0;
    virtual AAX_Result HostSlot6() = 0;
    virtual AAX_Result HostSlot7() = 0;
    virtual AAX_Result HostSlot8() = 0;
    virtual AAX_Result HostSlot9() = 0;
    virtual AAX_Result HostSlot10() = 0;
    virtual AAX_Result HostSlot11() = 0;
    virtual AAX_Result HostSlot12() = 0;
    virtual AAX_Result HostSlot13() = 0;
    virtual AAX_Result HostSlot14() = 0;
    virtual AAX_Result HostSlot15() = 0;
    virtual AAX_Result HostSlot16() = 0;
    virtual AAX_Result HostSlot17() = 0;
    virtual AAX_Result HostSlot18() = 0;
    virtual AAX_Result HostSlot19() = 0;
};
