// The host's transport, versions 1 to 3 (each version extends the previous table). Reports a
// configurable position; each host operation logs "Op<n>" and answers results[n] (0 for the
// operations that report something, 1000 + n for the others).
#pragma once

#include <array>
#include <vector>

#include "HostObject.h"

namespace acfhost
{
struct TransportInterfaceV1 : Unknown
{
    /*  3 */ virtual int32_t GetTempo (double* bpm) = 0;
    /*  4 */ virtual int32_t GetMeter (int32_t* numerator, int32_t* denominator) = 0;
    /*  5 */ virtual int32_t IsPlaying (bool* playing) = 0;
    /*  6 */ virtual int32_t GetTickPosition (int64_t* ticks) = 0;
    /*  7 */ virtual int32_t GetLoop (bool* looping, int64_t* startTick, int64_t* endTick) = 0;
    /*  8 */ virtual int32_t GetSamplePosition (int64_t* samples) = 0;
    /*  9 */ virtual int32_t GetTickPositionAtSample (int64_t* ticks, int64_t samplePosition) = 0;
    /* 10 */ virtual int32_t GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks,
                                                 int64_t samplePosition) = 0;
    /* 11 */ virtual int32_t Op11() = 0;
    /* 12 */ virtual int32_t Op12() = 0;
};

struct TransportInterfaceV2 : TransportInterfaceV1
{
    /* 13 */ virtual int32_t GetSelectionStart (int64_t* samples) = 0;
    /* 14 */ virtual int32_t GetTimeCode (int32_t* frameRate, int32_t* offset) = 0;
    /* 15 */ virtual int32_t Op15() = 0;
    /* 16 */ virtual int32_t Op16() = 0;
};

struct TransportInterfaceV3 : TransportInterfaceV2
{
    /* 17 */ virtual int32_t Op17() = 0;
};

class Transport : public HostObject<TransportInterfaceV3>
{
public:
    Transport();

    // Makes the host context answer the transport identifiers of the offered versions with this
    // transport, and refuse the rest.
    void answerOn (HostObjectCore& context, bool v1 = true, bool v2 = true, bool v3 = true);

    int32_t GetTempo (double* bpm) override;
    int32_t GetMeter (int32_t* numerator, int32_t* denominator) override;
    int32_t IsPlaying (bool* playing) override;
    int32_t GetTickPosition (int64_t* ticks) override;
    int32_t GetLoop (bool* looping, int64_t* startTick, int64_t* endTick) override;
    int32_t GetSamplePosition (int64_t* samples) override;
    int32_t GetTickPositionAtSample (int64_t* ticks, int64_t samplePosition) override;
    int32_t GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t samplePosition) override;
    int32_t Op11() override;
    int32_t Op12() override;
    int32_t GetSelectionStart (int64_t* samples) override;
    int32_t GetTimeCode (int32_t* frameRate, int32_t* offset) override;
    int32_t Op15() override;
    int32_t Op16() override;
    int32_t Op17() override;

    // The reported position. Ticks are 960000 per quarter note.
    double  tempo = 120.0;
    int32_t meterNumerator = 4;
    int32_t meterDenominator = 4;
    bool    playing = false;
    int64_t tickPosition = 0;
    bool    looping = false;
    int64_t loopStartTick = 0;
    int64_t loopEndTick = 0;
    int64_t samplePosition = 0;
    int64_t tickAtSample = 0;          // answer of operation 9, whatever sample it is asked about
    int32_t bars = 1;
    int32_t beats = 1;
    int64_t displayTicks = 0;
    int64_t selectionStart = 0;
    int32_t frameRate = 0;             // an AAX_EFrameRate value
    int32_t timeCodeOffset = 0;

    std::vector<int64_t>    samplesAskedAbout;   // the sample positions of operations 9 and 10
    std::array<int32_t, 18> results {};          // by host operation (3 to 17)

private:
    int32_t called (int operation);
};
} // namespace acfhost
