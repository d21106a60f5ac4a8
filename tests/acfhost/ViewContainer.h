// The window container a host gives the plug-in's user interface (versions 1 and 2,
// switchable). Reports its type, native view and modifier keys, and records sizes and
// parameter mouse events.
#pragma once

#include <string>
#include <vector>

#include "HostObject.h"

namespace acfhost
{
class ViewContainer : public HostObject<ViewContainerInterfaceV2>
{
public:
    ViewContainer();

    void offerVersions (bool v1, bool v2);

    int32_t GetType() override;
    void*   GetNativeView() override;
    int32_t GetModifiers (uint32_t* modifiers) override;
    int32_t SetViewSize (ViewSize& size) override;
    int32_t ParameterMouseDown (const char* parameterId, uint32_t modifiers) override;
    int32_t ParameterMouseDrag (const char* parameterId, uint32_t modifiers) override;
    int32_t ParameterMouseUp (const char* parameterId, uint32_t modifiers) override;
    int32_t Op10() override;
    int32_t Op11() override;
    int32_t Op12() override;

    struct MouseEvent
    {
        std::string kind;          // "down", "drag" or "up"
        std::string parameterId;
        uint32_t    modifiers;
    };

    int32_t  type = kViewContainerNativeWindow;
    void*    nativeView = nullptr;
    uint32_t modifiers = 0;

    int32_t  modifiersResult = kAaxSuccess;
    int32_t  sizeResult = kAaxSuccess;
    int32_t  mouseResult = kAaxSuccess;
    int32_t  op10to12Result = kAaxSuccess;

    std::vector<ViewSize>   sizes;
    std::vector<MouseEvent> mouseEvents;

private:
    int32_t mouse (const char* kind, const char* parameterId, uint32_t eventModifiers);
};
} // namespace acfhost
