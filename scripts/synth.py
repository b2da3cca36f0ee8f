#!/usr/bin/env python3
"""Synthesises every sound of Tandleberry from scratch.

Effects are written as 16-bit mono 44.1 kHz WAV files straight into the output
folder; the three music loops are written as 16-bit WAV files into a scratch
folder, for make_sounds.sh to encode to Ogg Vorbis with sox.

Only the Python standard library is used. The output is deterministic: all
noise comes from random.Random generators with fixed seeds.

    python3 scripts/synth.py OUT_DIR MUSIC_WAV_DIR
"""

import array
import math
import os
import random
import sys
import wave
from functools import lru_cache
from multiprocessing import Pool

SR = 44100
TWO_PI = 2.0 * math.pi
MAX_FREQ = 0.45 * SR


def ns(seconds):
    return int(round(seconds * SR))


def zeros(n):
    return [0.0] * n


# ---------------------------------------------------------------- envelopes

def env_points(n, points):
    """Piecewise-linear envelope through (seconds, level) points; holds the ends."""
    pts = [(ns(t), v) for t, v in points]
    out = [pts[0][1]] * n
    for (a, va), (b, vb) in zip(pts, pts[1:]):
        if b <= a:
            continue
        step = (vb - va) / (b - a)
        for j in range(max(a, 0), min(b, n)):
            out[j] = va + step * (j - a)
    last_at, last_v = pts[-1]
    for j in range(max(last_at, 0), n):
        out[j] = last_v
    return out


def env_decay(n, attack, tau, hold=0.0):
    """Linear attack, optional hold, then exponential decay with time constant tau."""
    a = max(1, ns(attack))
    h = ns(hold)
    k = 1.0 / (tau * SR)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            out[i] = i / a
        elif i < a + h:
            out[i] = 1.0
        else:
            out[i] = math.exp(-(i - a - h) * k)
    return out


def env_note(n, attack, release, sustain_until):
    """Attack, hold until sustain_until seconds, then a linear release."""
    return env_points(n, [(0, 0), (attack, 1), (max(attack, sustain_until), 1),
                          (max(attack, sustain_until) + release, 0)])


# ---------------------------------------------------------------- oscillators

def _freqs(n, f):
    return f if isinstance(f, list) else [float(f)] * n


def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(n, f, shape="sine", phase=0.0, pw=0.5):
    """Oscillator with a constant or per-sample frequency. Saw and pulse are band-limited."""
    fl = _freqs(n, f)
    out = [0.0] * n
    p = phase % 1.0
    sin = math.sin
    inv = 1.0 / SR
    if shape == "sine":
        for i in range(n):
            out[i] = sin(TWO_PI * p)
            p += fl[i] * inv
            if p >= 1.0:
                p -= 1.0
    elif shape == "saw":
        for i in range(n):
            dt = fl[i] * inv
            out[i] = 2.0 * p - 1.0 - _blep(p, dt)
            p += dt
            if p >= 1.0:
                p -= 1.0
    elif shape == "pulse":
        offset = 2.0 * pw - 1.0  # remove the pulse's own DC
        for i in range(n):
            dt = fl[i] * inv
            v = 1.0 if p < pw else -1.0
            q = p + 1.0 - pw
            if q >= 1.0:
                q -= 1.0
            out[i] = v + _blep(p, dt) - _blep(q, dt) - offset
            p += dt
            if p >= 1.0:
                p -= 1.0
    elif shape == "tri":
        for i in range(n):
            out[i] = 4.0 * abs(p - 0.5) - 1.0
            p += fl[i] * inv
            if p >= 1.0:
                p -= 1.0
    else:
        raise ValueError(shape)
    return out


def glide(n, f0, f1, curve=1.0):
    """Exponential pitch glide from f0 to f1 over n samples; curve bends the timing."""
    if n <= 1:
        return [float(f0)] * n
    r = f1 / f0
    return [f0 * r ** ((i / (n - 1)) ** curve) for i in range(n)]


def glide_for(n, f0, f1, seconds, curve=1.0):
    """Glide over the first `seconds`, then hold f1."""
    m = min(n, ns(seconds))
    g = glide(m, f0, f1, curve)
    return g + [float(f1)] * (n - m)


def vibrato(freqs, rate, depth, delay=0.0, phase=0.0):
    out = []
    d0 = ns(delay)
    ramp = max(1, ns(0.15))
    for i, f in enumerate(freqs):
        k = 0.0 if i < d0 else min(1.0, (i - d0) / ramp)
        out.append(f * (1.0 + depth * k * math.sin(TWO_PI * rate * i / SR + phase)))
    return out


def noise(n, seed):
    r = random.Random(seed)
    u = r.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


def crackle(n, seed, density, low=0.12):
    """Noise where only a random fraction of samples is loud: crisp, grainy texture."""
    r = random.Random(seed)
    out = [0.0] * n
    for i in range(n):
        v = r.uniform(-1.0, 1.0)
        out[i] = v if r.random() < density else v * low
    return out


def partials(n, f, overtones, attack=0.001):
    """Sum of decaying sine partials: overtones is a list of (ratio, amplitude, tau seconds)."""
    out = [0.0] * n
    sin = math.sin
    a = max(1, ns(attack))
    for ratio, amp, tau in overtones:
        fr = f * ratio
        if fr >= MAX_FREQ:
            continue
        w = TWO_PI * fr / SR
        k = math.exp(-1.0 / (tau * SR))
        e = amp
        for i in range(n):
            out[i] += e * sin(w * i)
            e *= k
    for i in range(min(a, n)):
        out[i] *= i / a
    return out


# ---------------------------------------------------------------- filters

def biquad(x, kind, fc, q=0.7071):
    """RBJ biquad; fc and q may be per-sample lists (coefficients refresh every 16 samples)."""
    n = len(x)
    fcs = _freqs(n, fc)
    qs = _freqs(n, q)

    def coeffs(f, qq):
        f = min(max(f, 10.0), MAX_FREQ)
        w = TWO_PI * f / SR
        cw = math.cos(w)
        alpha = math.sin(w) / (2.0 * qq)
        if kind == "lp":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif kind == "hp":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        elif kind == "bp":
            b0, b1, b2 = alpha, 0.0, -alpha
        else:
            raise ValueError(kind)
        a0 = 1 + alpha
        return b0 / a0, b1 / a0, b2 / a0, -2 * cw / a0, (1 - alpha) / a0

    y = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i in range(n):
        if (i & 15) == 0:
            b0, b1, b2, a1, a2 = coeffs(fcs[i], qs[i])
        xi = x[i]
        yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, xi
        y2, y1 = y1, yi
        y[i] = yi
    return y


