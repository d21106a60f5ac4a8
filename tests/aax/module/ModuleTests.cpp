// The AAX edition loaded as a host loads it: dlopen, the seven entry points, registration of
// Drovane's description into the host's objects, and the objects the host creates from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "HostContext.h"
#include "Module.h"

using acfhost::HostContext;
using acfhost::Id;
using acfhost::Module;
using acfhost::Unknown;
using acfhost::kNoInterface;
using acfhost::kUnexpected;

namespace property = acfhost::property;
namespace stem = acfhost::stem;

namespace
{
const std::string kModulePath = DROVANE_AAX_MODULE;

// Drovane keeps its presets below DROVANE_FOLDER_ROOT: a temporary folder for this run.
class TemporaryFolderRoot : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The folder name carries the process id, so concurrent runs each get their own folder.
        root = std::filesystem::temp_directory_path() / ("drovane-aax-module-" + std::to_string (::getpid()));
        // Set in the global environment's SetUp, so the variable is in place before any test loads
        // the module.
        std::filesystem::create_directories (root);
        ::setenv ("DROVANE_FOLDER_ROOT", root.c_str(), 1);
    }

    void TearDown() override
    {
        std::error_code ignored;
        // Removal errors are ignored, so cleanup cannot fail the run.
        std::filesystem::remove_all (root, ignored);
    }

private:
    std::filesystem::path root;
};

// Registered during static initialization. gtest owns the environment and deletes it itself.
[[maybe_unused]] auto* const folderRoot = ::testing::AddGlobalTestEnvironment (new TemporaryFolderRoot());

// Reduces each trace to a priority and text pair, so a whole sequence can be compared at once.
std::vector<std::pair<int32_t, std::string>> tracesOf (const HostContext& host)
{
    std::vector<std::pair<int32_t, std::string>> traces;

    for (const auto& trace : host.services.traces)
        traces.emplace_back (trace.priority, trace.text);

    return traces;
}

void* query (Unknown* object, Id id, int32_t* result = nullptr)
{
    // The 0x1 sentinel shows whether QueryInterface wrote the out-pointer, for example to nullptr
    // on failure.
    void* out = reinterpret_cast<void*> (0x1);
    const int32_t r = object->QueryInterface (acfhost::guid (id), &out);

    if (result != nullptr)
        *result = r;

    return out;
}

// Each test loads the module afresh and leaves it shut down with no object alive.
class AAXModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        module = std::make_unique<Module> (kModulePath);
    }

    void TearDown() override
    {
        // Each test must release everything it obtained: shutdown succeeds and the module reports
        // nothing alive.
        EXPECT_EQ (module->shutdown (nullptr), 0);
        EXPECT_EQ (module->canUnloadNow(), 0);
        module.reset();
    }

    void startUp()
    {
        // ASSERT_EQ works here because the function returns void. The failure ends this helper,
        // and the caller continues.
        ASSERT_EQ (module->startup (services.asHostContext()), 0);
    }

    // Registers with `host`; the definition handed out is given back.
    int32_t registerWith (HostContext& registrationHost)
    {
        Unknown* definition = nullptr;
        // On success, the definition handed out must be the one collection the host's factory
        // created. It is released right away, so nothing outlives the registration.
        const int32_t result = module->registerPlugin (registrationHost.asHostContext(), &definition);

        if (result == 0)
        {
            EXPECT_EQ (registrationHost.factory.collections.size(), 1u);
            EXPECT_EQ (static_cast<void*> (definition), registrationHost.factory.collections.at (0)->asUnknown());
            definition->Release();
        }

        return result;
    }

    acfhost::EffectDescriptor& registeredEffect()
    {
        // at() throws if nothing was registered, rather than reading past the end.
        return *host.factory.effectDescriptors.at (0);
    }

    HostContext services;   // started up with: receives the traces
    HostContext host;       // registered with
    std::unique_ptr<Module> module;
};
} // namespace

//==============================================================================
TEST (AAXModuleFile, ExportsExactlyTheSevenEntryPointsFromItsBundle)
{
    // The module must sit at its place inside the bundle.
    EXPECT_NE (kModulePath.find ("/Drovane.aaxplugin/Contents/x86_64-linux/Drovane.so"), std::string::npos) << kModulePath;
    // The exported symbols must equal exactly the names from entryPointNames.
    EXPECT_EQ (acfhost::definedDynamicSymbols (kModulePath), Module::entryPointNames());
}

