// The description wrappers: the collection, effect and component descriptors, the description
// service with its feature information, and the registration of process procedures for hosts
// whose component descriptor cannot take them all at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AAX_Errors.h"
#include "AAX_UIDs.h"
#include "AAX_VCollection.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VFeatureInfo.h"
#include "AAX_VHostServices.h"
#include "AAX_VPropertyMap.h"

#include "HostContext.h"

using acfhost::HostContext;
using acfhost::Id;

namespace
{
// Every wrapper constructor takes the host context as an IACFUnknown. Casting through
// asHostContext lets several wrappers share one host, whose reference counts the tests then check.
IACFUnknown* contextOf (HostContext& host)
{
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// A procedure with the native process signature that does nothing. Only its address is used,
// compared after registration through nativeProc.
void processA (void* const[], const void*) {}
// The TI file and procedure names are handed to the wrappers either as arguments or as pointer
// properties, and are compared with what the host component records.
const char kDllName[] = "Drovane_TI.dll";
const char kTIProcName[] = "ProcessTI";
// Four elements with four distinct addresses, so a test can tell which aux slot was forwarded
// where. Only the addresses are used, never the contents.
const int kAux[4] = {};

// Gives the procedure's address as an untyped pointer, the form in which property maps and host
// records hold it, so comparisons line up.
const void* nativeProc() { return reinterpret_cast<const void*> (&processA); }

// Every reference the wrappers took from the host's objects was given back.
void expectAllReferencesReturned (HostContext& host)
{
    // Counts reach zero only once the wrappers are destroyed, so callers run this after the scope
    // that held them has closed, not inside it.
    EXPECT_EQ (host.refCount(), 0u);
    EXPECT_EQ (host.factory.refCount(), 0u);

    // Each object of each kind that the factory created is checked. One descriptor or map left
    // with a reference fails here, even if the host and factory counts are back to zero.
    for (const auto& object : host.factory.effectDescriptors)
        EXPECT_EQ (object->refCount(), 0u);

    for (const auto& object : host.factory.componentDescriptors)
        EXPECT_EQ (object->refCount(), 0u);

    for (const auto& object : host.factory.propertyMaps)
        EXPECT_EQ (object->refCount(), 0u);

    for (const auto& object : host.factory.collections)
        EXPECT_EQ (object->refCount(), 0u);
}
} // namespace

//==============================================================================
TEST (Collection, ForwardsTheDescriptionToTheHostCollection)
{
    // Each test gets its own host, so creations[0] and the factory's object lists hold only what
    // that test made.
    HostContext host;

    {
        // Constructing the collection is the host's first creation: one object of the collection
        // class, asked for with the collection interface.
        AAX_VCollection collection (contextOf (host));
        ASSERT_EQ (host.factory.collections.size(), 1u);
        EXPECT_EQ (host.factory.creations[0].classId, acfhost::guid (Id::CollectionClass));
        EXPECT_EQ (host.factory.creations[0].iid, acfhost::guid (Id::Collection));
        // GetIUnknown gives the host object's own unknown pointer, compared as void* because the
        // two sides have different static types.
        EXPECT_EQ (static_cast<void*> (collection.GetIUnknown()), host.factory.collections[0]->asUnknown());

        // The descriptor and the map are made through the same factory and stay with the
        // collection, which deletes them when it is destroyed.
        auto* descriptor = collection.NewDescriptor();
        ASSERT_NE (descriptor, nullptr);
        auto* map = collection.NewPropertyMap();
        ASSERT_NE (map, nullptr);

        // The wrapper descriptor is turned into its host descriptor on the way in, as the check at
        // 88 shows.
        EXPECT_EQ (collection.AddEffect ("com.Merrowtone.Drovane", descriptor), AAX_SUCCESS);
        EXPECT_EQ (collection.SetManufacturerName ("Merrowtone"), AAX_SUCCESS);
        EXPECT_EQ (collection.AddPackageName ("Drovane"), AAX_SUCCESS);
        // Adding the same package name twice is not merged: the host records both entries, in
        // order.
        EXPECT_EQ (collection.AddPackageName ("Drovane"), AAX_SUCCESS);
        EXPECT_EQ (collection.SetPackageVersion (0x10201), AAX_SUCCESS);
        EXPECT_EQ (collection.SetProperties (map), AAX_SUCCESS);
        // A null property map is forwarded rather than refused, so the host's list of properties
        // ends with nullptr.
        EXPECT_EQ (collection.SetProperties (nullptr), AAX_SUCCESS);

        auto& hostCollection = *host.factory.collections[0];
        ASSERT_EQ (hostCollection.effects.size(), 1u);
        EXPECT_EQ (hostCollection.effects[0].id, "com.Merrowtone.Drovane");
        EXPECT_EQ (hostCollection.effects[0].descriptor, host.factory.effectDescriptors.at (0).get());
        EXPECT_EQ (hostCollection.manufacturerNames, (std::vector<std::string> { "Merrowtone" }));
        EXPECT_EQ (hostCollection.packageNames, (std::vector<std::string> { "Drovane", "Drovane" }));
        EXPECT_EQ (hostCollection.packageVersions, (std::vector<uint32_t> { 0x10201 }));
        // The non-null entry is the host object behind the map from NewPropertyMap, the first map
        // this host made.
        EXPECT_EQ (hostCollection.properties, (std::vector<acfhost::PropertyMap*> { host.factory.propertyMaps.at (0).get(), nullptr }));

        // Results of the host pass back unchanged.
        hostCollection.result = -20035;
        // The id "again" is an ordinary argument, so -20035 can only have come from the host's
        // result, returned untouched by the wrapper.
        EXPECT_EQ (collection.AddEffect ("again", descriptor), -20035);
    }

    // The collection's scope has closed, so every object it created and every context reference it
    // took must have been released.
    expectAllReferencesReturned (host);
}

TEST (Collection, WithoutHostCollectionOrDescriptorNothingReachesTheHost)
{
    HostContext host;
    AAX_VCollection collection (contextOf (host));
    auto& hostCollection = *host.factory.collections[0];

    // A null descriptor is rejected before the host is called; the host collection's call log
    // stays empty.
    EXPECT_EQ (collection.AddEffect ("id", nullptr), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (hostCollection.calls.empty());

    HostContext noFactory;
    // In this factory mode no host collection is created, so the orphan wrapper has nothing to
    // forward to and GetIUnknown gives null.
    noFactory.setFactoryMode (HostContext::FactoryMode::missing);
    AAX_VCollection orphan (contextOf (noFactory));
    EXPECT_EQ (orphan.GetIUnknown(), nullptr);

    auto* descriptor = orphan.NewDescriptor();
    ASSERT_NE (descriptor, nullptr) << "descriptors are made even when the host cannot hold them";
    // Every forwarding call on the orphan gives AAX_ERROR_NULL_OBJECT and does not throw,
    // including SetProperties with null, which a working host would accept.
    EXPECT_EQ (orphan.AddEffect ("id", descriptor), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (orphan.SetManufacturerName ("m"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (orphan.AddPackageName ("p"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (orphan.SetPackageVersion (1), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (orphan.SetProperties (nullptr), AAX_ERROR_NULL_OBJECT);
    // NewPropertyMap differs from NewDescriptor here: it gives null rather than an object without
    // a host map.
    EXPECT_EQ (orphan.NewPropertyMap(), nullptr);
    // The descriptor made without a host object also answers every call with
    // AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ (descriptor->AddName ("n"), AAX_ERROR_NULL_OBJECT);

    // A null context is accepted at construction. Both the host object and the description service
    // then read as null.
    AAX_VCollection withoutContext (nullptr);
    EXPECT_EQ (withoutContext.GetIUnknown(), nullptr);
    EXPECT_EQ (withoutContext.DescriptionHost(), nullptr);
}

TEST (Collection, ConstructionWithAFactoryHandingOutNullThrowsAndGivesEverythingBack)
{
    using Make = std::function<void (IACFUnknown*)>;

    // Each lambda only constructs and drops its wrapper, so any throw in this loop comes from a
    // constructor.
    const std::pair<const char*, Make> wrappers[] =
    {
        { "collection",           [] (IACFUnknown* c) { AAX_VCollection wrapper (c); } },
        { "effect descriptor",    [] (IACFUnknown* c) { AAX_VEffectDescriptor wrapper (c); } },
        { "component descriptor", [] (IACFUnknown* c) { AAX_VComponentDescriptor wrapper (c); } },
    };

    for (const auto& [name, make] : wrappers)
    {
        HostContext host;
        // Both description interfaces are offered, so the test can check that a constructor which
        // throws still gives back references to both of them.
        host.offerDescriptionHost (true, true);
        // The factory reports success but hands back null. The constructor turns this into a
        // thrown acfResult instead of keeping a null object.
        host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);

        try
        {
            make (contextOf (host));
            ADD_FAILURE() << name << ": no exception";
        }
        catch (acfResult thrown)
        {
            // The thrown code is compared as unsigned, because the expected value has its top bit
            // set.
            EXPECT_EQ (static_cast<uint32_t> (thrown), 0x80000005u) << name;
        }

        // The constructor threw, so no destructor ran. Even so, every reference taken during
        // construction was released before the throw left the constructor.
        EXPECT_EQ (host.refCount(), 0u) << name;
        EXPECT_EQ (host.description.refCount(), 0u) << name;
        EXPECT_EQ (host.secondDescription.refCount(), 0u) << name;
    }
}

TEST (Collection, NewDescriptorPassesTheHostsFailureOnAndKeepsNothing)
{
    HostContext host;

    {
        AAX_VCollection collection (contextOf (host));

        // The collection already exists when the factory changes mode, so only the NewDescriptor
        // call meets the null-with-success failure.
        host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);
        EXPECT_THROW (collection.NewDescriptor(), acfResult);
        // The factory is set back to offering objects before the collection is destroyed at the
        // closing brace.
        host.setFactoryMode (HostContext::FactoryMode::offered);
    }

    EXPECT_EQ (host.refCount(), 0u) << "the half-built descriptor gave its context reference back";
    EXPECT_EQ (host.overReleases(), 0u) << "and the collection did not delete it a second time";
}

TEST (Collection, DestructionDeletesEverythingMadeThroughIt)
{
    HostContext host;

    {
        AAX_VCollection collection (contextOf (host));

        // Two effects with one map each, and two components per effect with two maps each, plus
        // one collection map. That makes 2 + 2×2×2 + 1 = 11 maps, 4 component descriptors and 2
        // effect descriptors, as checked at 203–205.
        for (int effect = 0; effect < 2; ++effect)
        {
            auto* descriptor = collection.NewDescriptor();
            descriptor->NewPropertyMap();

            for (int component = 0; component < 2; ++component)
            {
                auto* componentDescriptor = descriptor->NewComponentDescriptor();
                componentDescriptor->NewPropertyMap();
                componentDescriptor->NewPropertyMap();
                // Each component is both owned by the collection, which made it through the
                // descriptor, and added to a descriptor on the host side.
                descriptor->AddComponent (componentDescriptor);
            }
        }

        collection.NewPropertyMap();

        EXPECT_EQ (host.factory.effectDescriptors.size(), 2u);
        EXPECT_EQ (host.factory.componentDescriptors.size(), 4u);
        EXPECT_EQ (host.factory.propertyMaps.size(), 11u);
    }

    // Destroying only the collection releases everything built through it: effects, components and
    // maps.
    expectAllReferencesReturned (host);

    // No map was released more often than it was referenced, so objects reachable through both the
    // collection and a descriptor are not deleted twice.
    for (const auto& map : host.factory.propertyMaps)
        EXPECT_EQ (map->overReleases(), 0u);
}

//==============================================================================
TEST (DescriptionHost, OfferedOnlyWhenTheHostHasTheService)
{
    HostContext without;
    // The first flag controls the description service and the second the second description
    // interface, as the results of the two hosts in this test show.
    without.offerDescriptionHost (false, true);
    AAX_VCollection plain (contextOf (without));
    EXPECT_EQ (plain.DescriptionHost(), nullptr);
    EXPECT_EQ (plain.GetDescriptionHostAlias(), nullptr);
    // The second interface is handed out even when the description service is absent.
    EXPECT_EQ (static_cast<void*> (plain.GetSecondDescriptionInterface()), without.secondDescription.asUnknown());

    HostContext with;
    with.offerDescriptionHost (true, false);

    {
        AAX_VCollection described (contextOf (with));
        ASSERT_NE (described.DescriptionHost(), nullptr);
        // The alias getter gives the very same pointer as DescriptionHost.
        EXPECT_EQ (described.GetDescriptionHostAlias(), described.DescriptionHost());
        EXPECT_EQ (described.GetSecondDescriptionInterface(), nullptr);
        // The collection holds exactly one reference on the service while it lives; the count
        // drops to zero once it is gone (236).
        EXPECT_EQ (with.description.refCount(), 1u);
        EXPECT_EQ (with.secondDescription.refCount(), 0u) << "no reference is added for the caller";
    }

    EXPECT_EQ (with.description.refCount(), 0u);
}

TEST (DescriptionHost, FeatureInformationAboutChannelFormats)
{
    HostContext host;
    host.offerDescriptionHost (true, false);
    // The stem-format feature reports support by property; only stereo has an entry in its
    // property map, and mono is left unset.
    host.description.stemFormats.supportLevel = AAX_eSupportLevel_ByProperty;
    host.description.stemFormats.properties.values[AAX_eStemFormat_Stereo] = AAX_eSupportLevel_Supported;

    AAX_VCollection collection (contextOf (host));
    const AAX_IDescriptionHost* service = collection.DescriptionHost();
    ASSERT_NE (service, nullptr);

    // AcquireFeatureProperties returns a new object that the caller owns, hence the unique_ptr.
    // The host is asked exactly once, with the stem-format feature id.
    std::unique_ptr<const AAX_IFeatureInfo> feature (service->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat));
    ASSERT_NE (feature, nullptr);
    ASSERT_EQ (host.description.askedFeatures.size(), 1u);
    EXPECT_EQ (host.description.askedFeatures[0], acfhost::DescriptionHost::stemFormatFeature());

    const AAX_Feature_UID* identifier = feature->GetFeatureIdentifier();
    ASSERT_NE (identifier, nullptr);
    // The identifier comes back as the same interface id that was asked for, not as the host's
    // internal form.
    EXPECT_TRUE (IsSameInterfaceId (*identifier, AAXATTR_ClientFeature_StemFormat));

    // The level starts as Supported, so reading ByProperty afterwards proves the call overwrote
    // it.
    AAX_ESupportLevel level = AAX_eSupportLevel_Supported;
    EXPECT_EQ (feature->SupportLevel (level), AAX_SUCCESS);
    EXPECT_EQ (level, AAX_eSupportLevel_ByProperty);

    // AcquireProperties also returns an object the caller owns and must delete.
    std::unique_ptr<const AAX_IPropertyMap> formats (feature->AcquireProperties());
    ASSERT_NE (formats, nullptr);
    AAX_CPropertyValue supported = 0;
    EXPECT_TRUE (formats->GetProperty (static_cast<AAX_EProperty> (AAX_eStemFormat_Stereo), &supported));
    EXPECT_EQ (supported, AAX_eSupportLevel_Supported);
    // Mono has no entry, so GetProperty returns false rather than a default level.
    EXPECT_FALSE (formats->GetProperty (static_cast<AAX_EProperty> (AAX_eStemFormat_Mono), &supported));

    // The wrappers give back what they asked for; the objects the service handed out stay
    // with the caller's one reference each.
    formats.reset();
    feature.reset();
    EXPECT_EQ (host.description.stemFormats.refCount(), 1u);
    EXPECT_EQ (host.description.stemFormats.properties.refCount(), 1u);
    // No over-release shows that the feature and map wrappers released exactly the references they
    // had added, and no more.
    EXPECT_EQ (host.description.stemFormats.overReleases(), 0u);
}

TEST (DescriptionHost, FailuresOfTheServiceGiveNull)
{
    HostContext host;
    host.offerDescriptionHost (true, false);
    AAX_VCollection collection (contextOf (host));
    const AAX_IDescriptionHost* service = collection.DescriptionHost();
    ASSERT_NE (service, nullptr);

    // A feature the host does not know.
    const AAX_Feature_UID unknownFeature { 1, 2, 3, { 4, 5, 6, 7, 8, 9, 10, 11 } };
    // The host does not know this id, so the service gives null rather than an object without a
    // feature behind it.
    EXPECT_EQ (service->AcquireFeatureProperties (unknownFeature), nullptr);

    // Feature information whose properties cannot be had.
    host.description.stemFormats.handOutProperties = false;
    std::unique_ptr<const AAX_IFeatureInfo> feature (service->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat));
    ASSERT_NE (feature, nullptr);
    // The feature object exists, but without properties from the host AcquireProperties gives
    // null.
    EXPECT_EQ (feature->AcquireProperties(), nullptr);

    host.description.stemFormats.propertiesResult = -20012;
    // An error result is folded into a null return as well, because AcquireProperties returns a
    // pointer and has no result code.
    EXPECT_EQ (feature->AcquireProperties(), nullptr);

    host.description.stemFormats.supportResult = -20012;
    AAX_ESupportLevel level = AAX_eSupportLevel_Supported;
    // SupportLevel does return a result, so the host's error code comes back unchanged.
    EXPECT_EQ (feature->SupportLevel (level), -20012);

    // A feature object without the feature-info interface.
    host.description.stemFormats.refuse (Id::FeatureInfo);
    // The service still returns an object when the host's feature lacks the feature-info
    // interface. That object answers SupportLevel with AAX_ERROR_NULL_OBJECT and AcquireProperties
    // with null.
    std::unique_ptr<const AAX_IFeatureInfo> mute (service->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat));
    ASSERT_NE (mute, nullptr);
    EXPECT_EQ (mute->SupportLevel (level), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (mute->AcquireProperties(), nullptr);
}

//==============================================================================
TEST (EffectDescriptor, ForwardsToItsHostObject)
{
    HostContext host;

    {
        // The effect descriptor is created with its version 1 interface id. It is the first
        // creation on this host.
        AAX_VEffectDescriptor descriptor (contextOf (host));
        ASSERT_EQ (host.factory.effectDescriptors.size(), 1u);
        auto& hostDescriptor = *host.factory.effectDescriptors[0];
        EXPECT_EQ (host.factory.creations[0].iid, acfhost::guid (Id::EffectDescriptorV1));

        // The component and the map come from the same factory, so they are the host's first
        // component descriptor and first property map.
        auto* component = descriptor.NewComponentDescriptor();
        auto* meterMap = descriptor.NewPropertyMap();
        int guiFactory = 0, parametersFactory = 0;

        EXPECT_EQ (descriptor.AddComponent (component), AAX_SUCCESS);
        EXPECT_EQ (descriptor.AddComponent (nullptr), AAX_SUCCESS) << "a null component still reaches the host";
        EXPECT_EQ (descriptor.AddName ("Drovane"), AAX_SUCCESS);
        EXPECT_EQ (descriptor.AddCategory (0), AAX_SUCCESS);
        // Any distinct addresses will do for procedures here; the host only records them under
        // their procedure ids.
        EXPECT_EQ (descriptor.AddProcPtr (&guiFactory, kAAX_ProcPtrID_Create_EffectGUI), AAX_SUCCESS);
        EXPECT_EQ (descriptor.AddProcPtr (&parametersFactory, kAAX_ProcPtrID_Create_EffectParameters), AAX_SUCCESS);
        EXPECT_EQ (descriptor.SetProperties (meterMap), AAX_SUCCESS);
        // The meter and SetProperties get the same map, so both host records must point at the
        // same host map (347, 351).
        EXPECT_EQ (descriptor.AddMeterDescription (0x4d657472, "Input", meterMap), AAX_SUCCESS);
        // The numbered host slots are forwarded in call order. The host logs them as "Op6", "Op9"
        // and "Op11", the last three calls checked at 352.
        EXPECT_EQ (descriptor.HostSlot6(), AAX_SUCCESS);
        EXPECT_EQ (descriptor.HostSlot9(), AAX_SUCCESS);
        EXPECT_EQ (descriptor.HostSlot11(), AAX_SUCCESS);

        auto* hostMap = host.factory.propertyMaps.at (0).get();
        EXPECT_EQ (hostDescriptor.components, (std::vector<acfhost::ComponentDescriptor*> { host.factory.componentDescriptors.at (0).get(), nullptr }));
        EXPECT_EQ (hostDescriptor.calls.at (1), "AddComponent <null>");
        EXPECT_EQ (hostDescriptor.names, (std::vector<std::string> { "Drovane" }));
        EXPECT_EQ (hostDescriptor.categories, (std::vector<uint32_t> { 0 }));
        ASSERT_EQ (hostDescriptor.procedures.size(), 2u);
        EXPECT_EQ (hostDescriptor.procedure (1), &guiFactory);
        EXPECT_EQ (hostDescriptor.procedure (0), &parametersFactory);
        EXPECT_EQ (hostDescriptor.properties, (std::vector<acfhost::PropertyMap*> { hostMap }));
        ASSERT_EQ (hostDescriptor.meters.size(), 1u);
        EXPECT_EQ (hostDescriptor.meters[0].id, 0x4d657472u);
        EXPECT_EQ (hostDescriptor.meters[0].name, "Input");
        EXPECT_EQ (hostDescriptor.meters[0].properties, hostMap);
        EXPECT_EQ (std::vector<std::string> (hostDescriptor.calls.end() - 3, hostDescriptor.calls.end()),
                   (std::vector<std::string> { "Op6", "Op9", "Op11" }));
    }

    expectAllReferencesReturned (host);
}

TEST (EffectDescriptor, MissingVersionsGiveFixedResults)
{
    HostContext withoutV2;
    // Without version 2 of the effect descriptor, only the version 2 slot gives
    // AAX_ERROR_UNIMPLEMENTED; version 1 calls still succeed.
    withoutV2.factory.offers.effectDescriptorV2 = false;
    AAX_VEffectDescriptor descriptor (contextOf (withoutV2));
    EXPECT_EQ (descriptor.HostSlot11(), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (descriptor.AddName ("n"), AAX_SUCCESS);

    HostContext withoutClass;
    // A failing class creation does not throw, unlike the null-with-success factory; the wrapper
    // is simply left without a host object.
    withoutClass.factory.failClass (Id::EffectDescriptorClass, static_cast<int32_t> (0x80000004u));
    AAX_VEffectDescriptor empty (contextOf (withoutClass));
    EXPECT_EQ (empty.GetIUnknown(), nullptr);

    using Operation = std::function<AAX_Result (AAX_VEffectDescriptor&)>;
    const Operation version1Operations[] =
    {
        [] (AAX_VEffectDescriptor& d) { return d.AddComponent (nullptr); },
        [] (AAX_VEffectDescriptor& d) { return d.AddName ("n"); },
        [] (AAX_VEffectDescriptor& d) { return d.AddCategory (1); },
        [] (AAX_VEffectDescriptor& d) { return d.HostSlot6(); },
        [] (AAX_VEffectDescriptor& d) { return d.AddProcPtr (nullptr, 0); },
        [] (AAX_VEffectDescriptor& d) { return d.SetProperties (nullptr); },
        [] (AAX_VEffectDescriptor& d) { return d.HostSlot9(); },
        [] (AAX_VEffectDescriptor& d) { return d.AddMeterDescription (1, "m", nullptr); },
    };

    // Each version 1 operation, including those given null arguments, gives AAX_ERROR_NULL_OBJECT
    // when there is no host object.
    for (const auto& operation : version1Operations)
        EXPECT_EQ (operation (empty), AAX_ERROR_NULL_OBJECT);

    // The version 2 slot reports AAX_ERROR_UNIMPLEMENTED even when there is no host object at all,
    // the same as when only version 2 is lacking.
    EXPECT_EQ (empty.HostSlot11(), AAX_ERROR_UNIMPLEMENTED);
}

//==============================================================================
TEST (ComponentDescriptor, ForwardsFieldsAndProceduresToItsHostObject)
{
    HostContext host;

    {
        AAX_VComponentDescriptor component (contextOf (host));
        ASSERT_EQ (host.factory.componentDescriptors.size(), 1u);
        auto& hostComponent = *host.factory.componentDescriptors[0];
        auto* map = component.NewPropertyMap();
        const AAX_CTypeID meterIds[] = { 0x4d657472, 0x4d657473 };

        EXPECT_EQ (component.AddAudioIn (0), AAX_SUCCESS);
        EXPECT_EQ (component.AddAudioOut (1), AAX_SUCCESS);
        EXPECT_EQ (component.AddAudioBufferLength (2), AAX_SUCCESS);
        // The call passes no flag, and the host records 1 (434).
        EXPECT_EQ (component.AddDataInPort (3, 4), AAX_SUCCESS);
        // Without a flag, private data is recorded with flag 0; the three-argument form passes 2
        // through (438).
        EXPECT_EQ (component.AddPrivateData (4, 8), AAX_SUCCESS);
        EXPECT_EQ (component.AddPrivateData (5, 4, 2), AAX_SUCCESS);
        // Both meter ids are forwarded with a count of 2 and recorded as one meter field holding
        // both.
        EXPECT_EQ (component.AddMeters (6, meterIds, 2), AAX_SUCCESS);
        EXPECT_EQ (component.AddSideChainIn (7), AAX_SUCCESS);
        EXPECT_EQ (component.AddAuxOutputStem (0, AAX_eStemFormat_Stereo, "Aux"), AAX_SUCCESS);

        AAX_CTypeID procId = 0;
        // The host numbers procedures 101, 102 and so on in registration order, and the wrapper
        // writes each new id through procId.
        EXPECT_EQ (component.AddProcessProc_Native (&processA, map, &kAux[0], &kAux[1], &procId), AAX_SUCCESS);
        EXPECT_EQ (procId, 101u);
        EXPECT_EQ (component.AddTIProcessProc (kDllName, kTIProcName, map, &kAux[2], &kAux[3], &procId), AAX_SUCCESS);
        EXPECT_EQ (procId, 102u);

        using Operation = AAX_Result (AAX_VComponentDescriptor::*)();

        // A pointer-to-member loop calls each slot with no arguments. Each must reach the host,
        // which logs them as the last seven calls (458).
        for (Operation operation : { &AAX_VComponentDescriptor::HostSlot3, &AAX_VComponentDescriptor::HostSlot4,
                                 &AAX_VComponentDescriptor::HostSlot8, &AAX_VComponentDescriptor::HostSlot9,
                                 &AAX_VComponentDescriptor::HostSlot14, &AAX_VComponentDescriptor::HostSlot15,
                                 &AAX_VComponentDescriptor::HostSlot19 })
            EXPECT_EQ ((component.*operation)(), AAX_SUCCESS);

        auto* hostMap = host.factory.propertyMaps.at (0).get();
        EXPECT_EQ (hostComponent.audioInFields, (std::vector<int32_t> { 0 }));
        EXPECT_EQ (hostComponent.audioOutFields, (std::vector<int32_t> { 1 }));
        EXPECT_EQ (hostComponent.bufferLengthFields, (std::vector<int32_t> { 2 }));
        ASSERT_EQ (hostComponent.dataPorts.size(), 1u);
        EXPECT_EQ (hostComponent.dataPorts[0].field, 3);
        EXPECT_EQ (hostComponent.dataPorts[0].size, 4);
        EXPECT_EQ (hostComponent.dataPorts[0].flag, 1) << "a data port's flag defaults to 1";
        ASSERT_EQ (hostComponent.privateFields.size(), 2u);
        EXPECT_EQ (hostComponent.privateFields[0].size, 8);
        EXPECT_EQ (hostComponent.privateFields[0].flag, 0);
        EXPECT_EQ (hostComponent.privateFields[1].flag, 2);
        ASSERT_EQ (hostComponent.meterFields.size(), 1u);
        EXPECT_EQ (hostComponent.meterFields[0].field, 6);
        EXPECT_EQ (hostComponent.meterFields[0].ids, (std::vector<uint32_t> { 0x4d657472, 0x4d657473 }));
        EXPECT_EQ (hostComponent.sideChainFields, (std::vector<int32_t> { 7 }));
        ASSERT_EQ (hostComponent.auxStems.size(), 1u);
        EXPECT_EQ (hostComponent.auxStems[0].format, AAX_eStemFormat_Stereo);
        EXPECT_EQ (hostComponent.auxStems[0].name, "Aux");

        ASSERT_EQ (hostComponent.nativeProcs.size(), 1u);
        EXPECT_EQ (hostComponent.nativeProcs[0].procedure, nativeProc());
        EXPECT_EQ (hostComponent.nativeProcs[0].properties, hostMap);
        EXPECT_EQ (hostComponent.nativeProcs[0].aux1, &kAux[0]);
        EXPECT_EQ (hostComponent.nativeProcs[0].aux2, &kAux[1]);
        ASSERT_EQ (hostComponent.tiProcs.size(), 1u);
        EXPECT_EQ (hostComponent.tiProcs[0].dllFileName, kDllName);
        EXPECT_EQ (hostComponent.tiProcs[0].procName, kTIProcName);
        EXPECT_EQ (hostComponent.tiProcs[0].properties, hostMap);
        EXPECT_EQ (hostComponent.tiProcs[0].aux2, &kAux[3]);

        EXPECT_EQ (std::vector<std::string> (hostComponent.calls.end() - 7, hostComponent.calls.end()),
                   (std::vector<std::string> { "Op3", "Op4", "Op8", "Op9", "Op14", "Op15", "Op19" }));
    }

    expectAllReferencesReturned (host);
}

TEST (ComponentDescriptor, MissingVersionsGiveFixedResults)
{
    HostContext host;
    // Without versions 2 and 3, slot 19 is unimplemented, and AddProcessProcs with a null map
    // cannot fall back to registering procedures one by one.
    host.factory.offers.componentV2 = false;
    host.factory.offers.componentV3 = false;
    AAX_VComponentDescriptor component (contextOf (host));
    EXPECT_EQ (component.HostSlot19(), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (component.AddProcessProcs (nullptr), AAX_ERROR_NULL_OBJECT) << "neither version 3 nor a map";

    HostContext withoutClass;
    // The component class fails to be created, but NewPropertyMap still works because the map
    // class is created separately.
    withoutClass.factory.failClass (Id::ComponentDescriptorClass, static_cast<int32_t> (0x80000004u));
    AAX_VComponentDescriptor empty (contextOf (withoutClass));
    auto* map = empty.NewPropertyMap();
    ASSERT_NE (map, nullptr);

    EXPECT_EQ (empty.AddAudioIn (0), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.AddDataInPort (3, 4), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.AddPrivateData (4, 8), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.AddMeters (6, nullptr, 0), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.AddProcessProc_Native (&processA, map), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.AddTIProcessProc (kDllName, kTIProcName, map), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (empty.HostSlot19(), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (empty.AddProcessProcs (map), AAX_ERROR_NULL_OBJECT) << "without version 1 a map does not help";
}

TEST (ComponentDescriptor, WithVersionThreeProcessProceduresGoToTheHostAtOnce)
{
    HostContext host;
    AAX_VComponentDescriptor component (contextOf (host));
    auto* map = component.NewPropertyMap();
    AAX_CTypeID ids[4] = {};

    // With version 3, the map and a capacity of 4 go to the host in one call. The ids array is
    // handed over without procedures being registered one at a time, so nativeProcs stays empty.
    EXPECT_EQ (component.AddProcessProcs (map, ids, 4), AAX_SUCCESS);

    auto& hostComponent = *host.factory.componentDescriptors[0];
    ASSERT_EQ (hostComponent.processProcs.size(), 1u);
    EXPECT_EQ (hostComponent.processProcs[0].properties, host.factory.propertyMaps.at (0).get());
    EXPECT_EQ (hostComponent.processProcs[0].capacity, 4);
    EXPECT_TRUE (hostComponent.nativeProcs.empty());
}

//==============================================================================
namespace
{
// A component descriptor on a host without version 3 of it, with host services installed so
// that traces and assertion reports are seen.
class ManualProcessProcs : public ::testing::Test
{
protected:
    // Turning off version 3 sends AddProcessProcs down the path where the wrapper reads the map
    // and registers each procedure itself.
    void SetUp() override
    {
        host.factory.offers.componentV3 = false;
        // With host services installed, traces and assertion reports land in host.services, where
        // the tests read them.
        InstallHostServices (contextOf (host));
        component = std::make_unique<AAX_VComponentDescriptor> (contextOf (host));
        map = component->NewPropertyMap();
        // The fixture's map is the newest host map, since the component itself makes none at
        // construction.
        hostMap = host.factory.propertyMaps.back().get();
    }

    void TearDown() override
    {
        // The component is destroyed while the services are still installed; only then are the
        // services uninstalled with null.
        component.reset();
        InstallHostServices (nullptr);
    }

    acfhost::ComponentDescriptor& hostComponent() { return *host.factory.componentDescriptors[0]; }

    std::vector<std::string> traceTexts() const
    {
        std::vector<std::string> texts;

        for (const auto& trace : host.services.traces)
            texts.push_back (trace.text);

        return texts;
    }

    void describeNative()
    {
        // Only the AudioSuite id is set, not the native one. As the cases at 565 show, either id
        // is enough to register one native procedure.
        hostMap->values[AAX_eProperty_PlugInID_AudioSuite] = 0x6a796363;
        // Aux1 is set and aux2 is not, so the registered record can show which one was read from
        // the map.
        hostMap->pointers[AAX_eProperty_NativeProcessProc] = nativeProc();
        hostMap->pointers[AAX_eProperty_NativeProcessProcAux1] = &kAux[0];
    }

    void describeTI()
    {
        hostMap->values[AAX_eProperty_PlugInID_TI] = 1;
        hostMap->pointers[AAX_eProperty_TIDLLFileName] = kDllName;
        hostMap->pointers[AAX_eProperty_TIProcessProc] = kTIProcName;
        hostMap->pointers[AAX_eProperty_TIProcessProcAux2] = &kAux[3];
    }

    HostContext host;
    std::unique_ptr<AAX_VComponentDescriptor> component;
    AAX_IPropertyMap* map = nullptr;
    acfhost::PropertyMap* hostMap = nullptr;
};

// A marker written into id arrays before a call, so any slot the code did not write still shows it
// afterwards.
const AAX_CTypeID kUntouched = 0xEEEEEEEEu;
} // namespace

TEST_F (ManualProcessProcs, OneProcedurePerKindTheNativeOneFirst)
{
    struct Case
    {
        const char* name;
        bool native13, audioSuite14, ti15;
        std::vector<AAX_CTypeID> expectedIds;
    };

    const Case cases[] =
    {
        { "AudioSuite only",   false, true,  false, { 101, 0 } },
        { "native only",       true,  false, false, { 101, 0 } },
        { "native and TI",     true,  true,  true,  { 101, 102, 0 } },
        { "TI only",           false, false, true,  { 101, 0 } },
        { "nothing described", false, false, false, { 0 } },
    };

    for (const auto& c : cases)
    {
        HostContext caseHost;
        caseHost.factory.offers.componentV3 = false;
        AAX_VComponentDescriptor caseComponent (contextOf (caseHost));
        auto* caseMap = caseComponent.NewPropertyMap();
        auto& values = caseHost.factory.propertyMaps[0]->values;
        auto& pointers = caseHost.factory.propertyMaps[0]->pointers;

        if (c.native13)     values[AAX_eProperty_PlugInID_Native] = 1;
        if (c.audioSuite14) values[AAX_eProperty_PlugInID_AudioSuite] = 1;
        if (c.ti15)         values[AAX_eProperty_PlugInID_TI] = 1;

        pointers[AAX_eProperty_NativeProcessProc] = nativeProc();
        pointers[AAX_eProperty_TIDLLFileName] = kDllName;
        pointers[AAX_eProperty_TIProcessProc] = kTIProcName;

        // The array is one slot longer than the capacity passed. The extra slot must stay
        // kUntouched, showing nothing is written past the capacity. For "native and TI", capacity
        // is 3, the array gets 101, 102 and the closing 0, and slot 3 stays kUntouched.
        std::vector<AAX_CTypeID> ids (c.expectedIds.size() + 1, kUntouched);
        EXPECT_EQ (caseComponent.AddProcessProcs (caseMap, ids.data(), static_cast<int32_t> (c.expectedIds.size())), AAX_SUCCESS) << c.name;

        auto expected = c.expectedIds;
        expected.push_back (kUntouched);
        EXPECT_EQ (ids, expected) << c.name;

        const auto& registered = *caseHost.factory.componentDescriptors[0];
        // Native and AudioSuite ids together still produce a single native procedure, as the
        // "native and TI" case, which sets both, shows.
        EXPECT_EQ (registered.nativeProcs.size(), (c.native13 || c.audioSuite14) ? 1u : 0u) << c.name;
        EXPECT_EQ (registered.tiProcs.size(), c.ti15 ? 1u : 0u) << c.name;

        // Only when both kinds are registered does the order show: the native procedure comes
        // first, then TI.
        if (c.native13 && c.ti15)
        {
            EXPECT_EQ (registered.calls, (std::vector<std::string> { "AddNativeProcessProc", "AddTIProcessProc" })) << c.name;
        }
    }
}

TEST_F (ManualProcessProcs, TheIdentifiersAndTheirEndMustFit)
{
    describeNative();
    describeTI();

    struct Case
    {
        int32_t                  capacity;
        AAX_Result               result;
        std::vector<AAX_CTypeID> written;
    };

    const Case cases[] =
    {
        { 3,  AAX_SUCCESS,                        { 101, 102, 0 } },
        { 2,  AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW, {} },
        { 0,  AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW, {} },
        { -1, AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW, {} },
    };

    for (const auto& c : cases)
    {
        // The id counter is reset in each case, so a successful registration always writes 101 and
        // 102 whatever earlier cases did.
        hostComponent().nextProcId = 101;
        std::vector<AAX_CTypeID> ids (4, kUntouched);
        // Two procedures need three slots, two ids plus the closing zero. Capacities of 2, 0 or -1
        // fail with overflow and leave all four slots untouched.
        EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids.data(), c.capacity), c.result) << c.capacity;

        auto expected = c.written;
        expected.resize (4, kUntouched);
        EXPECT_EQ (ids, expected) << "capacity " << c.capacity;
    }

    // Without an out array the procedures are registered all the same.
    hostComponent().nextProcId = 101;
    // A null array with capacity 0 succeeds, while a real array with capacity 0 fails (661), so
    // the capacity check applies only when an array is given.
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, nullptr, 0), AAX_SUCCESS);
}

TEST_F (ManualProcessProcs, NothingDescribedStillEndsTheArray)
{
    AAX_CTypeID one[1] = { kUntouched };
    // Even with nothing described, the closing zero needs one slot. Capacity 1 gets it; capacity 0
    // fails without writing.
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, one, 1), AAX_SUCCESS);
    EXPECT_EQ (one[0], 0u);

    AAX_CTypeID none[1] = { kUntouched };
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, none, 0), AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW);
    EXPECT_EQ (none[0], kUntouched);
}

