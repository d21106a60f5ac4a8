// Property maps: acquisition through the host's factory, forwarding by version, the channel
// format rule for hosts without a description service and the local pointer properties.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AAX_Enums.h"
#include "AAX_Errors.h"
#include "AAX_VPropertyMap.h"

#include "HostContext.h"
#include "PropertyMap.h"

using acfhost::HostContext;
using acfhost::Id;

namespace
{
IACFUnknown* contextOf (HostContext& host)
{
    return static_cast<IACFUnknown*> (host.asHostContext());
}

// The plug-in's view of a host object.
IACFUnknown* objectOf (acfhost::HostObjectCore& object)
{
    return static_cast<IACFUnknown*> (object.unknownPointer());
}

const int32_t kProc1 = 1, kProc2 = 2;
const void* const pointerA = &kProc1;
const void* const pointerB = &kProc2;

constexpr AAX_CPropertyValue stemFormat (uint32_t index, uint32_t channels)
{
    return static_cast<AAX_CPropertyValue> ((index << 16) | channels);
}
} // namespace

//==============================================================================
TEST (PropertyMap, AcquisitionCreatesTheHostMapThroughTheFactory)
{
    // The map is acquired through the host context, so the host's factory must create it.
    HostContext host;
    std::unique_ptr<AAX_VPropertyMap> map (AcquirePropertyMap (contextOf (host)));
    ASSERT_NE (map, nullptr);

    // Exactly one creation is expected: the property-map class asked for through its version 1
    // interface, with no outer object.
    ASSERT_EQ (host.factory.creations.size(), 1u);
    EXPECT_EQ (host.factory.creations[0].classId, acfhost::guid (Id::PropertyMapClass));
    EXPECT_EQ (host.factory.creations[0].iid, acfhost::guid (Id::PropertyMapV1));
    EXPECT_FALSE (host.factory.creations[0].hadOuter);

    ASSERT_EQ (host.factory.propertyMaps.size(), 1u);
    // This is the host's own map, which counts each reference the wrapper holds, so that release
    // and over-release can be checked after the wrapper is gone.
    auto& hostMap = *host.factory.propertyMaps[0];
    EXPECT_EQ (hostMap.refCount(), 3u) << "versions 1, 2 and 3 are held";
    EXPECT_EQ (host.factory.refCount(), 0u) << "the factory was given back";

    // The value is forwarded to the host, which stores it under the property's number, so the same
    // value must appear both through the wrapper and at key 11 of the host map.
    EXPECT_EQ (map->AddProperty (AAX_eProperty_ManufacturerID, 0x4d727774), AAX_SUCCESS);
    AAX_CPropertyValue value = 0;
    EXPECT_TRUE (map->GetProperty (AAX_eProperty_ManufacturerID, &value));
    EXPECT_EQ (value, 0x4d727774);
    EXPECT_EQ (hostMap.values.at (11), 0x4d727774);

    // Destroying the wrapper must give back all three version references, and must not release
    // more than it took.
    map.reset();
    EXPECT_EQ (hostMap.refCount(), 0u);
    EXPECT_EQ (hostMap.overReleases(), 0u);
    // The host context's count must also be zero, so any reference taken on it during acquisition
    // was returned.
    EXPECT_EQ (host.refCount(), 0u);
}

TEST (PropertyMap, AcquisitionFailuresGiveNullOrAnEmptyWrapper)
{
    // A null context gives no map at all, and so does a context without a factory.
    EXPECT_EQ (AcquirePropertyMap (nullptr), nullptr);

    HostContext noFactory;
    noFactory.setFactoryMode (HostContext::FactoryMode::missing);
    EXPECT_EQ (AcquirePropertyMap (contextOf (noFactory)), nullptr);

    // A factory query that succeeds with null: a wrapper without host maps, whose pointer
    // properties still work locally.
    HostContext nullFactory;
    nullFactory.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);
    std::unique_ptr<AAX_VPropertyMap> empty (AcquirePropertyMap (contextOf (nullFactory)));
    ASSERT_NE (empty, nullptr);
    EXPECT_EQ (empty->GetHostObject(), nullptr);
    // With no host map behind it, a value property has nowhere to go and fails with
    // AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ (empty->AddProperty (AAX_eProperty_ProductID, 1), AAX_ERROR_NULL_OBJECT);
    // Pointer properties are still stored and read back inside the wrapper.
    EXPECT_EQ (empty->AddPointerProperty (AAX_eProperty_NativeProcessProc, pointerA), AAX_SUCCESS);

    AAX_CPointerPropertyValue pointer = nullptr;
    EXPECT_TRUE (empty->GetPointerProperty (AAX_eProperty_NativeProcessProc, &pointer));
    EXPECT_EQ (pointer, pointerA);

    // The property-map class not offered: the wrapper exists, without version 1.
    HostContext refusing;
    // The factory fails creation of this one class with an error result, but the acquisition still
    // returns a wrapper.
    refusing.factory.failClass (Id::PropertyMapClass, static_cast<int32_t> (0x80000004u));
    std::unique_ptr<AAX_VPropertyMap> withoutMap (AcquirePropertyMap (contextOf (refusing)));
    ASSERT_NE (withoutMap, nullptr);
    EXPECT_EQ (withoutMap->GetHostObject(), nullptr);
}

