#!/usr/bin/env python3
"""Writes the online chapters' pictures and activity icons, the files the
content-delivery host serves (content/Cdn/SPuzzleImgs/<n>.png and
content/Cdn/ActivityIcons/<n>_icon.png), and the mini-game entry's icon and
unlock picture (content/Cdn/h5GameIcon.png, content/Cdn/h5GameUnlockImg.png). Each is a calm landscape of the
game's water colours drawn from fixed numbers, so a run is repeatable:

    python3 tools/art/make_chapter_pictures.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Cdn")

# Sky, far hills, near hills, water, sun of each chapter picture.
SCENES = [
    ((250, 214, 165), (120, 170, 140), (70, 130, 100), (80, 150, 210), (255, 240, 200)),
    ((190, 160, 230), (230, 120, 150), (160, 80, 140), (90, 120, 220), (255, 220, 120)),
    ((30, 40, 90), (60, 70, 130), (40, 50, 100), (20, 60, 120), (240, 240, 210)),
    ((170, 225, 235), (80, 190, 180), (40, 150, 160), (30, 110, 190), (255, 250, 220)),
    ((220, 240, 200), (150, 200, 110), (100, 160, 80), (110, 170, 200), (255, 200, 150)),
    ((210, 225, 245), (240, 245, 250), (170, 190, 215), (120, 150, 200), (255, 255, 240)),
]


def png(w, h, pixel, alpha=False):
    # With alpha, pixel answers RGBA: round icons sit on round buttons, so their corners stay clear.
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def coverage(d, edge, size):
    # How much of a pixel at distance d (in radii) lies inside a disc of radius edge: a smooth rim.
    return max(0.0, min(1.0, (edge - d) * size / 2 + 0.5))


def scene(n, size):
    sky, far, near, water, sun = SCENES[(n - 1) % len(SCENES)]
    def pixel(x, y):
        u, v = x / size, y / size
        if (u - 0.72) ** 2 + (v - 0.25) ** 2 < 0.008:
            return sun
        far_line = 0.5 + 0.06 * math.sin(u * 7 + n)
        near_line = 0.62 + 0.05 * math.sin(u * 11 + 2 * n)
        if v > 0.78:
            return mix(water, (255, 255, 255), 0.15 * (1 + math.sin(u * 40 + v * 60)) / 2)
        if v > near_line:
            return near
        if v > far_line:
            return far
        return mix(sky, (255, 255, 255), v)
    return png(size, size, pixel)


def icon(n, size):
    sky, far, near, water, sun = SCENES[(n * 2 - 1) % len(SCENES)]
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        rgb = mix(sun, water, min(d, 1.0)) if y < size * 0.6 else near
        return rgb + (int(255 * coverage(d, 0.95, size)),)
    return png(size, size, pixel, alpha=True)


def game_icon(size):
    # A joystick pad on a round tile: the mini-game centre's mark.
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        d = math.hypot(u, v)
        a = (int(255 * coverage(d * 2, 0.96, size)),)
        if d > 0.44:
            return (70, 110, 200) + a
        if abs(u) < 0.08 and abs(v) < 0.26 or abs(v) < 0.08 and abs(u) < 0.26:
            return (255, 255, 255) + a
        return mix((120, 190, 250), (70, 110, 200), d * 2) + a
    return png(size, size, pixel, alpha=True)


def unlock_picture(w, h):
    # The unlock pop-up's banner: a sunrise over the water, with the icon's tile in the middle.
    sky, far, near, water, sun = SCENES[3]
    def pixel(x, y):
        u, v = x / w, y / h
        if math.hypot(x - w / 2, y - h * 0.45) < h * 0.22:
            return (255, 255, 255) if abs(x - w / 2) < h * 0.04 or abs(y - h * 0.45) < h * 0.04 else (90, 140, 230)
        if v > 0.75:
            return mix(water, (255, 255, 255), 0.15 * (1 + math.sin(u * 30 + v * 50)) / 2)
        if v > 0.6 + 0.05 * math.sin(u * 9):
            return near
        return mix(sun, sky, v)
    return png(w, h, pixel)


def main():
    os.makedirs(os.path.join(ROOT, "SPuzzleImgs"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "ActivityIcons"), exist_ok=True)
    for n in range(1, 7):
        with open(os.path.join(ROOT, "SPuzzleImgs", "%d.png" % n), "wb") as f:
            f.write(scene(n, 240))
    for n in (1, 2):
        with open(os.path.join(ROOT, "ActivityIcons", "%d_icon.png" % n), "wb") as f:
            f.write(icon(n, 120))
    with open(os.path.join(ROOT, "h5GameIcon.png"), "wb") as f:
        f.write(game_icon(120))
    with open(os.path.join(ROOT, "h5GameUnlockImg.png"), "wb") as f:
        f.write(unlock_picture(480, 240))


if __name__ == "__main__":
    main()
