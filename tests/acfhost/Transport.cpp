/*
 * Implements the configurable transport. The constructor answers all three transport identifiers
 * with the transport itself and fills the result table, and answerOn publishes or refuses each
 * version on a host context. Every interface method copies its configured fields through the
 * non-null out-pointers, then goes through called, which logs Op<n> and returns results[n].
 * Operations 9 and 10 also record the sample they were asked about.
 */
#include "Transport.h"

#include <string>

namespace acfhost
{
Transport::Transport()
{
    auto* self = static_cast<Unknown*> (this);
    answer (Id::TransportV1, self);
    answer (Id::TransportV2, self);
    answer (Id::TransportV3, self);

    // Operations 3 to 10, 13 and 14 report something and answer kAaxSuccess. The rest answer 1000
    // plus their number, so operation 11 answers 1011 and operation 17 answers 1017. Entries 0 to
    // 2 stay zero and are never read.
    for (size_t operation = 3; operation < results.size(); ++operation)
        results[operation] = operation <= 10 || operation == 13 || operation == 14
                                ? kAaxSuccess
                                : 1000 + static_cast<int32_t> (operation);
}

void Transport::answerOn (HostObjectCore& context, bool v1, bool v2, bool v3)
{
    const struct { Id id; bool offered; } versions[] =
    {
        { Id::TransportV1, v1 }, { Id::TransportV2, v2 }, { Id::TransportV3, v3 }
    };

    for (const auto& version : versions)
    {
        if (version.offered)
            context.answer (version.id, *this);
        else
            context.refuse (version.id);
    }
}

int32_t Transport::called (int operation)
{
    log ("Op" + std::to_string (operation));
    // Operation numbers run from 3 to 17, all within the 18-entry table, and operator[] does no
    // bounds check of its own.
    return results[static_cast<size_t> (operation)];
}

namespace
{
// Writes only through a non-null pointer, so a caller may pass null for any output it does not
// need.
template <class T>
void put (T* out, T value)
{
    if (out != nullptr)
        *out = value;
}
} // namespace

int32_t Transport::GetTempo (double* bpm)
{
    put (bpm, tempo);
    return called (3);
}

int32_t Transport::GetMeter (int32_t* numerator, int32_t* denominator)
{
    put (numerator, meterNumerator);
    put (denominator, meterDenominator);
    return called (4);
}

int32_t Transport::IsPlaying (bool* isPlaying)
{
    put (isPlaying, playing);
    return called (5);
}

int32_t Transport::GetTickPosition (int64_t* ticks)
{
    put (ticks, tickPosition);
    return called (6);
}

int32_t Transport::GetLoop (bool* isLooping, int64_t* startTick, int64_t* endTick)
{
    put (isLooping, looping);
    put (startTick, loopStartTick);
    put (endTick, loopEndTick);
    return called (7);
}

int32_t Transport::GetSamplePosition (int64_t* samples)
{
    put (samples, samplePosition);
    return called (8);
}

int32_t Transport::GetTickPositionAtSample (int64_t* ticks, int64_t sample)
{
    samplesAskedAbout.push_back (sample);
    put (ticks, tickAtSample);
    return called (9);
}

int32_t Transport::GetBarBeatPosition (int32_t* outBars, int32_t* outBeats, int64_t* outDisplayTicks, int64_t sample)
{
    samplesAskedAbout.push_back (sample);
    put (outBars, bars);
    put (outBeats, beats);
    put (outDisplayTicks, displayTicks);
    return called (10);
}

int32_t Transport::Op11() { return called (11); }
int32_t Transport::Op12() { return called (12); }

int32_t Transport::GetSelectionStart (int64_t* samples)
{
    put (samples, selectionStart);
    return called (13);
}

int32_t Transport::GetTimeCode (int32_t* rate, int32_t* offset)
{
    put (rate, frameRate);
    put (offset, timeCodeOffset);
    return called (14);
}

int32_t Transport::Op15() { return called (15); }
int32_t Transport::Op16() { return called (16); }
int32_t Transport::Op17() { return called (17); }
} // namespace acfhost
