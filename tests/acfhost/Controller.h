// The host's controller. Versions 1 to 3 form one table (operations 3 to 25); versions 4 and 5
// a table of their own (operations 3 to 6, the page-table copies), served here by a second
// object. Each host operation logs "Op<n>" and answers results[n]: 0 for the operations the
// plug-in relies on, 1000 + n for the others, so a test can tell which operation a call reached.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HostObject.h"

namespace acfhost
{
struct ControllerInterfaceV1 : Unknown
{
    /*  3 */ virtual int32_t Op3() = 0;
    /*  4 */ virtual int32_t GetSampleRate (float* sampleRate) = 0;
    /*  5 */ virtual int32_t GetInputStemFormat (int32_t* format) = 0;
    /*  6 */ virtual int32_t GetOutputStemFormat (int32_t* format) = 0;
    /*  7 */ virtual int32_t Op7() = 0;
    /*  8 */ virtual int32_t Op8() = 0;
    /*  9 */ virtual int32_t Op9() = 0;
    /* 10 */ virtual int32_t SetSignalLatency (int32_t samples) = 0;
    /* 11 */ virtual int32_t Op11() = 0;
    /* 12 */ virtual int32_t PostPacket (int32_t field, const void* data, uint32_t size) = 0;
    /* 13 */ virtual int32_t Op13() = 0;
    /* 14 */ virtual int32_t Op14() = 0;
    /* 15 */ virtual int32_t Op15() = 0;
    /* 16 */ virtual int32_t Op16() = 0;
    /* 17 */ virtual int32_t Op17() = 0;
    /* 18 */ virtual int32_t Op18() = 0;
    /* 19 */ virtual int32_t Op19() = 0;
};

struct ControllerInterfaceV2 : ControllerInterfaceV1
{
    /* 20 */ virtual int32_t Op20 (int32_t a, int32_t b, int32_t c) = 0;
    /* 21 */ virtual int32_t Op21() = 0;
    /* 22 */ virtual int32_t Op22 (void** value) = 0;
    /* 23 */ virtual int32_t Op23() = 0;
};

struct ControllerInterfaceV3 : ControllerInterfaceV2
{
    /* 24 */ virtual int32_t Op24() = 0;
    /* 25 */ virtual int32_t GetIsAudioSuite (uint8_t* flag) = 0;
};

// Each copy receives the empty host page table to fill as its last argument.
struct ControllerInterfaceV4 : Unknown
{
    /* 3 */ virtual int32_t CopyPageTable3 (uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                                            Unknown* pageTable) = 0;
    /* 4 */ virtual int32_t CopyPageTable4 (const void* p, const void* q, uint32_t a, uint32_t b,
                                            Unknown* pageTable) = 0;
};

struct ControllerInterfaceV5 : ControllerInterfaceV4
{
    /* 5 */ virtual int32_t CopyPageTable5 (const void* p, uint32_t a, uint32_t b, uint32_t c, uint32_t d,
                                            uint32_t e, uint32_t f, Unknown* pageTable) = 0;
    /* 6 */ virtual int32_t CopyPageTable6 (const void* p, uint32_t a, const void* q, uint32_t b, uint32_t c,
                                            Unknown* pageTable) = 0;
};

//==============================================================================
// Versions 4 and 5: records each copy request with its arguments, pointers as integers.
class ControllerPageTables : public HostObject<ControllerInterfaceV5>
{
public:
    ControllerPageTables();

    int32_t CopyPageTable3 (uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, Unknown* pageTable) override;
    int32_t CopyPageTable4 (const void* p, const void* q, uint32_t a, uint32_t b, Unknown* pageTable) override;
    int32_t CopyPageTable5 (const void* p, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f,
                            Unknown* pageTable) override;
    int32_t CopyPageTable6 (const void* p, uint32_t a, const void* q, uint32_t b, uint32_t c, Unknown* pageTable) override;

    struct Request
    {
        int                   operation;
        std::vector<uint64_t> arguments;   // in order, without the page table
        Unknown*              pageTable;
    };

    std::vector<Request>   requests;
    std::array<int32_t, 7> results {};     // by host operation (3 to 6)

private:
    int32_t record (int operation, std::vector<uint64_t> arguments, Unknown* pageTable);
};

//==============================================================================
class Controller : public HostObject<ControllerInterfaceV3>
{
public:
    Controller();

    // Makes the host context answer the controller identifiers of the offered versions with
    // this controller (versions 1 to 3) or its page-table object (4 and 5), and refuse the rest.
    void answerOn (HostObjectCore& context, bool v1 = true, bool v2 = true, bool v3 = true,
                   bool v4 = true, bool v5 = true);

    int32_t Op3() override;
    int32_t GetSampleRate (float* sampleRate) override;
    int32_t GetInputStemFormat (int32_t* format) override;
    int32_t GetOutputStemFormat (int32_t* format) override;
    int32_t Op7() override;
    int32_t Op8() override;
    int32_t Op9() override;
    int32_t SetSignalLatency (int32_t samples) override;
    int32_t Op11() override;
    int32_t PostPacket (int32_t field, const void* data, uint32_t size) override;
    int32_t Op13() override;
    int32_t Op14() override;
    int32_t Op15() override;
    int32_t Op16() override;
    int32_t Op17() override;
    int32_t Op18() override;
    int32_t Op19() override;
    int32_t Op20 (int32_t a, int32_t b, int32_t c) override;
    int32_t Op21() override;
    int32_t Op22 (void** value) override;
    int32_t Op23() override;
    int32_t Op24() override;
    int32_t GetIsAudioSuite (uint8_t* flag) override;

    // What the host reports.
    float    sampleRate = 48000.0f;
    int32_t  inputStemFormat;              // stereo
    int32_t  outputStemFormat;             // stereo
    uint8_t  audioSuite = 0;               // the first byte of the record operation 25 fills
    size_t   audioSuiteRecordSize = 1;     // bytes it fills: the flag, then 0xA5 up to this size
    void*    op22Value = nullptr;

    std::array<int32_t, 26> results {};    // by host operation (3 to 25)

    // What the plug-in sent.
    struct Packet
    {
        int32_t              field;
        std::vector<uint8_t> payload;
    };

    std::vector<int32_t>                 latencies;
    std::vector<Packet>                  packets;
    std::map<int32_t, std::vector<uint8_t>> dataPorts;   // the latest payload posted to each field
    std::vector<std::array<int32_t, 3>>  op20Arguments;

    // Receives every posted packet, as a host feeds it to the algorithm's data port.
    std::function<void (int32_t field, const void* data, uint32_t size)> packetSink;

    ControllerPageTables pageTables;

private:
    int32_t called (int operation);
};
} // namespace acfhost
