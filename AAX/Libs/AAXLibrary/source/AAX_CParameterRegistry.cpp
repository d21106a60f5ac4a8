// Placeholder bodies of AAX_CParameterRegistry so that the AAX edition links: it owns what it is
// given and finds nothing. The full class replaces this file.
#include "AAX_CParameterRegistry.h"

#include "AAX_IParameter.h"

AAX_CParameterRegistry::AAX_CParameterRegistry() = default;

AAX_CParameterRegistry::~AAX_CParameterRegistry()
{
    for (AAX_IParameter* parameter : mParameters)
        delete parameter;
}

void AAX_CParameterRegistry::AddParameter (AAX_IParameter* iParameter)
{
    mParameters.push_back (iParameter);
}

AAX_IParameter* AAX_CParameterRegistry::GetParameterByID (AAX_CParamID) const
{
    return nullptr;
}
