/*
 * Compares two interface identifiers field by field and stops at the first field that differs.
 */
#include "acfunknown.h"

bool IsSameInterfaceId (const acfUID& a, const acfUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;

    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;

    return true;
}
