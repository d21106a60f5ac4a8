// The test host's own table of every interface, class and feature identifier of the AAX host
// interface, kept as canonical text, independent of the library's headers.
#pragma once

#include <string>

#include "HostGuid.h"

namespace acfhost
{
enum class Id
{
    Unknown,
    PluginDefinition,
    EffectParameters,
    EffectParametersV2,
    EffectParametersV3,
    EffectParametersV4,
    EffectGUI,
    Factory,
    AutomationDelegate,
    TransportV1,
    TransportV2,
    TransportV3,
    ControllerV1,
    ControllerV2,
    ControllerV3,
    ControllerV4,
    ControllerV5,
    ViewContainerV1,
    ViewContainerV2,
    PageTableV1,
    PageTableV2,
    PageTableClass,
    HostServicesClass,
    HostServicesV1,
    HostServicesV2,
    HostServicesV3,
    PropertyMapClass,
    PropertyMapV1,
    PropertyMapV2,
    PropertyMapV3,
    DescriptionHost,
    DescriptionHost2,
    CollectionClass,
    Collection,
    EffectDescriptorClass,
    EffectDescriptorV1,
    EffectDescriptorV2,
    ComponentDescriptorClass,
    ComponentDescriptorV1,
    ComponentDescriptorV2,
    ComponentDescriptorV3,
    FeatureInfo,
    StemFormatFeature,   // the host feature that says which channel formats it supports

    Count
};

// Canonical text of the identifier.
const char* idText (Id id);

// Name of the entry (for test messages).
const char* idName (Id id);

// The identifier, parsed from its text once.
const Guid& guid (Id id);
} // namespace acfhost
