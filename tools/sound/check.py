#!/usr/bin/python3
"""Measures every clip as the game will decode it. Prints a table, and fails on any fault."""

import json
import subprocess
import sys

import numpy as np

from clips import (ASSETS, RATE, SOUND, average_loudness, decibels, group, is_loop, loudness,
                   target_loudness)

LOUDNESS_TOLERANCE = 1
HIGHEST_PEAK = -1
SHORTEST_TUNE = 45
# Decibels between a tune's loudest and quietest eighth. More means that a voice is mixed wrongly.
WIDEST_SWELL = 6
# A step this small, in dB of full scale, is heard by nobody.
SILENT_STEP = -60
MOST_BYTES = 3_500_000


def decode(path):
    """Returns the sample rate and the frames."""
    wave = subprocess.run(["oggdec", "--quiet", "-o", "-", path], check=True, capture_output=True).stdout
    channels, rate = int.from_bytes(wave[22:24], "little"), int.from_bytes(wave[24:28], "little")
    return rate, np.frombuffer(wave[44:], "<i2").reshape(-1, channels) / 32768


def seam(clip, samples):
    """The step where the clip meets what comes next, and the largest step that would be no click.

    A loop meets its own start, and may step as far as its waveform does just before and after.
    An effect meets silence.
    """
    if not is_loop(clip):
        return decibels(np.abs(samples[-1]).max()), SILENT_STEP
    near = RATE // 100
    usual = max(np.abs(np.diff(side, axis=0)).max() for side in (samples[-near:], samples[:near]))
    return decibels(np.abs(samples[0] - samples[-1]).max()), max(decibels(usual), SILENT_STEP)


def swell(samples):
    return np.ptp([average_loudness(part) for part in np.array_split(samples, 8)])


def measure(clip, path):
    """Prints the clip's row and returns its faults."""
    rate, samples = decode(path)
    seconds, level, peak = len(samples) / rate, loudness(clip, samples), decibels(np.abs(samples).max())
    step, allowed = seam(clip, samples)
    print(f"{clip:26}{seconds:8.1f}{level:8.1f}{peak:8.1f}{max(step, -96):8.0f}{allowed:8.0f}")
    faults = {
        "wrong sample rate": rate != RATE,
        "too loud or too quiet": abs(level - target_loudness(clip)) > LOUDNESS_TOLERANCE,
        "too near clipping": peak > HIGHEST_PEAK,
        "clicks at its end": step > allowed,
        "too short": group(clip) == "music" and seconds < SHORTEST_TUNE,
        "uneven": group(clip) == "music" and swell(samples) > WIDEST_SWELL,
    }
    return [f"{clip}: {fault}" for fault, found in faults.items() if found]


def main():
    files = {f"{path.parent.name}/{path.stem}": path for path in sorted(SOUND.glob("*/*.ogg"))}
    lists = json.loads((ASSETS / "data/sounds.json").read_text())
    faults = [f"{clip}: no file" for ids in lists.values() for clip in ids.values() if clip not in files]
    print(f"{'clip':26}{'seconds':>8}{'LUFS':>8}{'peak':>8}{'seam':>8}{'allowed':>8}")
    for clip, path in files.items():
        faults += measure(clip, path)
    size = sum(path.stat().st_size for path in files.values())
    print(f"{len(files)} clips, {size} bytes")
    if size > MOST_BYTES:
        faults.append(f"more than {MOST_BYTES} bytes in all")
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
