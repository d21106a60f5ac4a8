// Placeholder bodies of AAX_CNumberDisplayDelegate so that the AAX edition links. The full class
// replaces this file.
#include "AAX_CNumberDisplayDelegate.h"

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>* AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Copy() const { return nullptr; }

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::FormatLimited (T, int32_t, AAX_CString&) const { return false; }

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Format (T, AAX_CString&) const { return false; }

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Parse (const AAX_CString&, T&) const { return false; }

template class AAX_CNumberDisplayDelegate<float, 3, 0>;
