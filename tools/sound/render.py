#!/usr/bin/python3
"""Renders the game's sound from the scores and the recipes below.

usage: render.py [CLIP...]    for example music/calm; with none, everything
"""

import re
import struct
import subprocess
import sys
import tempfile
import zlib
from fractions import Fraction
from pathlib import Path

import numpy as np

from clips import RATE, SOUND, average_loudness, filtered, group, is_loop, loudness, target_loudness

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_SECONDS = 4
# F major pentatonic, as MIDI notes: none of them fights the waltz that plays underneath.
CHIME_NOTES = (84, 86, 89, 91, 93, 96, 98)

# Seeded afresh for each clip, so that a clip does not depend on which others are rendered.
dice = np.random.RandomState()


# Shaping


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(frames(seconds)) / RATE


def curve(seconds, *points):
    """A smooth line through evenly spaced points."""
    position = np.linspace(0, len(points) - 1, frames(seconds))
    eased = np.floor(position) + (1 - np.cos(np.pi * (position % 1))) / 2
    return np.interp(eased, range(len(points)), points)


def struck(seconds):
    """A soft attack that has died away by the end."""
    t = times(seconds)
    return (1 - np.exp(-t / 0.002)) * np.exp(-5 * t / seconds) * (1 - t / seconds)


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def mix(*events):
    """Adds up (start in seconds, samples) pairs."""
    length = max(frames(start) + len(samples) for start, samples in events)
    out = np.zeros((length, *events[0][1].shape[1:]))
    for start, samples in events:
        out[frames(start) :][: len(samples)] += samples
    return out


def reverb(samples, seconds, wet):
    """A dark, watery room, different for each channel."""
    room = dice.standard_normal((frames(seconds), *samples.shape[1:]))
    room = filtered(room, lambda hz: hz / (hz + 200) / (1 + (hz / 3500) ** 2)).T
    room *= np.exp(-7 * times(seconds) / seconds) * np.minimum(times(seconds) / 0.03, 1)
    room /= np.sqrt(np.sum(room**2, axis=-1, keepdims=True))
    length = len(samples) + frames(seconds)
    size = 1 << length.bit_length()
    echo = np.fft.irfft(np.fft.rfft(samples.T, size) * np.fft.rfft(room, size)).T[:length]
    return mix((0, samples), (0, 2 * wet * echo))


def wrap(samples, seconds):
    """Folds whatever rings past the end onto the start, as the next round would hear it."""
    length = frames(seconds)
    return mix(*((0, samples[i : i + length]) for i in range(0, len(samples), length)),
               (0, np.zeros((length, *samples.shape[1:]))))


def cut_open(loop):
    """Starts the file at the stillest instant before the first note: Vorbis blurs a file's edges."""
    lead_in = np.abs(loop[-frames(0.15) : -frames(0.03)]).reshape(frames(0.12), -1).sum(axis=1)
    stillest = np.convolve(lead_in, np.ones(8), "valid").argmin() + 4
    return np.roll(loop, frames(0.15) - stillest, axis=0)


def trim(samples):
    """Ends an effect where it can no longer be heard."""
    end = np.flatnonzero(np.abs(samples) > np.abs(samples).max() / 300)[-1]
    return samples[:end] * np.minimum(np.arange(end)[::-1] / frames(0.05), 1)


def wobble(loop, cycles, cents):
    """Bends the pitch like a warped record. Whole cycles keep the loop closed."""
    index = np.arange(len(loop))
    step = 2 * np.pi * cycles / len(loop)
    warped = index + (2 ** (cents / 1200) - 1) / step * np.sin(step * index)
    return np.stack([np.interp(warped, index, side, period=len(loop)) for side in loop.T], axis=1)


# Scores


def run(*command, feed=None):
    return subprocess.run(command, input=feed, check=True, capture_output=True).stdout


