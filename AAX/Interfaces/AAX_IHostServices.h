// AAX_IHostServices: the library's view of the host's trace and assertion services.
#pragma once

#include "AAX.h"

class AAX_IHostServices
{
public:
    virtual ~AAX_IHostServices() {}

    virtual AAX_Result HandleAssertion (const char* iFile, int32_t iLine, const char* iCondition, int32_t iFlags) = 0;
    virtual AAX_Result Trace (int32_t iPriority, const char* iMessage) = 0;
    virtual AAX_Result HostSlot5() = 0;
};
