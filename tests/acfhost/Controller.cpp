/*
 * Emulates the host controller for tests. Controller serves versions 1 to 3 itself and holds a
 * ControllerPageTables member that serves versions 4 and 5; answerOn decides which of the two a
 * host context hands out for each identifier. Every operation funnels through called or record,
 * which logs "Op<n>" and answers results[n]. Operations with arguments store them first, and
 * getters write the configured values through non-null pointers first.
 */
#include "Controller.h"

#include <algorithm>

namespace acfhost
{
namespace
{
uint64_t asInteger (const void* pointer)
{
    // Pointers are widened to 64-bit integers so they can share one argument vector with the
    // 32-bit values.
    return static_cast<uint64_t> (reinterpret_cast<uintptr_t> (pointer));
}
} // namespace

ControllerPageTables::ControllerPageTables()
{
    auto* self = static_cast<Unknown*> (this);
    answer (Id::ControllerV4, self);
    answer (Id::ControllerV5, self);
}

int32_t ControllerPageTables::record (int operation, std::vector<uint64_t> arguments, Unknown* pageTable)
{
    log ("Op" + std::to_string (operation));
    requests.push_back ({ operation, std::move (arguments), pageTable });
    // results is zero-initialised, so every copy answers 0 until a test sets an entry; operations
    // 3 to 6 index within its seven slots.
    return results[static_cast<size_t> (operation)];
}

int32_t ControllerPageTables::CopyPageTable3 (uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, Unknown* pageTable)
{
    return record (3, { a, b, c, d, e }, pageTable);
}

int32_t ControllerPageTables::CopyPageTable4 (const void* p, const void* q, uint32_t a, uint32_t b, Unknown* pageTable)
{
    return record (4, { asInteger (p), asInteger (q), a, b }, pageTable);
}

int32_t ControllerPageTables::CopyPageTable5 (const void* p, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                                              uint32_t f, Unknown* pageTable)
{
    return record (5, { asInteger (p), a, b, c, d, e, f }, pageTable);
}

int32_t ControllerPageTables::CopyPageTable6 (const void* p, uint32_t a, const void* q, uint32_t b, uint32_t c,
                                              Unknown* pageTable)
{
    return record (6, { asInteger (p), a, asInteger (q), b, c }, pageTable);
}

//==============================================================================
Controller::Controller()
    : inputStemFormat (stem::kStereo),
      outputStemFormat (stem::kStereo)
{
    auto* self = static_cast<Unknown*> (this);
    answer (Id::ControllerV1, self);
    answer (Id::ControllerV2, self);
    answer (Id::ControllerV3, self);

    // Operation 7, for example, answers 1007, so the value the plug-in receives shows which slot
    // the call reached; slots 0 to 2 stay 0.
    for (size_t operation = 3; operation < results.size(); ++operation)
        results[operation] = 1000 + static_cast<int32_t> (operation);

    // Only these six are then set to the success code: sample rate, both stem formats, latency,
    // packet posting and the audio-suite query.
    for (size_t used : { 4, 5, 6, 10, 12, 25 })
        results[used] = kAaxSuccess;
}

void Controller::answerOn (HostObjectCore& context, bool v1, bool v2, bool v3, bool v4, bool v5)
{
    // Versions 4 and 5 are answered with the separate page-table object rather than with this
    // controller.
    const struct { Id id; bool offered; HostObjectCore& object; } versions[] =
    {
        { Id::ControllerV1, v1, *this },
        { Id::ControllerV2, v2, *this },
        { Id::ControllerV3, v3, *this },
        { Id::ControllerV4, v4, pageTables },
        { Id::ControllerV5, v5, pageTables }
    };

    for (const auto& version : versions)
    {
        if (version.offered)
            context.answer (version.id, version.object);
        else
            context.refuse (version.id);
    }
}

int32_t Controller::called (int operation)
{
    log ("Op" + std::to_string (operation));
    return results[static_cast<size_t> (operation)];
}

int32_t Controller::Op3() { return called (3); }

int32_t Controller::GetSampleRate (float* rate)
{
    // A null pointer skips the write, but the call is still logged and answered.
    if (rate != nullptr)
        *rate = sampleRate;

    return called (4);
}

int32_t Controller::GetInputStemFormat (int32_t* format)
{
    if (format != nullptr)
        *format = inputStemFormat;

    return called (5);
}

int32_t Controller::GetOutputStemFormat (int32_t* format)
{
    if (format != nullptr)
        *format = outputStemFormat;

    return called (6);
}

int32_t Controller::Op7() { return called (7); }
int32_t Controller::Op8() { return called (8); }
int32_t Controller::Op9() { return called (9); }

int32_t Controller::SetSignalLatency (int32_t samples)
{
    latencies.push_back (samples);
    return called (10);
}

int32_t Controller::Op11() { return called (11); }

int32_t Controller::PostPacket (int32_t field, const void* data, uint32_t size)
{
    const auto* bytes = static_cast<const uint8_t*> (data);
    std::vector<uint8_t> payload;

    // A null data pointer records an empty payload whatever size says, while the sink still
    // receives the original pointer and size.
    if (bytes != nullptr)
        payload.assign (bytes, bytes + size);

    // dataPorts keeps only the latest payload per field and packets keeps every one in order, so
    // the copy here must happen before payload is moved.
    dataPorts[field] = payload;
    packets.push_back ({ field, std::move (payload) });

    if (packetSink)
        packetSink (field, data, size);

    // The "Op12" log entry is written only after the sink returns.
    return called (12);
}

int32_t Controller::Op13() { return called (13); }
int32_t Controller::Op14() { return called (14); }
int32_t Controller::Op15() { return called (15); }
int32_t Controller::Op16() { return called (16); }
int32_t Controller::Op17() { return called (17); }
int32_t Controller::Op18() { return called (18); }
int32_t Controller::Op19() { return called (19); }

int32_t Controller::Op20 (int32_t a, int32_t b, int32_t c)
{
    op20Arguments.push_back ({ a, b, c });
    return called (20);
}

int32_t Controller::Op21() { return called (21); }

int32_t Controller::Op22 (void** value)
{
    if (value != nullptr)
        *value = op22Value;

    return called (22);
}

int32_t Controller::Op23() { return called (23); }
int32_t Controller::Op24() { return called (24); }

int32_t Controller::GetIsAudioSuite (uint8_t* flag)
{
    if (flag != nullptr)
    {
        *flag = audioSuite;
        // Bytes 1 up to audioSuiteRecordSize - 1 get 0xA5. With size 4 the record is the flag
        // followed by three 0xA5 bytes. A size of 0 is treated as 1, so only the flag is written.
        std::fill (flag + 1, flag + std::max<size_t> (audioSuiteRecordSize, 1), uint8_t { 0xA5 });
    }

    return called (25);
}
} // namespace acfhost
