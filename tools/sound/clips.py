"""What the renderer and the check agree on: where clips live and how loud they are."""

from pathlib import Path

import numpy as np

RATE = 44100
ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOUND = ASSETS / "sound"

# LUFS. Music starts at 0.6 of full volume (-4.4 dB), and loops must lie well under even that.
GROUP_LOUDNESS = {"music": -18, "effects": -19, "loops": -31, "shrimp": -35}
# It sounds together with the lullaby, as its background.
CLIP_LOUDNESS = {"loops/babysitter-stay": -39}


def group(clip):
    return clip.split("/")[0]


def is_loop(clip):
    return group(clip) != "effects"


def target_loudness(clip):
    return CLIP_LOUDNESS.get(clip, GROUP_LOUDNESS[group(clip)])


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def filtered(samples, response):
    """Scales each frequency by response(Hz). The filter is circular, so a loop stays seamless."""
    gains = response(np.fft.rfftfreq(len(samples), 1 / RATE))
    return np.fft.irfft(np.fft.rfft(samples.T) * gains, len(samples)).T


def block_powers(samples):
    """The K-weighted power of each 400 ms, as heard from two speakers."""

    def k_weighting(hz):
        shelf = np.sqrt(1 + 1.51 * hz**4 / (hz**4 + 1682**4))
        return shelf * hz**2 / (hz**2 + 38**2)

    block = int(0.4 * RATE)
    frames = samples.reshape(len(samples), -1)
    # Whole seconds keep the transform quick.
    padded = np.pad(frames, ((block, 2 * RATE - block - len(frames) % RATE), (0, 0)))
    energy = np.cumsum(2 * np.mean(filtered(padded, k_weighting) ** 2, axis=1))
    return (energy[block:] - energy[:-block])[:: block // 8] / block


def lufs(power):
    return 10 * np.log10(power) - 0.691


def average_loudness(samples):
    """Loudness while something sounds: rests are left out."""
    powers = block_powers(samples)
    return lufs(powers[powers > powers.mean() / 10].mean())


def loudness(clip, samples):
    """Music is judged by its average; short and sparse clips by their loudest moment."""
    if group(clip) == "music":
        return average_loudness(samples)
    return lufs(block_powers(samples).max())
