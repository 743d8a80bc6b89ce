"""Loopable sound beds for the recordings, synthesised sample by sample.

Everything is periodic in the clip's length: noise is filtered around the loop (the filter runs twice
round the buffer, so its end state meets its start), and every event is placed modulo the length, so
that the site can play a recording as an endless loop without a click at the seam.
"""

import math
import random
import struct
import wave

RATE = 22050


class Track:
    def __init__(self, seconds, seed):
        self.n = int(seconds * RATE)
        self.samples = [0.0] * self.n
        self.rng = random.Random(seed)

    def _add(self, start_s, values):
        i0 = int(start_s * RATE)
        for k, v in enumerate(values):
            self.samples[(i0 + k) % self.n] += v

    def noise_bed(self, level, smooth):
        """Stationary noise, low-passed around the loop; `smooth` near 1 makes it darker."""
        raw = [self.rng.uniform(-1, 1) for _ in range(self.n)]
        state = 0.0
        out = [0.0] * self.n
        for _ in range(2):
            for i, v in enumerate(raw):
                state = smooth * state + (1 - smooth) * v
                out[i] = state
        peak = max(abs(v) for v in out) or 1
        for i in range(self.n):
            self.samples[i] += level * out[i] / peak

    def hum(self, freq, level):
        """A mains or motor hum; its frequency is rounded so that the loop holds whole periods."""
        cycles = round(freq * self.n / RATE)
        for i in range(self.n):
            ph = 2 * math.pi * cycles * i / self.n
            self.samples[i] += level * (math.sin(ph) + 0.4 * math.sin(2 * ph) + 0.2 * math.sin(3 * ph))

    def tone(self, start_s, seconds, freq, level, decay=6.0, partials=(1.0,)):
        count = int(seconds * RATE)
        vals = []
        for k in range(count):
            t = k / RATE
            env = math.exp(-decay * t) * min(1.0, t * 200)
            vals.append(level * env * sum(a * math.sin(2 * math.pi * freq * (j + 1) * t)
                                          for j, a in enumerate(partials)))
        self._add(start_s, vals)

    def burst(self, start_s, seconds, level, smooth=0.6, decay=30.0):
        """A short filtered noise burst: a footstep, a click, a rustle."""
        count = int(seconds * RATE)
        state, vals = 0.0, []
        for k in range(count):
            state = smooth * state + (1 - smooth) * self.rng.uniform(-1, 1)
            vals.append(level * state * math.exp(-decay * k / RATE))
        self._add(start_s, vals)

    def swell(self, start_s, seconds, level, smooth=0.95, shape=None):
        """Filtered noise under an envelope (a snore, a passing car, a door's slide)."""
        count = int(seconds * RATE)
        state, vals = 0.0, []
        for k in range(count):
            x = k / count
            env = shape(x) if shape else math.sin(math.pi * x)
            state = smooth * state + (1 - smooth) * self.rng.uniform(-1, 1)
            vals.append(level * env * state * 8)
        self._add(start_s, vals)

    def buzz(self, start_s, seconds, freq, level, wobble=3.0):
        """A fly's or a tube light's buzz."""
        count = int(seconds * RATE)
        vals = []
        ph = 0.0
        for k in range(count):
            t = k / RATE
            f = freq * (1 + 0.08 * math.sin(2 * math.pi * wobble * t))
            ph += 2 * math.pi * f / RATE
            env = math.sin(math.pi * k / count)
            vals.append(level * env * (1 if math.sin(ph) > 0 else -1) * 0.5)
        self._add(start_s, vals)

    def write(self, path):
        """Writes 16-bit mono, levelled so that every recording sounds about as loud as the others."""
        peak = max(abs(v) for v in self.samples) or 1.0
        rms = math.sqrt(sum(v * v for v in self.samples) / self.n) or 1.0
        gain = min(0.9 / peak, 0.08 / rms)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(32767 * gain * v)) for v in self.samples))
