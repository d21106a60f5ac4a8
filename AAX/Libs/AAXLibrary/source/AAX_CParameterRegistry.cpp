// AAX_CParameterRegistry: the effect's parameters in host order, found by identifier.
#include "AAX_CParameterRegistry.h"

#include <cstring>

#include "AAX_IParameter.h"

AAX_CParameterRegistry::AAX_CParameterRegistry() = default;

AAX_CParameterRegistry::~AAX_CParameterRegistry()
{
    // The registry owns its parameters, so destroying it deletes each one.
    RemoveAll();
}

void AAX_CParameterRegistry::SetAutomationDelegate (AAX_IAutomationDelegate* iAutomationDelegate)
{
    mAutomation = iAutomationDelegate;
}

void AAX_CParameterRegistry::AddParameter (AAX_IParameter* iParameter)
{
    if (iParameter == nullptr)
        return;

    const AAX_CParamID identifier = iParameter->GetIdentifier();

    if (GetParameterByID (identifier) != nullptr)
    {
        // Ownership was handed over: a duplicate would otherwise leak and the host would see
        // two parameters under one identifier.
        delete iParameter;
        return;
    }

    // The registry's current delegate is attached only at insertion; SetAutomationDelegate does
    // not reach parameters that were already added.
    iParameter->AttachAutomation (mAutomation);
    // The vector keeps insertion order, which GetParameter and IndexOfId index into, while the map
    // serves lookups by identifier.
    mParameters.push_back (iParameter);
    mParametersById.emplace (identifier, iParameter);
}

void AAX_CParameterRegistry::RemoveAll()
{
    // Deletes only through the vector; the map holds the same pointers and is simply cleared.
    const size_t count = mParameters.size();

    for (size_t i = 0; i < count; ++i)
        delete mParameters[i];

    mParameters.clear();
    mParametersById.clear();
}

AAX_IParameter* AAX_CParameterRegistry::GetParameterByID (AAX_CParamID iParameterID) const
{
    if (iParameterID == nullptr)
        return nullptr;

    const auto found = mParametersById.find (iParameterID);
    return found != mParametersById.end() ? found->second : nullptr;
}

int32_t AAX_CParameterRegistry::IndexOfId (AAX_CParamID iParameterID) const
{
    if (iParameterID == nullptr)
        return -1;

    // A linear scan by string comparison, so the index matches insertion order; returns -1 when
    // the identifier is absent or null.
    for (size_t i = 0; i < mParameters.size(); ++i)
        if (std::strcmp (iParameterID, mParameters[i]->GetIdentifier()) == 0)
            return static_cast<int32_t> (i);

    return -1;
}

int32_t AAX_CParameterRegistry::NumParameters() const
{
    return static_cast<int32_t> (mParameters.size());
}

AAX_IParameter* AAX_CParameterRegistry::GetParameter (int32_t iIndex) const
{
    // Out-of-range indices, negative ones included, return null instead of failing.
    if (iIndex < 0 || static_cast<size_t> (iIndex) >= mParameters.size())
        return nullptr;

    return mParameters[static_cast<size_t> (iIndex)];
}
