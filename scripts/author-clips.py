#!/usr/bin/env python3
"""Writes the curves of the game's animation clips into their content files.

The clips' timing, wrap modes and events stay as the content files hold them; this script owns
only their "curves". Run it after changing a pose below (scripts/author-clips.py), and commit the
content it wrote.

Poses are written against the bones of today's shapes: the heroine's character framework (Hips,
Spine, Head, Hand_R, Leg_L, Leg_R under Bip; the weapon hand "Hand" under WeaponChain), the
monster model (its own node, which the monster code turns but never moves or scales, its
limbs part0 and part1, and on the walking kinds the legs legL and legR at the hips and the body
"torso" at the waist), the run camera rig ("StartCamera") and the run camera (the fever
flights). Position keys here are offsets from the bone's rest place; the files get the places.
"""
import json
import math
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates")

HEROINE_REST = {
    "Hips": (0.0, 0.45, 0.0),
    "Spine": (0.0, 0.2, 0.0),
    "Head": (0.0, 0.25, 0.0),
    "Hand_R": (0.25, 0.05, 0.0),
    "Leg_L": (-0.06, -0.1, 0.0),
    "Leg_R": (0.06, -0.1, 0.0),
    "Hand": (0.25, 0.55, 0.05),
    "Bip": (0.0, 0.0, 0.0),
    "WeaponChain": (0.0, 0.0, 0.0),
}
HIP_HEIGHT = 0.45


def r(v):
    return round(v, 4)


# ---- quaternions in the engine's frame (left-handed, y up; Euler order z, x, y) ---------------

def q_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def q_euler(x, y, z):
    def axis(deg, i):
        h = math.radians(deg) / 2.0
        v = [0.0, 0.0, 0.0, math.cos(h)]
        v[i] = math.sin(h)
        return tuple(v)
    return q_mul(q_mul(axis(y, 1), axis(x, 0)), axis(z, 2))


def q_rotate(q, v):
    p = (v[0], v[1], v[2], 0.0)
    c = (-q[0], -q[1], -q[2], q[3])
    o = q_mul(q_mul(q, p), c)
    return (o[0], o[1], o[2])


# ---- a clip's curves ---------------------------------------------------------------------------

class Clip:
    def __init__(self, length, rest=None):
        self.length = length
        self.rest = rest or {}
        self.curves = []

    def add(self, path, prop, keys, interpolation="smooth"):
        self.curves.append({"path": path, "property": prop, "interpolation": interpolation,
                            "keys": [[r(k[0])] + [r(v) for v in k[1:]] for k in keys]})
        return self

    def rot(self, bone, keys, interpolation="smooth"):
        """keys: (time, x, y, z) in degrees."""
        return self.add(bone, "euler", keys, interpolation)

    def pos(self, bone, keys, interpolation="smooth"):
        """keys: (time, dx, dy, dz) from the bone's rest place."""
        base = self.rest.get(bone, (0.0, 0.0, 0.0))
        return self.add(bone, "position", [(t, base[0] + x, base[1] + y, base[2] + z) for t, x, y, z in keys],
                        interpolation)

    def scale(self, bone, keys, interpolation="smooth"):
        return self.add(bone, "scale", keys, interpolation)

    def cycle(self, bone, prop, fn, steps=8):
        """A looping curve: fn(phase in radians) -> (x, y, z), sampled evenly, equal at both ends."""
        keys = []
        for i in range(steps + 1):
            p = 2.0 * math.pi * i / steps
            keys.append((self.length * i / steps,) + tuple(fn(p if i < steps else 0.0)))
        return getattr(self, prop)(bone, keys)

    def body(self, keys, pivot=HIP_HEIGHT, interpolation="smooth"):
        """The whole figure turned about a point `pivot` above her feet: keys (time, x, y, z, dy)."""
        turns, places = [], []
        for t, x, y, z, dy in keys:
            turned = q_rotate(q_euler(x, y, z), (0.0, pivot, 0.0))
            places.append((t, -turned[0], pivot - turned[1] + dy, -turned[2]))
            turns.append((t, x, y, z))
        for node in ("Bip", "WeaponChain"):
            self.rot(node, turns, interpolation)
            self.pos(node, places, interpolation)
        return self


MIRRORED_BONES = {"Leg_L": "Leg_R", "Leg_R": "Leg_L"}


def mirrored(clip):
    """The same move led by the other hand: left and right swapped."""
    out = Clip(clip.length, clip.rest)
    for curve in clip.curves:
        copy = json.loads(json.dumps(curve))
        copy["path"] = MIRRORED_BONES.get(curve["path"], curve["path"])
        for key in copy["keys"]:
            if curve["property"] == "euler":
                key[2], key[3] = r(-key[2]), r(-key[3])
            elif curve["property"] == "position" and curve["path"] not in ("Hand_R",):
                key[1] = r(-key[1])
        out.curves.append(copy)
    return out


# ---- the heroine -------------------------------------------------------------------------------

def H(length):
    return Clip(length, HEROINE_REST)


def run(length):
    c = H(length)
    s = math.sin
    c.cycle("Leg_L", "rot", lambda p: (38 * s(p), 0, 0))
    c.cycle("Leg_R", "rot", lambda p: (-38 * s(p), 0, 0))
    c.cycle("Hips", "pos", lambda p: (0, 0.03 * math.cos(2 * p), 0))
    c.cycle("Hips", "rot", lambda p: (0, 7 * s(p), 0))
    c.cycle("Spine", "rot", lambda p: (14 + 3 * math.cos(2 * p), -9 * s(p), 0))
    c.cycle("Head", "rot", lambda p: (-8, 4 * s(p), 0))
    c.cycle("Hand_R", "rot", lambda p: (-35 * s(p), 0, 0))
    c.cycle("Hand", "pos", lambda p: (0, 0.04 * math.cos(2 * p), 0.08 * s(p)))
    c.cycle("Hand", "rot", lambda p: (25 + 12 * s(p), 0, 0))
    return c