TEST_F (AAXModule, EntryPointsThatNeedNoHost)
{
    EXPECT_EQ (module->canUnloadNow(), 0);

    uint64_t version = 0;
    EXPECT_EQ (module->getSDKVersion (&version), 0);
    EXPECT_EQ (version, 0x00000204013449E0ull);

    // Both out-pointers start as non-null sentinels, so the checks below show the calls cleared
    // them.
    Unknown* component = reinterpret_cast<Unknown*> (&version);
    EXPECT_EQ (module->registerComponent (host.asHostContext(), nullptr, &component), 0);
    EXPECT_EQ (component, nullptr);

    void* factory = &version;
    // The class factory is unimplemented, and the out-pointer is still set to null.
    EXPECT_EQ (module->getClassFactory (host.asHostContext(), nullptr, nullptr, &factory), acfhost::kAaxUnimplemented);
    EXPECT_EQ (factory, nullptr);
}

TEST_F (AAXModule, StartupKeepsTheFirstHostAndShutdownMayRepeat)
{
    startUp();
    // A second startup with another host succeeds but creates nothing through that host.
    EXPECT_EQ (module->startup (host.asHostContext()), 0);
    EXPECT_TRUE (host.factory.creations.empty());
    // Startup takes three references on the first host's services, and shutdown gives back all of
    // them.
    EXPECT_EQ (services.services.refCount(), 3u);

    EXPECT_EQ (module->shutdown (nullptr), 0);
    EXPECT_EQ (services.services.refCount(), 0u);
    // A second shutdown also succeeds.
    EXPECT_EQ (module->shutdown (nullptr), 0);
}

//==============================================================================
TEST_F (AAXModule, RegistrationDescribesDrovane)
{
    startUp();
    ASSERT_EQ (registerWith (host), 0);

    const auto& collection = *host.factory.collections.at (0);
    ASSERT_EQ (collection.effects.size(), 1u);
    EXPECT_EQ (collection.effects[0].id, "com.Merrowtone.Drovane");
    EXPECT_EQ (collection.effects[0].descriptor, &registeredEffect());
    EXPECT_EQ (collection.manufacturerNames, (std::vector<std::string> { "Merrowtone" }));
    // The package name is registered twice.
    EXPECT_EQ (collection.packageNames, (std::vector<std::string> { "Drovane", "Drovane" }));
    EXPECT_EQ (collection.packageVersions, (std::vector<uint32_t> { 0x10201 }));

    const auto& effect = registeredEffect();
    EXPECT_EQ (effect.names, (std::vector<std::string> { "Drovane" }));
    EXPECT_EQ (effect.categories, (std::vector<uint32_t> { 0 }));
    ASSERT_EQ (effect.procedures.size(), 2u);
    // The GUI procedure comes first, then the parameters procedure, each with a non-null pointer.
    EXPECT_EQ (effect.procedures[0].kind, 1u) << "the GUI's factory first";
    EXPECT_EQ (effect.procedures[1].kind, 0u);
    EXPECT_NE (effect.procedures[0].pointer, nullptr);
    EXPECT_NE (effect.procedures[1].pointer, nullptr);
    EXPECT_TRUE (effect.meters.empty());

    // The streamed message is only evaluated when the check fails, so front() runs only when
    // traces exist.
    EXPECT_TRUE (services.services.traces.empty()) << tracesOf (services).front().second;
    EXPECT_TRUE (services.services.assertions.empty());
}

