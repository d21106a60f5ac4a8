#!/usr/bin/env python3
"""Builds resources/impulse_response.wav, the response the Destroy mode
convolves with: a small, dark, overdriven speaker box.

The response is a short low-passed click (the direct sound, peaking at frame 2)
followed by a dense burst of band-limited noise that dies away within a few
milliseconds, with a handful of early reflections as from the walls of a tight
cabinet, and a faint, darker tail. Left and right share most of their noise and
differ slightly in tone and reflection times, which gives a little width.

Level targets (dBFS, 24-bit full scale):
    peak of each channel at frame 2 ............ -0.3
    RMS of the first eighth of each channel .... -25
    RMS of every later eighth .................. below -60

File layout (82,690 bytes, little-endian):
    RIFF header, "fmt " chunk (16 bytes: PCM, 2 ch, 44100 Hz, 24 bit),
    "data" chunk of 13,769 frames, then a "LIST"/"INFO" chunk whose only
    entry "ISFT" names this script.

The output is reproducible: every random number comes from a fixed seed.
"""

import argparse
import math
import struct
import sys

import numpy as np

SAMPLE_RATE = 44100
CHANNELS = 2
BITS = 24
FRAMES = 13769
PEAK_FRAME = 2
PEAK_DBFS = -0.3
FIRST_EIGHTH_DBFS = -25.0
LATER_EIGHTHS_MAX_DBFS = -60.0
SOFTWARE_TAG = b"make_ir.py\0\0"  # 12 bytes, zero padded
FULL_SCALE = float(1 << (BITS - 1))
SEED = 20240611


def biquad(x, b, a):
    """Direct form I biquad; b and a are 3-tuples with a[0] == 1."""
    y = np.zeros_like(x)
    x1 = x2 = y1 = y2 = 0.0
    b0, b1, b2 = b
    _, a1, a2 = a
    for i, xi in enumerate(x):
        yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, xi
        y2, y1 = y1, yi
        y[i] = yi
    return y


def lowpass(f0, q):
    w = 2 * math.pi * f0 / SAMPLE_RATE
    alpha = math.sin(w) / (2 * q)
    cw = math.cos(w)
    a0 = 1 + alpha
    return ((1 - cw) / 2 / a0, (1 - cw) / a0, (1 - cw) / 2 / a0), (1, -2 * cw / a0, (1 - alpha) / a0)


