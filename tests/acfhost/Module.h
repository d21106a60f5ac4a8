// A plug-in module loaded the way a host loads it: dlopen with local symbols, then only the
// seven ACF entry points. Unloads on destruction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostInterfaces.h"

namespace acfhost
{
class Module
{
public:
    // Loads the module and resolves the entry points; throws std::runtime_error when either fails.
    explicit Module (const std::string& path);
    ~Module();

    Module (const Module&) = delete;
    Module& operator= (const Module&) = delete;

    int32_t registerPlugin (void* hostContext, Unknown** pluginDefinition);
    int32_t registerComponent (void* hostContext, const Guid* classId, Unknown** component);
    int32_t getClassFactory (void* hostContext, const Guid* classId, const Guid* iid, void** factory);
    int32_t canUnloadNow();
    int32_t startup (void* hostContext);
    int32_t shutdown (void* hostContext);
    int32_t getSDKVersion (uint64_t* version);

    // The names of the ACF entry points every module exports.
    static const std::vector<std::string>& entryPointNames();

private:
    void* handle = nullptr;

    int32_t (*acfRegisterPlugin) (Unknown*, Unknown**) = nullptr;
    int32_t (*acfRegisterComponent) (Unknown*, const Guid*, Unknown**) = nullptr;
    int32_t (*acfGetClassFactory) (Unknown*, const Guid*, const Guid*, void**) = nullptr;
    int32_t (*acfCanUnloadNow)() = nullptr;
    int32_t (*acfStartup) (Unknown*) = nullptr;
    int32_t (*acfShutdown) (Unknown*) = nullptr;
    int32_t (*acfGetSDKVersion) (uint64_t*) = nullptr;
};

// The symbols a shared object defines in its dynamic symbol table (what it exports), sorted.
// Throws std::runtime_error when the file is no 64-bit ELF object.
std::vector<std::string> definedDynamicSymbols (const std::string& path);

// Calls a creation procedure an effect descriptor received: the new object's main interface.
Unknown* callCreateProcedure (void* procedure);
} // namespace acfhost