TEST_F (AAXModule, OneComponentPerChannelLayoutWithItsFieldsAndProperties)
{
    startUp();
    ASSERT_EQ (registerWith (host), 0);

    struct Expected
    {
        // Each row holds the layout label for messages, the stem format both ends must use, and
        // the native and AudioSuite plugin ids.
        const char* layout;
        int32_t     stemFormat;
        int32_t     nativeId;
        int32_t     audioSuiteId;
    };

    const Expected expected[] =
    {
        { "mono",   stem::kMono,   0x6a636262, 0x6a796262 },
        { "stereo", stem::kStereo, 0x6a636363, 0x6a796363 },
    };

    const auto& components = registeredEffect().components;
    ASSERT_EQ (components.size(), std::size (expected));

    // The exact order of descriptor calls for every component. Fields run 0 to 7: audio in, audio
    // out, buffer length, the data port, then four private fields.
    const std::vector<std::string> expectedCalls
    {
        "AddAudioInField", "AddAudioOutField", "AddBufferLengthField", "AddDataPort",
        "AddPrivateField", "AddPrivateField", "AddPrivateField", "AddPrivateField", "AddNativeProcessProc"
    };

    for (size_t i = 0; i < components.size(); ++i)
    {
        const auto& e = expected[i];
        ASSERT_NE (components[i], nullptr) << e.layout;
        const auto& component = *components[i];

        EXPECT_EQ (component.calls, expectedCalls) << e.layout;
        EXPECT_EQ (component.audioInFields, (std::vector<int32_t> { 0 })) << e.layout;
        EXPECT_EQ (component.audioOutFields, (std::vector<int32_t> { 1 })) << e.layout;
        EXPECT_EQ (component.bufferLengthFields, (std::vector<int32_t> { 2 })) << e.layout;

        ASSERT_EQ (component.dataPorts.size(), 1u) << e.layout;
        EXPECT_EQ (component.dataPorts[0].field, 3) << e.layout;
        EXPECT_EQ (component.dataPorts[0].size, 4) << e.layout;
        EXPECT_EQ (component.dataPorts[0].flag, 1) << e.layout;

        // Pairs of field number and size in bytes, all with flag 0.
        const std::vector<std::pair<int32_t, int64_t>> privateFields { { 4, 8 }, { 5, 4 }, { 6, 8 }, { 7, 8 } };
        ASSERT_EQ (component.privateFields.size(), privateFields.size()) << e.layout;

        for (size_t f = 0; f < privateFields.size(); ++f)
        {
            EXPECT_EQ (component.privateFields[f].field, privateFields[f].first) << e.layout;
            EXPECT_EQ (component.privateFields[f].size, privateFields[f].second) << e.layout;
            EXPECT_EQ (component.privateFields[f].flag, 0) << e.layout;
        }

        ASSERT_EQ (component.nativeProcs.size(), 1u) << e.layout;
        const auto& proc = component.nativeProcs[0];
        EXPECT_NE (proc.procedure, nullptr) << e.layout;
        EXPECT_EQ (proc.aux1, nullptr) << e.layout;
        EXPECT_EQ (proc.aux2, nullptr) << e.layout;
        ASSERT_NE (proc.properties, nullptr) << e.layout << ": the map is one of the host's";

        // Compared as a whole map, so a missing or extra property also fails.
        const std::map<int32_t, int32_t> properties
        {
            { property::kManufacturerId,       0x4d727774 },   // 'Mrwt'
            { property::kProductId,            0x4472766e },   // 'Drvn'
            { property::kPlugInIdNative,       e.nativeId },
            { property::kPlugInIdAudioSuite,   e.audioSuiteId },
            { property::kInputStemFormat,      e.stemFormat },
            { property::kOutputStemFormat,     e.stemFormat },
            { property::kCanBypass,            1 },
            { property::kMultiMonoSupport,     1 },
        };
        EXPECT_EQ (proc.properties->values, properties) << e.layout;
        EXPECT_TRUE (proc.properties->pointers.empty()) << e.layout;
    }
}

TEST_F (AAXModule, RegistrationGivesBackEveryReferenceButTheDefinition)
{
    startUp();

    Unknown* definition = nullptr;
    ASSERT_EQ (module->registerPlugin (host.asHostContext(), &definition), 0);

    EXPECT_EQ (host.factory.collections.at (0)->refCount(), 1u);
    EXPECT_EQ (host.refCount(), 0u);
    EXPECT_EQ (host.factory.refCount(), 0u);

    for (const auto& object : host.factory.effectDescriptors)    EXPECT_EQ (object->refCount(), 0u);
    for (const auto& object : host.factory.componentDescriptors) EXPECT_EQ (object->refCount(), 0u);
    for (const auto& object : host.factory.propertyMaps)         EXPECT_EQ (object->refCount(), 0u);

    EXPECT_EQ (definition->Release(), 0u);
}

TEST_F (AAXModule, TheHostsChannelFormatSupportDecidesTheComponents)
{
    struct Case
    {
        const char*          name;
        int32_t              monoSupport;
        std::vector<int32_t> expectedFormats;
    };

    // A mono support level of 1 is taken as not supported. Mono then gets no component and only
    // stereo remains.
    const Case cases[] =
    {
        { "mono supported",     acfhost::kSupportLevelSupported, { stem::kMono, stem::kStereo } },
        { "mono not supported", 1,                               { stem::kStereo } },
    };

    startUp();

    for (const auto& c : cases)
    {
        HostContext described;
        // Offers a description host whose stem-format feature answers support level by property,
        // per format.
        described.offerDescriptionHost (true, false);
        auto& feature = described.description.stemFormats;
        feature.supportLevel = acfhost::kSupportLevelByProperty;
        feature.properties.values[stem::kMono] = c.monoSupport;
        feature.properties.values[stem::kStereo] = acfhost::kSupportLevelSupported;

        ASSERT_EQ (registerWith (described), 0) << c.name;
        // Registration asks about the stem-format feature and nothing else.
        EXPECT_EQ (described.description.askedFeatures,
                   (std::vector<acfhost::Guid> { acfhost::DescriptionHost::stemFormatFeature() })) << c.name;

        std::vector<int32_t> formats;

        // Reads each component's output format, in registration order.
        for (const auto* component : described.factory.effectDescriptors.at (0)->components)
            formats.push_back (component->nativeProcs.at (0).properties->values.at (property::kOutputStemFormat));

        EXPECT_EQ (formats, c.expectedFormats) << c.name;
        // Both the host and its description object get every reference back.
        EXPECT_EQ (described.refCount(), 0u) << c.name;
        EXPECT_EQ (described.description.refCount(), 0u) << c.name;
    }
}

