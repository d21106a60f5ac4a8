/*
 * Implements the view container. The constructor offers both versions, and the getters log and
 * return the public fields. SetViewSize and the three parameter mouse calls record what they
 * receive, and every call answers its configured result.
 */
#include "ViewContainer.h"

namespace acfhost
{
ViewContainer::ViewContainer()
{
    offerVersions (true, true);
}

void ViewContainer::offerVersions (bool v1, bool v2)
{
    auto* self = static_cast<Unknown*> (this);

    if (v1) answer (Id::ViewContainerV1, self); else refuse (Id::ViewContainerV1);
    if (v2) answer (Id::ViewContainerV2, self); else refuse (Id::ViewContainerV2);
}

int32_t ViewContainer::GetType()
{
    log ("GetType");
    return type;
}

void* ViewContainer::GetNativeView()
{
    log ("GetNativeView");
    return nativeView;
}

int32_t ViewContainer::GetModifiers (uint32_t* out)
{
    log ("GetModifiers");

    // Modifiers are written only through a non-null pointer, and modifiersResult is returned
    // either way.
    if (out != nullptr)
        *out = modifiers;

    return modifiersResult;
}

int32_t ViewContainer::SetViewSize (ViewSize& size)
{
    log ("SetViewSize");
    // Every size is appended even when sizeResult reports failure, so sizes lists each request in
    // order.
    sizes.push_back (size);
    return sizeResult;
}

int32_t ViewContainer::mouse (const char* kind, const char* parameterId, uint32_t eventModifiers)
{
    log (std::string ("ParameterMouse ") + kind);
    // A null parameter id is recorded as "<null>" because a std::string cannot be built from a
    // null pointer.
    mouseEvents.push_back ({ kind, parameterId != nullptr ? parameterId : "<null>", eventModifiers });
    return mouseResult;
}

int32_t ViewContainer::ParameterMouseDown (const char* parameterId, uint32_t eventModifiers) { return mouse ("down", parameterId, eventModifiers); }
int32_t ViewContainer::ParameterMouseDrag (const char* parameterId, uint32_t eventModifiers) { return mouse ("drag", parameterId, eventModifiers); }
int32_t ViewContainer::ParameterMouseUp (const char* parameterId, uint32_t eventModifiers)   { return mouse ("up", parameterId, eventModifiers); }

int32_t ViewContainer::Op10() { log ("Op10"); return op10to12Result; }
int32_t ViewContainer::Op11() { log ("Op11"); return op10to12Result; }
int32_t ViewContainer::Op12() { log ("Op12"); return op10to12Result; }
} // namespace acfhost