TEST_F (ManualProcessProcs, MissingProcedurePointersAreTracedAndRegisteredAsNull)
{
    // The ids say native and TI procedures are described, but the map holds none of their
    // pointers.
    hostMap->values[AAX_eProperty_PlugInID_Native] = 1;
    hostMap->values[AAX_eProperty_PlugInID_TI] = 1;

    AAX_CTypeID ids[3] = {};
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids, 3), AAX_SUCCESS);

    ASSERT_EQ (hostComponent().nativeProcs.size(), 1u);
    // Registration goes ahead with null pointers. The host's record of a null file name reads
    // "<null>".
    EXPECT_EQ (hostComponent().nativeProcs[0].procedure, nullptr);
    EXPECT_EQ (hostComponent().nativeProcs[0].aux1, nullptr);
    ASSERT_EQ (hostComponent().tiProcs.size(), 1u);
    EXPECT_EQ (hostComponent().tiProcs[0].dllFileName, "<null>");

    const std::vector<std::string> expected
    {
        "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_NativeProcessProc",
        "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_TIDLLFileName",
        "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_TIProcessProc"
    };
    // One trace for each absent procedure pointer and file name, in registration order. Absent aux
    // pointers are not traced.
    EXPECT_EQ (traceTexts(), expected);

    // Every trace is sent at the same fixed priority.
    for (const auto& trace : host.services.traces)
        EXPECT_EQ (trace.priority, 0x08000000);
}

