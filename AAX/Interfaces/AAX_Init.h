// Registration: builds the plug-in's description in a host collection.
#pragma once

#include "acfunknown.h"
#include "AAX.h"

class AAX_ICollection;

// Supplied by the plug-in's client code: describes the effect through the collection.
AAX_Result GetEffectDescriptions (AAX_ICollection* iCollection);

// Runs the description and hands the collection's plug-in definition to the host.
// Never throws: failures come back as result codes, with a trace.
AAX_Result AAXRegisterPlugin (IACFUnknown* iHostContext, IACFUnknown** oPluginDefinition);
