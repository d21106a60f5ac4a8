/*
 * Implements the host's feature-description objects. DescriptionHost records every feature a
 * plug-in asks about and hands out its FeatureInfo only for the channel-format feature.
 * FeatureInfo in turn reports a support level and hands out its property map. Every result, and
 * whether an object is handed out at all, comes from public fields a test sets beforehand.
 */
#include "DescriptionHost.h"

namespace acfhost
{
FeatureInfo::FeatureInfo()
{
    answer (Id::FeatureInfo, static_cast<Unknown*> (this));
}

int32_t FeatureInfo::SupportLevel (int32_t* level)
{
    log ("SupportLevel");

    // The level is written only when supportResult is success, so a configured failure leaves the
    // caller's variable untouched.
    if (level != nullptr && supportResult == kAaxSuccess)
        *level = supportLevel;

    return supportResult;
}

int32_t FeatureInfo::AcquireProperties (Unknown** out)
{
    log ("AcquireProperties");

    if (out == nullptr)
        return kPointer;

    *out = nullptr;

    // With handOutProperties false and propertiesResult success, the call returns success with
    // null in *out.
    if (propertiesResult != kAaxSuccess || ! handOutProperties)
        return propertiesResult;

    // The caller receives a reference of its own to release; the map itself is a member and lives
    // as long as the FeatureInfo.
    properties.addRef();
    *out = static_cast<Unknown*> (crossBoundary (static_cast<Unknown*> (&properties)));
    return kAaxSuccess;
}

//==============================================================================
DescriptionHost::DescriptionHost()
{
    answer (Id::DescriptionHost, static_cast<Unknown*> (this));
}

const Guid& DescriptionHost::stemFormatFeature()
{
    return guid (Id::StemFormatFeature);
}

int32_t DescriptionHost::AcquireFeatureProperties (const Guid& feature, Unknown** out)
{
    log ("AcquireFeatureProperties");
    // Recorded before the null check, so calls with a null out-pointer still appear in
    // askedFeatures.
    askedFeatures.push_back (feature);

    if (out == nullptr)
        return kPointer;

    *out = nullptr;

    if (! featureAnswers || feature != stemFormatFeature())
        return kNoInterface;

    stemFormats.addRef();
    *out = static_cast<Unknown*> (crossBoundary (static_cast<Unknown*> (&stemFormats)));
    return kAaxSuccess;
}
} // namespace acfhost