TEST_F (AAXModule, AFactoryHandingOutNullFailsRegistrationWithATrace)
{
    startUp();
    // The factory hands out null while reporting success.
    host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);

    Unknown* definition = nullptr;
    EXPECT_EQ (module->registerPlugin (host.asHostContext(), &definition), acfhost::kAaxUnknownException);
    EXPECT_EQ (definition, nullptr);

    // The failure is traced once, to the host the module started up with, not to the registering
    // host.
    EXPECT_EQ (tracesOf (services), (std::vector<std::pair<int32_t, std::string>> { { 0x08000000, "AAXRegisterPlugin exception caught: unknown" } }));
    EXPECT_EQ (host.refCount(), 0u);
}

TEST_F (AAXModule, StartupWithAFactoryHandingOutNullFailsAndLeavesNoServices)
{
    host.setFactoryMode (HostContext::FactoryMode::nullWithSuccess);

    // Startup fails and keeps no reference on the host.
    EXPECT_EQ (module->startup (host.asHostContext()), kUnexpected);
    EXPECT_EQ (host.refCount(), 0u);

    // Registration fails the same way, and its trace has nowhere to go.
    Unknown* definition = nullptr;
    EXPECT_EQ (module->registerPlugin (host.asHostContext(), &definition), acfhost::kAaxUnknownException);
    EXPECT_TRUE (host.services.calls.empty());
    EXPECT_TRUE (host.factory.creations.empty());
}

//==============================================================================
TEST_F (AAXModule, TheHostsObjectsAnswerTheirInterfacesAndCountUntilReleased)
{
    startUp();
    ASSERT_EQ (registerWith (host), 0);

    // The created object is counted as alive, so the module cannot unload.
    Unknown* parameters = acfhost::callCreateProcedure (registeredEffect().procedure (acfhost::kProcedureEffectParameters));
    ASSERT_NE (parameters, nullptr);
    EXPECT_EQ (module->canUnloadNow(), 1);

    uint32_t references = 0;

    for (Id id : { Id::EffectParameters, Id::EffectParametersV2, Id::EffectParametersV3, Id::EffectParametersV4 })
    {
        // Each of the four parameter interfaces answers with the same pointer. The test counts one
        // reference per query.
        EXPECT_EQ (query (parameters, id), static_cast<void*> (parameters)) << acfhost::idName (id);
        ++references;
    }

    int32_t result = 0;
    auto* inner = static_cast<Unknown*> (query (parameters, Id::Unknown, &result));
    EXPECT_EQ (result, 0);
    // The base interface answers with a different pointer, also counted.
    EXPECT_NE (static_cast<void*> (inner), static_cast<void*> (parameters));
    ++references;

    // A parameters object has no GUI interface: it answers null with the no-interface code. The
    // GUI below likewise answers no parameters interface.
    EXPECT_EQ (query (parameters, Id::EffectGUI, &result), nullptr);
    EXPECT_EQ (result, kNoInterface);

    Unknown* gui = acfhost::callCreateProcedure (registeredEffect().procedure (acfhost::kProcedureEffectGUI));
    ASSERT_NE (gui, nullptr);
    EXPECT_EQ (module->canUnloadNow(), 2);
    EXPECT_EQ (query (gui, Id::EffectGUI), static_cast<void*> (gui));
    EXPECT_EQ (query (gui, Id::EffectParameters, &result), nullptr);
    EXPECT_EQ (result, kNoInterface);

    EXPECT_EQ (gui->Release(), 0u);
    // Releasing the GUI leaves only the parameters object alive.
    EXPECT_EQ (module->canUnloadNow(), 1);

    // Releases through the outer pointer down to one remaining reference. Each release must return
    // the count that `references` predicts.
    while (references > 1)
        EXPECT_EQ (parameters->Release(), --references);

    EXPECT_EQ (module->canUnloadNow(), 1);
    // The last reference, given back through the inner pointer, reaches zero. Only then may the
    // module unload.
    EXPECT_EQ (inner->Release(), 0u);
    EXPECT_EQ (module->canUnloadNow(), 0);
}