def onepole_lp(x, fc):
    a = 1.0 - math.exp(-TWO_PI * fc / SR)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def dc_block(x, fc=15.0):
    r = 1.0 - TWO_PI * fc / SR
    out = [0.0] * len(x)
    px = py = 0.0
    for i, v in enumerate(x):
        py = v - px + r * py
        px = v
        out[i] = py
    return out


def drive(x, amount):
    t = math.tanh
    norm = 1.0 / t(amount)
    return [t(amount * v) * norm for v in x]


def formant_bank(src, bank):
    """Parallel band-pass filters: bank is a list of (fc or list, q, gain)."""
    out = zeros(len(src))
    for fc, q, g in bank:
        y = biquad(src, "bp", fc, q)
        for i, v in enumerate(y):
            out[i] += g * v
    return out


# ---------------------------------------------------------------- list arithmetic

def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, cut at dst's end."""
    s = ns(at)
    e = min(len(dst), s + len(src))
    if e <= s:
        return dst
    dst[s:e] = [d + gain * v for d, v in zip(dst[s:e], src)]
    return dst


def mix_wrap(dst, src, start, gain=1.0):
    """Adds src into dst at sample `start`, wrapping past the end: for loops."""
    n = len(dst)
    pos = 0
    m = len(src)
    while pos < m:
        s = (start + pos) % n
        k = min(m - pos, n - s)
        dst[s:s + k] = [d + gain * v for d, v in zip(dst[s:s + k], src[pos:pos + k])]
        pos += k
    return dst


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


def peak(x):
    return max(abs(v) for v in x)


def db(v):
    return 20.0 * math.log10(max(v, 1e-12))


def fade(x, fade_in, fade_out):
    """Raised-cosine fades at both ends, in seconds."""
    n = len(x)
    a = min(n, ns(fade_in))
    b = min(n, ns(fade_out))
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def finish(x, peak_db=-3.0, rms_cap_db=-14.0, fade_in=0.003, fade_out=0.008):
    """Removes DC, fades the ends and sets the level: peak at peak_db unless
    that would push the RMS above rms_cap_db."""
    x = dc_block(x)
    m = sum(x) / len(x)
    x = [v - m for v in x]
    x = fade(x, fade_in, fade_out)
    p = peak(x)
    g = 10 ** (peak_db / 20) / p
    r = rms(x) * g
    if db(r) > rms_cap_db:
        g *= 10 ** (rms_cap_db / 20) / r
    return [v * g for v in x]


def write_wav(path, x):
    top = 32767.0
    data = array.array("h", (int(round(max(-1.0, min(1.0, v)) * top)) for v in x))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


