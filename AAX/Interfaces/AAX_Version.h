// Interface revision this library implements.
//
// Only the 2.3.0 revision marker is defined. Clients switch on optional features when they
// find later markers (for example the transport-state notification and its component
// property); this library does not offer those, so the later markers stay undefined.
#pragma once

#define AAX_SDK_2p3p0_REVISION    0x02030000
#define AAX_SDK_CURRENT_REVISION  AAX_SDK_2p3p0_REVISION
