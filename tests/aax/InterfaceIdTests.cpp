// Interface and feature identifiers: the library's binary table against the host's independent
// text table, identifier comparison and the release helper.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "AAX_ACFInterfaceIds.h"
#include "AAX_UIDs.h"
#include "acfunknown.h"

#include "HostIds.h"
#include "HostObject.h"

using acfhost::Id;

namespace
{
// Ties one host enum entry to the library's constant by pointer, so the tests read the bytes of
// the library's own static object rather than a copy made when the table is built.
struct IdPair
{
    Id            hostId;
    const acfIID* libraryId;
};

// Every identifier of the library, paired by role with the host's own entry.
const std::vector<IdPair> kIdPairs
{
    { Id::Unknown,                  &IID_IACFUnknown },
    { Id::PluginDefinition,         &AAX_IID_PlugInDefinition },
    { Id::EffectParameters,         &AAX_IID_EffectParameters },
    { Id::EffectParametersV2,       &AAX_IID_EffectParameters_V2 },
    { Id::EffectParametersV3,       &AAX_IID_EffectParameters_V3 },
    { Id::EffectParametersV4,       &AAX_IID_EffectParameters_V4 },
    { Id::EffectGUI,                &AAX_IID_EffectGUI },
    { Id::Factory,                  &AAX_IID_HostFactory },
    { Id::AutomationDelegate,       &AAX_IID_AutomationDelegate },
    { Id::TransportV1,              &AAX_IID_Transport },
    { Id::TransportV2,              &AAX_IID_Transport_V2 },
    { Id::TransportV3,              &AAX_IID_Transport_V3 },
    { Id::ControllerV1,             &AAX_IID_Controller },
    { Id::ControllerV2,             &AAX_IID_Controller_V2 },
    { Id::ControllerV3,             &AAX_IID_Controller_V3 },
    { Id::ControllerV4,             &AAX_IID_Controller_V4 },
    { Id::ControllerV5,             &AAX_IID_Controller_V5 },
    { Id::ViewContainerV1,          &AAX_IID_ViewContainer },
    { Id::ViewContainerV2,          &AAX_IID_ViewContainer_V2 },
    { Id::PageTableV1,              &AAX_IID_PageTable },
    { Id::PageTableV2,              &AAX_IID_PageTable_V2 },
    { Id::PageTableClass,           &AAX_CLSID_PageTable },
    { Id::HostServicesClass,        &AAX_CLSID_HostServices },
    { Id::HostServicesV1,           &AAX_IID_HostServices },
    { Id::HostServicesV2,           &AAX_IID_HostServices_V2 },
    { Id::HostServicesV3,           &AAX_IID_HostServices_V3 },
    { Id::PropertyMapClass,         &AAX_CLSID_PropertyMap },
    { Id::PropertyMapV1,            &AAX_IID_PropertyMap },
    { Id::PropertyMapV2,            &AAX_IID_PropertyMap_V2 },
    { Id::PropertyMapV3,            &AAX_IID_PropertyMap_V3 },
    { Id::DescriptionHost,          &AAX_IID_DescriptionHost },
    { Id::DescriptionHost2,         &AAX_IID_DescriptionHost2 },
    { Id::CollectionClass,          &AAX_CLSID_Collection },
    { Id::Collection,               &AAX_IID_Collection },
    { Id::EffectDescriptorClass,    &AAX_CLSID_EffectDescriptor },
    { Id::EffectDescriptorV1,       &AAX_IID_EffectDescriptor },
    { Id::EffectDescriptorV2,       &AAX_IID_EffectDescriptor_V2 },
    { Id::ComponentDescriptorClass, &AAX_CLSID_ComponentDescriptor },
    { Id::ComponentDescriptorV1,    &AAX_IID_ComponentDescriptor },
    { Id::ComponentDescriptorV2,    &AAX_IID_ComponentDescriptor_V2 },
    { Id::ComponentDescriptorV3,    &AAX_IID_ComponentDescriptor_V3 },
    { Id::FeatureInfo,              &AAX_IID_FeatureInfo },
    { Id::StemFormatFeature,        &AAXATTR_ClientFeature_StemFormat },
};

// The library's identifier as the 16 bytes it occupies in memory, read back in canonical form.
acfhost::Guid readBack (const acfIID& id)
{
    // Copying into a byte buffer captures the exact in-memory layout, so the check also covers the
    // byte order of the multi-byte fields, not just their numeric values; the second test compares
    // exactly 16 bytes against the same objects.
    unsigned char bytes[sizeof (acfIID)];
    std::memcpy (bytes, &id, sizeof (bytes));
    return acfhost::Guid::fromBytes (bytes);
}
} // namespace