# ---------------------------------------------------------------- notes

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'F#5' -> 78."""
    base = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)


def hz(note):
    m = midi(note) if isinstance(note, str) else note
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ================================================================ effects

def fx_jump():
    n = ns(0.25)
    f = []
    for i in range(n):
        t = i / SR
        base = 210.0 * 4.2 ** (min(1.0, t / 0.17) ** 0.75)
        f.append(base * (1.0 + 0.12 * math.sin(TWO_PI * 19.0 * t) * math.exp(-t / 0.12)))
    body = osc(n, f, "sine")
    tri = osc(n, f, "tri")
    second = osc(n, [2.0 * v for v in f], "sine")
    tone = [0.7 * a + 0.3 * b + 0.15 * c for a, b, c in zip(body, tri, second)]
    tone = mul(tone, env_points(n, [(0, 0), (0.004, 1.0), (0.09, 0.85), (0.25, 0.0)]))
    whoosh = biquad(noise(n, 101), "bp", glide(n, 700.0, 3200.0), 1.5)
    whoosh = mul(whoosh, env_points(n, [(0, 0), (0.03, 1.0), (0.22, 0.0)]))
    x = zeros(n)
    mix(x, tone)
    mix(x, whoosh, gain=0.45)
    return finish(x)


def fx_jump_voice():
    n = ns(0.3)
    # Pitch: a bright, rising "hup" from a small character.
    f0 = []
    for i in range(n):
        t = i / SR
        f = 390.0 + 110.0 * min(1.0, max(0.0, t - 0.03) / 0.09) - 60.0 * max(0.0, t - 0.14) / 0.06
        f0.append(f * (1.0 + 0.012 * math.sin(TWO_PI * 31.0 * t)))
    src = osc(n, f0, "saw")
    voiced = env_points(n, [(0.0, 0.0), (0.03, 0.0), (0.05, 1.0), (0.15, 0.9), (0.19, 0.35), (0.197, 0.0)])
    breath = env_points(n, [(0.0, 0.0), (0.008, 0.5), (0.04, 0.35), (0.06, 0.05), (0.19, 0.03), (0.197, 0.0),
                            (0.232, 0.0), (0.235, 0.3), (0.252, 0.0)])
    air = noise(n, 202)
    excite = [s * v + a * b for s, v, a, b in zip(src, voiced, air, breath)]
    # Vowel "uh", then the lips close for the "p": the formants fall.
    f1 = env_points(n, [(0, 820), (0.14, 850), (0.195, 420)])
    f2 = env_points(n, [(0, 1450), (0.14, 1500), (0.195, 950)])
    f3 = env_points(n, [(0, 2900), (0.195, 2500)])
    x = formant_bank(excite, [(f1, 5.0, 1.0), (f2, 8.0, 0.55), (f3, 10.0, 0.25)])
    x = drive(x, 1.5)
    return finish(x, fade_out=0.01)


def chomp(n, seed, strength, bright):
    grit = biquad(crackle(n, seed, 0.12), "bp", bright, 0.9)
    grit = mul(grit, env_decay(n, 0.002, 0.022))
    mush = biquad(noise(n, seed + 1), "lp", 900.0, 0.9)
    mush = mul(mush, env_decay(n, 0.004, 0.035))
    thump = osc(n, glide_for(n, 190.0, 85.0, 0.04), "sine")
    thump = mul(thump, env_decay(n, 0.002, 0.025))
    x = [strength * (1.0 * g + 0.45 * m + 0.6 * t) for g, m, t in zip(grit, mush, thump)]
    return x


def fx_chewing():
    n = ns(0.4)
    x = zeros(n)
    for k, (at, s, b) in enumerate([(0.004, 1.0, 2600.0), (0.135, 0.85, 3100.0), (0.265, 0.72, 2300.0)]):
        mix(x, chomp(ns(0.11), 300 + 7 * k, s, b), at)
    return finish(x)


def bell(n, f, tau):
    return partials(n, f, [(1.0, 1.0, tau), (2.76, 0.4, tau * 0.35), (5.40, 0.18, tau * 0.18),
                           (8.93, 0.07, tau * 0.1)], attack=0.0015)


def fx_chewing2():
    n = ns(0.6)
    x = zeros(n)
    mix(x, chomp(ns(0.11), 400, 1.0, 2900.0), 0.004)
    mix(x, chomp(ns(0.11), 410, 0.8, 3400.0), 0.12)
    for k, note in enumerate(["E6", "G#6", "B6", "E7"]):
        at = 0.17 + 0.05 * k
        mix(x, bell(ns(0.6) - ns(at), hz(note), 0.16 - 0.02 * k), at, 0.55)
    # Twinkles above the chime.
    r = random.Random(440)
    for k in range(7):
        at = 0.2 + 0.045 * k + r.uniform(0.0, 0.02)
        f = r.uniform(3500.0, 6500.0)
        m = ns(0.05)
        mix(x, mul(osc(m, f), env_decay(m, 0.001, 0.012)), at, 0.18)
    shimmer = [1.0 - 0.25 * (0.5 + 0.5 * math.sin(TWO_PI * 14.0 * i / SR)) if i > ns(0.17) else 1.0
               for i in range(n)]
    x = mul(x, shimmer)
    return finish(x, fade_out=0.06)


def fx_landing():
    n = ns(0.15)
    body = osc(n, glide_for(n, 115.0, 52.0, 0.08), "sine")
    body = mul(drive(body, 1.8), env_decay(n, 0.002, 0.035))
    puff = biquad(noise(n, 501), "lp", 380.0, 0.8)
    puff = mul(puff, env_decay(n, 0.001, 0.018))
    pat = biquad(noise(n, 502), "bp", 1200.0, 1.2)
    pat = mul(pat, env_decay(n, 0.0005, 0.005))
    x = [b + 0.9 * p + 0.25 * q for b, p, q in zip(body, puff, pat)]
    return finish(x, fade_out=0.02)


def fx_enemy_hit():
    n = ns(0.6)
    x = zeros(n)
    m = ns(0.12)
    crack = biquad(noise(m, 601), "bp", 1800.0, 0.7)
    crack = mul(crack, env_decay(m, 0.0005, 0.022))
    bonk = osc(m, glide(m, 260.0, 120.0), "pulse")
    bonk = mul(drive(bonk, 2.5), env_decay(m, 0.001, 0.04))
    mix(x, crack, 0.0, 1.0)
    mix(x, bonk, 0.0, 0.6)
    k = n - ns(0.05)
    f = vibrato(glide(k, 880.0, 170.0, 0.9), 9.0, 0.035)
    tone = biquad(osc(k, f, "pulse", pw=0.5), "lp", 2800.0, 0.8)
    tone = mul(tone, env_points(k, [(0, 0), (0.02, 0.55), (0.42, 0.42), (0.55, 0.0)]))
    mix(x, tone, 0.05, 1.0)
    return finish(drive(x, 1.6), fade_out=0.02)


def fx_enemy_death():
    n = ns(0.5)
    x = zeros(n)
    m = ns(0.14)
    squash = osc(m, glide(m, 420.0, 70.0, 0.6), "sine")
    squash = mul(drive(squash, 2.0), env_decay(m, 0.001, 0.045))
    splat = mul(biquad(noise(m, 701), "lp", 1300.0, 1.0), env_decay(m, 0.001, 0.03))
    mix(x, squash, 0.0, 0.8)
    mix(x, splat, 0.0, 0.6)
    k = ns(0.04)
    pop = mul(osc(k, glide(k, 600.0, 1500.0), "sine"), env_points(k, [(0, 0), (0.003, 1), (0.04, 0)]))
    mix(x, pop, 0.0, 0.45)
    p = n - ns(0.03)
    poof = biquad(noise(p, 702), "bp", glide(p, 2600.0, 450.0, 0.7), 0.9)
    poof = mul(poof, [e ** 1.4 for e in env_points(p, [(0, 0), (0.05, 1.0), (0.47, 0.0)])])
    mix(x, poof, 0.03, 1.3)
    return finish(x, fade_out=0.02)


def fx_growl():
    """One swelling growl whose ends fall to near silence, so it also loops."""
    L = 1.2
    n = ns(L)
    t = [i / SR for i in range(n)]
    f0 = [82.0 * (1.0 + 0.07 * math.sin(TWO_PI * 2 * u / L) + 0.03 * math.sin(TWO_PI * 7 * u / L)
                  + 0.02 * math.sin(TWO_PI * 13 * u / L + 1.0)) for u in t]
    src = osc(n, f0, "saw")
    sub = osc(n, [0.5 * f for f in f0], "pulse")
    rough = [1.0 + 0.55 * math.sin(TWO_PI * 34 * u / L) * (0.7 + 0.3 * math.sin(TWO_PI * 3 * u / L)) for u in t]
    grit = biquad(noise(n, 801), "bp", 700.0, 1.2)
    excite = [(s + 0.5 * b + 0.7 * g) * r for s, b, g, r in zip(src, sub, grit, rough)]
    f1 = [520.0 + 160.0 * math.sin(math.pi * u / L) for u in t]
    f2 = [880.0 + 240.0 * math.sin(math.pi * u / L) ** 2 for u in t]
    x = formant_bank(excite, [(f1, 3.0, 1.0), (f2, 4.0, 0.6), (2400.0, 6.0, 0.12), (180.0, 1.5, 0.5)])
    x = drive(x, 3.0)
    env = [min(1.0, u / 0.18) ** 1.5 * min(1.0, (L - u) / 0.45) ** 1.3 for u in t]
    x = mul(x, env)
    return finish(x, fade_in=0.01, fade_out=0.01)


def fx_goblin_laugh():
    n = ns(1.2)
    x = zeros(n)
    syllables = [(0.02, 0.075, 720.0), (0.155, 0.075, 700.0), (0.29, 0.075, 680.0),
                 (0.425, 0.075, 660.0), (0.56, 0.085, 630.0), (0.72, 0.38, 610.0)]
    for k, (at, length, pitch) in enumerate(syllables):
        m = ns(length + 0.04)
        f0 = []
        for i in range(m):
            u = i / SR
            rise = 1.0 + 0.12 * math.sin(math.pi * min(1.0, u / (length + 0.03)))
            fall = 1.0 - 0.35 * max(0.0, u - 0.08) / max(0.01, length - 0.05) if k == 5 else 1.0
            f0.append(pitch * rise * fall * (1.0 + 0.02 * math.sin(TWO_PI * 43 * u)))
        src = osc(m, f0, "saw")
        voiced = env_points(m, [(0, 0), (0.025, 0), (0.035, 1.0), (length, 0.8), (length + 0.03, 0.0)])
        breath = env_points(m, [(0, 0), (0.005, 0.6), (0.03, 0.4), (0.04, 0.05), (length + 0.03, 0.0)])
        air = noise(m, 900 + k)
        excite = [s * v + a * b for s, v, a, b in zip(src, voiced, air, breath)]
        # "eh" with a nasal, sneering edge.
        syl = formant_bank(excite, [(560.0, 5.0, 1.0), (2300.0, 9.0, 0.6), (3100.0, 10.0, 0.35),
                                    (1250.0, 12.0, 0.25)])
        mix(x, syl, at, 1.0 - 0.06 * k if k < 5 else 0.8)
    return finish(drive(x, 1.8), fade_out=0.02)


def fx_toxic():
    n = ns(0.6)
    x = zeros(n)
    fc = env_points(n, [(0, 260), (0.12, 950), (0.3, 420), (0.5, 300)])
    squelch = biquad(noise(n, 1001), "bp", fc, 7.0)
    squelch = mul(squelch, env_points(n, [(0, 0), (0.02, 1.0), (0.22, 0.55), (0.4, 0.0)]))
    mix(x, squelch, 0.0, 1.6)
    r = random.Random(1002)
    for k in range(10):
        at = 0.04 + 0.05 * k + r.uniform(-0.015, 0.015)
        length = r.uniform(0.025, 0.05)
        m = ns(length)
        f = r.uniform(320.0, 950.0)
        blip = osc(m, glide(m, f, f * 1.9, 0.8), "sine")
        blip = mul(blip, env_points(m, [(0, 0), (0.003, 1.0), (length, 0.0)]))
        mix(x, blip, at, 0.55 * (1.0 - 0.05 * k))
    tones = [a + b for a, b in zip(osc(n, vibrato(glide(n, 233.1, 205.0), 6.0, 0.02), "pulse"),
                                   osc(n, vibrato(glide(n, 329.6, 290.0), 5.3, 0.02), "pulse"))]
    tones = biquad(tones, "lp", 1400.0, 0.9)
    tones = mul(tones, env_points(n, [(0, 0), (0.05, 0.3), (0.45, 0.22), (0.6, 0.0)]))
    mix(x, tones, 0.0, 0.45)
    return finish(x, fade_out=0.02)


def fx_heal():
    n = ns(1.2)
    x = zeros(n)
    notes = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    for k, note in enumerate(notes):
        at = 0.07 * k
        m = n - ns(at)
        f = hz(note)
        tone = partials(m, f, [(1.0, 1.0, 0.35), (2.0, 0.3, 0.2), (3.0, 0.1, 0.12)], attack=0.006)
        twin = partials(m, f * 1.0035, [(1.0, 0.7, 0.35), (2.0, 0.2, 0.2)], attack=0.006)
        mix(x, [a + b for a, b in zip(tone, twin)], at, 0.5)
    pad = zeros(n)
    for note in ["C4", "G4", "C5", "E5"]:
        pad = [a + b for a, b in zip(pad, osc(n, hz(note), "sine"))]
    pad = mul(pad, env_points(n, [(0, 0), (0.3, 0.6), (0.8, 0.4), (1.2, 0.0)]))
    mix(x, pad, 0.0, 0.18)
    air = biquad(noise(n, 1101), "hp", 6000.0, 0.7)
    flicker = [0.5 + 0.5 * math.sin(TWO_PI * 11.0 * i / SR) ** 2 for i in range(n)]
    air = mul(mul(air, flicker), env_points(n, [(0, 0), (0.4, 1.0), (1.2, 0.0)]))
    mix(x, air, 0.0, 0.12)
    trem = [1.0 - 0.18 * (0.5 + 0.5 * math.sin(TWO_PI * 7.0 * i / SR)) for i in range(n)]
    return finish(mul(x, trem), fade_out=0.08)


def fx_attack():
    n = ns(1.5)
    x = zeros(n)
    t = [i / SR for i in range(n)]
    jitter = biquad(noise(n, 1201), "lp", 180.0, 0.7)
    jmax = peak(jitter)
    base = [120.0 * (1600.0 / 120.0) ** min(1.0, u / 0.35) if u < 0.35 else
            1600.0 * (300.0 / 1600.0) ** ((u - 0.35) / 1.15) for u in t]
    f = [b * (1.0 + 0.35 * j / jmax) for b, j in zip(base, jitter)]
    buzz = osc(n, f, "saw")
    ring = osc(n, 57.0, "pulse")
    core = [b * (0.6 + 0.4 * r) for b, r in zip(buzz, ring)]
    core = biquad(core, "lp", [min(9000.0, 3.0 * v) for v in f], 3.0)
    core = mul(core, env_points(n, [(0, 0), (0.01, 1.0), (0.4, 0.9), (0.9, 0.45), (1.5, 0.0)]))
    mix(x, core, 0.0, 1.0)
    sparks = biquad(crackle(n, 1202, 0.02, 0.0), "hp", 3000.0, 0.7)
    sparks = mul(sparks, env_points(n, [(0, 1.0), (0.6, 0.8), (1.3, 0.0)]))
    mix(x, sparks, 0.0, 1.2)
    m = ns(0.06)
    zap = mul(osc(m, glide(m, 3200.0, 500.0, 0.5), "saw"), env_decay(m, 0.001, 0.02))
    mix(x, zap, 0.0, 0.6)
    return finish(drive(x, 2.0), fade_out=0.05)


def square_note(n, f, tau):
    tone = biquad(osc(n, f, "pulse", pw=0.25), "lp", 5000.0, 0.7)
    return mul(tone, env_decay(n, 0.002, tau))


def fx_reward():
    n = ns(0.8)
    x = zeros(n)
    for k, note in enumerate(["G5", "C6", "E6"]):
        m = ns(0.08)
        mix(x, mul(square_note(m, hz(note), 0.1), env_points(m, [(0, 1), (0.065, 1), (0.08, 0)])), 0.07 * k, 0.45)
    at = 0.21
    m = n - ns(at)
    top = vibrato([hz("G6")] * m, 6.5, 0.008, delay=0.08)
    lead = mul(biquad(osc(m, top, "pulse", pw=0.25), "lp", 5000.0, 0.7), env_decay(m, 0.002, 0.4))
    mix(x, lead, at, 0.45)
    for note in ["C6", "E6", "G6", "C7"]:
        mix(x, bell(m, hz(note), 0.3), at, 0.22)
    k = ns(0.06)
    mix(x, mul(osc(k, 4186.0), env_decay(k, 0.0005, 0.015)), at, 0.3)
    return finish(x, fade_out=0.06)


def fx_beep():
    n = ns(0.12)
    f = hz("A5")
    tone = [0.8 * a + 0.2 * b for a, b in zip(osc(n, f), biquad(osc(n, f, "pulse"), "lp", 3000.0, 0.7))]
    tone = mul(tone, env_points(n, [(0, 0), (0.003, 1.0), (0.085, 1.0), (0.115, 0.0)]))
    return finish(tone)


def fx_start():
    n = ns(0.9)
    x = zeros(n)
    for k, note in enumerate(["A4", "A5", "C#6", "E6"]):
        f = hz(note)
        fr = vibrato(glide_for(n, f * 0.75, f, 0.09, 0.6), 5.5, 0.006, delay=0.2, phase=k)
        v = [a + b for a, b in zip(osc(n, fr, "saw"), osc(n, [1.004 * q for q in fr], "saw"))]
        mix(x, v, 0.0, 0.5 if k else 0.35)
    cutoff = env_points(n, [(0, 700), (0.1, 5200), (0.6, 3000), (0.9, 1500)])
    x = biquad(x, "lp", cutoff, 1.2)
    x = mul(x, env_points(n, [(0, 0), (0.01, 1.0), (0.55, 0.85), (0.9, 0.0)]))
    return finish(x, fade_out=0.03)


def fx_button():
    n = ns(0.06)
    body = mul(osc(n, glide_for(n, 1350.0, 880.0, 0.02)), env_decay(n, 0.0005, 0.011))
    tick = mul(biquad(noise(n, 1601), "bp", 4000.0, 1.0), env_decay(n, 0.0002, 0.0025))
    return finish([a + 0.6 * b for a, b in zip(body, tick)], fade_in=0.001, fade_out=0.005)


def coin_tick(n, f, seed, tau=0.02):
    ping = partials(n, f, [(1.0, 1.0, tau), (1.5, 0.5, tau * 0.8), (2.41, 0.25, tau * 0.5)], attack=0.0005)
    click = mul(biquad(noise(n, seed), "hp", 5000.0, 0.7), env_decay(n, 0.0002, 0.0015))
    return [a + 0.5 * b for a, b in zip(ping, click)]


def fx_coin():
    n = ns(0.1)
    x = zeros(n)
    mix(x, coin_tick(ns(0.03), 2637.0, 1701, 0.012), 0.0, 0.6)
    mix(x, coin_tick(n - ns(0.025), 3520.0, 1702, 0.022), 0.025, 1.0)
    return finish(x, fade_in=0.001, fade_out=0.01)


def loop_of_ticks(length, count, make, seed):
    """count evenly spaced ticks, rendered around a loop so each tail runs into the next start."""
    n = ns(length)
    x = zeros(n)
    step = n // count
    r = random.Random(seed)
    for k in range(count):
        mix_wrap(x, make(k, r), k * step + ns(0.002), 1.0)
    x = dc_block(x)
    m = sum(x) / n
    x = [v - m for v in x]
    return scale(x, 10 ** (-3.0 / 20) / peak(x))


def fx_coin_fast():
    pitches = [2637.0, 3136.0, 3520.0, 2960.0]

    def make(k, r):
        f = pitches[r.randrange(len(pitches))] * r.uniform(0.99, 1.01)
        return scale(coin_tick(ns(0.06), f, 1800 + k, 0.011), r.uniform(0.75, 1.0))
    return loop_of_ticks(0.5, 8, make, 1801)


def glass(n, f, tau):
    a = partials(n, f, [(1.0, 1.0, tau), (2.32, 0.22, tau * 0.45), (4.25, 0.08, tau * 0.25)], attack=0.0008)
    b = partials(n, f * 1.003, [(1.0, 0.6, tau)], attack=0.0008)
    return [u + v for u, v in zip(a, b)]


def fx_gem():
    n = ns(0.15)
    return finish(glass(n, hz("A6"), 0.05), fade_in=0.001, fade_out=0.02)


def fx_gem_fast():
    notes = [hz(v) for v in ["A6", "C#7", "E7", "F#7", "B6"]]

    def make(k, r):
        return scale(glass(ns(0.09), notes[(k * 2 + r.randrange(2)) % len(notes)], 0.02), r.uniform(0.8, 1.0))
    return loop_of_ticks(0.5, 6, make, 1901)


EFFECTS = {
    "jump": fx_jump, "jump_voice": fx_jump_voice, "chewing": fx_chewing, "chewing2": fx_chewing2,
    "landing": fx_landing, "enemy_hit": fx_enemy_hit, "enemy_death": fx_enemy_death, "growl": fx_growl,
    "goblin_laugh": fx_goblin_laugh, "toxic": fx_toxic, "heal": fx_heal, "attack": fx_attack,
    "reward": fx_reward, "beep": fx_beep, "start": fx_start, "button": fx_button, "coin": fx_coin,
    "coin_fast": fx_coin_fast, "gem": fx_gem, "gem_fast": fx_gem_fast,
}


# ================================================================ music

class Loop:
    """A bar-exact buffer; notes past its end wrap to its start, so it loops seamlessly."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        spb = SR * 60 / bpm
        if spb != int(spb):
            raise ValueError("tempo must give a whole number of samples per beat")
        self.spb = int(spb)
        self.beats = bars * beats_per_bar
        self.buf = zeros(self.beats * self.spb)

    def beat_seconds(self, beats):
        return beats * self.spb / SR

    def put(self, sig, beat, gain=1.0):
        mix_wrap(self.buf, sig, int(round(beat * self.spb)), gain)


