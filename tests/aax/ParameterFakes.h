// Fixtures shared by the parameter, registry and dispatcher tests: a recording automation
// delegate, parameters built the way JUCE's AAX client builds them, and a host whose
// assertion service records the library's failed checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_VHostServices.h"

#include "HostContext.h"

namespace aaxtest
{
// Records every call a parameter makes on its automation delegate, in order.
class RecordingAutomation : public AAX_IAutomationDelegate
{
public:
    struct Call
    {
        std::string operation;
        std::string identifier;
        double      value = 0.0;

        bool operator== (const Call& other) const
        {
            return operation == other.operation && identifier == other.identifier && value == other.value;
        }
    };

    AAX_Result RegisterControl (AAX_CParamID id) override                { return record ("register", id); }
    AAX_Result UnregisterControl (AAX_CParamID id) override              { return record ("unregister", id); }
    AAX_Result RequestValue (AAX_CParamID id, double value) override     { return record ("request", id, value); }
    AAX_Result ReportValue (AAX_CParamID id, double value) override      { return record ("report", id, value); }
    AAX_Result RequestTouch (AAX_CParamID id) override                   { return record ("touch", id); }
    AAX_Result RequestRelease (AAX_CParamID id) override                 { return record ("release", id); }
    AAX_Result HostSlot9() override                                      { return record ("slot9", ""); }

    std::vector<Call> calls;
    AAX_Result        result = AAX_SUCCESS;   // what every operation answers

private:
    AAX_Result record (const char* operation, AAX_CParamID id, double value = 0.0)
    {
        calls.push_back ({ operation, id != nullptr ? id : "<null>", value });
        return result;
    }
};

inline std::ostream& operator<< (std::ostream& stream, const RecordingAutomation::Call& call)
{
    return stream << call.operation << "(" << call.identifier << ", " << call.value << ")";
}

using FloatParameter = AAX_CParameter<float>;
using LinearTaper    = AAX_CLinearTaperDelegate<float, 0>;
using NumberDisplay  = AAX_CNumberDisplayDelegate<float, 3, 0>;

// A parameter as JUCE's AAX client makes one: a 0..1 linear taper and a three-decimal display.
inline std::unique_ptr<FloatParameter> makeParameter (const char* id, float defaultValue = 0.5f,
                                                      const char* name = "Gain Bottom", bool automatable = true)
{
    return std::make_unique<FloatParameter> (id, AAX_CString (name), defaultValue,
                                             LinearTaper(), NumberDisplay(), automatable);
}

// Installs host services for the test's duration, so failed checks reach a recording host.
class AssertionRecorder
{
public:
    AssertionRecorder()   { InstallHostServices (static_cast<IACFUnknown*> (host.asHostContext())); }
    ~AssertionRecorder()  { InstallHostServices (nullptr); }

    AssertionRecorder (const AssertionRecorder&) = delete;
    AssertionRecorder& operator= (const AssertionRecorder&) = delete;

    const std::vector<acfhost::HostServices::AssertionRecord>& assertions() const { return host.services.assertions; }

private:
    acfhost::HostContext host;
};
} // namespace aaxtest