// Together the two loops make the pairing one-to-one. The first fails on any host entry listed
// twice. The second casts every integer from zero up to Id::Count to an Id and fails on any the
// table leaves out, so a new host entry needs a row in kIdPairs.
TEST (InterfaceIds, PairingCoversEveryHostEntryOnce)
{
    std::set<Id> seen;

    // set::insert answers false in .second when the entry is already present, which is how a
    // duplicate row is detected.
    for (const auto& pair : kIdPairs)
        EXPECT_TRUE (seen.insert (pair.hostId).second) << acfhost::idName (pair.hostId) << " paired twice";

    for (int i = 0; i < static_cast<int> (Id::Count); ++i)
        EXPECT_EQ (seen.count (static_cast<Id> (i)), 1u) << acfhost::idName (static_cast<Id> (i)) << " has no library identifier";
}

// Checks both directions of the conversion, so an error in either the host's formatter or its
// parser shows up even if the other direction happens to agree.
TEST (InterfaceIds, LibraryBytesRoundTripToTheHostsCanonicalText)
{
    for (const auto& pair : kIdPairs)
    {
        // Names the failing pair in every message of this iteration.
        SCOPED_TRACE (acfhost::idName (pair.hostId));

        // Memory layout -> canonical text: the first three fields little-endian, the last eight bytes in order.
        EXPECT_EQ (readBack (*pair.libraryId).toText(), acfhost::idText (pair.hostId));

        // Canonical text -> memory layout gives exactly the library's bytes.
        unsigned char hostBytes[16];
        acfhost::guid (pair.hostId).toBytes (hostBytes);
        // Compares against the library object's raw memory rather than its fields, so a difference
        // of field order or byte order fails here.
        EXPECT_EQ (std::memcmp (hostBytes, pair.libraryId, 16), 0);
    }
}

// Compares every ordered pair of the table, each row with itself included, so IsSameInterfaceId
// must be true exactly on the diagonal; since the first test makes host entries unique, no two
// distinct rows may share bytes.
TEST (InterfaceIds, EveryIdentifierEqualsOnlyItself)
{
    for (const auto& a : kIdPairs)
        for (const auto& b : kIdPairs)
            EXPECT_EQ (IsSameInterfaceId (*a.libraryId, *b.libraryId), a.hostId == b.hostId)
                << acfhost::idName (a.hostId) << " vs " << acfhost::idName (b.hostId);
}

// Each change flips a single bit in one field: the high bits of Data1 and Data3, and the first, a
// middle and the last byte of Data4. A comparison that skips a field or stops short of the last
// byte fails.
TEST (InterfaceIds, ComparisonLooksAtEveryField)
{
    const acfUID base = AAX_IID_EffectParameters;

    struct Change
    {
        const char* what;
        void (*apply) (acfUID&);
    };

    const Change changes[] =
    {
        { "Data1",     [] (acfUID& id) { id.Data1 ^= 0x80000000u; } },
        { "Data2",     [] (acfUID& id) { id.Data2 ^= 1; } },
        { "Data3",     [] (acfUID& id) { id.Data3 ^= 0x8000; } },
        { "Data4[0]",  [] (acfUID& id) { id.Data4[0] ^= 1; } },
        { "Data4[3]",  [] (acfUID& id) { id.Data4[3] ^= 0x10; } },
        { "last byte", [] (acfUID& id) { id.Data4[7] ^= 1; } },
    };

    EXPECT_TRUE (IsSameInterfaceId (base, base));

    for (const auto& change : changes)
    {
        acfUID other = base;
        change.apply (other);
        // Both argument orders are checked, so an asymmetric comparison cannot pass.
        EXPECT_FALSE (IsSameInterfaceId (base, other)) << change.what;
        EXPECT_FALSE (IsSameInterfaceId (other, base)) << change.what;
    }
}

TEST (InterfaceIds, ReleaseHostInterfaceReleasesOnceAndClears)
{
    acfhost::HostObject<acfhost::Unknown> hostObject;
    // The single reference that ReleaseHostInterface is expected to drop; the count is checked to
    // be zero afterwards.
    hostObject.AddRef();

    IACFUnknown* member = static_cast<IACFUnknown*> (hostObject.asUnknown());
    ReleaseHostInterface (member);

    EXPECT_EQ (member, nullptr);
    EXPECT_EQ (hostObject.refCount(), 0u);

    // Calling again on the now null member must not release the object a second time; overReleases
    // staying at zero shows no extra Release reached it.
    ReleaseHostInterface (member);   // a null member is left alone
    EXPECT_EQ (member, nullptr);
    EXPECT_EQ (hostObject.overReleases(), 0u);
}