def finish_loop(x, peak_db):
    """Level a music loop; a 4 ms fade at the seam takes its ends to zero."""
    m = sum(x) / len(x)
    x = [v - m for v in x]
    x = fade(x, 0.004, 0.004)
    return scale(x, 10 ** (peak_db / 20) / peak(x))


CHORD_SHAPES = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10]}


def chord_tones(name):
    """'F#m' -> (root pitch class, intervals)."""
    root = name[0]
    rest = name[1:]
    if rest.startswith("#"):
        root += "#"
        rest = rest[1:]
    return midi(root + "0") - 12, CHORD_SHAPES[rest]


def voicing(name, low):
    """Chord tones placed in the octave starting at midi note `low`, ascending."""
    pc, shape = chord_tones(name)
    notes = sorted(low + (pc + i - low) % 12 for i in shape)
    return notes


def bass_root(name, low=40):
    pc, _ = chord_tones(name)
    return low + (pc - low) % 12


def parse_line(text):
    """'B4:.5 R:1 D5:1.5' -> [(midi or None, beats)]."""
    out = []
    for tok in text.split():
        note, beats = tok.split(":")
        out.append((None if note == "R" else midi(note), float(beats)))
    return out


# ---- instruments (cached: the same note renders once)

@lru_cache(maxsize=None)
def inst_kick(var=0):
    n = ns(0.35)
    body = osc(n, glide_for(n, 150.0, 48.0, 0.07, 0.8), "sine")
    body = mul(body, env_decay(n, 0.001, 0.14))
    click = mul(biquad(noise(n, 2000 + var), "bp", 3000.0, 1.0), env_decay(n, 0.0002, 0.002))
    return tuple(a + 0.3 * b for a, b in zip(body, click))


