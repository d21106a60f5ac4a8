/*
 * Drives a loaded plug-in as a host would. PluginSession loads the module, starts it up and
 * registers it, then reads the effect and component descriptors it recorded. Instance creates an
 * effect object through the descriptor's procedure, initializes it against a host context, and
 * builds an AlgorithmContext that lays out the fields the component declared. It then runs the
 * native process procedure over that context. Gui does the same for the view object. Each
 * destructor uninitializes before releasing, and teardown runs in reverse order.
 */
#include "PluginHost.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace acfhost
{
namespace
{
template <class Interface>
Interface* queryMain (Unknown* object, Id id)
{
    void* out = nullptr;

    // A null object, a failed query and a query that succeeds with a null pointer all throw, so
    // callers always receive a usable interface.
    if (object == nullptr || object->QueryInterface (guid (id), &out) != kOk || out == nullptr)
        throw std::runtime_error (std::string ("the plug-in object does not answer ") + idName (id));

    return static_cast<Interface*> (crossBoundary (out));
}

Unknown* asUnknown (HostContext& context)
{
    return static_cast<Unknown*> (context.asHostContext());
}

// Reads the stem format from the property map of the first native process procedure; a property
// the map lacks makes at() throw.
int32_t stemFormatOf (const ComponentDescriptor& component, int32_t property)
{
    if (component.nativeProcs.empty() || component.nativeProcs[0].properties == nullptr)
        throw std::runtime_error ("the component has no native process procedure with properties");

    return component.nativeProcs[0].properties->values.at (property);
}
} // namespace

//==============================================================================
AlgorithmContext::AlgorithmContext (const ComponentDescriptor& component, int32_t maximumFrames)
    : maxFrames (maximumFrames)
{
    // at (0) throws when the component declared no native process procedure.
    procedure = component.nativeProcs.at (0).procedure;
    numInputs  = stem::channelCount (stemFormatOf (component, property::kInputStemFormat));
    numOutputs = stem::channelCount (stemFormatOf (component, property::kOutputStemFormat));

    int32_t numFields = 0;
    // The context array is sized to the highest field index used, plus one: fields 0, 2 and 5 give
    // six slots, and slots 1, 3 and 4 stay null.
    auto use = [&numFields] (int32_t field) { numFields = std::max (numFields, field + 1); };

    for (auto f : component.audioInFields)      use (f);
    for (auto f : component.audioOutFields)     use (f);
    for (auto f : component.bufferLengthFields) use (f);
    for (const auto& f : component.dataPorts)     use (f.field);
    for (const auto& f : component.privateFields) use (f.field);

    fields.assign (static_cast<size_t> (numFields), nullptr);

    // Every channel buffer holds maxFrames samples, so process can take any block size up to that
    // without reallocating.
    inputBuffers.assign (static_cast<size_t> (numInputs), std::vector<float> (static_cast<size_t> (maxFrames)));
    outputBuffers.assign (static_cast<size_t> (numOutputs), std::vector<float> (static_cast<size_t> (maxFrames)));

    for (auto& b : inputBuffers)  inputPointers.push_back (b.data());
    for (auto& b : outputBuffers) outputPointers.push_back (b.data());

    // An audio field points at the array of channel pointers, not at one buffer.
    for (auto f : component.audioInFields)  fields[static_cast<size_t> (f)] = inputPointers.data();
    for (auto f : component.audioOutFields) fields[static_cast<size_t> (f)] = outputPointers.data();

    // All buffer-length fields point at the same bufferLength, and bufferLengthField keeps the
    // last one listed.
    for (auto f : component.bufferLengthFields)
    {
        bufferLengthField = f;
        fields[static_cast<size_t> (f)] = &bufferLength;
    }

    auto makeBlock = [] (int64_t size)
    {
        Block block;
        // Sizes are rounded up to whole 8-byte words, with at least one word: a size of 10 gives 2
        // words, and a size of 0 gives 1.
        block.storage.assign (static_cast<size_t> ((std::max<int64_t> (size, 1) + 7) / 8), 0);
        return block;
    };

    // Reserved up front: the context keeps pointers into these blocks.
    dataPorts.reserve (component.dataPorts.size());
    privateFields.reserve (component.privateFields.size());

    for (const auto& port : component.dataPorts)
    {
        dataPorts.emplace_back (port.field, makeBlock (port.size));
        fields[static_cast<size_t> (port.field)] = dataPorts.back().second.data();
    }

    for (const auto& field : component.privateFields)
    {
        privateFields.emplace_back (field.field, makeBlock (field.size));
        // The declared size, not the rounded storage size, is what clearPrivateFields passes to
        // the plug-in.
        privateSizes.push_back (static_cast<uint32_t> (field.size));
        fields[static_cast<size_t> (field.field)] = privateFields.back().second.data();
    }
}

int32_t AlgorithmContext::clearPrivateFields (EffectParametersInterface& parameters)
{
    int32_t result = kAaxSuccess;

    for (size_t i = 0; i < privateFields.size(); ++i)
    {
        // Every private field is cleared even after one fails; result keeps the first non-success
        // code.
        const int32_t r = parameters.ClearFieldData (privateFields[i].first, privateFields[i].second.data(), privateSizes[i]);

        if (result == kAaxSuccess)
            result = r;
    }

    return result;
}

void AlgorithmContext::deliverPackets (const Controller& controller)
{
    for (auto& port : dataPorts)
    {
        const auto posted = controller.dataPorts.find (port.first);

        if (posted == controller.dataPorts.end())
            continue;

        // At most the block's rounded capacity is copied, so a larger posted packet is cut short.
        // A port with nothing posted keeps its previous contents.
        const size_t capacity = port.second.storage.size() * sizeof (uint64_t);
        std::memcpy (port.second.data(), posted->second.data(), std::min (capacity, posted->second.size()));
    }
}

void AlgorithmContext::process (const std::vector<std::vector<float>>& in, std::vector<std::vector<float>>& out, int32_t frames)
{
    if (frames < 0 || frames > maxFrames)
        throw std::runtime_error ("block larger than the context was laid out for");

    for (size_t c = 0; c < inputBuffers.size(); ++c)
    {
        // Buffers are zeroed before copying, so missing input channels and frames past a short
        // channel are silent.
        std::fill (inputBuffers[c].begin(), inputBuffers[c].end(), 0.0f);

        if (c < in.size())
            std::copy_n (in[c].begin(), std::min<size_t> (in[c].size(), static_cast<size_t> (frames)), inputBuffers[c].begin());
    }

    // Set before the call because the buffer-length field points at this variable.
    bufferLength = frames;

    // The procedure receives a range of context pointers, given as its start and one past its end;
    // here the range holds one instance.
    void* const instances[] = { fields.data() };
    auto* run = reinterpret_cast<void (*) (void* const[], const void*)> (procedure);
    run (instances, instances + 1);

    out.assign (outputBuffers.size(), {});

    // Only the first frames samples of each output channel are returned.
    for (size_t c = 0; c < outputBuffers.size(); ++c)
        out[c].assign (outputBuffers[c].begin(), outputBuffers[c].begin() + frames);
}

//==============================================================================
Instance::Instance (void* createProcedure, const ComponentDescriptor& component, Options options)
{
    // The host services are registered on the context before the object exists, so its Initialize
    // can query them.
    controller.answerOn (context);
    transport.answerOn (context);
    automation.answerOn (context, options.offerAutomation);

    controller.inputStemFormat  = stemFormatOf (component, property::kInputStemFormat);
    controller.outputStemFormat = stemFormatOf (component, property::kOutputStemFormat);
    controller.audioSuiteRecordSize = options.audioSuiteRecordSize;

    object = callCreateProcedure (createProcedure);
    effect = queryMain<EffectParametersInterface> (object, Id::EffectParameters);
    context.effectParameters = object;

    // The callback captures this; the destructor clears it before the object is torn down.
    if (options.echoAutomation)
        automation.onRequestValue = [this] (const std::string& id, double value)
        {
            effect->ApplyHostParameterValue (id.c_str(), value, 0);
        };

    // The result is stored, not checked, so a test can assert on an initialization failure.
    initResult = effect->Initialize (asUnknown (context));

    // The algorithm context is built only after Initialize, and its private fields are cleared
    // through the effect just created.
    algorithm = std::make_unique<AlgorithmContext> (component, options.maxFrames);
    algorithm->clearPrivateFields (*effect);
}

Instance::~Instance()
{
    // The automation callback is cleared first so that nothing calls back into the effect while it
    // uninitializes.
    automation.onRequestValue = nullptr;
    effect->Uninitialize();
    context.effectParameters = nullptr;
    effect->Release();
}

int32_t Instance::parameterCount()
{
    // -1 stays when the call does not write the count.
    int32_t count = -1;
    effect->GetParameterCount (&count);
    return count;
}

std::string Instance::parameterIdAt (int32_t index)
{
    HostString id;
    effect->GetParameterIdAtIndex (index, &id);
    return id.text;
}

double Instance::normalized (const std::string& id)
{
    double value = -1.0;
    effect->GetParameterNormalized (id.c_str(), &value);
    return value;
}

int32_t Instance::setParam (const std::string& id, double value)     { return effect->SetParameterNormalized (id.c_str(), value); }
int32_t Instance::hostApply (const std::string& id, double value)    { return effect->ApplyHostParameterValue (id.c_str(), value, 0); }
int32_t Instance::dispatchPackets()                                   { return effect->DispatchPackets(); }

int32_t Instance::changeCount()
{
    int32_t count = -1;
    effect->GetChangeCount (&count);
    return count;
}

std::vector<uint8_t> Instance::chunk (uint32_t chunkId, int32_t* sizeResult, int32_t* getResult)
{
    uint32_t size = 0;
    // The chunk is fetched in two steps: first its size, then a block of header plus that many
    // bytes. Each step's result is reported through the optional pointers, and a failed step
    // returns an empty vector.
    const int32_t sized = effect->GetChunkSize (chunkId, &size);

    if (sizeResult != nullptr)
        *sizeResult = sized;

    if (sized != kAaxSuccess)
        return {};

    // A size of 0 still gets one payload byte. A size of 16 gives kChunkHeaderSize + 16 bytes.
    std::vector<uint8_t> block (kChunkHeaderSize + std::max<uint32_t> (size, 1), 0);
    auto* header = reinterpret_cast<ChunkHeader*> (block.data());
    header->chunkId = chunkId;

    const int32_t got = effect->GetChunk (chunkId, header);

    if (getResult != nullptr)
        *getResult = got;

    if (got != kAaxSuccess)
        return {};

    // The block is trimmed to the size the plug-in wrote into the header, with a negative size
    // treated as 0.
    block.resize (kChunkHeaderSize + static_cast<size_t> (std::max (header->size, 0)));
    return block;
}

int32_t Instance::setChunk (uint32_t chunkId, const std::vector<uint8_t>& block)
{
    // The block is read as a ChunkHeader, so anything shorter than the header is rejected before
    // the call.
    if (block.size() < kChunkHeaderSize)
        throw std::runtime_error ("a chunk block holds at least its header");

    return effect->SetChunk (chunkId, reinterpret_cast<const ChunkHeader*> (block.data()));
}

std::vector<std::vector<float>> Instance::process (const std::vector<std::vector<float>>& in)
{
    // The block length is taken from the first input channel; no input means a zero-frame block.
    const int32_t frames = in.empty() ? 0 : static_cast<int32_t> (in[0].size());
    std::vector<std::vector<float>> out;

    // Posted packets are copied into the data ports before the procedure runs, so this block sees
    // them.
    algorithm->deliverPackets (controller);
    algorithm->process (in, out, frames);
    return out;
}

std::unique_ptr<Gui> Instance::createGui (void* guiProcedure)
{
    return std::make_unique<Gui> (guiProcedure, context);
}

//==============================================================================
Gui::Gui (void* createProcedure, HostContext& context)
{
    // Throws if the created object does not answer the GUI interface; the view is initialized
    // against the instance's host context.
    object = queryMain<EffectGUIInterface> (callCreateProcedure (createProcedure), Id::EffectGUI);
    initResult = object->Initialize (asUnknown (context));
}

Gui::~Gui()
{
    object->Uninitialize();
    object->Release();
}

int32_t Gui::attach (ViewContainer& container)
{
    return object->AttachViewContainer (static_cast<Unknown*> (container.asUnknown()));
}

int32_t Gui::detach()
{
    // Attaching a null container detaches the view.
    return object->AttachViewContainer (nullptr);
}

ViewSize Gui::viewSize (int32_t* result)
{
    // -1 stays in either dimension the plug-in does not write.
    ViewSize size { -1.0f, -1.0f };
    const int32_t r = object->QueryViewSize (&size);

    if (result != nullptr)
        *result = r;

    return size;
}

//==============================================================================
PluginSession::PluginSession (const std::string& modulePath)
    : loaded (std::make_unique<Module> (modulePath))
{
    // Startup and registration use separate host contexts, and either failing throws. A
    // registration that reports success but returns no definition also throws.
    if (loaded->startup (services.asHostContext()) != kOk)
        throw std::runtime_error ("the module did not start up");

    if (loaded->registerPlugin (registration.asHostContext(), &definition) != kOk || definition == nullptr)
        throw std::runtime_error ("the module did not register");
}

PluginSession::~PluginSession()
{
    // The definition is released before the module shuts down.
    if (definition != nullptr)
        definition->Release();

    loaded->shutdown (nullptr);
}

const EffectDescriptor& PluginSession::effect() const
{
    // The first effect descriptor the plug-in registered; at throws if none was recorded.
    return *registration.factory.effectDescriptors.at (0);
}

const ComponentDescriptor& PluginSession::component (size_t index) const
{
    const auto* component = effect().components.at (index);

    if (component == nullptr)
        throw std::runtime_error ("no host component recorded");

    return *component;
}

size_t PluginSession::componentIndexFor (int32_t stemFormat) const
{
    const auto& components = effect().components;

    // Returns the first component whose output stem format matches, so stem::kStereo (format (1,
    // 2), 0x00010002) picks the first stereo-output component.
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i] != nullptr && stemFormatOf (*components[i], property::kOutputStemFormat) == stemFormat)
            return i;

    throw std::runtime_error ("no component for the stem format");
}

std::unique_ptr<Instance> PluginSession::instantiate (size_t componentIndex, Instance::Options options)
{
    // Instances are created with the effect's parameters procedure, kProcedureEffectParameters.
    return std::make_unique<Instance> (effect().procedure (kProcedureEffectParameters), component (componentIndex), options);
}
} // namespace acfhost
