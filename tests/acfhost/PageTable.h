// A host page table (versions 1 and 2, switchable). Operation n logs "Op<n>" and answers 1000 + n,
// so a test can tell which host operation a call reached.
#pragma once

#include "HostObject.h"

namespace acfhost
{
class PageTable : public HostObject<PageTableInterfaceV2>
{
public:
    PageTable();

    void offerVersions (bool v1, bool v2);

    static constexpr int32_t resultOf (int operation) { return 1000 + operation; }

    int32_t Op3() override;
    int32_t Op4() override;
    int32_t Op5() override;
    int32_t Op6() override;
    int32_t Op7() override;
    int32_t Op8() override;
    int32_t Op9() override;
    int32_t Op10() override;
    int32_t Op11() override;
    int32_t Op12() override;
    int32_t Op13() override;
    int32_t Op14() override;
    int32_t Op15() override;
    int32_t Op16() override;
    int32_t Op17() override;
    int32_t Op18() override;
    int32_t Op19() override;

private:
    int32_t called (int operation);
};
} // namespace acfhost