@lru_cache(maxsize=None)
def inst_drum(f, tau, slap, var=0):
    """Hand drum: a tuned membrane with a slap of noise."""
    n = ns(min(0.6, tau * 5))
    body = osc(n, glide_for(n, f * 1.25, f, 0.02), "sine")
    over = osc(n, glide_for(n, f * 1.6 * 1.2, f * 1.6, 0.02), "sine")
    body = [a + 0.3 * b for a, b in zip(body, over)]
    body = mul(body, env_decay(n, 0.001, tau))
    hit = mul(biquad(noise(n, 2100 + var), "bp", 1900.0, 0.9), env_decay(n, 0.0005, 0.006))
    return tuple(a + slap * b for a, b in zip(body, hit))


@lru_cache(maxsize=None)
def inst_shaker(var=0):
    n = ns(0.07)
    s = biquad(noise(n, 2200 + var), "hp", 6500.0, 0.8)
    return tuple(mul(s, env_points(n, [(0, 0), (0.008, 1.0), (0.07, 0.0)])))


@lru_cache(maxsize=None)
def inst_clave(f=2500.0):
    n = ns(0.08)
    return tuple(partials(n, f, [(1.0, 1.0, 0.03), (1.52, 0.25, 0.015)], attack=0.0005))


@lru_cache(maxsize=None)
def inst_woodblock():
    n = ns(0.06)
    tone = partials(n, 1050.0, [(1.0, 1.0, 0.018), (2.7, 0.3, 0.008)], attack=0.0005)
    knock = mul(biquad(noise(n, 2300), "bp", 2200.0, 2.0), env_decay(n, 0.0003, 0.004))
    return tuple(a + 0.4 * b for a, b in zip(tone, knock))