TEST_F (ManualProcessProcs, TheFirstFailedRegistrationEndsTheOperation)
{
    describeNative();
    describeTI();

    hostComponent().nativeResult = -20015;
    AAX_CTypeID ids[3] = { kUntouched, kUntouched, kUntouched };
    // The host's failure code is returned as is, the TI procedure is never tried, and no id is
    // written.
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids, 3), -20015);
    EXPECT_TRUE (hostComponent().tiProcs.empty()) << "the TI procedure is not tried";
    EXPECT_EQ (ids[0], kUntouched);

    hostComponent().nativeResult = AAX_SUCCESS;
    hostComponent().tiResult = -20016;
    // Even after the native procedure succeeded, a TI failure leaves ids[0] unwritten, so ids are
    // written out only after every registration has succeeded.
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids, 3), -20016);
    EXPECT_EQ (ids[0], kUntouched);
}

TEST_F (ManualProcessProcs, TheNativeProcedureGetsACopyWithoutTheBufferLength)
{
    describeNative();
    describeTI();
    // The buffer length is set on the given map so the test can see which procedure receives it.
    hostMap->values[AAX_eProperty_NativeAudioBufferLength] = 512;

    AAX_CTypeID ids[3] = {};
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids, 3), AAX_SUCCESS);

    // Two maps exist: the given one and the single copy made for the native procedure.
    ASSERT_EQ (host.factory.propertyMaps.size(), 2u);
    acfhost::PropertyMap* copy = host.factory.propertyMaps[1].get();

    ASSERT_EQ (hostComponent().nativeProcs.size(), 1u);
    EXPECT_EQ (hostComponent().nativeProcs[0].properties, copy);
    // The copy keeps the AudioSuite id and the procedure pointer but has the buffer length
    // removed. The given map still holds 512 (728).
    EXPECT_EQ (copy->values.count (AAX_eProperty_NativeAudioBufferLength), 0u);
    EXPECT_EQ (copy->values.at (AAX_eProperty_PlugInID_AudioSuite), 0x6a796363);
    EXPECT_EQ (copy->pointers.at (AAX_eProperty_NativeProcessProc), nativeProc());

    ASSERT_EQ (hostComponent().tiProcs.size(), 1u);
    EXPECT_EQ (hostComponent().tiProcs[0].properties, hostMap) << "the TI procedure gets the given map";
    EXPECT_EQ (hostMap->values.at (AAX_eProperty_NativeAudioBufferLength), 512);
    // No assertion is reported when both the lookup on the copy and the removal succeed.
    EXPECT_TRUE (host.services.assertions.empty());
}

