/*
 * Implements a host page table whose operations each log their name and return a fixed result.
 * offerVersions adds or removes the two page-table identifiers from the query-interface table,
 * with both answered after construction. Every operation goes through called, which logs and
 * computes the result, so a test can check both the call order and the value the plug-in received.
 */
#include "PageTable.h"

#include <string>

namespace acfhost
{
PageTable::PageTable()
{
    offerVersions (true, true);
}

void PageTable::offerVersions (bool v1, bool v2)
{
    auto* self = static_cast<Unknown*> (this);

    // Passing false removes the identifier, so a later query for it fails with kNoInterface.
    if (v1) answer (Id::PageTableV1, self); else refuse (Id::PageTableV1);
    if (v2) answer (Id::PageTableV2, self); else refuse (Id::PageTableV2);
}

// For example, operation 7 logs "Op7" and returns resultOf (7), which is 1007.
int32_t PageTable::called (int operation)
{
    log ("Op" + std::to_string (operation));
    return resultOf (operation);
}

int32_t PageTable::Op3()  { return called (3); }
int32_t PageTable::Op4()  { return called (4); }
int32_t PageTable::Op5()  { return called (5); }
int32_t PageTable::Op6()  { return called (6); }
int32_t PageTable::Op7()  { return called (7); }
int32_t PageTable::Op8()  { return called (8); }
int32_t PageTable::Op9()  { return called (9); }
int32_t PageTable::Op10() { return called (10); }
int32_t PageTable::Op11() { return called (11); }
int32_t PageTable::Op12() { return called (12); }
int32_t PageTable::Op13() { return called (13); }
int32_t PageTable::Op14() { return called (14); }
int32_t PageTable::Op15() { return called (15); }
int32_t PageTable::Op16() { return called (16); }
int32_t PageTable::Op17() { return called (17); }
int32_t PageTable::Op18() { return called (18); }
int32_t PageTable::Op19() { return called (19); }
} // namespace acfhost
