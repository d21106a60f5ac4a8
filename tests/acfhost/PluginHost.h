// What a host does with a loaded module: start it up and register its description
// (PluginSession), create and initialise an effect instance for one of the described
// components and run its algorithm (Instance), and open the instance's user interface (Gui).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AutomationDelegate.h"
#include "Controller.h"
#include "Description.h"
#include "HostContext.h"
#include "HostString.h"
#include "Module.h"
#include "PluginInterfaces.h"
#include "Transport.h"
#include "ViewContainer.h"

namespace acfhost
{
class Gui;

// The per-instance memory of an algorithm: one block per field the component described, in
// field order, and the context (one pointer per field) handed to the process procedure.
class AlgorithmContext
{
public:
    // Lays out the fields of the component with channel buffers for up to maxFrames frames.
    AlgorithmContext (const ComponentDescriptor& component, int32_t maxFrames);

    int32_t inputChannels() const noexcept   { return numInputs; }
    int32_t outputChannels() const noexcept  { return numOutputs; }

    // The private fields, as a host asks the effect to set them up (slot 32 on each).
    int32_t clearPrivateFields (EffectParametersInterface& parameters);

    // Copies the latest payload posted to each data port into its field, as a host feeds them.
    void deliverPackets (const Controller& controller);

    // Runs the native process procedure on one block. The input is copied into the input
    // buffers first; the output is read back afterwards.
    void process (const std::vector<std::vector<float>>& in, std::vector<std::vector<float>>& out, int32_t frames);

private:
    struct Block
    {
        std::vector<uint64_t> storage;   // 8-byte aligned
        void* data() { return storage.data(); }
    };

    void* procedure = nullptr;
    int32_t numInputs = 0;
    int32_t numOutputs = 0;
    int32_t maxFrames = 0;
    int32_t bufferLengthField = -1;
    int32_t bufferLength = 0;

    std::vector<std::vector<float>> inputBuffers, outputBuffers;
    std::vector<float*>             inputPointers, outputPointers;
    std::vector<std::pair<int32_t, Block>> dataPorts;       // field, payload block
    std::vector<std::pair<int32_t, Block>> privateFields;   // field, block
    std::vector<uint32_t>                  privateSizes;
    std::vector<void*>                     fields;          // the context
};

class Instance
{
public:
    struct Options
    {
        bool offerAutomation = true;
        bool echoAutomation = true;   // the automation delegate applies requested values (slot 29)
        int32_t maxFrames = 1024;
        size_t audioSuiteRecordSize = 1;   // bytes the controller fills when asked for the AudioSuite record
    };

    // Creates the effect-parameters object through the description's procedure for the
    // component, initialises it (slot 3) and sets up its algorithm's private fields.
    Instance (void* createProcedure, const ComponentDescriptor& component, Options options);

    // Uninitialises and releases the object; every host object must then be free again.
    ~Instance();

    Instance (const Instance&) = delete;
    Instance& operator= (const Instance&) = delete;

    EffectParametersInterface& parameters() { return *effect; }
    int32_t initializeResult() const noexcept { return initResult; }

    // Host-side conveniences (slot numbers in brackets).
    int32_t     parameterCount();                                     // 6
    std::string parameterIdAt (int32_t index);                        // 18
    double      normalized (const std::string& id);                   // 23
    int32_t     setParam (const std::string& id, double value);       // 24
    int32_t     hostApply (const std::string& id, double value);      // 29
    int32_t     dispatchPackets();                                    // 31
    int32_t     changeCount();                                        // 39

    // The chunk as a host saves it: size (35), then the block (36), header included. The
    // results of both calls are returned through the pointers when given.
    std::vector<uint8_t> chunk (uint32_t chunkId, int32_t* sizeResult = nullptr, int32_t* getResult = nullptr);
    int32_t              setChunk (uint32_t chunkId, const std::vector<uint8_t>& block);   // 37

    // Runs one block through the algorithm after delivering the posted packets.
    std::vector<std::vector<float>> process (const std::vector<std::vector<float>>& in);

    // Creates the instance's user interface (procedure of kind 1) and initialises it.
    std::unique_ptr<Gui> createGui (void* guiProcedure);

    HostContext        context;
    Controller         controller;
    Transport          transport;
    AutomationDelegate automation;

private:
    Unknown*                   object = nullptr;
    EffectParametersInterface* effect = nullptr;
    int32_t                    initResult = -1;
    std::unique_ptr<AlgorithmContext> algorithm;
};

class Gui
{
public:
    // Creates the GUI object through the procedure and initialises it with the host context.
    Gui (void* createProcedure, HostContext& context);
    ~Gui();   // uninitialises and releases it

    Gui (const Gui&) = delete;
    Gui& operator= (const Gui&) = delete;

    EffectGUIInterface& gui() { return *object; }
    int32_t initializeResult() const noexcept { return initResult; }

    int32_t attach (ViewContainer& container);   // 6 with the container
    int32_t detach();                            // 6 with null
    ViewSize viewSize (int32_t* result = nullptr);

private:
    EffectGUIInterface* object = nullptr;
    int32_t             initResult = -1;
};

// A loaded module, started up and registered with a host context of its own.
class PluginSession
{
public:
    explicit PluginSession (const std::string& modulePath);
    ~PluginSession();   // shuts the module down

    Module& module() { return *loaded; }
    const EffectDescriptor& effect() const;
    const ComponentDescriptor& component (size_t index) const;

    // The component describing this stem format (input and output alike); throws when absent.
    size_t componentIndexFor (int32_t stemFormat) const;

    std::unique_ptr<Instance> instantiate (size_t componentIndex, Instance::Options options = {});

    HostContext services;       // started up with: receives traces and assertions
    HostContext registration;   // registered with: holds the description

private:
    std::unique_ptr<Module> loaded;
    Unknown*                definition = nullptr;
};
} // namespace acfhost