TEST_F (ManualProcessProcs, FailingBufferLengthStepsAreReportedAndOperationGoesOn)
{
    describeNative();
    hostMap->values[AAX_eProperty_NativeAudioBufferLength] = 512;

    struct Case
    {
        const char*  name;
        bool         copyRefusesBufferLength;
        int32_t      copyRemoveResult;
        int32_t      expectedLine;
        const char*  expectedCondition;
        bool         registeredWithCopy;
    };

    const Case cases[] =
    {
        { "copy lacks the property", true,  AAX_SUCCESS, 89, "0 != gotPropertySuccess",                             false },
        { "removal fails",           false, -20012,      93, "AAX_SUCCESS == removeNativeAudioBufferLengthResult", true },
    };

    for (const auto& c : cases)
    {
        // The fixture's component and host are reused across cases, so assertions and native
        // records from the previous case are cleared first.
        host.services.assertions.clear();
        hostComponent().nativeProcs.clear();

        // The copy is the next map the factory makes.
        host.factory.offers.propertyMapRefuses.clear();

        if (c.copyRefusesBufferLength)
            host.factory.offers.propertyMapRefuses.insert (AAX_eProperty_NativeAudioBufferLength);

        // The next map the factory makes will answer removal with this result.
        host.factory.offers.propertyMapRemoveResult = c.copyRemoveResult;

        AAX_CTypeID ids[2] = {};
        // Both failures are only reported, and the operation still returns success.
        EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids, 2), AAX_SUCCESS) << c.name;

        acfhost::PropertyMap* copy = host.factory.propertyMaps.back().get();
        ASSERT_NE (copy, hostMap) << c.name;
        ASSERT_EQ (hostComponent().nativeProcs.size(), 1u) << c.name;
        // When the copy lacks the property, the given map is used instead. When removal fails, the
        // copy is used anyway.
        EXPECT_EQ (hostComponent().nativeProcs[0].properties, c.registeredWithCopy ? copy : hostMap) << c.name;

        ASSERT_EQ (host.services.assertions.size(), 1u) << c.name;
        const auto& assertion = host.services.assertions[0];
        EXPECT_EQ (assertion.line, c.expectedLine) << c.name;
        EXPECT_EQ (assertion.condition, c.expectedCondition) << c.name;
        // Each report carries flags 1, its condition text and the implementation file's name.
        EXPECT_EQ (assertion.flags, 1) << c.name;
        EXPECT_NE (assertion.file.find ("AAX_VComponentDescriptor.cpp"), std::string::npos) << c.name;
    }
}

