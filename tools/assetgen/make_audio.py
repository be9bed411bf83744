#!/usr/bin/env python3
"""Regenerates every clip in assets/audio/ (22050 Hz mono).

Music: short loops written note by note with sox synth (melody, bass, drums),
each exactly a whole number of bars so they loop without a click.
Effects: sox synth one-liners. Voices: festival's HTS voice (cmu_us_slt),
shaped with sox (a touch higher and brighter, a little room); espeak-ng only
for the laugh, whose quick syllables it voices better.
Everything is peak-normalised to -1 dBFS. Effects stay 16-bit WAV (tiny, no
decoding on play); music and voices are Ogg Vorbis, which SDL2_mixer plays.
Deterministic: the melodies come from fixed seeds, sox runs with a fixed
random seed and oggenc with a serial number derived from the clip's name.
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "audio"))
RATE = ["-r", "22050", "-c", "1", "-b", "16"]
TMP = tempfile.mkdtemp(prefix="zubby_audio_")


def sox(*args):
    # -R: fixed random seed for noise and dither, so regenerating gives identical files
    subprocess.run(["sox", "-R", *map(str, args)], check=True)


def tmp(name):
    return os.path.join(TMP, name)


def finish(src, name, extra=()):
    """Final format, trimmed ends, peak at -1 dBFS: a WAV effect."""
    sox(src, *RATE, os.path.join(OUT, name + ".wav"), *extra, "norm", "-1")


def finish_ogg(src, name, extra=(), quality=3):
    """Music and voices: the same shaping, then Ogg Vorbis."""
    wav = tmp(name + "_final.wav")
    sox(src, *RATE, wav, *extra, "norm", "-1")
    out = os.path.join(OUT, name + ".ogg")
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", out, wav], check=True)
    stale = os.path.join(OUT, name + ".wav")
    if os.path.exists(stale):
        os.remove(stale)


# ------------------------------------------------------------------ music

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(semis_from_a4):
    return 440.0 * 2 ** (semis_from_a4 / 12.0)


def key_root(name, octave):
    return NOTE[name] + 12 * (octave - 4) - 9  # semitones from A4


MAJOR = [0, 2, 4, 5, 7, 9, 11]
PROGRESSIONS = [[0, 4, 5, 3], [0, 3, 4, 0], [0, 5, 3, 4], [0, 3, 0, 4]]  # I V vi IV and friends

_note_cache = {}


def note(kind, semis, dur, vol):
    key = (kind, semis, round(dur, 4), vol)
    if key in _note_cache:
        return _note_cache[key]
    path = tmp("n%d.wav" % len(_note_cache))
    if semis is None:
        sox("-n", *RATE, path, "trim", 0, dur)
    elif kind == "lead":  # soft marimba-like: triangle plus a quiet octave, quick decay
        f = freq(semis)
        sox("-n", *RATE, path, "synth", dur, "triangle", f, "synth", dur, "sine", "mix", f * 2,
            "fade", "q", 0.005, dur, dur * 0.7, "vol", vol)
    elif kind == "bass":
        f = freq(semis)
        sox("-n", *RATE, path, "synth", dur, "sine", f, "synth", dur, "square", "mix", f,
            "lowpass", 600, "fade", "q", 0.01, dur, dur * 0.4, "vol", vol)
    _note_cache[key] = path
    return path


def concat(parts, out):
    # sox has an argument limit per call in practice; chunk to stay safe
    chunks = []
    for i in range(0, len(parts), 200):
        c = tmp("c%d_%s" % (i, os.path.basename(out)))
        sox(*parts[i:i + 200], c)
        chunks.append(c)
    if len(chunks) == 1:
        shutil.move(chunks[0], out)
    else:
        sox(*chunks, out)


def drums(beat, bars, out):
    """Kick on 1 and 3, clap on 2 and 4, hats on the off-beats."""
    e = beat / 2
    kick, clap, hat, rest = tmp("kick.wav"), tmp("clap.wav"), tmp("hat.wav"), tmp("rest_%g.wav" % e)
    sox("-n", *RATE, kick, "synth", e, "sine", "110:45", "fade", "q", 0.002, e, e * 0.8, "vol", 0.9)
    sox("-n", *RATE, clap, "synth", e, "pinknoise", "highpass", 900, "fade", "q", 0.002, e, e * 0.85, "vol", 0.35)
    sox("-n", *RATE, hat, "synth", e, "whitenoise", "highpass", 6000, "fade", "q", 0.001, e, e * 0.93, "vol", 0.18)
    sox("-n", *RATE, rest, "trim", 0, e)
    bar = [kick, hat, clap, hat, kick, hat, clap, hat]
    concat(bar * bars, out)


def song(name, key, octave, bpm, bars, seed):
    rng = random.Random(seed)
    beat = 60.0 / bpm
    root = key_root(key, octave)
    prog = PROGRESSIONS[seed % len(PROGRESSIONS)]
    # a two-bar motif per chord, varied a little on repeat, keeps it catchy
    lead, bass = [], []
    motif = [rng.choice([0, 2, 4, 4, 7, 9]) for _ in range(8)]
    for b in range(bars):
        degree = prog[b % len(prog)]
        chord = [MAJOR[(degree + i) % 7] + 12 * ((degree + i) // 7) for i in (0, 2, 4)]
        for i in range(8):
            if b == bars - 1 and i >= 6:  # breathe before the loop point
                lead.append(note("lead", None, beat / 2, 0))
                continue
            step = motif[i]
            if rng.random() < 0.35:
                step = rng.choice([0, 2, 4])
            semis = root + 12 + chord[step % 3] + (12 if step >= 7 else 0)
            if i % 2 == 1 and rng.random() < 0.2:
                lead.append(note("lead", None, beat / 2, 0))
            else:
                lead.append(note("lead", semis, beat / 2, 0.55))
        for i in range(4):
            semis = root - 12 + chord[0] + (7 if i % 2 else 0)
            bass.append(note("bass", semis, beat, 0.6))
    lt, bt, dt = tmp(name + "_lead.wav"), tmp(name + "_bass.wav"), tmp(name + "_drums.wav")
    concat(lead, lt)
    concat(bass, bt)
    drums(beat, bars, dt)
    mix = tmp(name + "_mix.wav")
    sox("-m", "-v", 1.0, lt, "-v", 0.8, bt, "-v", 0.6, dt, mix, "trim", 0, beat * 4 * bars)
    finish_ogg(mix, name)


SONGS = [
    # name, key, octave, bpm, bars, seed: 8 bars land between 14 and 18 s
    ("MainMenu", "C", 4, 120, 8, 1),
    ("GAME1", "G", 3, 132, 8, 2),
    ("GAME2", "F", 4, 112, 8, 3),
    ("GAME3", "D", 4, 126, 8, 4),
    ("Gameplay0", "A", 3, 116, 8, 5),
    ("Gameplay1", "E", 4, 124, 8, 6),
]

# ------------------------------------------------------------------ effects


def chain(name, synths, extra=()):
    """synths: list of sox -n synth argument lists, played one after another."""
    parts = []
    for i, synth in enumerate(synths):
        p = tmp("%s_%d.wav" % (name, i))
        sox("-n", *RATE, p, *synth)
        parts.append(p)
    out = tmp(name + ".wav")
    concat(parts, out) if len(parts) > 1 else shutil.copy(parts[0], out)
    finish(out, name, extra)


def layered(name, synths, extra=()):
    parts = []
    for i, synth in enumerate(synths):
        p = tmp("%s_l%d.wav" % (name, i))
        sox("-n", *RATE, p, *synth)
        parts.append(p)
    out = tmp(name + "_m.wav")
    sox("-m", *parts, out)
    finish(out, name, extra)


def tone(dur, wave, f, fade_out, vol=0.8):
    return ["synth", dur, wave, f, "fade", "q", 0.005, dur, fade_out, "vol", vol]


EFFECTS = {
    "Button": lambda n: chain(n, [tone(0.09, "sine", "900:500", 0.06)]),
    "Popup": lambda n: chain(n, [tone(0.14, "sine", "420:1300", 0.08)]),
    "True": lambda n: chain(n, [tone(0.12, "triangle", 784, 0.05), tone(0.12, "triangle", 988, 0.05),
                                tone(0.32, "triangle", 1319, 0.28)]),
    "WrongItem": lambda n: chain(n, [tone(0.18, "square", "260:200", 0.08, 0.4),
                                     tone(0.26, "square", "200:150", 0.2, 0.4)], ["lowpass", 1800]),
    "DropFail": lambda n: chain(n, [tone(0.35, "sine", "520:180", 0.25)]),
    "Drag": lambda n: layered(n, [["synth", 0.25, "pinknoise", "fade", "q", 0.08, 0.25, 0.15, "vol", 0.5],
                                  tone(0.25, "sine", "500:900", 0.15, 0.4)], ["bandpass", 1200, "2q"]),
    "Spawn": lambda n: chain(n, [tone(0.2, "sine", "300:900", 0.12), tone(0.08, "sine", 1200, 0.06, 0.5)]),
    "Nem": lambda n: layered(n, [["synth", 0.4, "pinknoise", "fade", "q", 0.15, 0.4, 0.25],
                                 tone(0.4, "sine", "900:300", 0.3, 0.3)], ["bandpass", 900, "1q"]),
    "Bowl_PutDown": lambda n: layered(n, [tone(0.2, "sine", "180:90", 0.17),
                                          ["synth", 0.05, "brownnoise", "fade", "q", 0.001, 0.05, 0.045, "pad", 0, 0.15]]),
    "MoCuaXe": lambda n: layered(n, [["synth", 0.7, "whitenoise", "highpass", 2500,
                                      "fade", "q", 0.02, 0.7, 0.5, "vol", 0.7],
                                     tone(0.7, "sine", "700:400", 0.4, 0.2)]),
    "XeBus": lambda n: layered(n, [["synth", 2.5, "brownnoise", "lowpass", 300, "tremolo", 14, 60,
                                    "fade", "q", 0.2, 2.5, 0.4],
                                   ["synth", 2.5, "sawtooth", "55:70", "lowpass", 400, "tremolo", 9, 40,
                                    "fade", "q", 0.2, 2.5, 0.4, "vol", 0.5]]),
    "TrungMocRa": lambda n: chain(n, [["synth", 1.2, "sine", "300:700", "tremolo", 8, 40,
                                       "fade", "q", 0.05, 1.2, 0.3]]),
    "TachTrung": lambda n: chain(n, [["synth", 0.06, "whitenoise", "highpass", 1500, "fade", "q", 0.001, 0.06, 0.05],
                                     ["synth", 0.08, "sine", 0, "vol", 0],
                                     ["synth", 0.1, "whitenoise", "highpass", 1200, "fade", "q", 0.001, 0.1, 0.09]]),
    "MoTrung": lambda n: chain(n, [tone(0.1, "sine", "400:150", 0.08), tone(0.1, "triangle", 1047, 0.06),
                                   tone(0.1, "triangle", 1319, 0.06), tone(0.3, "triangle", 1568, 0.25)]),
    "CoiTau": lambda n: chain(n, [["synth", 0.45, "sawtooth", 370, "sawtooth", "mix", 466, "lowpass", 1500,
                                   "fade", "q", 0.03, 0.45, 0.1, "vol", 0.6],
                                  ["synth", 0.12, "sine", 0, "vol", 0],
                                  ["synth", 0.8, "sawtooth", 370, "sawtooth", "mix", 466, "lowpass", 1500,
                                   "fade", "q", 0.03, 0.8, 0.3, "vol", 0.6]]),
    "Scary": lambda n: chain(n, [["synth", 1.8, "sine", "330:160", "tremolo", 6, 60, "fade", "q", 0.1, 1.8, 0.6]],
                             ["reverb", 40]),
    "Finish_MiniGame": lambda n: chain(n, [tone(0.14, "triangle", f, 0.06) for f in (523, 659, 784)]
                                       + [tone(0.5, "triangle", 1047, 0.4)]),
    "Finish_Room": lambda n: chain(n, [tone(0.14, "triangle", f, 0.06) for f in (392, 523, 659, 784, 659, 784)]
                                   + [tone(0.7, "triangle", 1047, 0.6)], ["reverb", 20]),
    "AnMung": lambda n: layered(n, [
        ["synth", 1.4, "pinknoise", "highpass", 2000, "tremolo", 18, 80, "fade", "q", 0.05, 1.4, 0.8, "vol", 0.35]]
        + [["synth", 0.3, "triangle", f, "fade", "q", 0.005, 0.3, 0.25, "pad", d, 1.1 - d]
           for f, d in ((784, 0), (988, 0.15), (1175, 0.3), (1568, 0.45))]),
}

# ------------------------------------------------------------------ voices

# who: sox pitch shift (cents) over festival's adult voice, tempo. The children sit a good
# step above the teacher; the boy a little lower and quicker than the girl.
VOICES = {
    "teacher": (150, 1.0),
    "girl": (520, 1.04),
    "boy": (400, 1.08),
}
FESTIVAL_VOICE = "(voice_cmu_us_slt_arctic_hts)"

# The espeak-ng variants of the first voices, kept for the laugh (see ESPEAK_LINES).
ESPEAK = {
    "teacher": ("en-us+f3", 60, 150, 0),
    "girl": ("en-us+f4", 75, 150, 300),
    "boy": ("en-us+m3", 70, 150, 500),
}
ESPEAK_LINES = {"Cuoi"}

LINES = {
    "ThankyouBoy": ("boy", "Thank you!"),
    "ThankyouGirl": ("girl", "Thank you!"),
    "FailBoy": ("boy", "Oh no, not this one!"),
    "FailGirl": ("girl", "Oh no, not this one!"),
    "Hello": ("teacher", "Hello!"),
    "Googbye": ("teacher", "Goodbye!"),
    "WOW": ("girl", "Wow!"),
    "Teacher": ("teacher", "Let's help our friends!"),
    "Cuoi": ("girl", "Hee hee hee! Ha ha!"),
    "Hooray": ("boy", "Hooray!"),
    "GoodbyeTeam": ("teacher", "Goodbye, friends!"),
    "Intro1": ("teacher", "Let's find the pairs of clothes!"),
    "Intro2": ("teacher", "Let's give the toys to our friends!"),
    "Random1": ("teacher", "Great job!"),
    "Random2": ("teacher", "Well done!"),
    "Random3": ("teacher", "Super!"),
    "Random4": ("teacher", "You did it!"),
    "Random5": ("teacher", "Awesome!"),
    "Random6": ("teacher", "Very good!"),
    "Random7": ("teacher", "Excellent!"),
    "Random8": ("teacher", "Yay, good work!"),
    "Red": ("teacher", "Red!"),
    "White": ("teacher", "White!"),
    "Orange": ("teacher", "Orange!"),
    "Violet": ("teacher", "Violet!"),
}


def speak_festival(who, text, raw):
    subprocess.run(["text2wave", "-eval", FESTIVAL_VOICE, "-o", raw], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL)
    shift, tempo = VOICES[who]
    extra = ["pitch", shift] if shift else []
    if tempo != 1.0:
        extra += ["tempo", "-s", tempo]
    # brighter: lift the presence band a little, keep the lows clean
    return extra + ["highpass", 120, "equalizer", 3200, "1.2q", 3]


def speak_espeak(who, text, raw):
    variant, pitch, speed, shift = ESPEAK[who]
    subprocess.run(["espeak-ng", "-v", variant, "-p", str(pitch), "-s", str(speed), "-w", raw, text],
                   check=True)
    return ["pitch", shift] if shift else []


def voice(name, who, text, engine=None):
    raw = tmp(name + "_raw.wav")
    engine = engine or ("espeak" if name in ESPEAK_LINES else "festival")
    extra = (speak_espeak if engine == "espeak" else speak_festival)(who, text, raw)
    if name == "Cuoi":
        extra += ["tempo", 1.25]
    # trim leading/trailing silence, then a little room and breathing space
    extra += ["silence", 1, 0.01, "0.5%", "reverse", "silence", 1, 0.01, "0.5%", "reverse",
              "reverb", 18, 50, 40, "pad", 0.05, 0.15]
    finish_ogg(raw, name, extra)


def main():
    os.makedirs(OUT, exist_ok=True)
    try:
        for song_args in SONGS:
            song(*song_args)
        for name, make in EFFECTS.items():
            make(name)
        for name, (who, text) in LINES.items():
            voice(name, who, text)
    finally:
        shutil.rmtree(TMP, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
