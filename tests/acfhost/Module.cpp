/*
 * Loads a plug-in module and calls its ACF entry points. The constructor opens the library and
 * resolves all seven entry points; it throws if the load or any lookup fails. Each call passes
 * host-context pointers through crossBoundary on the way in. definedDynamicSymbols reads the
 * file's ELF dynamic symbol table directly, so a test can compare what the library exports with
 * entryPointNames. callCreateProcedure runs an object-creation procedure taken from an effect
 * descriptor.
 */
#include "Module.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "HostObject.h"

namespace acfhost
{
namespace
{
    // Throws a runtime_error naming the missing symbol, so a test failure says which entry point
    // is absent.
    template <class Function>
    void resolve (void* handle, const char* name, Function& function)
    {
        void* symbol = dlsym (handle, name);

        if (symbol == nullptr)
            throw std::runtime_error (std::string ("entry point missing: ") + name);

        function = reinterpret_cast<Function> (symbol);
    }

    Unknown* unknownOf (void* pointer)
    {
        return static_cast<Unknown*> (crossBoundary (pointer));
    }
}

Module::Module (const std::string& path)
{
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call. RTLD_LOCAL keeps
    // the module's symbols out of the global namespace, as a host loads a plug-in.
    handle = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
    {
        const char* error = dlerror();
        throw std::runtime_error ("cannot load " + path + ": " + (error != nullptr ? error : "unknown error"));
    }

    try
    {
        resolve (handle, "ACFRegisterPlugin",    acfRegisterPlugin);
        resolve (handle, "ACFRegisterComponent", acfRegisterComponent);
        resolve (handle, "ACFGetClassFactory",   acfGetClassFactory);
        resolve (handle, "ACFCanUnloadNow",      acfCanUnloadNow);
        resolve (handle, "ACFStartup",           acfStartup);
        resolve (handle, "ACFShutdown",          acfShutdown);
        resolve (handle, "ACFGetSDKVersion",     acfGetSDKVersion);
    }
    catch (...)
    {
        dlclose (handle);
        throw;
    }
}

Module::~Module()
{
    dlclose (handle);
}

int32_t Module::registerPlugin (void* hostContext, Unknown** pluginDefinition)
{
    return acfRegisterPlugin (unknownOf (hostContext), pluginDefinition);
}

int32_t Module::registerComponent (void* hostContext, const Guid* classId, Unknown** component)
{
    return acfRegisterComponent (unknownOf (hostContext), classId, component);
}

int32_t Module::getClassFactory (void* hostContext, const Guid* classId, const Guid* iid, void** factory)
{
    return acfGetClassFactory (unknownOf (hostContext), classId, iid, factory);
}

int32_t Module::canUnloadNow()                   { return acfCanUnloadNow(); }
int32_t Module::startup (void* hostContext)      { return acfStartup (unknownOf (hostContext)); }
int32_t Module::shutdown (void* hostContext)     { return acfShutdown (unknownOf (hostContext)); }
int32_t Module::getSDKVersion (uint64_t* version) { return acfGetSDKVersion (version); }

const std::vector<std::string>& Module::entryPointNames()
{
    // The names are already in sorted order, the same order definedDynamicSymbols returns, so the
    // two lists can be compared directly.
    static const std::vector<std::string> names
    {
        "ACFCanUnloadNow", "ACFGetClassFactory", "ACFGetSDKVersion", "ACFRegisterComponent",
        "ACFRegisterPlugin", "ACFShutdown", "ACFStartup"
    };

    return names;
}

//==============================================================================
std::vector<std::string> definedDynamicSymbols (const std::string& path)
{
    std::ifstream file (path, std::ios::binary);
    // The whole file is read into memory. A file that cannot be opened yields no bytes and fails
    // the size check below.
    const std::vector<char> bytes ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char>());

    const auto fail = [&path] (const char* why) { return std::runtime_error (path + ": " + why); };

    // The header must fit, start with the ELF magic bytes and have the 64-bit class before any
    // header field is trusted.
    if (bytes.size() < sizeof (Elf64_Ehdr) || std::memcmp (bytes.data(), ELFMAG, SELFMAG) != 0
         || bytes[EI_CLASS] != ELFCLASS64)
        throw fail ("not a 64-bit ELF file");

    Elf64_Ehdr header;
    std::memcpy (&header, bytes.data(), sizeof (header));

    // Copies section header index out of the byte buffer, throwing if the index is at or past
    // e_shnum or the header would run past the end of the file.
    const auto section = [&] (size_t index)
    {
        const size_t offset = header.e_shoff + index * header.e_shentsize;

        if (index >= header.e_shnum || offset + sizeof (Elf64_Shdr) > bytes.size())
            throw fail ("section header out of range");

        Elf64_Shdr result;
        std::memcpy (&result, bytes.data() + offset, sizeof (result));
        return result;
    };

    std::vector<std::string> names;

    for (size_t i = 0; i < header.e_shnum; ++i)
    {
        const Elf64_Shdr symbols = section (i);

        if (symbols.sh_type != SHT_DYNSYM)
            continue;

        // sh_link of a dynamic symbol table is the index of the string table that holds its names.
        const Elf64_Shdr strings = section (symbols.sh_link);

        if (symbols.sh_offset + symbols.sh_size > bytes.size() || strings.sh_offset + strings.sh_size > bytes.size())
            throw fail ("symbol table out of range");

        // Symbols are read whole, one sizeof (Elf64_Sym) step at a time; a partial entry at the
        // end is ignored.
        for (size_t offset = 0; offset + sizeof (Elf64_Sym) <= symbols.sh_size; offset += sizeof (Elf64_Sym))
        {
            Elf64_Sym symbol;
            std::memcpy (&symbol, bytes.data() + symbols.sh_offset + offset, sizeof (symbol));

            const auto binding = ELF64_ST_BIND (symbol.st_info);

            // Undefined symbols (imports), unnamed symbols, names outside the string table and
            // local bindings are skipped, so only exported definitions remain.
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name == 0 || symbol.st_name >= strings.sh_size
                 || (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
                continue;

            names.emplace_back (bytes.data() + strings.sh_offset + symbol.st_name);
        }
    }

    std::sort (names.begin(), names.end());
    return names;
}

Unknown* callCreateProcedure (void* procedure)
{
    // The procedure takes no arguments and returns the new object's main interface as an untyped
    // pointer.
    auto* create = reinterpret_cast<void* (*)()> (procedure);
    return unknownOf (create());
}
} // namespace acfhost