def lean(length, side):
    c = H(length)
    m = length / 2
    c.body([(0, 0, 0, 0, 0), (m * 0.8, 0, 0, 18 * side, 0), (length, 0, 0, 0, 0)], pivot=0.0)
    c.rot("Leg_L", [(0, 0, 0, 0), (m, -25, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (m, 25, 0, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 14, 0, 0), (m, 14, 0, 6 * side), (length, 14, 0, 0)])
    return c


def rise(length):
    c = H(length)
    c.rot("Leg_L", [(0, 0, 0, 0), (length * 0.5, -75, 0, 0), (length, -55, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (length * 0.5, -35, 0, 0), (length, -60, 0, 0)])
    c.rot("Spine", [(0, 14, 0, 0), (length, -6, 0, 0)])
    c.rot("Hand_R", [(0, 0, 0, 0), (length, -130, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length, -60, 0, 0)])
    c.pos("Hips", [(0, 0, 0, 0), (length, 0, 0.05, 0)])
    return c


def decline(length):
    c = H(length)
    c.rot("Leg_L", [(0, -55, 0, 0), (length, 12, 0, 0)])
    c.rot("Leg_R", [(0, -60, 0, 0), (length, -12, 0, 0)])
    c.rot("Spine", [(0, -6, 0, 0), (length, 12, 0, 0)])
    c.rot("Hand_R", [(0, -130, 0, 0), (length, -45, 0, 0)])
    c.rot("Hand", [(0, -60, 0, 0), (length, 15, 0, 0)])
    return c


def land(length):
    c = H(length)
    c.pos("Hips", [(0, 0, 0, 0), (length * 0.4, 0, -0.09, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 12, 0, 0), (length * 0.4, 28, 0, 0), (length, 14, 0, 0)])
    c.rot("Leg_L", [(0, 12, 0, 0), (length * 0.4, -30, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, -12, 0, 0), (length * 0.4, -30, 0, 0), (length, 0, 0, 0)])
    return c


def overhead_strike(length):
    c = H(length)
    c.rot("Hand", [(0, -140, 0, 0), (length * 0.15, -150, 0, 0), (length * 0.5, 85, 0, 0), (length, 40, 0, 0)])
    c.pos("Hand", [(0, 0, 0.25, -0.05), (length * 0.5, 0, -0.05, 0.3), (length, 0, 0, 0.1)])
    c.rot("Spine", [(0, -12, 0, 0), (length * 0.5, 32, 0, 0), (length, 18, 0, 0)])
    c.body([(0, 0, 0, 0, 0), (length * 0.5, 25, 0, 0, 0), (length, 0, 0, 0, 0)])
    c.rot("Leg_L", [(0, -50, 0, 0), (length, -30, 0, 0)])
    c.rot("Leg_R", [(0, -20, 0, 0), (length, -40, 0, 0)])
    return c


def side_strike(length, side):
    """side 1: the blade sweeps from right to left (the left strike); -1 the other way."""
    c = H(length)
    a = length * 0.15
    b = length * 0.45
    c.rot("Hand", [(0, 10, 70 * side, 80), (a, 10, 80 * side, 80), (b, 10, -100 * side, 80), (length, 20, -60 * side, 40)])
    c.pos("Hand", [(0, 0, 0.05, -0.05), (b, -0.5 if side > 0 else 0.05, 0.05, 0.35), (length, 0, 0, 0.1)])
    c.rot("Spine", [(0, 14, 30 * side, 0), (b, 18, -40 * side, 0), (length, 14, -15 * side, 0)])
    c.rot("Hips", [(0, 0, 15 * side, 0), (b, 0, -20 * side, 0), (length, 0, 0, 0)])
    c.rot("Leg_L", [(0, -20, 0, 0), (b, 25, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, 25, 0, 0), (b, -20, 0, 0), (length, 0, 0, 0)])
    return c


def spin_strike(length, side):
    c = H(length)
    q = length / 4
    c.body([(i * q, 0, -90 * i * side, 0, 0.05 if 0 < i < 4 else 0) for i in range(5)], interpolation="linear")
    c.rot("Hand", [(0, 20, 0, 85), (length, 20, 0, 85)])
    c.pos("Hand", [(0, 0.15, 0, 0.1), (length, 0.15, 0, 0.1)])
    c.rot("Leg_L", [(0, -45, 0, 0), (length, -45, 0, 0)])
    c.rot("Leg_R", [(0, -70, 0, 0), (length, -70, 0, 0)])
    return c


def wind_up(length):
    c = H(length)
    c.rot("Spine", [(0, 14, 0, 0), (length, -16, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length, -95, 0, 0)])
    c.pos("Hand", [(0, 0, 0, 0), (length, 0, 0.15, -0.2)])
    c.rot("Leg_L", [(0, 0, 0, 0), (length, -25, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (length, 20, 0, 0)])
    return c


def thrust(length):
    c = H(length)
    c.rot("Hand", [(0, -95, 0, 0), (length * 0.3, 90, 0, 0), (length, 60, 0, 0)])
    c.pos("Hand", [(0, 0, 0.15, -0.2), (length * 0.3, -0.1, 0, 0.5), (length, 0, 0, 0.2)])
    c.rot("Spine", [(0, -16, 0, 0), (length * 0.3, 36, 0, 0), (length, 18, 0, 0)])
    c.rot("Leg_L", [(0, -25, 0, 0), (length * 0.3, -45, 0, 0), (length, -10, 0, 0)])
    c.rot("Leg_R", [(0, 20, 0, 0), (length * 0.3, 35, 0, 0), (length, 10, 0, 0)])
    return c


def air_curl(length):
    c = H(length)
    c.rot("Leg_L", [(0, 0, 0, 0), (length, -85, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (length, -85, 0, 0)])
    c.rot("Spine", [(0, 14, 0, 0), (length, 32, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length, -100, 0, 0)])
    return c


def raise_blade(length):
    c = H(length)
    c.rot("Spine", [(0, 14, 0, 0), (length, -22, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length, -155, 0, 0)])
    c.pos("Hand", [(0, 0, 0, 0), (length, 0, 0.28, -0.05)])
    c.rot("Hand_R", [(0, 0, 0, 0), (length, -150, 0, 0)])
    return c


def pitch_down(length):
    c = H(length)
    q = length / 4
    c.body([(i * q, 90 * i, 0, 0, 0) for i in range(5)], interpolation="linear")
    c.rot("Hand", [(0, -155, 0, 0), (length * 0.75, 110, 0, 0), (length, 90, 0, 0)])
    c.rot("Leg_L", [(0, -80, 0, 0), (length, -20, 0, 0)])
    c.rot("Leg_R", [(0, -80, 0, 0), (length, -30, 0, 0)])
    return c


def roll(length):
    c = H(length)
    flip = length * 0.75
    c.body([(0, 0, 0, 0, 0), (flip / 3, 120, 0, 0, -0.15), (2 * flip / 3, 240, 0, 0, -0.15), (flip, 360, 0, 0, -0.12),
            (length, 360, 0, 0, -0.12)], pivot=0.3, interpolation="linear")
    c.rot("Leg_L", [(0, 0, 0, 0), (flip * 0.3, -95, 0, 0), (length, -70, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (flip * 0.3, -95, 0, 0), (length, -60, 0, 0)])
    c.rot("Spine", [(0, 14, 0, 0), (flip * 0.3, 45, 0, 0), (length, 38, 0, 0)])
    c.rot("Head", [(0, 0, 0, 0), (flip * 0.3, 25, 0, 0), (length, 10, 0, 0)])
    return c


def rise_from_roll(length):
    c = H(length)
    c.pos("Hips", [(0, 0, -0.12, 0), (length, 0, 0, 0)])
    c.rot("Leg_L", [(0, -70, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, -60, 0, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 38, 0, 0), (length, 14, 0, 0)])
    return c


def dive(length):
    c = H(length)
    c.body([(0, 75, 0, 0, 0), (length, 75, 0, 0, 0)])
    c.cycle("Leg_L", "rot", lambda p: (15 + 15 * math.sin(p), 0, 0))
    c.cycle("Leg_R", "rot", lambda p: (15 - 15 * math.sin(p), 0, 0))
    c.rot("Hand_R", [(0, -165, 0, 0), (length, -165, 0, 0)])
    c.rot("Head", [(0, -50, 0, 0), (length, -50, 0, 0)])
    c.rot("Hand", [(0, -150, 0, 0), (length, -150, 0, 0)])
    return c


def hurt(length):
    c = H(length)
    a = length * 0.2
    c.body([(0, 0, 0, 0, 0), (a, -18, 0, 0, -0.04), (length, 0, 0, 0, 0)], pivot=0.0)
    c.rot("Spine", [(0, 14, 0, 0), (a, -32, 0, 0), (length, 14, 0, 0)])
    c.rot("Head", [(0, 0, 0, 0), (a, -28, 0, 0), (length, 0, 0, 0)])
    c.rot("Hand_R", [(0, 0, 0, 0), (a, -85, 0, 0), (length, 0, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (a, -40, 0, 30), (length, 25, 0, 0)])
    return c


def cheer(length, hop=0.15):
    c = H(length)
    c.pos("Hips", [(0, 0, 0, 0), (length * 0.4, 0, hop, 0), (length * 0.8, 0, 0, 0), (length, 0, 0, 0)])
    c.rot("Hand_R", [(0, 0, 0, 0), (length * 0.3, -170, 0, 0), (length, -160, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length * 0.3, -125, 0, 0), (length, -115, 0, 0)])
    c.pos("Hand", [(0, 0, 0, 0), (length * 0.3, 0, 0.3, 0), (length, 0, 0.28, 0)])
    c.rot("Leg_L", [(0, 0, 0, 0), (length * 0.4, -35, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (length * 0.4, -20, 0, 0), (length, 0, 0, 0)])
    return c


def stomp(length):
    c = H(length)
    c.pos("Hips", [(0, 0, 0.1, 0), (length * 0.6, 0, -0.06, 0), (length, 0, 0, 0)])
    c.rot("Leg_L", [(0, -40, 0, 0), (length * 0.6, 8, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, -40, 0, 0), (length * 0.6, 8, 0, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 30, 0, 0), (length, 16, 0, 0)])
    c.rot("Hand", [(0, 150, 0, 0), (length * 0.6, 160, 0, 0), (length, 60, 0, 0)])
    c.rot("Hand_R", [(0, -120, 0, 0), (length, -30, 0, 0)])
    return c


def die(length):
    c = H(length)
    c.body([(0, 0, 0, 0, 0), (length * 0.45, -80, 0, 0, 0), (length * 0.6, -92, 0, 0, 0), (length, -90, 0, 0, 0)],
           pivot=0.0)
    c.rot("Head", [(0, 0, 0, 0), (length * 0.45, 25, 0, 0), (length, 15, 0, 0)])
    c.rot("Hand_R", [(0, 0, 0, 0), (length * 0.45, -100, 0, 0), (length, -80, 0, 0)])
    c.rot("Leg_L", [(0, 0, 0, 0), (length * 0.45, 25, 0, 0), (length, 10, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (length * 0.45, -15, 0, 0), (length, -5, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length * 0.45, -60, 0, 60), (length, -70, 0, 80)])
    return c


def idle(length):
    c = H(length)
    s = math.sin
    c.cycle("Spine", "rot", lambda p: (3 + 2.5 * s(p), 0, 0))
    c.cycle("Head", "rot", lambda p: (-2 * s(p), 8 * s(p), 0))
    c.cycle("Hips", "pos", lambda p: (0, 0.008 * math.cos(2 * p), 0))
    c.cycle("Hand_R", "rot", lambda p: (-6 + 4 * s(p), 0, 0))
    c.cycle("Hand", "rot", lambda p: (10 + 4 * s(p), 0, 0))
    return c


def turn_to_face(length):
    c = H(length)
    c.body([(0, 0, 0, 0, 0), (length * 0.3, 0, 90, 0, 0), (length * 0.6, 0, 180, 0, 0), (length, 0, 180, 0, 0)],
           interpolation="linear")
    c.rot("Hand_R", [(0, 0, 0, 0), (length * 0.6, -150, 0, 20), (length * 0.8, -150, 0, -20), (length, -150, 0, 10)])
    return c


def leap_spin(length):
    c = H(length)
    q = length / 4
    c.body([(i * q, 0, 90 * i, 0, [0, 0.25, 0.35, 0.2, 0][i]) for i in range(5)], interpolation="linear")
    c.rot("Hand", [(0, 25, 0, 0), (length * 0.4, -150, 0, 0), (length, -60, 0, 0)])
    c.rot("Leg_L", [(0, 0, 0, 0), (length * 0.5, -70, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, 0, 0, 0), (length * 0.5, -40, 0, 0), (length, 0, 0, 0)])
    return c


def hero_landing(length):
    c = H(length)
    c.pos("Hips", [(0, 0, 0.2, 0), (length * 0.35, 0, -0.12, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 0, 0, 0), (length * 0.35, 34, 0, 0), (length, 14, 0, 0)])
    c.rot("Hand", [(0, -140, 0, 0), (length * 0.35, 100, 0, 0), (length, 25, 0, 0)])
    c.rot("Leg_L", [(0, -50, 0, 0), (length * 0.35, -60, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, -30, 0, 0), (length * 0.35, 30, 0, 0), (length, 0, 0, 0)])
    return c


def bump(length, side):
    c = H(length)
    c.body([(0, 0, 0, 0, 0), (length * 0.3, 0, 0, -24 * side, 0), (length, 0, 0, 0, 0)], pivot=0.0)
    c.rot("Head", [(0, 0, 0, 0), (length * 0.3, 0, 0, -15 * side), (length, 0, 0, 0)])
    return c


def wall_run(length, side):
    c = run(length)
    c.body([(0, 0, 0, -38 * side, 0), (length, 0, 0, -38 * side, 0)], pivot=0.0)
    return c


def wall_run_end(length, side):
    c = H(length)
    c.body([(0, 0, 0, -38 * side, 0), (length, 0, 0, 0, 0)], pivot=0.0)
    c.rot("Leg_L", [(0, 30, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, -30, 0, 0), (length, 0, 0, 0)])
    return c


def super_jump(length):
    c = H(length)
    q = length / 4
    c.body([(i * q, 90 * i, 0, 0, 0) for i in range(5)], interpolation="linear")
    c.rot("Leg_L", [(0, -85, 0, 0), (length, -85, 0, 0)])
    c.rot("Leg_R", [(0, -85, 0, 0), (length, -85, 0, 0)])
    c.rot("Spine", [(0, 40, 0, 0), (length, 40, 0, 0)])
    c.rot("Hand", [(0, 60, 0, 80), (length, 60, 0, 80)])
    return c


def revive_rise(length):
    """From where she lies (the end of "die") up to the flying pose, arms out."""
    c = H(length)
    c.body([(0, -90, 0, 0, 0), (length * 0.6, -30, 0, 0, 0), (length, -10, 0, 0, 0)], pivot=0.0)
    c.rot("Head", [(0, 15, 0, 0), (length, -10, 0, 0)])
    c.rot("Hand_R", [(0, -80, 0, 0), (length, -150, 0, -30)])
    c.rot("Hand", [(0, -70, 0, 80), (length, -150, 0, 30)])
    c.rot("Leg_L", [(0, 10, 0, 0), (length, -10, 0, 0)])
    c.rot("Leg_R", [(0, -5, 0, 0), (length, 20, 0, 0)])
    return c


def revive_fly(length):
    """Carried to the revive point: leaning into the flight, arms spread, legs trailing."""
    c = H(length)
    s = math.sin
    c.body([(0, -10, 0, 0, 0), (length * 0.5, -14, 0, 0, 0), (length, -10, 0, 0, 0)], pivot=0.0)
    c.cycle("Head", "rot", lambda p: (-10 + 4 * s(p), 0, 0))
    c.cycle("Hand_R", "rot", lambda p: (-150 + 10 * s(p), 0, -30 - 10 * s(p)))
    c.cycle("Hand", "rot", lambda p: (-150 + 10 * s(p), 0, 30 + 10 * s(p)))
    c.cycle("Leg_L", "rot", lambda p: (-10 - 6 * s(p), 0, 0))
    c.cycle("Leg_R", "rot", lambda p: (20 + 6 * s(p), 0, 0))
    return c


def revive_land(length):
    """Set down on the road: feet first, then back to her running stance."""
    c = H(length)
    a = length * 0.6
    c.body([(0, -10, 0, 0, 0), (a, 8, 0, 0, -0.05), (length, 0, 0, 0, 0)], pivot=0.0)
    c.rot("Head", [(0, -10, 0, 0), (length, -8, 0, 0)])
    c.rot("Hand_R", [(0, -150, 0, -30), (a, -40, 0, -20), (length, 0, 0, 0)])
    c.rot("Hand", [(0, -150, 0, 30), (a, -20, 0, 10), (length, 25, 0, 0)])
    c.rot("Leg_L", [(0, -10, 0, 0), (a, 20, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_R", [(0, 20, 0, 0), (a, 20, 0, 0), (length, 0, 0, 0)])
    return c


def heroine_clip(name, length):
    """The curves of the heroine's clip `name`, or None for one this script does not pose."""
    hand = name[:2] if name[:2] in ("L_", "R_") else name[-2:] if name[-2:] in ("_L", "_R") else ""
    base = name.replace("L_", "", 1).replace("R_", "", 1) if name[:2] in ("L_", "R_") else name
    if base.endswith("_L") or base.endswith("_R"):
        base = base[:-2]
    makers = {
        "run": run,
        "toLeft": lambda n: lean(n, 1),
        "toRight": lambda n: lean(n, -1),
        "upRise": rise,
        "upDecline": decline,
        "upGround": land,
        "upAttack": overhead_strike,
        "leftAttack": lambda n: side_strike(n, 1),
        "rightAttack": lambda n: side_strike(n, -1),
        "leftJumpAttack": lambda n: spin_strike(n, 1),
        "rightJumpAttack": lambda n: spin_strike(n, -1),
        "forwardAttackReady": wind_up,
        "forwardAttack": thrust,
        "JumpRushAttackReady": air_curl,
        "PitchDownReady": raise_blade,
        "PitchDownAttack": pitch_down,
        "downStart": roll,
        "downEnd": rise_from_roll,
        "dive": dive,
        "beattacked": hurt,
        "beAttacked": hurt,
        "happy": cheer,
        "downAttack": stomp,
        "die": die,
        "idle": idle,
        "levelUP02": lambda n: cheer(n, 0.25),
        "resultIn": turn_to_face,
        "feverEnter": leap_spin,
        "feverFinalExit": hero_landing,
        "feverHalfExit": hero_landing,
        "wallBumperLeft": lambda n: bump(n, 1),
        "wallBumperRight": lambda n: bump(n, -1),
        "leftClimbWall": lambda n: wall_run(n, 1),
        "rightClimbWall": lambda n: wall_run(n, -1),
        "leftClimbWallEnd": lambda n: wall_run_end(n, 1),
        "rightClimbWallEnd": lambda n: wall_run_end(n, -1),
        "Tread": stomp,
        "SuperJump": super_jump,
        "reviveRise": revive_rise,
        "reviveFly": revive_fly,
        "reviveLand": revive_land,
    }
    maker = makers.get(base)
    if maker is None:
        return None
    clip = maker(length)
    return mirrored(clip) if hand in ("L_", "_L") else clip


# ---- monsters ----------------------------------------------------------------------------------

def M(length):
    return Clip(length)


def monster_clip(name, length, kind):
    """Monster models: their own node bobs and squashes; part0 and part1 are their limbs."""
    c = monster_limbs(name, length, kind)
    if c is None:
        return None
    monster_body(c, name, length)
    if kind == "huge":
        # The huge monster's arms have joints of their own, "armL" and "armR" at the shoulders,
        # posed as part0 and part1 are: those two stay at the model's centre, where its strike
        # volume (under part1) has always turned, so jointing the arms moves no strike.
        for curve in list(c.curves):
            arm = {"part0": "armL", "part1": "armR"}.get(curve["path"])
            if arm is not None:
                c.curves.append(dict(curve, path=arm))
    return c


def monster_body(c, name, length):
    """The walking kinds' legs and body (kinds without them leave these curves unbound): the
    body bends at the waist (x > 0 leans it forward) and the legs swing from the hips (x < 0
    swings a leg forward), so a stride, a lunge, a flinch and a fall read as such."""
    s = math.sin
    if name in ("idle", "resetIdle"):
        c.cycle("torso", "rot", lambda p: (3 + 2 * s(p), 0, 0))
        c.cycle("legL", "rot", lambda p: (0, 0, -4))
        c.cycle("legR", "rot", lambda p: (0, 0, 4))
    elif name in ("advance", "run", "runCallUp"):
        # Each leg strides against its arm; the body leans into the run and turns with the stride.
        c.cycle("torso", "rot", lambda p: (10 + 3 * math.cos(2 * p), 8 * s(p), 0))
        c.cycle("legL", "rot", lambda p: (-35 * s(p), 0, 0))
        c.cycle("legR", "rot", lambda p: (35 * s(p), 0, 0))
    elif name == "warning":
        # Rearing up on a wide stance.
        c.cycle("torso", "rot", lambda p: (-10 + 3 * s(p), 0, 0))
        c.cycle("legL", "rot", lambda p: (-8, 0, -12))
        c.cycle("legR", "rot", lambda p: (8, 0, 12))
    elif name == "attack":
        # Wound back, then a lunge: the body throws forward over a front leg stepping in.
        c.rot("torso", [(0, 0, 0, 0), (length * 0.35, -15, 0, 0), (length * 0.6, 30, 0, 0), (length, 0, 0, 0)])
        c.rot("legL", [(0, 0, 0, 0), (length * 0.35, 10, 0, 0), (length * 0.6, -40, 0, 0), (length, 0, 0, 0)])
        c.rot("legR", [(0, 0, 0, 0), (length * 0.35, -5, 0, 0), (length * 0.6, 25, 0, 0), (length, 0, 0, 0)])
    elif name in ("hitBack", "attackBack"):
        # A flinch: the body snaps back and the legs buckle under it.
        c.rot("torso", [(0, 0, 0, 0), (length * 0.25, -35, 0, 0), (length, -10, 0, 0)])
        c.rot("legL", [(0, 0, 0, 0), (length * 0.25, -20, 0, -8), (length, -5, 0, 0)])
        c.rot("legR", [(0, 0, 0, 0), (length * 0.25, 15, 0, 8), (length, 5, 0, 0)])
    elif name in ("getUp", "attackGetUp"):
        c.rot("torso", [(0, -10, 0, 0), (length, 0, 0, 0)])
        c.rot("legL", [(0, -5, 0, 0), (length, 0, 0, 0)])
        c.rot("legR", [(0, 5, 0, 0), (length, 0, 0, 0)])
    elif name == "die":
        # A fall backwards: the body topples, the legs kick up and splay, then all flattens.
        c.rot("torso", [(0, 0, 0, 0), (length * 0.2, -25, 0, 0), (length * 0.6, -75, 0, 0), (length, -85, 0, 0)])
        c.rot("legL", [(0, 0, 0, 0), (length * 0.4, -50, 0, -15), (length, -60, 0, -30)])
        c.rot("legR", [(0, 0, 0, 0), (length * 0.4, -40, 0, 15), (length, -60, 0, 30)])
    elif name == "happy":
        c.rot("torso", [(0, 0, 0, 0), (length * 0.25, -12, 0, 0), (length * 0.5, 0, 0, 0),
                        (length * 0.75, -12, 0, 0), (length, 0, 0, 0)])
        c.rot("legL", [(0, 0, 0, 0), (length * 0.25, -30, 0, 0), (length * 0.5, 0, 0, 0), (length * 0.75, -30, 0, 0),
                       (length, 0, 0, 0)])
        c.rot("legR", [(0, 0, 0, 0), (length * 0.25, -30, 0, 0), (length * 0.5, 0, 0, 0), (length * 0.75, -30, 0, 0),
                       (length, 0, 0, 0)])
    elif name == "scare":
        c.rot("torso", [(0, 0, 0, 0), (length, -15, 0, 0)])
        c.rot("legL", [(0, 0, 0, 0), (length, 12, 0, -6)])
        c.rot("legR", [(0, 0, 0, 0), (length, 12, 0, 6)])
    elif name == "jump":
        # Legs tucked at the top of the hop.
        c.rot("torso", [(0, 8, 0, 0), (length * 0.5, -5, 0, 0), (length, 0, 0, 0)])
        c.rot("legL", [(0, 0, 0, 0), (length * 0.5, -45, 0, 0), (length, 0, 0, 0)])
        c.rot("legR", [(0, 0, 0, 0), (length * 0.5, -45, 0, 0), (length, 0, 0, 0)])


def monster_limbs(name, length, kind):
    big = 1.4 if kind == "huge" else 1.0
    c = M(length)
    s = math.sin
    if name in ("idle", "resetIdle"):
        c.cycle("", "scale", lambda p: (1 + 0.03 * s(p), 1 - 0.05 * s(p), 1 + 0.03 * s(p)))
        c.cycle("", "pos", lambda p: (0, 0.04 * (1 + s(p)), 0))
        c.cycle("part0", "rot", lambda p: (10 * s(p), 0, 8))
        c.cycle("part1", "rot", lambda p: (-10 * s(p), 0, -8))
    elif name in ("advance", "run", "runCallUp"):
        # Two hops a cycle, a stride of the limbs each.
        c.cycle("", "pos", lambda p: (0, 0.18 * big * abs(s(p)), 0))
        c.cycle("", "scale", lambda p: (1, 1 + 0.06 * math.cos(2 * p), 1))
        c.cycle("part0", "rot", lambda p: (35 * s(p), 0, 0))
        c.cycle("part1", "rot", lambda p: (-35 * s(p), 0, 0))
    elif name == "warning":
        c.cycle("", "pos", lambda p: (0, 0.06 * (1 + s(p)), 0))
        c.cycle("", "scale", lambda p: (1 + 0.05 * s(p), 1 - 0.04 * s(p), 1 + 0.05 * s(p)))
        c.cycle("part0", "rot", lambda p: (-60 + 15 * s(p), 0, 0))
        c.cycle("part1", "rot", lambda p: (-60 - 15 * s(p), 0, 0))
    elif name == "attack":
        c.pos("", [(0, 0, 0, 0), (length * 0.35, 0, 0.1, -0.25), (length * 0.6, 0, 0, 0.6 * big), (length, 0, 0, 0)])
        c.scale("", [(0, 1, 1, 1), (length * 0.35, 1.1, 0.85, 1.1), (length * 0.6, 0.9, 1.15, 0.9), (length, 1, 1, 1)])
        c.rot("part0", [(0, 0, 0, 0), (length * 0.35, -110, 0, 0), (length * 0.6, 60, 0, 0), (length, 0, 0, 0)])
        c.rot("part1", [(0, 0, 0, 0), (length * 0.35, -90, 0, 0), (length * 0.6, 40, 0, 0), (length, 0, 0, 0)])
    elif name in ("hitBack", "attackBack"):
        c.pos("", [(0, 0, 0, 0), (length * 0.25, 0, 0.15, -0.45), (length, 0, 0, -0.2)])
        c.scale("", [(0, 1, 1, 1), (length * 0.25, 1.2, 0.75, 1.2), (length, 1, 1, 1)])
        c.rot("part0", [(0, 0, 0, 0), (length * 0.25, 0, 0, 70), (length, 0, 0, 20)])
        c.rot("part1", [(0, 0, 0, 0), (length * 0.25, 0, 0, -70), (length, 0, 0, -20)])
    elif name in ("getUp", "attackGetUp"):
        c.pos("", [(0, 0, 0, -0.2), (length, 0, 0, 0)])
        c.scale("", [(0, 1.1, 0.9, 1.1), (length, 1, 1, 1)])
    elif name == "die":
        c.scale("", [(0, 1, 1, 1), (length * 0.2, 1.25, 0.7, 1.25), (length * 0.5, 1.35, 0.25, 1.35),
                     (length, 1.4, 0.08, 1.4)])
        c.pos("", [(0, 0, 0, 0), (length * 0.2, 0, 0.25, -0.3), (length, 0, -0.05, -0.5)])
        c.rot("part0", [(0, 0, 0, 0), (length, 0, 0, 90)])
        c.rot("part1", [(0, 0, 0, 0), (length, 0, 0, -90)])
    elif name in ("born", "idleCallUp"):
        c.scale("", [(0, 0.2, 0.2, 0.2), (length * 0.7, 1.15, 1.15, 1.15), (length, 1, 1, 1)])
    elif name == "happy":
        c.pos("", [(0, 0, 0, 0), (length * 0.25, 0, 0.5, 0), (length * 0.5, 0, 0, 0), (length * 0.75, 0, 0.35, 0),
                   (length, 0, 0, 0)])
        c.rot("part0", [(0, 0, 0, 0), (length * 0.5, -150, 0, 0), (length, 0, 0, 0)])
        c.rot("part1", [(0, 0, 0, 0), (length * 0.5, -150, 0, 0), (length, 0, 0, 0)])
    elif name == "scare":
        c.cycle("", "pos", lambda p: (0.06 * s(4 * p), 0, 0))
        c.scale("", [(0, 1, 1, 1), (length, 0.9, 0.9, 0.9)])
    elif name == "jump":
        c.pos("", [(0, 0, 0, 0), (length * 0.5, 0, 1.2 * big, 0), (length, 0, 0, 0)])
        c.scale("", [(0, 1.1, 0.85, 1.1), (length * 0.3, 0.9, 1.15, 0.9), (length, 1, 1, 1)])
    else:
        return None
    return c


# ---- cameras -----------------------------------------------------------------------------------

def camera_flight(length, poses):
    """poses: (time, position, Euler angles) of the node the clip plays on."""
    c = Clip(length)
    c.add("", "position", [(t,) + tuple(p) for t, p, _ in poses])
    c.add("", "euler", [(t,) + tuple(e) for t, _, e in poses])
    return c


# The rig's start flight: from where the start places it, round the heroine, into the follow
# camera's place behind her (8.5 back, 6.2 up, looking at her shoulders), where the follow camera
# takes over as the clip ends.
START_CAMERA = camera_flight(3.2, [
    (0.0, (0, 9.4, -23.52), (-15.37, 0, 0)),
    (1.1, (4.5, 6.5, -15.0), (2.0, -14.0, 0)),
    (2.3, (1.5, 6.0, -10.0), (14.0, -6.0, 0)),
    (3.2, (0, 6.2, -8.5), (19.0, 0, 0)),
])

# The fever flights play on the run camera under its rig, which the fever puts on the heroine's
# camera anchor; each ends where the camera then rests (no offset) for the tweens that follow.
FEVER_CAMERAS = {
    "feverInCamera": camera_flight(6.2, [
        (0.0, (0, 0.5, 9.0), (5, 180, 0)),
        (1.6, (6.0, 1.5, 3.0), (8, -120, 0)),
        (3.4, (4.0, 2.5, -3.5), (14, -45, 0)),
        (5.0, (0.8, 1.0, -1.5), (8, -8, 0)),
        (6.2, (0, 0, 0), (0, 0, 0)),
    ]),
    "feverFinOutCamera": camera_flight(5.3, [
        (0.0, (0, 0, 0), (0, 0, 0)),
        (1.5, (3.0, 1.5, 5.0), (10, -150, 0)),
        (3.2, (0, 2.0, 7.0), (14, -180, 0)),
        (4.5, (-3.0, 1.0, 2.0), (8, -260, 0)),
        (5.3, (0, 0, 0), (0, -360, 0)),
    ]),
    "feverExOutCamera": camera_flight(4.8, [
        (0.0, (0, 0, 0), (0, 0, 0)),
        (1.2, (0, 3.0, -4.0), (24, 0, 0)),
        (3.4, (0, 2.0, -2.0), (16, 0, 0)),
        (4.8, (0, 0, 0), (0, 0, 0)),
    ]),
}


# ---- the interface ------------------------------------------------------------------------------

def pop_in(length, node=""):
    """A widget popping up from small: over the mark, back under it, settled; still after."""
    c = Clip(length)
    c.scale(node, [(0, 0.2, 0.2, 0.2), (0.12, 1.15, 1.15, 1.15), (0.22, 0.95, 0.95, 0.95), (0.3, 1, 1, 1),
                   (length, 1, 1, 1)])
    return c


def badge_strip_change(length):
    """The task tree's badge strip moving on one badge: it slides left until the next badge stands
    in the middle, pushes, and the next one swells; at the clip's end, when the page refills the
    strip for the new level, it is back in its place (0, -10) showing the same picture."""
    c = Clip(length)
    c.add("", "position", [(0, 0, -10, 0), (0.1, 0, -10, 0), (0.4, -140, -10, 0), (0.45, -128, -10, 0),
                           (0.5, -140, -10, 0), (length - 0.01, -140, -10, 0), (length, 0, -10, 0)],
          interpolation="linear")
    c.scale("Next1", [(0, 1, 1, 1), (0.4, 1, 1, 1), (0.5, 1.2, 1.2, 1), (0.6, 1, 1, 1), (length, 1, 1, 1)])
    return c


def badge_star(length):
    """A star won on the current badge: the badge swells and settles (the page shows the new star
    when it refills at the clip's end)."""
    c = Clip(length)
    c.scale("Cur", [(0, 1, 1, 1), (0.25, 1.25, 1.25, 1), (0.4, 0.95, 0.95, 1), (0.5, 1, 1, 1), (length, 1, 1, 1)])
    return c


def skip_button_step_in(length):
    """A battle-pass row stepping in: its skip button grows out of nothing, overshoots and settles
    by the clip's end, where the row hands on to the page."""
    c = Clip(length)
    c.scale("", [(0, 0, 0, 1), (length * 0.6, 1.18, 1.18, 1), (length * 0.8, 0.94, 0.94, 1), (length, 1, 1, 1)])
    c.rot("", [(0, 0, 0, -20), (length * 0.6, 0, 0, 6), (length, 0, 0, 0)])
    return c


def level_badge_up(length, label_at):
    """The battle-pass banner's level badge going up a level: it swells, dips as the level label
    changes (`label_at`, the clip's label event), springs back with the new number and settles."""
    c = Clip(length)
    c.scale("", [(0, 1, 1, 1), (label_at * 0.7, 1.3, 1.3, 1), (label_at, 0.85, 0.85, 1),
                 (label_at + 0.15, 1.15, 1.15, 1), (label_at + 0.3, 0.97, 0.97, 1), (length, 1, 1, 1)])
    c.scale("COUNT", [(0, 1, 1, 1), (label_at - 0.05, 0.4, 0.4, 1), (label_at + 0.12, 1.35, 1.35, 1),
                      (label_at + 0.3, 1, 1, 1), (length, 1, 1, 1)])
    return c


def multiplier_burst(length):
    """The pages' multiplier effect: a glow flashes, a gold ring bursts outward and fades, and six
    sparks fly out from the middle, turning, and go out; nothing shows at the clip's end."""
    c = Clip(length)

    def alpha(node, keys):
        c.add(node, "alpha", keys).curves[-1]["component"] = "TextureWidget"

    c.scale("Glow", [(0, 0.4, 0.4, 1), (0.15, 1.3, 1.3, 1), (length * 0.6, 1.6, 1.6, 1)])
    alpha("Glow", [(0, 0), (0.1, 1), (length * 0.6, 0)])
    c.scale("Ring", [(0, 0.3, 0.3, 1), (length * 0.7, 2.2, 2.2, 1)])
    alpha("Ring", [(0, 0), (0.08, 1), (length * 0.3, 0.9), (length * 0.7, 0)])
    c.scale("Sparks", [(0, 0.2, 0.2, 1), (length * 0.8, 2.6, 2.6, 1)])
    c.rot("Sparks", [(0, 0, 0, 0), (length * 0.8, 0, 0, 40)])
    for i in range(6):
        start = 0.05 + 0.03 * (i % 3)
        alpha("Spark%d" % i, [(0, 0), (start, 0), (start + 0.08, 1), (length * 0.5, 1), (length * 0.8, 0)])
    return c


# ---- chests -------------------------------------------------------------------------------------

def chest_idle(length):
    """A chest waiting: its box bobs and sways a little, the lid shut."""
    c = Clip(length)
    s = math.sin
    c.cycle("box", "pos", lambda p: (0, 0.04 + 0.04 * s(p), 0))
    c.cycle("box", "rot", lambda p: (0, 6 * s(p), 0))
    c.rot("lid", [(0, 0, 0, 0), (length, 0, 0, 0)])
    return c


def chest_shake(length, until):
    """keys of the box rocking from side to side until `until`, then still."""
    steps = 6
    keys = [(until * i / steps, 0, 0, (7 if i % 2 else -7) if 0 < i < steps else 0) for i in range(steps + 1)]
    return keys + [(length, 0, 0, 0)]


def chest_open(length):
    """A chest opening: it rocks, jumps and throws its lid back, then settles open."""
    c = Clip(length)
    c.rot("box", chest_shake(length, 0.5))
    c.pos("box", [(0, 0, 0, 0), (0.5, 0, 0, 0), (0.62, 0, 0.15, 0), (0.8, 0, 0, 0), (length, 0, 0, 0)])
    c.scale("box", [(0, 1, 1, 1), (0.5, 1.08, 0.9, 1.08), (0.62, 0.95, 1.1, 0.95), (0.8, 1, 1, 1), (length, 1, 1, 1)])
    # Linear: a smooth curve would dip the shut lid into the box before it flies up.
    c.rot("lid", [(0, 0, 0, 0), (0.55, 0, 0, 0), (0.75, 120, 0, 0), (0.9, 105, 0, 0), (length, 110, 0, 0)],
          interpolation="linear")
    return c


def chest_unlock(length):
    """A chest unlocking: it rocks and gives a little hop, the lid still shut."""
    c = Clip(length)
    c.rot("box", chest_shake(length, 0.6))
    c.pos("box", [(0, 0, 0, 0), (0.6, 0, 0, 0), (0.72, 0, 0.1, 0), (length, 0, 0, 0)])
    c.rot("lid", [(0, 0, 0, 0), (length, 0, 0, 0)])
    return c


def chest_clip(name, length):
    if name == "jiesuo":
        return chest_unlock(length)
    return chest_open(length) if name.lower().endswith("_open") else chest_idle(length)


# ---- pages -------------------------------------------------------------------------------------

def page_turn(length):
    """The model on a page turning once round, slowly (its framework's Model node)."""
    c = Clip(length)
    q = length / 4
    c.rot("Model", [(i * q, 0, -90 * i, 0) for i in range(5)], interpolation="linear")
    return c


def twirl(length):
    """A whole turn on the spot, arms out, to show a new top or dress."""
    c = H(length)
    q = length / 4
    c.body([(i * q, 0, 90 * i, 0, 0) for i in range(5)], interpolation="linear")
    c.rot("Hand_R", [(0, 0, 0, 0), (length * 0.25, 0, 0, -70), (length * 0.75, 0, 0, -70), (length, 0, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length * 0.25, 20, 0, 70), (length * 0.75, 20, 0, 70), (length, 25, 0, 0)])
    return c


def kick(length, bone="Leg_R"):
    """One leg swung forward and back, for new trousers or a skirt."""
    c = H(length)
    c.rot(bone, [(0, 0, 0, 0), (length * 0.35, -70, 0, 0), (length * 0.6, -70, 0, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 3, 0, 0), (length * 0.35, -8, 0, 0), (length, 3, 0, 0)])
    c.rot("Hand_R", [(0, -6, 0, 0), (length * 0.35, 20, 0, -30), (length, -6, 0, 0)])
    return c


def heel_tap(length):
    """A look down and two taps of the heel, for new shoes."""
    c = H(length)
    c.rot("Head", [(0, 0, 0, 0), (length * 0.2, 25, 0, 0), (length * 0.8, 25, 0, 0), (length, 0, 0, 0)])
    c.rot("Leg_L", [(0, 0, 0, 0), (length * 0.3, 30, 0, 0), (length * 0.45, 0, 0, 0), (length * 0.6, 30, 0, 0),
                    (length * 0.75, 0, 0, 0), (length, 0, 0, 0)])
    c.rot("Spine", [(0, 3, 0, 0), (length * 0.3, 12, 0, 0), (length, 3, 0, 0)])
    return c


def hair_toss(length):
    """A toss of the head and a hand to the hair, for a new hairstyle."""
    c = H(length)
    c.rot("Head", [(0, 0, 0, 0), (length * 0.3, -15, 30, 10), (length * 0.6, -10, -25, -8), (length, 0, 0, 0)])
    c.rot("Hand_R", [(0, -6, 0, 0), (length * 0.3, -150, 0, -20), (length * 0.7, -150, 0, -20), (length, -6, 0, 0)])
    c.rot("Spine", [(0, 3, 0, 0), (length * 0.3, -6, 10, 0), (length, 3, 0, 0)])
    return c


# The outfit page's showcases, by the part a newly shown piece dresses: the top, the bottom, the
# shoes, the hair, and a cheer for a piece just obtained.
SUIT_SHOWCASES = {"Part0": twirl, "Part1": kick, "Part2": heel_tap, "Part3": hair_toss, "Part4": cheer}


def suit_page_clip(name, length):
    return SUIT_SHOWCASES[name](length) if name in SUIT_SHOWCASES else idle(length)


def show_off(length):
    """A turn to one side and the other, arms a little out, her face kept to the camera: the
    role page shows a skin just chosen (the page opens on it too)."""
    c = H(length)
    c.body([(0, 0, 0, 0, 0), (length * 0.3, 0, 35, 0, 0), (length * 0.65, 0, -35, 0, 0), (length, 0, 0, 0, 0)])
    c.rot("Head", [(0, 0, 0, 0), (length * 0.3, 0, -20, 0), (length * 0.65, 0, 20, 0), (length, 0, 0, 0)])
    c.rot("Hand_R", [(0, 0, 0, 0), (length * 0.3, 0, 0, -40), (length * 0.65, 0, 0, -40), (length, 0, 0, 0)])
    c.rot("Hand", [(0, 25, 0, 0), (length * 0.3, 20, 0, 40), (length * 0.65, 20, 0, 40), (length, 25, 0, 0)])
    return c


def role_page_clip(name, length):
    """The role page's idle, its cheer with a higher hop when a role is obtained or upgraded, and
    its show of a skin just chosen (every skin's state plays it)."""
    if name == "upGrade":
        return cheer(length, hop=0.25)
    return show_off(length) if name == "SkinShow" else idle(length)


# ---- writing -----------------------------------------------------------------------------------

def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


NUMBER_LIST = re.compile(r"\[\s*(-?[0-9.e+-]+(?:,\s*-?[0-9.e+-]+)*)\s*\]")


def save(path, data, indent=1):
    text = json.dumps(data, indent=indent, ensure_ascii=False)
    # A key on one line: [time, values...].
    text = NUMBER_LIST.sub(lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def write_controller(name, pose):
    path = os.path.join(ROOT, "Animators", name + ".json")
    data = load(path)
    for clip in data.get("clips", []):
        made = pose(clip["name"], clip["length"])
        if made is None:
            clip.pop("curves", None)
        else:
            clip["curves"] = made.curves
    save(path, data)


def write_clip(name, clip, length=None, wrap="once"):
    path = os.path.join(ROOT, "Animations", name + ".json")
    data = load(path) if os.path.exists(path) else {"name": name, "length": length or clip.length, "frameRate": 30,
                                                     "wrapMode": wrap}
    data["curves"] = clip.curves
    save(path, data, indent=None)


def main():
    for name in ("Player", "PlayerFever"):
        write_controller(name, heroine_clip)
    for name, kind in (("Monster", "normal"), ("ShieldMonster", "normal"), ("MagicMonster", "normal"),
                       ("HugeMonster", "huge")):
        write_controller(name, lambda clip, length, kind=kind: monster_clip(clip, length, kind))
    write_controller("WeaponPage", lambda clip, length: page_turn(length) if clip == "WeaponPage_Turn"
                     else cheer(length) if clip == "catchWeapon" else None)
    write_controller("RolePage", role_page_clip)
    write_controller("RevealChest", chest_clip)
    write_controller("SuitPage", suit_page_clip)
    write_controller("ScoreMulEffect", lambda clip, length: multiplier_burst(length))
    write_clip("StartCamera", START_CAMERA)
    write_clip("LevelBannerShow", pop_in(1.0))
    write_clip("HuizhangUi_tween", badge_strip_change(0.8))
    write_clip("HuizhangUI_tween1Xing", badge_star(0.6))
    write_clip("HuizhangUI_tween2Xing", badge_star(0.6))
    write_clip("BPgoIN", skip_button_step_in(0.5))
    # The label event stands at frame 15 of 30 a second (the banner's kLevelLabelFrame).
    write_clip("BattlePass_LevelUp", level_badge_up(1.0, 0.5))
    for name, clip in FEVER_CAMERAS.items():
        write_clip(name, clip)


if __name__ == "__main__":
    main()
