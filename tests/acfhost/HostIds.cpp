/*
 * Maps each Id to a display name, its canonical text and a parsed Guid. The table is indexed by
 * the enumerator's numeric value, so its entries must stay in exactly the order of the Id
 * enumerators. Its size is fixed to Id::Count: an entry too many fails to compile, but one too few
 * does not, so the order and count must be checked by hand whenever an enumerator is added. Texts
 * are parsed together on the first guid() call and kept for the rest of the program.
 */
#include "HostIds.h"

#include <array>
#include <vector>

namespace acfhost
{
namespace
{
    // name serves test messages; text must be in the braced form Guid::parse accepts, or the first
    // guid() call throws.
    struct Entry
    {
        const char* name;
        const char* text;
    };

    // Entry n must describe enumerator n of Id.
    constexpr std::array<Entry, static_cast<size_t> (Id::Count)> kEntries
    {{
        { "Unknown", "{00000000-0000-0000-C000-000000000046}" },
        { "PluginDefinition", "{00EEF015-7FD0-11D6-8485-00306542A024}" },
        { "EffectParameters", "{964E333D-334C-533F-C2C7-3834C3C23E3E}" },
        { "EffectParametersV2", "{F1F47D06-308F-4CC5-9C7C-50A83F8AB813}" },
        { "EffectParametersV3", "{D2540E9D-9163-42BB-A6FD-81E10EA32498}" },
        { "EffectParametersV4", "{2E485536-31A3-4697-9C16-E59BF6B28A41}" },
        { "EffectGUI", "{964E323D-424C-5E1A-2227-282423222E1E}" },
        { "Factory", "{382B6A96-7FD0-11D6-BCFE-00306542A024}" },
        { "AutomationDelegate", "{9D5E3D3D-42DC-5EFA-2217-EEE2E8E53E2E}" },
        { "TransportV1", "{5CEE4EF4-6337-4359-B63B-FE58DC36543A}" },
        { "TransportV2", "{203CBD9F-982C-4FE6-A827-07480257AEC3}" },
        { "TransportV3", "{AF79E815-ECFE-1FB4-8A2E-24AB0EC08EF0}" },
        { "ControllerV1", "{9D5E3E3D-52DC-5EFB-2018-DE1DE2E63F4E}" },
        { "ControllerV2", "{4C59AA0E-D7C0-4205-8B6C-32468D42D202}" },
        { "ControllerV3", "{DD6F168C-DA86-44F8-B864-D6CD221926E7}" },
        { "ControllerV4", "{2E9D35FB-BACC-4B2C-B5D7-C6E851F569BD}" },
        { "ControllerV5", "{06C6B83E-9D87-4938-8A38-F8E45B10A24A}" },
        { "ViewContainerV1", "{22DA0BBC-D550-4D5E-8CC6-734483B8837F}" },
        { "ViewContainerV2", "{9143A0BE-7A79-4D02-AE25-AADBA76A50B2}" },
        { "PageTableV1", "{33C9E5BE-1CE3-4085-91A7-09D6F8EE4B64}" },
        { "PageTableV2", "{D0F25D1B-9C5B-4D2E-8F1F-45BC934732F7}" },
        { "PageTableClass", "{DBC22879-A24E-4AC6-9721-938B72D8E81B}" },
        { "HostServicesClass", "{88882C2D-EBBC-42EF-C0AB-8981B0BD0CCA}" },
        { "HostServicesV1", "{96D42C2D-EBBC-41EF-B0AB-9991A0ED0CCA}" },
        { "HostServicesV2", "{A207EE9E-B442-11E4-A71E-12E3F512A338}" },
        { "HostServicesV3", "{12BEA399-9A4F-4353-8098-3916FA71898D}" },
        { "PropertyMapClass", "{A587AD3D-D53C-4ADC-D0DD-D9D12DDDDCDA}" },
        { "PropertyMapV1", "{96EE2C2D-EECC-5EFF-E2D7-E849E3E2EEEE}" },
        { "PropertyMapV2", "{7177DF80-7C9C-11E2-B92A-0800200C9A66}" },
        { "PropertyMapV3", "{6D4AB208-D34B-4368-B4F1-58BC243F45C9}" },
        { "DescriptionHost", "{E5BC71DF-4C1F-4CC4-814A-5A7DD0E70EF5}" },
        { "DescriptionHost2", "{E51741F1-7FCF-11D6-AAC3-00306542A024}" },
        { "CollectionClass", "{89882C2D-77BC-42EF-707B-7981B7BD0CCA}" },
        { "Collection", "{96D42C2D-EBBC-41DF-B1AB-9991A2EE0CCA}" },
        { "EffectDescriptorClass", "{89872C2D-75BC-423F-401B-F9A1BAAD0CCA}" },
        { "EffectDescriptorV1", "{96D42C2D-EBBC-41EF-D1CB-499442E40FDA}" },
        { "EffectDescriptorV2", "{41ECCC52-416B-4072-84BD-40B05210A74C}" },
        { "ComponentDescriptorClass", "{94872C3D-95BC-413D-D0DB-D9B12AAD0CCA}" },
        { "ComponentDescriptorV1", "{96E42C2D-E2BC-51EF-61C7-48994AEB0CDA}" },
        { "ComponentDescriptorV2", "{1895259E-AAA9-4F0F-A985-149837B76F89}" },
        { "ComponentDescriptorV3", "{979CFCD4-2BCB-43AE-9CD0-2D0ECD2ADCD5}" },
        { "FeatureInfo", "{24545609-A7C4-44D4-ABB8-CF13EA9D0BDF}" },
        { "StemFormatFeature", "{C381DD32-9C4C-41CF-B70C-C9F82BB5A547}" }
    }};

    const std::vector<Guid>& parsedIds()
    {
        // Built on first use. If any text is malformed, std::invalid_argument leaves that first
        // call, nothing is kept, and the next call tries the whole parse again.
        static const std::vector<Guid> parsed = []
        {
            std::vector<Guid> guids;

            for (const auto& entry : kEntries)
                guids.push_back (Guid::parse (entry.text));

            return guids;
        }();

        return parsed;
    }
}

// The id must be below Id::Count; the index is not checked.
const char* idText (Id id)     { return kEntries[static_cast<size_t> (id)].text; }
const char* idName (Id id)     { return kEntries[static_cast<size_t> (id)].name; }
// Returns a reference into the static vector, valid for the rest of the program.
const Guid& guid (Id id)       { return parsedIds()[static_cast<size_t> (id)]; }
} // namespace acfhost
