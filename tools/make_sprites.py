#!/usr/bin/env python3
"""Writes the game's generated art as PNG files under assets/Sprites/UI/.

Each icon is white on a transparent ground, so an image tints it with its colour;
the backgrounds are grey gradients that shade the colour of their image.
Shapes are described by signed distances and drawn with 4 x 4 supersampling; the
script needs only the standard library. Run it from anywhere:

    python3 tools/make_sprites.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sprites", "UI")


# Signed distances in icon units (0..1, y down): negative inside.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius

    return d


def segment(ax, ay, bx, by, width):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2

    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best

    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, *holes):
    return lambda x, y: max(shape(x, y), -min(h(x, y) for h in holes))


def arrow(points, width, head):
    """A polyline ending in a triangular head at its last point."""
    (ax, ay), (bx, by) = points[-2], points[-1]
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    base = (bx - ux * head, by - uy * head)
    tip = (bx + ux * head * 0.25, by + uy * head * 0.25)
    left = (base[0] - uy * head * 0.7, base[1] + ux * head * 0.7)
    right = (base[0] + uy * head * 0.7, base[1] - ux * head * 0.7)
    body = list(points[:-1]) + [base]
    parts = [segment(*body[i], *body[i + 1], width) for i in range(len(body) - 1)]
    return union(*parts, polygon([tip, left, right]))


def gear():
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        teeth.append(segment(0.5 + c * 0.28, 0.5 + s * 0.28, 0.5 + c * 0.42, 0.5 + s * 0.42, 0.13))
    return cut(union(circle(0.5, 0.5, 0.3), *teeth), circle(0.5, 0.5, 0.12))


def bag():
    body = box(0.2, 0.36, 0.8, 0.86, 0.06)
    handle = cut(ring(0.5, 0.36, 0.16, 0.07), box(0.0, 0.36, 1.0, 1.0))
    return union(body, handle)


def house():
    roof = polygon([(0.5, 0.14), (0.9, 0.5), (0.1, 0.5)])
    body = box(0.22, 0.46, 0.78, 0.86, 0.03)
    return cut(union(roof, body), box(0.42, 0.62, 0.58, 0.86, 0.02))


def calendar():
    frame = cut(box(0.16, 0.22, 0.84, 0.86, 0.07), box(0.24, 0.42, 0.76, 0.78, 0.02))
    tabs = union(segment(0.35, 0.12, 0.35, 0.28, 0.08), segment(0.65, 0.12, 0.65, 0.28, 0.08))
    star = polygon([(0.5 + 0.15 * math.sin(i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
                     0.61 - 0.15 * math.cos(i * math.pi / 5) * (1 if i % 2 == 0 else 0.45)) for i in range(10)])
    return union(frame, tabs, star)


def person():
    head = circle(0.5, 0.33, 0.16)
    shoulders = cut(circle(0.5, 0.9, 0.34), box(0.0, 0.9, 1.0, 1.0))
    return union(head, shoulders)


def shuffle():
    w, h = 0.08, 0.16
    one = arrow([(0.14, 0.32), (0.36, 0.32), (0.64, 0.68), (0.86, 0.68)], w, h)
    two = arrow([(0.14, 0.68), (0.36, 0.68), (0.64, 0.32), (0.86, 0.32)], w, h)
    return union(one, two)


def book():
    left = polygon([(0.12, 0.26), (0.47, 0.32), (0.47, 0.84), (0.12, 0.78)])
    right = polygon([(0.53, 0.32), (0.88, 0.26), (0.88, 0.78), (0.53, 0.84)])
    return union(left, right)


def cauldron():
    bowl = cut(circle(0.5, 0.46, 0.34), box(0.0, 0.0, 1.0, 0.46))
    rim = box(0.12, 0.4, 0.88, 0.5, 0.04)
    legs = union(segment(0.3, 0.78, 0.26, 0.88, 0.07), segment(0.7, 0.78, 0.74, 0.88, 0.07))
    bubbles = union(circle(0.4, 0.26, 0.06), circle(0.58, 0.18, 0.045), circle(0.62, 0.32, 0.035))
    return union(bowl, rim, legs, bubbles)


def lightning():
    return polygon([(0.58, 0.08), (0.22, 0.56), (0.46, 0.56), (0.38, 0.92), (0.78, 0.42), (0.54, 0.42)])


def rocket():
    body = polygon([(0.5, 0.08), (0.64, 0.28), (0.64, 0.68), (0.36, 0.68), (0.36, 0.28)])
    fins = union(polygon([(0.36, 0.5), (0.2, 0.76), (0.36, 0.68)]), polygon([(0.64, 0.5), (0.8, 0.76), (0.64, 0.68)]))
    flame = polygon([(0.42, 0.72), (0.58, 0.72), (0.5, 0.92)])
    return cut(union(body, fins, flame), circle(0.5, 0.38, 0.06))


def wand():
    stick = segment(0.2, 0.84, 0.62, 0.42, 0.08)
    star = polygon([(0.7 + 0.2 * math.sin(i * math.pi / 5) * (1 if i % 2 == 0 else 0.42),
                     0.3 - 0.2 * math.cos(i * math.pi / 5) * (1 if i % 2 == 0 else 0.42)) for i in range(10)])
    return union(stick, star)


def firefly():
    body = circle(0.5, 0.58, 0.16)
    wings = union(circle(0.3, 0.36, 0.14), circle(0.7, 0.36, 0.14))
    glow = ring(0.5, 0.58, 0.26, 0.04)
    return union(body, wings, glow)


def coin():
    return cut(circle(0.5, 0.5, 0.42), ring(0.5, 0.5, 0.3, 0.06))


def tarot():
    card = box(0.24, 0.1, 0.76, 0.9, 0.06)
    eye = union(ring(0.5, 0.5, 0.13, 0.05), circle(0.5, 0.5, 0.05))
    return cut(card, eye, box(0.3, 0.16, 0.7, 0.2), box(0.3, 0.8, 0.7, 0.84))


def curse():
    return union(ring(0.5, 0.5, 0.4, 0.07), segment(0.24, 0.24, 0.76, 0.76, 0.07))


def ingredient():
    leaf = union(circle(0.42, 0.5, 0.26), circle(0.58, 0.5, 0.26))
    leaf = cut(leaf, box(0.0, 0.0, 1.0, 0.26))
    return union(cut(circle(0.5, 0.56, 0.3), box(0.0, 0.0, 1.0, 0.3)), segment(0.5, 0.3, 0.62, 0.12, 0.06))


def hand():
    # A pointing hand whose finger points to the left (the look-at side at no turn).
    palm = box(0.5, 0.36, 0.88, 0.8, 0.12)
    finger = box(0.1, 0.4, 0.62, 0.54, 0.07)
    thumb = segment(0.6, 0.74, 0.44, 0.86, 0.1)
    return union(palm, finger, thumb)


ICONS = {
    "nav_settings": gear,
    "nav_shop": bag,
    "nav_home": house,
    "nav_daily": calendar,
    "nav_profile": person,
    "icon_shuffle": shuffle,
    "icon_dictionary": book,
    "icon_cauldron": cauldron,
    "icon_lightning": lightning,
    "icon_rocket": rocket,
    "icon_wand": wand,
    "icon_firefly": firefly,
    "mark_coin": coin,
    "mark_tarot": tarot,
    "mark_curse": curse,
    "mark_ingredient": ingredient,
    "hand_pointer": hand,
}


# Full-screen backgrounds: soft vertical gradients, top colour to bottom colour
# (0..1 RGB). The shade is grey, so a background image keeps its own colour at the
# top and darkens towards the bottom; without the picture it is flat in that colour.
BACKGROUNDS = {
    "bg_shade": ((1.0, 1.0, 1.0), (0.6, 0.6, 0.6)),
    # One picture per chapter, in full colour: the forest's moods from a mossy glade
    # through autumn, marsh and mist to the rune grove at night.
    "bg_chapter_0": ((0.16, 0.3, 0.22), (0.096, 0.18, 0.132)),
    "bg_chapter_1": ((0.18, 0.36, 0.32), (0.07, 0.16, 0.15)),
    "bg_chapter_2": ((0.3, 0.42, 0.2), (0.13, 0.2, 0.08)),
    "bg_chapter_3": ((0.5, 0.38, 0.16), (0.22, 0.15, 0.05)),
    "bg_chapter_4": ((0.42, 0.22, 0.18), (0.18, 0.08, 0.07)),
    "bg_chapter_5": ((0.24, 0.3, 0.36), (0.09, 0.12, 0.16)),
    "bg_chapter_6": ((0.44, 0.46, 0.42), (0.18, 0.2, 0.18)),
    "bg_chapter_7": ((0.34, 0.3, 0.18), (0.14, 0.12, 0.06)),
    "bg_chapter_8": ((0.4, 0.44, 0.5), (0.16, 0.18, 0.22)),
    "bg_chapter_9": ((0.22, 0.18, 0.38), (0.08, 0.06, 0.16)),
}
GRADIENT_WIDTH, GRADIENT_HEIGHT = 8, 256


def gradient(top, bottom):
    rows = []
    for py in range(GRADIENT_HEIGHT):
        t = py / (GRADIENT_HEIGHT - 1)
        rgb = bytes(round(255 * (a + (b - a) * t)) for a, b in zip(top, bottom))
        rows.append(b"\x00" + (rgb + b"\xff") * GRADIENT_WIDTH)
    return b"".join(rows)


def render(shape):
    rows = []
    step = 1.0 / (SIZE * SAMPLES)
    for py in range(SIZE):
        row = bytearray([0])  # no filter
        for px in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px * SAMPLES + sx + 0.5) * step
                    y = (py * SAMPLES + sy + 0.5) * step
                    hits += shape(x, y) <= 0
            row += bytes((255, 255, 255, round(255 * hits / (SAMPLES * SAMPLES))))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels, width=SIZE, height=SIZE):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in ICONS.items():
        path = os.path.join(OUT, name + ".png")
        with open(path, "wb") as f:
            f.write(png(render(make())))
        print("wrote", os.path.normpath(path))
    for name, (top, bottom) in BACKGROUNDS.items():
        path = os.path.join(OUT, name + ".png")
        with open(path, "wb") as f:
            f.write(png(gradient(top, bottom), GRADIENT_WIDTH, GRADIENT_HEIGHT))
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
