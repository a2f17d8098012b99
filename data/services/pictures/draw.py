#!/usr/bin/env python3
"""Draws the bundled promotion pictures: low hills under a low sun, in the game's warm palette.

Run it from this folder; it rewrites the PNG files beside it.
"""
import math
import struct
import zlib


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def ridge(x, seed, height, roughness):
    """Height of a hill line at x in 0..1, as a share of the picture's height."""
    y = height
    for octave in range(1, 4):
        y += roughness / octave * math.sin(x * math.pi * (1.7 * octave + seed) + seed * 2.1)
    return y


def draw(width, height, sky_top, sky_low, sun, hills, emblem):
    rows = []
    sun_x, sun_y, sun_r = 0.68 * width, 0.58 * height, 0.11 * height
    for row in range(height):
        v = 1 - row / (height - 1)  # 1 at the top
        line = bytearray()
        for column in range(width):
            u = column / (width - 1)
            colour = mix(sky_low, sky_top, (v - 0.3) / 0.7)
            d = math.hypot(column - sun_x, (height - row) - sun_y)
            if d < sun_r:
                colour = sun
            else:
                colour = mix(colour, sun, 0.35 * math.exp(-(d - sun_r) / (0.25 * height)))
            for index, (tint, level, rough) in enumerate(hills):
                top = ridge(u, index + 1.3, level, rough)
                if v < top:
                    haze = 0.55 * (len(hills) - 1 - index) / max(1, len(hills) - 1)
                    colour = mix(mix(tint, (0, 0, 0), (top - v) * 0.9), sky_low, haze)
            if emblem(u, v):
                colour = mix(colour, (20, 24, 30), 0.9)
            line += bytes(colour)
        rows.append(bytes([0]) + bytes(line))
    return b"".join(rows)


def png(path, width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def tower(u, v):
    return abs(u - 0.3) < 0.018 and v < 0.62 or abs(u - 0.3) < 0.05 and 0.56 < v < 0.62


def plane(u, v):
    body = abs(v - 0.78 - (u - 0.3) * 0.1) < 0.012 and 0.2 < u < 0.42
    wing = abs(u - 0.32) < 0.02 and abs(v - 0.78) < 0.06
    return body or wing


def boat(u, v):
    hull = 0.2 < v < 0.25 and abs(u - 0.35) < 0.09 - (0.25 - v)
    sail = 0.25 <= v < 0.45 and 0.35 <= u < 0.35 + (0.45 - v) * 0.5
    return hull or sail


def car(u, v):
    body = 0.14 < v < 0.2 and abs(u - 0.4) < 0.1
    cabin = 0.2 <= v < 0.25 and abs(u - 0.38) < 0.05
    return body or cabin


def none(u, v):
    return False


PICTURES = [
    ("menu_ad.png", 640, 360, "3d5a80", "f2a65a", "ffe3a3",
     [("5b4a3a", 0.42, 0.05), ("3f3a33", 0.3, 0.04), ("2a2622", 0.16, 0.03)], tower),
    ("more_games_1.png", 256, 256, "24476b", "f08a4b", "ffd27a",
     [("6b5d4a", 0.4, 0.06), ("40382f", 0.22, 0.04)], plane),
    ("more_games_2.png", 256, 256, "2f5f6f", "e9b872", "fff0c2",
     [("3c6e71", 0.3, 0.02), ("284b4d", 0.18, 0.015)], boat),
    ("more_games_3.png", 256, 256, "5a3d5c", "f4a259", "ffe0a0",
     [("8c5e3c", 0.38, 0.05), ("5c3d2a", 0.2, 0.03)], car),
    ("more_games_4.png", 256, 256, "1f3b4d", "c97b63", "ffd6a5",
     [("4a5a3a", 0.45, 0.08), ("2f3a26", 0.28, 0.05), ("1d2418", 0.12, 0.03)], none),
]

for name, width, height, top, low, sun, hills, emblem in PICTURES:
    pixels = draw(width, height, hex_colour(top), hex_colour(low), hex_colour(sun),
                  [(hex_colour(t), level, rough) for t, level, rough in hills], emblem)
    png(name, width, height, pixels)
