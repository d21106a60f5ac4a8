// The host's automation delegate: records what the parameters announce and request. Left alone
// it only records; with onRequestValue set it answers a value request as a host does, by
// applying the value to the effect (the caller wires it to the effect's parameter update).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HostObject.h"

namespace acfhost
{
struct AutomationDelegateInterface : Unknown
{
    /* 3 */ virtual int32_t RegisterControl (const char* parameterId) = 0;
    /* 4 */ virtual int32_t UnregisterControl (const char* parameterId) = 0;
    /* 5 */ virtual int32_t RequestValue (const char* parameterId, double normalized) = 0;
    /* 6 */ virtual int32_t ReportValue (const char* parameterId, double normalized) = 0;
    /* 7 */ virtual int32_t RequestTouch (const char* parameterId) = 0;
    /* 8 */ virtual int32_t RequestRelease (const char* parameterId) = 0;
    /* 9 */ virtual int32_t Op9() = 0;
};

class AutomationDelegate : public HostObject<AutomationDelegateInterface>
{
public:
    AutomationDelegate();

    // Makes the host context answer (or refuse) the automation-delegate identifier with this object.
    void answerOn (HostObjectCore& context, bool offered = true);

    int32_t RegisterControl (const char* parameterId) override;
    int32_t UnregisterControl (const char* parameterId) override;
    int32_t RequestValue (const char* parameterId, double normalized) override;
    int32_t ReportValue (const char* parameterId, double normalized) override;
    int32_t RequestTouch (const char* parameterId) override;
    int32_t RequestRelease (const char* parameterId) override;
    int32_t Op9() override;

    struct Event
    {
        std::string kind;          // "register", "unregister", "request", "report", "touch", "release"
        std::string parameterId;
        double      value;         // "request" and "report" only, else 0
    };

    std::vector<Event>    events;
    std::set<std::string> registered;     // identifiers registered and not unregistered since

    // Every operation answers this (9: op9Result).
    int32_t result = kAaxSuccess;
    int32_t op9Result = 1009;

    // Called after a value request is recorded: a host applies the requested value.
    std::function<void (const std::string& parameterId, double normalized)> onRequestValue;

    // The events as text, for compact expectations: "touch GAIN", "request GAIN 0.25", ...
    std::vector<std::string> eventTexts() const;

private:
    int32_t record (int operation, const char* kind, const char* parameterId, double value = 0.0);
};
} // namespace acfhost