@lru_cache(maxsize=None)
def inst_bass(m, beats_len, spb):
    """Plucky round bass: filtered saw with a sine under it."""
    hold = beats_len * spb / SR
    n = ns(hold + 0.06)
    f = hz(m)
    saw = osc(n, f, "saw")
    cutoff = [1300.0 * math.exp(-i / (0.12 * SR)) + 260.0 for i in range(n)]
    tone = biquad(saw, "lp", cutoff, 1.4)
    sub = osc(n, f, "sine")
    env = mul(env_note(n, 0.004, 0.05, hold), env_decay(n, 0.0, 0.9))
    return tuple(mul([0.7 * a + 0.6 * b for a, b in zip(tone, sub)], env))


@lru_cache(maxsize=None)
def inst_marimba(m, vel):
    f = hz(m)
    tau = 0.5 * (220.0 / f) ** 0.35
    n = ns(tau * 5)
    tone = partials(n, f, [(1.0, 1.0, tau), (3.93, 0.28, tau * 0.22), (9.2, 0.06, tau * 0.08)], attack=0.001)
    mallet = mul(biquad(noise(n, 2400 + m), "lp", 2000.0, 0.7), env_decay(n, 0.0003, 0.002))
    return tuple(vel * (a + 0.15 * b) for a, b in zip(tone, mallet))


@lru_cache(maxsize=None)
def inst_flute(m, beats_len, spb):
    """Breathy pan flute."""
    hold = max(0.05, beats_len * spb / SR - 0.03)
    n = ns(hold + 0.1)
    f = hz(m)
    fr = vibrato([f] * n, 5.2, 0.006, delay=0.12)
    tone = [a + 0.12 * b + 0.05 * c for a, b, c in
            zip(osc(n, fr), osc(n, [2 * v for v in fr]), osc(n, [3 * v for v in fr]))]
    breath = biquad(noise(n, 2500 + m), "bp", f * 2.0, 2.0)
    chiff = mul(biquad(noise(n, 2600 + m), "bp", f * 3.0, 3.0), env_decay(n, 0.002, 0.02))
    env = env_note(n, 0.035, 0.08, hold)
    return tuple(mul([a + 0.25 * b + 0.6 * c for a, b, c in zip(tone, breath, chiff)], env))


@lru_cache(maxsize=None)
def inst_pad(notes, beats_len, spb):
    hold = beats_len * spb / SR
    n = ns(hold + 0.3)
    x = zeros(n)
    for k, m in enumerate(notes):
        f = hz(m)
        for detune, ph in ((0.9965, 0.1 * k), (1.0035, 0.37 + 0.1 * k)):
            x = [a + b for a, b in zip(x, osc(n, f * detune, "saw", phase=ph))]
    x = biquad(x, "lp", 1100.0, 0.7)
    env = env_points(n, [(0, 0), (0.25, 1.0), (max(0.3, hold - 0.05), 0.85), (hold + 0.25, 0.0)])
    return tuple(mul(x, env))