def midi_tracks(path):
    """Returns the ticks in a quarter note, and the tracks as raw chunks."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi = Path(folder, path.name), Path(folder, "score.mid")
        # Chord names are for the reader; abc2midi would strum them on a track of its own.
        abc.write_text(re.sub(r'"[A-G][^"]*"', "", path.read_text()))
        report = run("abc2midi", abc, "-o", midi).decode()
        data = midi.read_bytes()
    if re.search("warning|error", report, re.IGNORECASE):
        sys.exit(f"{path}:\n{report}")
    tracks, offset = [], 14
    while offset < len(data):
        end = offset + 8 + int.from_bytes(data[offset + 4 : offset + 8], "big")
        tracks.append(data[offset:end])
        offset = end
    return int.from_bytes(data[12:14], "big"), tracks


def perform(division, tracks, ticks):
    """Plays the tracks dry, in mono. An empty track of `ticks` lets the last notes ring out."""
    wait = bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])
    tracks = [*tracks, b"MTrk" + struct.pack(">I", 6) + wait + b"\xff\x2f\x00"]
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "voice.mid"), Path(folder, "voice.raw")
        midi.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division) + b"".join(tracks))
        run("fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1",
            "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def score(name):
    """Returns a score in stereo and its written length in seconds.

    Each voice is played alone and set to the level of its `%%mix DECIBELS PAN` line, so that the
    balance does not hang on how loud the sound font's instruments happen to be.
    """
    path = SOUND / "scores" / f"{name}.abc"
    text = path.read_text()
    beat, beats_a_minute = re.search(r"^Q:(.+)=(\d+)", text, re.M).groups()
    seconds_a_whole = 60 / (Fraction(beat) * int(beats_a_minute))
    wholes = text.split("\nV:")[1].count("|") * Fraction(re.search(r"^M:(.+)", text, re.M)[1])
    division, tracks = midi_tracks(path)
    ticks = int((wholes + RELEASE_SECONDS / seconds_a_whole) * 4 * division)
    desk = re.findall(r"^%%mix (\S+) (\S+)", text, re.M)
    # Several voices come after a track that holds the tempo; a single voice holds its own.
    conductor, voices = (tracks[:1], tracks[1:]) if len(tracks) > 1 else ([], tracks)
    stems = []
    for voice, (level, pan) in zip(voices, desk, strict=True):
        stem = perform(division, [*conductor, voice], ticks)
        stem *= 10 ** ((float(level) - average_loudness(stem)) / 20)
        angle = (float(pan) + 1) * np.pi / 4
        stems.append((0, np.outer(stem, [np.cos(angle), np.sin(angle)])))
    return mix(*stems), float(wholes * seconds_a_whole)


def tune(name, room, wet):
    samples, seconds = score(name)
    return wrap(reverb(samples, room, wet), seconds)


def little_tune(name):
    return tune(name, 1.8, 0.25).mean(axis=1)


def jingle(name):
    return score(name)[0].mean(axis=1)


# Small noises


def glide(envelope, *hertz):
    return envelope * np.sin(phase(curve(len(envelope) / RATE, *hertz)))


def hiss(envelope, hertz, width=0.5):
    """Noise in a band `width` octaves wide."""
    noise = filtered(dice.standard_normal(len(envelope)),
                     lambda hz: np.exp(-((np.log2((hz + 1) / hertz) / width) ** 2)))
    return envelope * noise / (3 * noise.std())


def ring(seconds, hertz, overtones):
    """Something struck; its overtones, as (ratio, level), die before the note does."""
    return mix(*((0, level * glide(struck(seconds / ratio**0.7), hertz * ratio))
                 for ratio, level in ((1, 1), *overtones)))


def knock(hertz, seconds=0.09):
    return ring(seconds, hertz, ((2.4, 0.4), (4.1, 0.15)))


def chime(note, seconds=1.2):
    return ring(seconds, 440 * 2 ** ((note - 69) / 12), ((2.76, 0.12),))


def bubble(hertz, seconds=0.11):
    return glide(struck(seconds), hertz, hertz * 2.1)


def swish(seconds, hertz):
    return hiss(curve(seconds, 0, 1, 0.4, 0), hertz)


def whistle(seconds, *hertz):
    """A slide whistle."""
    waver = 1 + 0.012 * np.sin(2 * np.pi * 7 * times(seconds))
    angle = phase(curve(seconds, *hertz) * waver)
    breath = curve(seconds, 0, 1, 1, 0.9, 0.7, 0.4, 0)
    return breath * (np.sin(angle) + 0.12 * np.sin(3 * angle)) + 0.06 * hiss(breath, 2000)


def boing(seconds, hertz):
    quiver = 1 + 0.22 * np.sin(2 * np.pi * 17 * times(seconds)) * curve(seconds, 1, 0.2)
    angle = phase(curve(seconds, hertz, hertz * 1.3) * quiver)
    return struck(seconds) * np.sin(angle + 1.2 * np.sin(2 * angle))


def flurry(count, gap, sound):
    """sound(0), sound(1) and so on, as unevenly as a small animal would make them."""
    return mix(*((gap * (i + dice.uniform(0, 0.2)), dice.uniform(0.6, 1) * sound(i))
                 for i in range(count)))


def now_and_then(seconds, count, sound):
    """A loop that is mostly silence, at uneven gaps so that the ear finds no beat in it."""
    events = ((seconds / count * (i + dice.uniform(0.1, 0.6)), dice.uniform(0.6, 1) * sound(i))
              for i in range(count))
    return wrap(reverb(mix(*events), 0.9, 0.15), seconds)


def meow():
    """A kitten's voice through a mouth that opens from "m" by "ee" to "ah" and closes on "oo"."""
    seconds = 0.75
    pitch = curve(seconds, 520, 740, 800, 760, 650, 500)
    pitch *= 1 + 0.008 * np.sin(2 * np.pi * 23 * times(seconds))
    formants = ((curve(seconds, 450, 800, 1400, 1450, 950, 600), 350, 1),
                (curve(seconds, 2600, 3100, 2500, 2000, 1500, 1200), 450, 0.9),
                (4200, 600, 0.2))
    voice = sum(level / (1 + ((n * pitch - centre) / width) ** 2) * np.sin(n * phase(pitch)) / n**0.6
                for n in range(1, 11) for centre, width, level in formants)
    return voice * curve(seconds, 0, 0.6, 1, 1, 0.9, 0.7, 0.35, 0)