TEST (PropertyMap, OperationsNeedTheirVersions)
{
    // Each row names which of the three versions the host map offers and what each operation is
    // then expected to return.
    struct Case
    {
        bool v1, v2, v3;
        bool get; AAX_Result add, remove, slot6; bool slot7;
    };

    // Get, add and remove need version 1: without it, get reports not found and leaves the value
    // alone, and add and remove give -20004. HostSlot6 passes on the host's result 7 only when the
    // newer versions are present; otherwise it gives -20009, and HostSlot7 gives zero.
    const Case cases[] =
    {
        { true,  true,  true,  true,  0,      0,      7,      true  },
        { true,  false, false, true,  0,      0,      -20009, false },
        { false, true,  true,  false, -20004, -20004, 7,      true  },
        { false, false, false, false, -20004, -20004, -20009, false },
    };

    for (const auto& c : cases)
    {
        const std::string label = std::string ("versions ") + (c.v1 ? "1" : "-") + (c.v2 ? "2" : "-") + (c.v3 ? "3" : "-");
        acfhost::PropertyMap hostMap;
        hostMap.offerVersions (c.v1, c.v2, c.v3);
        // Key 60 is where the CanBypass value lives, so a successful get reads 1 and a successful
        // remove erases it.
        hostMap.values[60] = 1;
        // A distinct result of 7 shows that HostSlot6 really reached the host rather than
        // returning a local default.
        hostMap.op6Result = 7;

        {
            // The wrapper is built straight on the host object, without the factory, and lives in
            // its own block so its destructor runs before the reference counts are checked below.
            AAX_VPropertyMap map (objectOf (hostMap));
            AAX_CPropertyValue value = -1;

            EXPECT_EQ (map.GetProperty (AAX_eProperty_CanBypass, &value) != 0, c.get) << label;
            EXPECT_EQ (value, c.get ? 1 : -1) << label;
            EXPECT_EQ (map.AddProperty (AAX_eProperty_ProductID, 5), c.add) << label;
            EXPECT_EQ (map.RemoveProperty (AAX_eProperty_CanBypass), c.remove) << label;
            EXPECT_EQ (map.HostSlot6(), c.slot6) << label;
            EXPECT_EQ (map.HostSlot7() != 0, c.slot7) << label;
        }

        // ProductID is stored under key 12 only if version 1 was there to receive the add.
        EXPECT_EQ (hostMap.values.count (12), c.v1 ? 1u : 0u) << label;
        // Key 60 survives exactly when the remove could not be forwarded.
        EXPECT_EQ (hostMap.values.count (60), c.v1 ? 0u : 1u) << label;
        EXPECT_EQ (hostMap.refCount(), 0u) << label;
        EXPECT_EQ (hostMap.overReleases(), 0u) << label;
    }
}

TEST (PropertyMap, HostObjectIsTheNewestVersionHeld)
{
    // Each version answered by an object of its own, so the handed-out object shows which it is.
    acfhost::PropertyMap version1, version2, version3;
    // Version 1 is the entry point, and it hands out version 2 and version 3 as separate objects,
    // or refuses them, depending on the row.
    version1.offerVersions (true, false, false);

    struct Case
    {
        bool                  v2, v3;
        acfhost::PropertyMap* expected;
    };

    // Whenever version 3 is offered it is the object handed out, even if version 2 is offered as
    // well; version 1 is handed out only when neither newer version is.
    const Case cases[] = { { false, false, &version1 }, { true, false, &version2 },
                           { false, true, &version3 },  { true, true, &version3 } };

    for (const auto& c : cases)
    {
        if (c.v2) version1.answer (Id::PropertyMapV2, version2); else version1.refuse (Id::PropertyMapV2);
        if (c.v3) version1.answer (Id::PropertyMapV3, version3); else version1.refuse (Id::PropertyMapV3);

        AAX_VPropertyMap map (objectOf (version1));
        // The comparison is made on identity as void pointers, because the three versions are
        // different objects.
        EXPECT_EQ (static_cast<void*> (map.GetHostObject()), c.expected->asUnknown()) << c.v2 << c.v3;
    }

    // A wrapper built on null holds no versions, so it hands out null.
    AAX_VPropertyMap none (nullptr);
    EXPECT_EQ (none.GetHostObject(), nullptr);
}