TEST_F (ManualProcessProcs, ACopyWithoutHostMapLeavesTheGivenMap)
{
    describeNative();
    hostMap->values[AAX_eProperty_NativeAudioBufferLength] = 512;
    // The property map class cannot be created, so no copy exists and the native procedure falls
    // back to the given map without reporting an assertion.
    host.factory.failClass (Id::PropertyMapClass, static_cast<int32_t> (0x80000004u));

    AAX_CTypeID ids[2] = {};
    EXPECT_EQ (component->ManuallyAddProcessProcs (map, ids, 2), AAX_SUCCESS);
    ASSERT_EQ (hostComponent().nativeProcs.size(), 1u);
    EXPECT_EQ (hostComponent().nativeProcs[0].properties, hostMap);
    EXPECT_TRUE (host.services.assertions.empty());
}

//==============================================================================
TEST (DuplicatePropertyMap, CopiesTheDescribedRangeValuesBeforePointers)
{
    HostContext host;
    AAX_VComponentDescriptor component (contextOf (host));
    auto* source = component.NewPropertyMap();
    auto& sourceMap = *host.factory.propertyMaps[0];

    // Each value is the property doubled. Only 10, 60 and 401 survive (815), so 9 and 402 fall
    // outside the range the copy reads.
    for (int32_t property : { 9, 10, 60, 401, 402 })
        sourceMap.values[property] = property * 2;

    sourceMap.pointers[AAX_eProperty_NativeProcessProc] = nativeProc();
    // A pointer stored under a property that is copied as a value is not carried into the copy's
    // pointers, which hold only the native procedure.
    sourceMap.pointers[AAX_eProperty_CanBypass] = &kAux[0];    // also held as a value

    auto* copy = component.DuplicatePropertyMap (source);
    ASSERT_NE (copy, nullptr);
    ASSERT_EQ (host.factory.propertyMaps.size(), 2u);
    const auto& copyMap = *host.factory.propertyMaps[1];

    EXPECT_EQ (copyMap.values, (std::map<int32_t, int32_t> { { 10, 20 }, { 60, 120 }, { 401, 802 } }));
    EXPECT_EQ (copyMap.pointers, (std::map<int32_t, const void*> { { AAX_eProperty_NativeProcessProc, nativeProc() } }));

    // A null source gives a null copy.
    EXPECT_EQ (component.DuplicatePropertyMap (nullptr), nullptr);
}

