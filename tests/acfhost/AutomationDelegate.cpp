/*
 * Stands in for the host's automation delegate. Each interface operation logs "Op<n>", appends an
 * Event through record and answers the shared result. Register and unregister also keep the
 * registered set current. A value request is recorded before onRequestValue runs, so a callback
 * that inspects events already sees it.
 */
#include "AutomationDelegate.h"

#include <sstream>

namespace acfhost
{
AutomationDelegate::AutomationDelegate()
{
    answer (Id::AutomationDelegate, static_cast<Unknown*> (this));
}

void AutomationDelegate::answerOn (HostObjectCore& context, bool offered)
{
    if (offered)
        context.answer (Id::AutomationDelegate, *this);
    else
        context.refuse (Id::AutomationDelegate);
}

int32_t AutomationDelegate::record (int operation, const char* kind, const char* parameterId, double value)
{
    log ("Op" + std::to_string (operation));
    // A null identifier is stored as an empty string, so events never hold a null and eventTexts
    // can print every entry.
    events.push_back ({ kind, parameterId != nullptr ? parameterId : "", value });
    return result;
}

int32_t AutomationDelegate::RegisterControl (const char* parameterId)
{
    registered.insert (parameterId != nullptr ? parameterId : "");
    return record (3, "register", parameterId);
}

int32_t AutomationDelegate::UnregisterControl (const char* parameterId)
{
    // Erasing an identifier that was never registered leaves the set unchanged, but the event is
    // still recorded.
    registered.erase (parameterId != nullptr ? parameterId : "");
    return record (4, "unregister", parameterId);
}

int32_t AutomationDelegate::RequestValue (const char* parameterId, double normalized)
{
    // The reply is taken before the callback runs, so a callback that changes result affects only
    // later calls.
    const int32_t reply = record (5, "request", parameterId, normalized);

    if (onRequestValue)
        onRequestValue (parameterId != nullptr ? parameterId : "", normalized);

    return reply;
}

int32_t AutomationDelegate::ReportValue (const char* parameterId, double normalized)
{
    return record (6, "report", parameterId, normalized);
}

int32_t AutomationDelegate::RequestTouch (const char* parameterId)
{
    return record (7, "touch", parameterId);
}

int32_t AutomationDelegate::RequestRelease (const char* parameterId)
{
    return record (8, "release", parameterId);
}

int32_t AutomationDelegate::Op9()
{
    log ("Op9");
    return op9Result;
}

std::vector<std::string> AutomationDelegate::eventTexts() const
{
    std::vector<std::string> texts;

    for (const auto& event : events)
    {
        std::ostringstream text;
        text << event.kind << ' ' << event.parameterId;

        // Only the two kinds that carry a value print it, so a touch reads "touch GAIN" with no
        // trailing number.
        if (event.kind == "request" || event.kind == "report")
            text << ' ' << event.value;

        texts.push_back (text.str());
    }

    return texts;
}
} // namespace acfhost
