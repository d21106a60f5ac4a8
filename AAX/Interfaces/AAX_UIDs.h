// Identifiers of host features a client may ask the description host about.
#ifndef AAX_UIDS_H
#define AAX_UIDS_H

#include "AAX.h"

// Which channel formats the host supports (support level and per-format properties).
inline constexpr AAX_Feature_UID AAXATTR_ClientFeature_StemFormat =
    { 0xC381DD32, 0x9C4C, 0x41CF, { 0xB7, 0x0C, 0xC9, 0xF8, 0x2B, 0xB5, 0xA5, 0x47 } };

#endif // AAX_UIDS_H