def highpass(f0, q):
    w = 2 * math.pi * f0 / SAMPLE_RATE
    alpha = math.sin(w) / (2 * q)
    cw = math.cos(w)
    a0 = 1 + alpha
    return ((1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0), (1, -2 * cw / a0, (1 - alpha) / a0)


def peak(f0, q, gain_db):
    w = 2 * math.pi * f0 / SAMPLE_RATE
    alpha = math.sin(w) / (2 * q)
    cw = math.cos(w)
    amp = 10 ** (gain_db / 40)
    a0 = 1 + alpha / amp
    return ((1 + alpha * amp) / a0, -2 * cw / a0, (1 - alpha * amp) / a0), (1, -2 * cw / a0, (1 - alpha / amp) / a0)


def cabinet_tone(x, tilt):
    """Dark, boxy colour: no deep lows, a honky mid bump, no fizz on top."""
    x = biquad(x, *highpass(70.0, 0.7))
    x = biquad(x, *peak(140.0 * tilt, 1.2, 4.0))
    x = biquad(x, *peak(1300.0 * tilt, 1.6, 5.0))
    x = biquad(x, *lowpass(3400.0 * tilt, 0.9))
    x = biquad(x, *lowpass(5200.0 * tilt, 0.6))
    return x


def body(rng, common, tilt, taps):
    """The decaying noise burst plus reflections of one channel, before levelling."""
    n = np.arange(FRAMES, dtype=np.float64)
    own = rng.standard_normal(FRAMES)
    noise = 0.8 * common + 0.6 * own
    # Dense burst: a fast exponential decay with a soft 1 ms attack.
    envelope = np.exp(-n / 260.0) * (1 - np.exp(-n / 40.0))
    burst = noise * envelope
    # Early reflections: short, slightly smeared copies of a click.
    for delay, gain in taps:
        burst[delay:delay + 3] += gain * np.array([0.5, 1.0, 0.5])
    # A faint, longer tail so the box does not end abruptly.
    tail = noise * np.exp(-n / 1500.0) * 6e-3
    return cabinet_tone(burst + tail, tilt)


def direct(pulse):
    """The direct sound: a short rounded click (no sharp edge, so it stays
    dark) whose largest frame is PEAK_FRAME."""
    click = np.zeros(FRAMES)
    click[:len(pulse)] = pulse
    assert int(np.argmax(np.abs(click))) == PEAK_FRAME
    return click / click[PEAK_FRAME]


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def rms(x):
    return math.sqrt(float(np.mean(x * x)))


def eighths(x):
    size = len(x) // 8
    return [x[i * size:(i + 1) * size] for i in range(8)]


def level_channel(d, b):
    """Scale the burst so the first eighth hits its RMS target, then the whole
    channel so frame PEAK_FRAME sits at the peak target."""
    peak_gain = 10 ** (PEAK_DBFS / 20)
    target = 10 ** (FIRST_EIGHTH_DBFS / 20)
    lo, hi = 0.0, 10.0
    for _ in range(100):
        mid = (lo + hi) / 2
        x = (d + mid * b) * peak_gain
        if rms(eighths(x)[0]) < target:
            lo = mid
        else:
            hi = mid
    x = (d + lo * b)
    return x * (peak_gain / x[PEAK_FRAME])


def quantise(x):
    q = np.round(x * FULL_SCALE)
    return np.clip(q, -FULL_SCALE, FULL_SCALE - 1).astype(np.int64)


def check(channels):
    for c, q in enumerate(channels):
        x = q / FULL_SCALE
        peak_index = int(np.argmax(np.abs(x)))
        others = np.abs(np.delete(x, PEAK_FRAME)).max()
        parts = [db(rms(e)) for e in eighths(x)]
        print(f"channel {c}: peak frame {peak_index} at {db(abs(x[peak_index])):.2f} dBFS, "
              f"next largest {db(others):.2f} dBFS, eighths RMS "
              + " ".join(f"{p:.1f}" for p in parts), file=sys.stderr)
        if peak_index != PEAK_FRAME or others >= abs(x[PEAK_FRAME]) * 0.9:
            sys.exit("peak not at frame %d" % PEAK_FRAME)
        if abs(parts[0] - FIRST_EIGHTH_DBFS) > 0.1 or max(parts[1:]) >= LATER_EIGHTHS_MAX_DBFS - 3:
            sys.exit("levels out of range")


def wave_bytes(channels):
    frames = np.stack(channels, axis=1).reshape(-1)
    as_u32 = (frames & 0xFFFFFF).astype("<u4")
    data = as_u32.view(np.uint8).reshape(-1, 4)[:, :3].tobytes()
    block_align = CHANNELS * BITS // 8
    fmt = struct.pack("<HHIIHH", 1, CHANNELS, SAMPLE_RATE, SAMPLE_RATE * block_align,
                      block_align, BITS)
    info = b"INFO" + b"ISFT" + struct.pack("<I", len(SOFTWARE_TAG)) + SOFTWARE_TAG
    chunks = (b"fmt " + struct.pack("<I", len(fmt)) + fmt
              + b"data" + struct.pack("<I", len(data)) + data
              + b"LIST" + struct.pack("<I", len(info)) + info)
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def build(output_path):
    rng = np.random.default_rng(SEED)
    common = rng.standard_normal(FRAMES)
    left = level_channel(direct([0.10, 0.46, 1.0, 0.52, 0.14, -0.05]),
                         body(rng, common, 1.0, [(97, 0.11), (211, -0.07), (346, 0.05), (520, -0.03)]))
    right = level_channel(direct([0.13, 0.51, 1.0, 0.47, 0.11, -0.06]),
                          body(rng, common, 0.94, [(113, 0.10), (187, -0.08), (379, 0.05), (561, -0.03)]))
    channels = [quantise(left), quantise(right)]
    check(channels)
    data = wave_bytes(channels)
    assert len(data) == 82690, len(data)
    with open(output_path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output")
    build(parser.parse_args().output)
