// Trace messages and failed internal checks, sent to the host through the installed host
// services. Without host services both are dropped silently; neither ever stops the caller.
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

#if defined (__GNUC__)
 #define AAX_PRINTF_FORMAT(formatIndex, firstArg) __attribute__ ((format (printf, formatIndex, firstArg)))
#else
 #define AAX_PRINTF_FORMAT(formatIndex, firstArg)
#endif

// Formats the message (cut to 511 characters) and passes it to the host's trace service.
// Returns 0 without host services, AAX_RESULT_TRACE_FORMAT_FAILED when formatting fails,
// otherwise the host's result.
AAX_Result HostTrace (int32_t iPriority, const char* iFormat, ...) AAX_PRINTF_FORMAT (2, 3);

// Reports a failed condition to the host's assertion service (flag 1); execution goes on.
void ReportAssertion (const char* iFile, int32_t iLine, const char* iCondition);

// Checks a condition and reports it when it fails; never throws or aborts.
#define AAX_ASSERT(condition) \
    do { if (! (condition)) ReportAssertion (__FILE__, __LINE__, #condition); } while (false)