@lru_cache(maxsize=None)
def inst_uke(m, seconds, vel):
    """Nylon-string pluck: harmonics of a string plucked near its end, choked after `seconds`."""
    f = hz(m)
    n = ns(seconds + 0.04)
    overtones = []
    for k in range(1, 9):
        amp = abs(math.sin(k * math.pi * 0.18)) / (k ** 1.4)
        overtones.append((float(k), amp, 0.7 / (1.0 + 0.45 * (k - 1))))
    tone = partials(n, f, overtones, attack=0.002)
    env = env_note(n, 0.0, 0.04, seconds)
    return tuple(vel * v for v in mul(tone, env))


@lru_cache(maxsize=None)
def inst_kalimba(m, vel):
    f = hz(m)
    n = ns(1.2)
    tone = partials(n, f, [(1.0, 1.0, 0.45), (5.93, 0.2, 0.05), (2.0, 0.08, 0.15)], attack=0.0015)
    return tuple(vel * v for v in tone)


# ---- the play scene: G major, 120 bpm, 16 bars. A = drums and bass, B = marimba, flute, pad.

PLAY_BPM = 120
PLAY_CHORDS = [
    [("G", 4)], [("Em", 4)], [("C", 4)], [("D", 4)],
    [("G", 4)], [("Em", 4)], [("C", 2), ("D", 2)], [("G", 4)],
    [("C", 4)], [("D", 4)], [("Bm", 4)], [("Em", 4)],
    [("C", 4)], [("D", 4)], [("Am", 2), ("D", 2)], [("D7", 4)],
]
PLAY_MELODY = [
    "B4:.5 D5:.5 G5:1 F#5:.5 G5:.5 D5:1",
    "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1",
    "C5:.5 E5:.5 G5:1 A5:.5 G5:.5 E5:.5 C5:.5",
    "D5:1.5 E5:.5 F#5:1 A5:1",
    "B5:.5 A5:.5 G5:1 D5:.5 G5:.5 B5:1",
    "C6:.5 B5:.5 G5:1 E5:1 G5:1",
    "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 F#5:1",
    "G5:3 R:1",
    "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1",
    "F#5:.5 A5:.5 D6:1 C6:.5 B5:.5 A5:1",
    "B5:1 F#5:.5 D5:.5 F#5:1 B5:1",
    "G5:1.5 F#5:.5 E5:1 B4:1",
    "C5:.5 E5:.5 G5:.5 C6:.5 B5:1 G5:1",
    "A5:.5 F#5:.5 D5:1 E5:.5 F#5:.5 A5:1",
    "C6:1 B5:.5 A5:.5 F#5:1 D5:.5 E5:.5",
    "F#5:.5 A5:.5 C6:1 B5:.5 A5:.5 F#5:.5 D5:.25 R:.25",
]


def chord_segments(chords):
    """[(start beat, chord name, beats)] for a bar list."""
    out = []
    beat = 0.0
    for bar in chords:
        for name, length in bar:
            out.append((beat, name, length))
            beat += length
    return out


def music_play_a():
    song = Loop(PLAY_BPM, len(PLAY_CHORDS))
    spb = song.spb
    bars = len(PLAY_CHORDS)
    # Bass: root, root, fifth, octave, fifth; the last bar walks up to the top.
    for start, name, length in chord_segments(PLAY_CHORDS):
        r = bass_root(name)
        if start == 4 * (bars - 1):
            line = [(0, r, .9), (1, r + 2, .9), (2, r + 4, .9), (3, r + 7, .4), (3.5, r + 4, .3)]
        elif length == 4:
            line = [(0, r, .75), (1.5, r, .4), (2, r + 7, .75), (3, r + 12, .4), (3.5, r + 7, .4)]
        else:
            line = [(0, r, .75), (1, r + 7, .4), (1.5, r, .4)]
        for off, m, beats in line:
            song.put(inst_bass(m, beats, spb), start + off, 0.55)
    for bar in range(bars):
        b0 = 4 * bar
        last = bar == bars - 1
        half = bar == 7
        for beat in ([0, 2, 2.5] if not last else [0, 1.5, 2]):
            song.put(inst_kick(), b0 + beat, 0.9)
        # Shaker sixteenths, leaning on the off-beats.
        for s in range(16):
            accent = 1.0 if s % 4 == 2 else (0.6 if s % 2 == 0 else 0.4)
            song.put(inst_shaker(s % 4), b0 + s * 0.25, 0.22 * accent)
        # Son clave, 3-2.
        for beat in ([0, 1.5, 3] if bar % 2 == 0 else [1, 2]):
            song.put(inst_clave(), b0 + beat, 0.18)
        if last:
            # Fill: hand drums tumbling down into the top of the loop.
            # The last hit is short so the loop's seam stays quiet.
            fill = [(2.5, 420.0, 0.07), (2.75, 420.0, 0.07), (3.0, 300.0, 0.07), (3.25, 300.0, 0.07),
                    (3.5, 210.0, 0.07), (3.625, 210.0, 0.07), (3.75, 160.0, 0.045)]
            for k, (beat, f, tau) in enumerate(fill):
                song.put(inst_drum(f, tau, 0.5, k % 3), b0 + beat, 0.55 + 0.05 * k)
            song.put(inst_drum(300.0, 0.15, 0.6, 1), b0 + 1.0, 0.5)
            continue
        song.put(inst_drum(300.0, 0.15, 0.6, 0), b0 + 1.0, 0.5)     # slap
        song.put(inst_drum(190.0, 0.2, 0.3, 1), b0 + 3.0, 0.6)      # open low tone
        song.put(inst_drum(190.0, 0.2, 0.3, 2), b0 + 3.5, 0.5)
        for beat in ([0.5, 1.5, 2.5] if not half else [0.5, 1.5]):
            song.put(inst_drum(420.0, 0.07, 0.4, 0), b0 + beat, 0.3)
        if half:
            for k, beat in enumerate([2.5, 2.75, 3.25, 3.75]):
                song.put(inst_drum(420.0 if k < 2 else 300.0, 0.08, 0.5, k % 3), b0 + beat, 0.4)
    return finish_loop(song.buf, -6.0)