TEST (DuplicatePropertyMap, TheCopyFollowsTheRulesOfAnyMap)
{
    // A host without property-map version 3 and without a description service: the copy keeps
    // procedure pointers itself and drops channel formats newer than the host knows.
    HostContext host;
    host.factory.offers.propertyMapV3 = false;
    AAX_VComponentDescriptor component (contextOf (host));
    auto* source = component.NewPropertyMap();
    auto& sourceMap = *host.factory.propertyMaps[0];

    // The formats are set directly on the host map, bypassing the wrapper's rules, so only the
    // copy's own adding applies them.
    sourceMap.values[AAX_eProperty_InputStemFormat] = AAX_eStemFormat_7_1_2;
    sourceMap.values[AAX_eProperty_OutputStemFormat] = AAX_eStemFormat_Stereo;
    source->AddPointerProperty (AAX_eProperty_NativeProcessProc, nativeProc());

    auto* copy = component.DuplicatePropertyMap (source);
    ASSERT_NE (copy, nullptr);
    const auto& copyMap = *host.factory.propertyMaps[1];

    // The copy drops the 7.1.2 input format and keeps stereo output.
    EXPECT_EQ (copyMap.values, (std::map<int32_t, int32_t> { { AAX_eProperty_OutputStemFormat, AAX_eStemFormat_Stereo } }));

    AAX_CPointerPropertyValue pointer = nullptr;
    // The pointer is read back through the copy wrapper and comes out as the same address the
    // source was given.
    EXPECT_TRUE (copy->GetPointerProperty (AAX_eProperty_NativeProcessProc, &pointer));
    EXPECT_EQ (pointer, nativeProc());
}

TEST (DuplicatePropertyMap, NoMapNoCopy)
{
    HostContext host;
    host.setFactoryMode (HostContext::FactoryMode::missing);
    AAX_VComponentDescriptor component (contextOf (host));
    AAX_VPropertyMap source;

    // The source was built without a context and this factory makes no maps, so there is no host
    // map to copy from or into, and the result is null.
    EXPECT_EQ (component.DuplicatePropertyMap (&source), nullptr);
}
