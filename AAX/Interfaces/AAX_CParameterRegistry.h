// AAX_CParameterRegistry: owns an effect's parameters in the order they were added (the
// index the host sees) and finds them by identifier.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AAX.h"

class AAX_IParameter;
class AAX_IAutomationDelegate;

class AAX_CParameterRegistry
{
public:
    AAX_CParameterRegistry();
    ~AAX_CParameterRegistry();

    AAX_CParameterRegistry (const AAX_CParameterRegistry&) = delete;
    AAX_CParameterRegistry& operator= (const AAX_CParameterRegistry&) = delete;

    // Every parameter added afterwards is attached to this delegate.
    void SetAutomationDelegate (AAX_IAutomationDelegate* iAutomationDelegate);

    // Takes ownership, attaches the parameter to the automation delegate and appends it. A
    // parameter whose identifier is already registered is not added: it is deleted at once,
    // so identifiers stay unique. Null is ignored.
    void AddParameter (AAX_IParameter* iParameter);

    // Deletes every parameter (each detaches itself from the automation delegate).
    void RemoveAll();

    AAX_IParameter* GetParameterByID (AAX_CParamID iParameterID) const;  // null when absent or null
    int32_t         IndexOfId (AAX_CParamID iParameterID) const;          // -1 when absent or null
    int32_t         NumParameters() const;
    AAX_IParameter* GetParameter (int32_t iIndex) const;                  // null outside the list

private:
    AAX_IAutomationDelegate*                mAutomation = nullptr;
    std::vector<AAX_IParameter*>            mParameters;      // owning
    std::map<std::string, AAX_IParameter*>  mParametersById;
};