def crunch(_):
    shell = flurry(5, 0.016, lambda _: hiss(struck(0.05), dice.uniform(1200, 2800)))
    return mix((0, shell), (0, 0.4 * knock(240, 0.14)))


def footsteps():
    steps = ((0.2 * i, (1, 0.6)[i % 2] * knock((520, 660)[i % 2] * dice.uniform(0.96, 1.04)))
             for i in range(12))
    return wrap(reverb(mix(*steps), 0.4, 0.1), 2.4)


def sleepy_breath(_):
    return mix((0, hiss(curve(1.5, 0, 0.7, 0), 750)), (1.6, hiss(curve(2, 0, 1, 0.4, 0), 450)))


RECIPES = {
    "music/calm": lambda: tune("calm", 2.6, 0.3),
    "music/battle": lambda: tune("battle", 1.1, 0.16),
    "music/fever": lambda: wobble(tune("fever", 2.2, 0.28), cycles=36, cents=32),
    "music/chill": lambda: tune("chill", 4.5, 0.42),

    "effects/rebirth": lambda: jingle("rebirth"),
    "effects/birth": lambda: jingle("birth"),
    "effects/shrimp-arrives": lambda: jingle("shrimp-arrives"),
    "effects/lobster-show": lambda: jingle("lobster-show"),
    "effects/enemy-appears": lambda: jingle("enemy-appears"),
    "effects/great-spine": lambda: jingle("great-spine"),
    "effects/refused": lambda: jingle("refused"),
    "effects/strange-food": lambda: mix(
        (0, glide(struck(0.2), 380, 140)), (0.2, 0.5 * whistle(0.8, 330, 620, 390, 830, 520, 1100))),
    "effects/spine-thrown": lambda: mix((0, swish(0.3, 1500)), (0.04, 0.5 * whistle(0.7, 480, 1500))),
    "effects/spine-hits": lambda: mix((0, knock(330)), (0.03, 0.8 * boing(0.8, 210))),
    "effects/enemy-retreats": lambda: mix(
        (0, flurry(7, 0.06, lambda i: knock(520 + 130 * (i % 2)))), (0.42, 0.5 * whistle(0.6, 1200, 330))),
    "effects/crabs-eaten": lambda: mix((0, flurry(3, 0.17, crunch)), (0.6, 0.6 * glide(struck(0.2), 420, 170))),
    "effects/volume-test": lambda: mix((0, bubble(440, 0.14)), (0.05, 0.6 * chime(77, 0.35))),
    "effects/meow": meow,
    "effects/camera": lambda: mix(
        (0, hiss(struck(0.06), 2400)), (0, 0.5 * knock(900)), (0.03, 0.3 * swish(0.1, 1400)),
        (0.12, hiss(struck(0.09), 1600)), (0.12, 0.6 * knock(600))),
    "effects/garden-eels": lambda: flurry(3, 0.13, lambda i: bubble((350, 440, 523)[i], 0.22)),

    "shrimp/nibbling": lambda: now_and_then(
        23, 4, lambda i: flurry(3 + i % 2, 0.12, lambda _: knock(dice.uniform(950, 1200), 0.05))),
    "shrimp/sweeping": lambda: now_and_then(
        26, 4, lambda i: flurry(2 + i % 2, 0.32, lambda j: swish(0.26, (1500, 1100)[j % 2]))),
    "shrimp/bubbling": lambda: now_and_then(
        29, 5, lambda i: flurry(2 + i % 3, 0.14, lambda _: bubble(dice.uniform(420, 760)))),
    "shrimp/snapping": lambda: now_and_then(
        25, 4, lambda _: mix((0, hiss(struck(0.04), 1900)), (0, knock(700)), (0.16, 0.5 * bubble(600)))),
    "shrimp/drumming": lambda: now_and_then(
        27, 4, lambda i: flurry(2 + i % 2, 0.17, lambda j: knock((349, 262)[j % 2], 0.18))),
    "shrimp/creaking": lambda: now_and_then(
        22, 3, lambda _: flurry(12, 0.03, lambda j: knock(300 + 12 * j, 0.04))),
    "shrimp/polishing": lambda: now_and_then(
        28, 4, lambda _: flurry(2, 0.2, lambda j: glide(curve(0.13, 0, 1, 0), 880, 1047 + 128 * j))),

    "loops/lullaby": lambda: little_tune("lullaby"),
    "loops/gift-tune": lambda: little_tune("gift-tune"),
    "loops/festival-flute": lambda: little_tune("festival-flute"),
    "loops/footsteps": footsteps,
    "loops/babysitter-stay": lambda: now_and_then(17, 2, sleepy_breath),
    "loops/little-bells": lambda: now_and_then(
        11, 2, lambda _: flurry(6, 0.07, lambda j: ring(0.3, (2349, 2637)[j % 2], ((1.48, 0.5),)))),
    "loops/hand-drum": lambda: now_and_then(
        12, 2, lambda _: flurry(3, 0.31, lambda j: glide(struck(0.35), 294 - 37 * j, 196))),
    "loops/gold-glitter": lambda: now_and_then(
        19, 4, lambda _: flurry(4, 0.11, lambda _: chime(dice.choice(CHIME_NOTES)))),
    "loops/shrimp-leaving": lambda: now_and_then(
        3, 2, lambda _: flurry(5, 0.12, lambda j: bubble(880 - 110 * j))),
}


def render(clip):
    seed = zlib.crc32(clip.encode()) >> 1
    dice.seed(seed)
    samples = RECIPES[clip]()
    if not is_loop(clip):
        samples = reverb(samples, 0.9, 0.12)
    # No rumble and no glare.
    samples = filtered(samples, lambda hz: hz**2 / (hz**2 + 35**2) / np.sqrt(1 + (hz / 8000) ** 4))
    samples = cut_open(samples) if is_loop(clip) else trim(samples)
    samples *= 10 ** ((target_loudness(clip) - loudness(clip, samples)) / 20)

    path = SOUND / f"{clip}.ogg"
    path.parent.mkdir(exist_ok=True)
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2")
    quality = "1.5" if group(clip) == "music" else "3"
    run("oggenc", "--quiet", "--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}",
        f"--quality={quality}", f"--serial={seed}", "-o", path, "-", feed=pcm.tobytes())


if __name__ == "__main__":
    for name in sys.argv[1:] or RECIPES:
        print(name, flush=True)
        render(name)