//==============================================================================
TEST (PropertyMap, HostsWithoutDescriptionServiceNeverSeeNewerChannelFormats)
{
    struct Case
    {
        AAX_EProperty      property;
        AAX_CPropertyValue value;
        bool               reachesHostWithoutDescription;
    };

    // The rows bracket the rule used when no description service is present. Index 12 with 8
    // channels and index 0 with 1 channel pass, while index 13 with 9 and index 20 with 0 are
    // refused. Of the values with all high bits set, 0xFFFF0000 and 0xFF9C0000 pass but 0xFFFF0002
    // is refused. Only the two stem-format properties are checked: property 50 and
    // NativeAudioBufferLength pass even with stemFormat (13, 9) = 0x000D0009.
    const Case cases[] =
    {
        { AAX_eProperty_InputStemFormat,  stemFormat (13, 9),                             false },
        { AAX_eProperty_OutputStemFormat, stemFormat (13, 9),                             false },
        { AAX_eProperty_InputStemFormat,  stemFormat (20, 0),                             false },
        { AAX_eProperty_OutputStemFormat, static_cast<AAX_CPropertyValue> (0xFFFF0002u),  false },
        { AAX_eProperty_OutputStemFormat, stemFormat (12, 8),                             true },
        { AAX_eProperty_OutputStemFormat, stemFormat (0, 1),                              true },
        { AAX_eProperty_OutputStemFormat, static_cast<AAX_CPropertyValue> (0xFFFF0000u),  true },
        { AAX_eProperty_OutputStemFormat, static_cast<AAX_CPropertyValue> (0xFF9C0000u),  true },
        { static_cast<AAX_EProperty> (50), stemFormat (13, 9),                            true },
        { AAX_eProperty_NativeAudioBufferLength, stemFormat (13, 9),                      true },
    };

    for (const bool withDescription : { false, true })
    {
        for (const auto& c : cases)
        {
            acfhost::PropertyMap hostMap;
            // The map is declared after the service and host map, so it is destroyed first and
            // gives back its references while both still exist.
            acfhost::HostObject<acfhost::Unknown> descriptionService;

            if (withDescription)
                hostMap.offerDescriptionHost (&descriptionService);

            // The wrapper looks for the description service on the map itself, because no context
            // is involved here.
            AAX_VPropertyMap map (objectOf (hostMap));
            ASSERT_EQ (map.HasDescriptionHost(), withDescription);

            // When a description service is present, every value reaches the host and the rule
            // does not apply.
            const bool reaches = withDescription || c.reachesHostWithoutDescription;
            const auto label = std::to_string (c.property) + " = " + std::to_string (static_cast<uint32_t> (c.value))
                               + (withDescription ? " with" : " without") + " description service";

            // A refused value returns AAX_ERROR_PROPERTY_UNDEFINED and is never written to the
            // host map.
            EXPECT_EQ (map.AddProperty (c.property, c.value), reaches ? AAX_SUCCESS : AAX_ERROR_PROPERTY_UNDEFINED) << label;
            EXPECT_EQ (hostMap.values.count (c.property), reaches ? 1u : 0u) << label;
        }
    }
}

TEST (PropertyMap, DescriptionServiceIsFoundOnTheContextTheFactoryOrTheMap)
{
    struct Case
    {
        const char* where;
        // A row is found when the service is offered on the context, on the factory, or on the new
        // map; when none offers it, the channel-format rule applies.
        bool        context, factory, map, found;
    };

    const Case cases[] =
    {
        { "context", true,  false, false, true },
        { "factory", false, true,  false, true },
        { "map",     false, false, true,  true },
        { "nowhere", false, false, false, false },
    };

    for (const auto& c : cases)
    {
        HostContext host;
        host.offerDescriptionHost (c.context, false);

        if (c.factory)
            host.factory.answer (Id::DescriptionHost, host.description);

        if (c.map)
            host.factory.offers.propertyMapDescriptionHost = &host.description;

        {
            // The inner block destroys the wrapper before the counts below, which would otherwise
            // still include the references the wrapper holds.
            std::unique_ptr<AAX_VPropertyMap> map (AcquirePropertyMap (contextOf (host)));
            ASSERT_NE (map, nullptr);
            EXPECT_EQ (map->HasDescriptionHost(), c.found) << c.where;
            // Index 14 with 10 channels needs the service, so the result shows whether it was
            // really found and not just reported.
            EXPECT_EQ (map->AddProperty (AAX_eProperty_InputStemFormat, stemFormat (14, 10)),
                       c.found ? AAX_SUCCESS : AAX_ERROR_PROPERTY_UNDEFINED) << c.where;
        }

        // Whoever answered, every reference is given back.
        EXPECT_EQ (host.description.refCount(), 0u) << c.where;
        EXPECT_EQ (host.factory.refCount(), 0u) << c.where;
        EXPECT_EQ (host.refCount(), 0u) << c.where;
        // The map's count is checked as well, because the map itself can be the object that
        // answered for the service.
        EXPECT_EQ (host.factory.propertyMaps[0]->refCount(), 0u) << c.where;
    }
}

