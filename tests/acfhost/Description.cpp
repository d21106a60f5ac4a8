/*
 * Implements the registration-time host objects that record a plug-in's self-description.
 * Collection, EffectDescriptor and ComponentDescriptor each log the operation name and append its
 * arguments to public vectors for tests to inspect. Strings pass through textOf, and host-object
 * arguments are resolved through the owning Factory into the host's own descriptors and property
 * maps at the moment of the call. Each object answers a configurable result. ComponentDescriptor's
 * procedure registrations can also fail on their own result, and they hand out increasing
 * identifiers from nextProcId.
 */
#include "Description.h"

#include "Factory.h"

namespace acfhost
{
namespace
{
    std::string textOf (const char* text)
    {
        // Null strings become "<null>" so a test can tell a null argument from an empty string.
        return text != nullptr ? text : "<null>";
    }
}

//==============================================================================
Collection::Collection (Factory& owner)
    : factory (owner)
{
    answer (Id::Collection, static_cast<Unknown*> (this));
    // The plug-in definition identifier is answered by default and can be withdrawn later through
    // offerPluginDefinition.
    offerPluginDefinition (true);
}

void Collection::offerPluginDefinition (bool offered)
{
    // Because this both answers and refuses, a test can switch the identifier off and back on
    // again.
    if (offered)
        answer (Id::PluginDefinition, static_cast<Unknown*> (this));
    else
        refuse (Id::PluginDefinition);
}

int32_t Collection::Op3() { log ("Op3"); return result; }
int32_t Collection::Op4() { log ("Op4"); return result; }
int32_t Collection::Op5() { log ("Op5"); return result; }
int32_t Collection::Op6() { log ("Op6"); return result; }

int32_t Collection::AddEffect (const char* effectId, Unknown* effectDescriptor)
{
    log ("AddEffect");
    // The descriptor is looked up through the factory at once, so the entry holds what
    // findEffectDescriptor returns rather than the raw pointer.
    effects.push_back ({ textOf (effectId), factory.findEffectDescriptor (effectDescriptor) });
    return result;
}

int32_t Collection::SetManufacturerName (const char* name)
{
    log ("SetManufacturerName");
    manufacturerNames.push_back (textOf (name));
    return result;
}

int32_t Collection::AddPackageName (const char* name)
{
    log ("AddPackageName");
    packageNames.push_back (textOf (name));
    return result;
}

int32_t Collection::SetPackageVersion (uint32_t version)
{
    log ("SetPackageVersion");
    packageVersions.push_back (version);
    return result;
}

int32_t Collection::SetProperties (Unknown* map)
{
    log ("SetProperties");
    properties.push_back (factory.findPropertyMap (map));
    return result;
}

//==============================================================================
EffectDescriptor::EffectDescriptor (Factory& owner)
    : factory (owner)
{
    answer (Id::EffectDescriptorV1, static_cast<Unknown*> (this));
    offerVersion2 (true);
}

void EffectDescriptor::offerVersion2 (bool offered)
{
    if (offered)
        answer (Id::EffectDescriptorV2, static_cast<Unknown*> (this));
    else
        refuse (Id::EffectDescriptorV2);
}

int32_t EffectDescriptor::AddComponent (Unknown* componentDescriptor)
{
    // The log line tells a null argument apart from any non-null one, whatever the lookup then
    // records.
    log (componentDescriptor != nullptr ? "AddComponent" : "AddComponent <null>");
    components.push_back (factory.findComponentDescriptor (componentDescriptor));
    return result;
}

int32_t EffectDescriptor::AddName (const char* name)
{
    log ("AddName");
    names.push_back (textOf (name));
    return result;
}

int32_t EffectDescriptor::AddCategory (uint32_t category)
{
    log ("AddCategory");
    categories.push_back (category);
    return result;
}

int32_t EffectDescriptor::Op6() { log ("Op6"); return result; }
int32_t EffectDescriptor::Op9() { log ("Op9"); return result; }
int32_t EffectDescriptor::Op11() { log ("Op11"); return result; }

int32_t EffectDescriptor::AddProcPointer (void* pointer, uint32_t kind)
{
    log ("AddProcPointer");
    procedures.push_back ({ pointer, kind });
    return result;
}

int32_t EffectDescriptor::SetProperties (Unknown* map)
{
    log ("SetProperties");
    properties.push_back (factory.findPropertyMap (map));
    return result;
}

int32_t EffectDescriptor::AddMeterDescription (uint32_t meterId, const char* name, Unknown* map)
{
    log ("AddMeterDescription");
    meters.push_back ({ meterId, textOf (name), factory.findPropertyMap (map) });
    return result;
}

void* EffectDescriptor::procedure (uint32_t kind) const
{
    // The first entry of a kind wins, so later entries of the same kind are never returned; with
    // none recorded the result is null.
    for (const auto& entry : procedures)
        if (entry.kind == kind)
            return entry.pointer;

    return nullptr;
}

//==============================================================================
ComponentDescriptor::ComponentDescriptor (Factory& owner)
    : factory (owner)
{
    answer (Id::ComponentDescriptorV1, static_cast<Unknown*> (this));
    offerVersions (true, true);
}

void ComponentDescriptor::offerVersions (bool v2, bool v3)
{
    auto* self = static_cast<Unknown*> (this);

    // Each version is answered or refused explicitly, so a later call can also re-offer a version
    // withdrawn earlier.
    if (v2) answer (Id::ComponentDescriptorV2, self); else refuse (Id::ComponentDescriptorV2);
    if (v3) answer (Id::ComponentDescriptorV3, self); else refuse (Id::ComponentDescriptorV3);
}

int32_t ComponentDescriptor::Op3()  { log ("Op3");  return result; }
int32_t ComponentDescriptor::Op4()  { log ("Op4");  return result; }
int32_t ComponentDescriptor::Op8()  { log ("Op8");  return result; }
int32_t ComponentDescriptor::Op9()  { log ("Op9");  return result; }
int32_t ComponentDescriptor::Op14() { log ("Op14"); return result; }
int32_t ComponentDescriptor::Op15() { log ("Op15"); return result; }
int32_t ComponentDescriptor::Op19() { log ("Op19"); return result; }

int32_t ComponentDescriptor::AddAudioInField (int32_t field)
{
    log ("AddAudioInField");
    audioInFields.push_back (field);
    return result;
}

int32_t ComponentDescriptor::AddAudioOutField (int32_t field)
{
    log ("AddAudioOutField");
    audioOutFields.push_back (field);
    return result;
}

int32_t ComponentDescriptor::AddBufferLengthField (int32_t field)
{
    log ("AddBufferLengthField");
    bufferLengthFields.push_back (field);
    return result;
}

int32_t ComponentDescriptor::AddSideChainField (int32_t field)
{
    log ("AddSideChainField");
    sideChainFields.push_back (field);
    return result;
}

int32_t ComponentDescriptor::AddDataPort (int32_t field, uint32_t size, int32_t flag)
{
    log ("AddDataPort");
    // The unsigned size is widened to 64 bits so data ports and private fields, whose size is
    // signed, share the Field record without loss.
    dataPorts.push_back ({ field, static_cast<int64_t> (size), flag });
    return result;
}

int32_t ComponentDescriptor::AddAuxOutputStem (int32_t field, int32_t stemFormat, const char* name)
{
    log ("AddAuxOutputStem");
    auxStems.push_back ({ field, stemFormat, textOf (name) });
    return result;
}

int32_t ComponentDescriptor::AddPrivateField (int32_t field, int32_t size, int32_t flag)
{
    log ("AddPrivateField");
    privateFields.push_back ({ field, size, flag });
    return result;
}

int32_t ComponentDescriptor::AddMeterField (int32_t field, const uint32_t* meterIds, uint32_t count)
{
    log ("AddMeterField");
    // count ids are copied from meterIds; a null array records an empty list whatever count says.
    meterFields.push_back ({ field, meterIds != nullptr ? std::vector<uint32_t> (meterIds, meterIds + count)
                                                        : std::vector<uint32_t>() });
    return result;
}

int32_t ComponentDescriptor::AddNativeProcessProc (void* procedure, Unknown* map, const void* aux1,
                                                   const void* aux2, uint32_t* procId)
{
    log ("AddNativeProcessProc");

    // A failing nativeResult returns before anything is recorded, so no identifier is consumed and
    // procId is left untouched.
    if (nativeResult != kAaxSuccess)
        return nativeResult;

    // nextProcId is shared with AddTIProcessProc, so a native procedure registered first gets 101
    // and a TI procedure after it gets 102.
    const uint32_t id = nextProcId++;
    nativeProcs.push_back ({ procedure, factory.findPropertyMap (map), aux1, aux2, id });

    if (procId != nullptr)
        *procId = id;

    return kAaxSuccess;
}

int32_t ComponentDescriptor::AddTIProcessProc (const char* dllFileName, const char* procName, Unknown* map,
                                               const void* aux1, const void* aux2, uint32_t* procId)
{
    log ("AddTIProcessProc");

    // As on the native path, a failure here records nothing and leaves both nextProcId and procId
    // unchanged.
    if (tiResult != kAaxSuccess)
        return tiResult;

    const uint32_t id = nextProcId++;
    tiProcs.push_back ({ textOf (dllFileName), textOf (procName), factory.findPropertyMap (map), aux1, aux2, id });

    if (procId != nullptr)
        *procId = id;

    return kAaxSuccess;
}

int32_t ComponentDescriptor::AddProcessProcs (Unknown* map, uint32_t*, int32_t capacity)
{
    log ("AddProcessProcs");
    // Only the property map and the capacity are recorded, and the call answers the general result
    // rather than a procedure-specific one.
    processProcs.push_back ({ factory.findPropertyMap (map), capacity });
    return result;
}
} // namespace acfhost
