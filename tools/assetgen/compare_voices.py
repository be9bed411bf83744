#!/usr/bin/env python3
"""Makes one line with both voice engines and prints measures a listener can check.

    python3 compare_voices.py OUT_DIR Intro1 Random2

For each clip name (from make_audio.LINES) it writes NAME_espeak.ogg and
NAME_festival.ogg into OUT_DIR, shaped exactly as the game's clips are, and
prints per file: duration, RMS level, spectral flatness (0 = pure tones,
1 = noise; a buzzy formant voice sits low) and spectral flux (mean change of
the normalised spectrum from one 23 ms frame to the next; jerky transitions
score high).
"""

import cmath
import math
import os
import shutil
import subprocess
import sys

import make_audio as ma

FRAME = 512


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    tw = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + tw[k] for k in range(n // 2)] + [even[k] - tw[k] for k in range(n // 2)]


def samples(path):
    raw = subprocess.run(["sox", path, "-t", "s16", "-r", "22050", "-c", "1", "-"], check=True,
                         capture_output=True).stdout
    return [int.from_bytes(raw[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(raw) - 1, 2)]


def measures(path):
    x = samples(path)
    rms = math.sqrt(sum(v * v for v in x) / max(1, len(x)))
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / FRAME) for i in range(FRAME)]
    flat, flux, prev, frames = 0.0, 0.0, None, 0
    for start in range(0, len(x) - FRAME, FRAME // 2):
        chunk = x[start:start + FRAME]
        if math.sqrt(sum(v * v for v in chunk) / FRAME) < 0.01:
            prev = None
            continue  # silence says nothing about the voice
        power = [abs(c) ** 2 + 1e-12 for c in fft([a * w for a, w in zip(chunk, window)])[1:FRAME // 2]]
        flat += math.exp(sum(math.log(p) for p in power) / len(power)) / (sum(power) / len(power))
        total = sum(power)
        norm = [p / total for p in power]
        if prev is not None:
            flux += sum(abs(a - b) for a, b in zip(norm, prev))
        prev = norm
        frames += 1
    return len(x) / 22050, 20 * math.log10(max(rms, 1e-9)), flat / max(1, frames), flux / max(1, frames - 1)


def main():
    out, names = sys.argv[1], sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    ma.OUT = ma.TMP
    try:
        print("%-22s %8s %8s %9s %8s" % ("clip", "seconds", "RMS dB", "flatness", "flux"))
        for name in names:
            who, text = ma.LINES[name]
            for engine in ("espeak", "festival"):
                ma.voice(name, who, text, engine)
                dest = os.path.join(out, "%s_%s.ogg" % (name, engine))
                shutil.copy(os.path.join(ma.OUT, name + ".ogg"), dest)
                print("%-22s %8.2f %8.1f %9.4f %8.3f" % ((os.path.basename(dest),) + measures(dest)))
    finally:
        shutil.rmtree(ma.TMP, ignore_errors=True)


if __name__ == "__main__":
    main()