TEST (PropertyMap, TheContextsDescriptionServiceIsPreferred)
{
    HostContext host;
    // The service is offered on the context and on the map at the same time.
    host.offerDescriptionHost (true, false);

    acfhost::HostObject<acfhost::Unknown> mapService;
    host.factory.offers.propertyMapDescriptionHost = &mapService;

    std::unique_ptr<AAX_VPropertyMap> map (AcquirePropertyMap (contextOf (host)));
    // The wrapper keeps one reference to the context's service for as long as it lives.
    EXPECT_EQ (host.description.refCount(), 1u);
    EXPECT_EQ (mapService.refCount(), 0u) << "the map was not asked for the service";
}

//==============================================================================
TEST (PropertyMap, WithoutVersionThreePointersAreKeptLocallyForProcedureProperties)
{
    acfhost::PropertyMap hostMap;
    // Only versions 1 and 2 are offered, so pointer properties cannot be sent to the host.
    hostMap.offerVersions (true, true, false);
    AAX_VPropertyMap map (objectOf (hostMap));

    // Only the procedure properties 36 to 42 are kept.
    for (int32_t property : { 35, 43, 11, 0 })
        EXPECT_EQ (map.AddPointerProperty (static_cast<AAX_EProperty> (property), pointerA), AAX_ERROR_UNIMPLEMENTED) << property;

    // The alias entry point is accepted for the same procedure properties, 36 to 42.
    for (int32_t property = 36; property <= 42; ++property)
        EXPECT_EQ (map.AddPointerPropertyAlias (static_cast<AAX_EProperty> (property), pointerA), AAX_SUCCESS) << property;

    // A later pointer replaces an earlier one.
    EXPECT_EQ (map.AddPointerProperty (AAX_eProperty_TIProcessProc, pointerB), AAX_SUCCESS);

    AAX_CPointerPropertyValue out = nullptr;
    EXPECT_TRUE (map.GetPointerProperty (AAX_eProperty_NativeProcessProc, &out));
    EXPECT_EQ (out, pointerA);
    EXPECT_TRUE (map.GetPointerProperty (AAX_eProperty_TIProcessProc, &out));
    EXPECT_EQ (out, pointerB);

    // Refused and unknown properties are not found and leave the out value alone.
    const void* untouched = &out;
    // The out value is set to a known address, so any write by a failed lookup would show.
    out = untouched;
    EXPECT_FALSE (map.GetPointerProperty (static_cast<AAX_EProperty> (43), &out));
    EXPECT_EQ (out, untouched);
    // A null out pointer makes the lookup report not found.
    EXPECT_FALSE (map.GetPointerProperty (AAX_eProperty_NativeProcessProc, nullptr));

    // The host's map never saw them; removing a property there leaves the local one alone.
    EXPECT_TRUE (hostMap.pointers.empty());
    // The remove is forwarded to the host map, which holds no pointer, so the locally kept pointer
    // is still found afterwards.
    map.RemoveProperty (AAX_eProperty_NativeProcessProc);
    EXPECT_TRUE (map.GetPointerProperty (AAX_eProperty_NativeProcessProc, &out));
}

TEST (PropertyMap, WithVersionThreePointersGoToTheHost)
{
    // The default host map has version 3 available, so pointer properties, including property 43,
    // are stored on the host instead of being kept locally.
    acfhost::PropertyMap hostMap;
    AAX_VPropertyMap map (objectOf (hostMap));

    EXPECT_EQ (map.AddPointerProperty (static_cast<AAX_EProperty> (43), pointerA), AAX_SUCCESS);
    EXPECT_EQ (map.AddPointerProperty (AAX_eProperty_NativeProcessProc, pointerB), AAX_SUCCESS);
    EXPECT_EQ (hostMap.pointers.at (43), pointerA);
    EXPECT_EQ (hostMap.pointers.at (36), pointerB);

    // A pointer that is placed directly in the host map is read back through the wrapper, which
    // shows that lookups are sent to the host as well.
    hostMap.pointers[37] = pointerA;
    AAX_CPointerPropertyValue out = nullptr;
    EXPECT_TRUE (map.GetPointerProperty (AAX_eProperty_NativeProcessProcAux1, &out));
    EXPECT_EQ (out, pointerA);
}