def music_play_b():
    song = Loop(PLAY_BPM, len(PLAY_CHORDS))
    spb = song.spb
    pattern = [0, 1, 2, 3, 2, 1, 2, 1]
    for start, name, length in chord_segments(PLAY_CHORDS):
        # The last chord lets go early: the top of the loop comes in clean.
        last = start + length == song.beats
        low = voicing(name, 55)                 # from G3
        song.put(inst_pad(tuple(low), length - (0.75 if last else 0.25), spb), start, 0.05)
        tones = low + [low[0] + 12] if len(low) == 3 else low
        for k in range(int(length * 2) - (1 if last else 0)):
            vel = 1.0 if k % 4 == 0 else 0.75
            song.put(inst_marimba(tones[pattern[k] % len(tones)], vel), start + 0.5 * k, 0.3)
    beat = 0.0
    for bar in PLAY_MELODY:
        for m, length in parse_line(bar):
            if m is not None:
                song.put(inst_flute(m, length, spb), beat, 0.33)
            beat += length
    if beat != song.beats:
        raise ValueError("melody length %s != %s beats" % (beat, song.beats))
    return finish_loop(song.buf, -6.0)


# ---- the menu: C major, 100 bpm, 16 bars. Ukulele, kalimba, soft bass and percussion.

MENU_BPM = 100
MENU_CHORDS = [
    [("C", 4)], [("Am", 4)], [("F", 4)], [("G", 4)],
    [("C", 4)], [("Am", 4)], [("F", 2), ("G", 2)], [("C", 4)],
    [("F", 4)], [("C", 4)], [("Dm", 4)], [("G", 4)],
    [("Em", 4)], [("Am", 4)], [("Dm", 2), ("G", 2)], [("G7", 4)],
]
MENU_MELODY = [
    "E5:1 D5:.5 E5:.5 G5:2",
    "A5:1 G5:.5 E5:.5 C5:2",
    "F5:1 A5:1 C6:1 A5:1",
    "G5:2 D5:1 B4:1",
    "E5:1 D5:.5 E5:.5 G5:1 C6:1",
    "B5:.5 A5:.5 G5:.5 E5:.5 A5:2",
    "F5:.5 A5:.5 C6:1 B5:.5 G5:.5 D5:1",
    "C5:2 E5:.5 G5:.5 C6:1",
    "A5:1.5 G5:.5 F5:1 C5:1",
    "E5:1.5 D5:.5 C5:1 G4:1",
    "F5:1 E5:.5 D5:.5 A5:1 F5:1",
    "G5:2 B4:1 D5:1",
    "E5:1 G5:1 B5:1.5 A5:.5",
    "C6:1 B5:.5 A5:.5 E5:2",
    "F5:.5 A5:.5 D6:1 B5:.5 A5:.5 G5:1",
    "F5:1 D5:1 B4:1 D5:1",
]
STRUM = [(0.0, 1, 1.0), (1.0, 1, 0.8), (1.5, -1, 0.55), (2.5, -1, 0.6), (3.0, 1, 0.8), (3.5, -1, 0.55)]


def music_menu():
    song = Loop(MENU_BPM, len(MENU_CHORDS))
    spb = song.spb
    bars = len(MENU_CHORDS)
    for start, name, length in chord_segments(MENU_CHORDS):
        notes = voicing(name, 60)               # from C4
        if len(notes) == 3:
            notes = [notes[2] - 12] + notes if notes[2] - 12 >= 55 else notes + [notes[0] + 12]
        strums = [s for s in STRUM if s[0] < length]
        for k, (off, direction, vel) in enumerate(strums):
            nxt = strums[k + 1][0] if k + 1 < len(strums) else length
            ring = song.beat_seconds(nxt - off)
            order = notes if direction > 0 else list(reversed(notes))
            for j, m in enumerate(order):
                song.put(inst_uke(m, ring - 0.012 * j, round(vel, 2)), start + off + j * 0.012 * SR / spb, 0.22)
        r = bass_root(name, 36)
        line = [(0, r, 1.4), (2, r + 7, 1.4)] if length == 4 else [(0, r, 1.4)]
        for off, m, beats in line:
            song.put(inst_bass(m, beats, spb), start + off, 0.45)
    for bar in range(bars):
        b0 = 4 * bar
        song.put(inst_kick(1), b0, 0.5)
        if bar % 2 == 1:
            song.put(inst_kick(1), b0 + 2.5, 0.35)
        for s in range(8):
            song.put(inst_shaker(s % 4), b0 + s * 0.5, 0.13 if s % 2 else 0.08)
        for beat in (1, 3):
            song.put(inst_woodblock(), b0 + beat, 0.16)
        if bar == bars - 1:
            for k, beat in enumerate([3.0, 3.25, 3.5, 3.75]):
                song.put(inst_drum([330.0, 280.0, 230.0, 190.0][k], 0.1, 0.3, k % 3), b0 + beat, 0.35)
    beat = 0.0
    for bar in MENU_MELODY:
        for m, length in parse_line(bar):
            if m is not None:
                song.put(inst_kalimba(m, 1.0), beat, 0.4)
                if length >= 2:
                    # Long notes get a soft repeat, as a kalimba player would.
                    song.put(inst_kalimba(m, 0.55), beat + 1.0, 0.4)
            beat += length
    if beat != song.beats:
        raise ValueError("melody length %s != %s beats" % (beat, song.beats))
    return finish_loop(song.buf, -6.0)


MUSIC = {"music_play_a": music_play_a, "music_play_b": music_play_b, "music_menu": music_menu}


# ================================================================ driver

def render(job):
    name, folder = job
    make = EFFECTS.get(name) or MUSIC[name]
    x = make()
    path = os.path.join(folder, name + ".wav")
    write_wav(path, x)
    return name, len(x) / SR, db(peak(x)), db(rms(x))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    out_dir, music_dir = argv[1], argv[2]
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(music_dir, exist_ok=True)
    jobs = [(name, music_dir) for name in MUSIC] + [(name, out_dir) for name in EFFECTS]
    with Pool(min(len(jobs), os.cpu_count() or 1)) as pool:
        results = pool.map(render, jobs, chunksize=1)
    for name, seconds, pk, r in sorted(results):
        print("%-14s %6.3f s  peak %6.2f dBFS  rms %6.2f dBFS" % (name, seconds, pk, r))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
