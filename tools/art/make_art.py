#!/usr/bin/env python3
"""Writes the game's SVG art sources under content/Tolvane/Art/.

Many sprites share a shape (buttons in five colours, sixteen water pieces,
eight tube skins), so they are drawn here once and written out as plain SVG
files; the packer rasterizes them. Colours are palette names (Art/Palette.json)
written var(--name). Run it again after changing a shape (it writes over its
own files and leaves every other picture under Art/ as it is):

    python3 tools/art/make_art.py
"""
import json
import math
import os
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Tolvane", "Art")
ATLASES = os.path.join(ROOT, "Atlases")
TEXTURES = os.path.join(ROOT, "Textures")
SANS = "DejaVu Sans, WenQuanYi Micro Hei"
CJK = "WenQuanYi Micro Hei, DejaVu Sans"

atlas_settings = {}  # atlas -> sprite -> settings


def c(name):
    return "var(--%s)" % name


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def vgrad(gid, top, bottom, x1=0, y1=0, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, x1, y1, x2, y2, top, bottom))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def sprite(atlas, name, text, **settings):
    write(os.path.join(ATLASES, atlas, name + ".svg"), text)
    if settings:
        atlas_settings.setdefault(atlas, {})[name] = settings


def texture(path, text):
    write(os.path.join(TEXTURES, path + ".svg"), text)


# ---- shapes -----------------------------------------------------------------

def button(w, h, colour, pressed=False, r=None):
    """A rounded button with a darker lip under it; pressed sinks onto the lip."""
    r = r or min(h // 2 - 4, 28)
    lip = 4 if pressed else 10
    top = 6 if pressed else 0
    face_h = h - 10
    defs = vgrad("face", c(colour + "Light"), c(colour))
    body = ('<rect x="2" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>'
            '<rect x="2" y="%d" width="%d" height="%d" rx="%d" fill="url(#face)"/>'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s" opacity="0.35"/>'
            % (top + lip, w - 4, face_h - top, r, c(colour + "Dark"),
               top, w - 4, face_h - top, r, 
               r // 2 + 4, top + 6, w - r - 8, max(6, (face_h - top) // 3), max(3, r // 2), c("white")))
    if pressed:
        body += '<rect x="2" y="%d" width="%d" height="%d" rx="%d" fill="%s" opacity="0.18"/>' % (
            top, w - 4, face_h - top, r, c("shadow"))
    return svg(w, h, body, defs), [r + 2, r + 12, r + 2, r + 8]


def panel(w, h, fill, edge, r=30, inner=None):
    body = ('<rect x="2" y="6" width="%d" height="%d" rx="%d" fill="%s" opacity="0.25"/>'
            '<rect x="2" y="2" width="%d" height="%d" rx="%d" fill="%s"/>'
            '<rect x="8" y="8" width="%d" height="%d" rx="%d" fill="%s"/>'
            % (w - 4, h - 8, r, c("shadow"), w - 4, h - 8, r, c(edge), w - 16, h - 20, r - 6, c(fill)))
    if inner:
        body += '<rect x="8" y="8" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>' % (
            w - 16, h - 20, r - 6, c(inner))
    return svg(w, h, body), [r + 4, r + 4, r + 4, r + 4]


def coin(size, shade="gold"):
    s = size
    defs = vgrad("cg", c(shade + "Light"), c(shade), 0, 0, 1, 1)
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="url(#cg)"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" opacity="0.8"/>'
            '<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle" fill="%s">$</text>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.55"/>'
            % (s / 2, s / 2 + s * 0.04, s * 0.46, c(shade + "Dark"),
               s / 2, s / 2, s * 0.44, s / 2, s / 2, s * 0.33, c(shade + "Dark"), max(1.5, s * 0.04),
               s / 2, s * 0.68, SANS, s * 0.46, c(shade + "Dark"),
               s * 0.36, s * 0.3, s * 0.12, s * 0.07, c("white")))
    return svg(size, size, body, defs)


def diamond(size):
    s = size
    pts_outer = "%g,%g %g,%g %g,%g %g,%g %g,%g" % (s * .22, s * .18, s * .78, s * .18, s * .96, s * .4, s * .5, s * .94,
                                                  s * .04, s * .4)
    body = ('<polygon points="%s" fill="%s"/>' % (pts_outer, c("diamondDark")) +
            '<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s"/>' % (
                s * .26, s * .22, s * .74, s * .22, s * .9, s * .4, s * .1, s * .4, c("diamondLight")) +
            '<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>' % (s * .1, s * .4, s * .9, s * .4, s * .5, s * .88,
                                                                c("diamond")) +
            '<polygon points="%g,%g %g,%g %g,%g" fill="%s" opacity="0.7"/>' % (s * .34, s * .4, s * .66, s * .4, s * .5,
                                                                             s * .86, c("diamondLight")) +
            '<polygon points="%g,%g %g,%g %g,%g" fill="%s" opacity="0.9"/>' % (s * .3, s * .26, s * .42, s * .26, s * .34,
                                                                             s * .36, c("white")))
    return svg(size, size, body)


def star(size, on=True):
    s = size
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = s * (0.46 if i % 2 == 0 else 0.2)
        pts.append("%.1f,%.1f" % (s / 2 + rr * math.cos(a), s * 0.53 + rr * math.sin(a)))
    fill, dark, light = ("gold", "goldDark", "goldLight") if on else ("greyLight", "grey", "white")
    body = ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (" ".join(pts), c(fill), c(dark), max(2, s * 0.06)) +
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.7"/>' % (s * 0.42, s * 0.42, s * 0.1, s * 0.06,
                                                                                  c(light)))
    return svg(size, size, body)


def icon_disc(size, colour, glyph):
    """A round badge with a white pictogram (glyph: SVG drawn on a 100x100 grid)."""
    k = size / 100.0
    defs = vgrad("ig", c(colour + "Light"), c(colour))
    body = ('<circle cx="50" cy="53" r="46" fill="%s"/><circle cx="50" cy="49" r="46" fill="url(#ig)"/>'
            '<ellipse cx="38" cy="22" rx="20" ry="8" fill="%s" opacity="0.35"/>'
            '<g fill="%s" stroke="%s">%s</g>' % (c(colour + "Dark"), c("white"), c("white"), c("white"), glyph))
    return svg(size, size, '<g transform="scale(%g)">%s</g>' % (k, body), defs)


# Pictograms on a 100x100 grid, white.
GLYPH = {
    "undo": '<path d="M30 42 L46 26 L46 36 C64 36 74 46 74 60 C74 70 68 76 62 80 C66 70 64 52 46 50 L46 60 Z" stroke-width="2" stroke-linejoin="round"/>',
    "hint": '<path d="M50 20 C34 20 26 32 26 44 C26 54 34 60 38 66 L62 66 C66 60 74 54 74 44 C74 32 66 20 50 20 Z" stroke-width="0"/><rect x="39" y="70" width="22" height="6" rx="3"/><rect x="42" y="79" width="16" height="5" rx="2.5"/>',
    "addtube": '<path d="M24 26 L24 70 A11 11 0 0 0 46 70 L46 26" fill="none" stroke-width="7" stroke-linejoin="round"/><rect x="27" y="50" width="16" height="20" rx="3" stroke-width="0"/><path d="M66 30 L66 58 M52 44 L80 44" fill="none" stroke-width="9" stroke-linecap="round"/>',
    "shuffle": '<path d="M22 36 L40 36 L60 64 L72 64" fill="none" stroke-width="8" stroke-linecap="round"/><path d="M22 64 L40 64 L60 36 L72 36" fill="none" stroke-width="8" stroke-linecap="round"/><path d="M70 26 L84 36 L70 46 Z M70 54 L84 64 L70 74 Z" stroke-width="0"/>',
    "restart": '<path d="M50 24 A26 26 0 1 0 76 50" fill="none" stroke-width="9" stroke-linecap="round"/><path d="M46 12 L62 24 L46 36 Z" stroke-width="0"/>',
    "tap": '<path d="M44 30 C44 24 54 24 54 30 L54 50 L70 54 C76 56 78 60 76 66 L70 84 L44 84 L30 62 C28 58 34 54 38 58 L44 64 Z" stroke-width="0"/><circle cx="49" cy="20" r="4" stroke-width="0"/>',
    "lock": '<rect x="28" y="46" width="44" height="36" rx="8" stroke-width="0"/><path d="M36 46 L36 36 C36 20 64 20 64 36 L64 46" fill="none" stroke-width="8"/>',
    "gear": '<circle cx="50" cy="50" r="18" fill="none" stroke-width="12"/>' + "".join(
        '<rect x="45" y="18" width="10" height="16" rx="3" stroke-width="0" transform="rotate(%d 50 50)"/>' % a
        for a in range(0, 360, 45)),
    "sound": '<path d="M26 40 L40 40 L56 26 L56 74 L40 60 L26 60 Z" stroke-width="0"/><path d="M64 38 C70 44 70 56 64 62 M70 30 C80 40 80 60 70 70" fill="none" stroke-width="6" stroke-linecap="round"/>',
    "mute": '<path d="M26 40 L40 40 L56 26 L56 74 L40 60 L26 60 Z" stroke-width="0"/><path d="M64 40 L80 60 M80 40 L64 60" fill="none" stroke-width="7" stroke-linecap="round"/>',
    "music": '<path d="M40 70 L40 30 L74 22 L74 62" fill="none" stroke-width="7" stroke-linejoin="round"/><circle cx="34" cy="70" r="10" stroke-width="0"/><circle cx="68" cy="62" r="10" stroke-width="0"/>',
    "close": '<path d="M32 32 L68 68 M68 32 L32 68" stroke-width="12" stroke-linecap="round"/>',
    "back": '<path d="M60 24 L34 50 L60 76" fill="none" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>',
    "home": '<path d="M22 50 L50 24 L78 50 L70 50 L70 78 L56 78 L56 60 L44 60 L44 78 L30 78 L30 50 Z" stroke-width="0"/>',
    "video": '<rect x="20" y="32" width="44" height="36" rx="8" stroke-width="0"/><path d="M66 44 L82 34 L82 66 L66 56 Z" stroke-width="0"/>',
    "check": '<path d="M26 52 L42 68 L74 34" fill="none" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>',
    "gift": '<rect x="24" y="44" width="52" height="36" rx="4" stroke-width="0"/><rect x="20" y="34" width="60" height="12" rx="3" stroke-width="0"/><path d="M50 34 C40 18 26 24 36 34 M50 34 C60 18 74 24 64 34" fill="none" stroke-width="5"/>',
    "noad": '<text x="50" y="62" font-family="DejaVu Sans" font-weight="bold" font-size="34" text-anchor="middle" stroke-width="0">AD</text><path d="M24 76 L76 24" stroke-width="8" stroke-linecap="round"/>',
    "pot": '<ellipse cx="50" cy="58" rx="30" ry="24" stroke-width="0"/><rect x="40" y="26" width="20" height="8" rx="3" stroke-width="0"/><circle cx="66" cy="50" r="4" fill="#000" opacity="0.3" stroke-width="0"/>',
    "trophy": '<path d="M32 24 L68 24 L66 48 C64 60 56 64 50 64 C44 64 36 60 34 48 Z" stroke-width="0"/><rect x="45" y="62" width="10" height="12" stroke-width="0"/><rect x="34" y="74" width="32" height="8" rx="3" stroke-width="0"/><path d="M32 30 C20 30 20 46 34 48 M68 30 C80 30 80 46 66 48" fill="none" stroke-width="5"/>',
    "flag": '<rect x="28" y="20" width="6" height="62" rx="3" stroke-width="0"/><path d="M34 24 L74 24 L64 38 L74 52 L34 52 Z" stroke-width="0"/>',
    "key": '<circle cx="36" cy="50" r="14" fill="none" stroke-width="8"/><path d="M50 50 L80 50 M70 50 L70 62 M78 50 L78 60" fill="none" stroke-width="8" stroke-linecap="round"/>',
    "box": '<rect x="22" y="40" width="56" height="40" rx="5" stroke-width="0"/><rect x="18" y="30" width="64" height="14" rx="4" stroke-width="0"/><rect x="45" y="30" width="10" height="50" fill="#000" opacity="0.2" stroke-width="0"/>',
    "clock": '<circle cx="50" cy="52" r="28" fill="none" stroke-width="8"/><path d="M50 36 L50 52 L62 60" fill="none" stroke-width="7" stroke-linecap="round"/>',
    "question": '<text x="50" y="70" font-family="DejaVu Sans" font-weight="bold" font-size="56" text-anchor="middle" stroke-width="0">?</text>',
    "bolt": '<path d="M56 16 L28 56 L48 56 L42 86 L72 42 L52 42 Z" stroke-width="0"/>',
    "puzzle": '<path d="M28 30 L44 30 C42 20 58 20 56 30 L72 30 L72 46 C82 44 82 60 72 58 L72 74 L28 74 Z" stroke-width="0"/>',
    "ball": '<rect x="46" y="16" width="8" height="70" rx="4" stroke-width="0"/><circle cx="50" cy="34" r="13" stroke-width="0"/><circle cx="50" cy="62" r="13" stroke-width="0"/>',
    "world": '<circle cx="50" cy="50" r="28" fill="none" stroke-width="6"/><path d="M22 50 L78 50 M50 22 C36 36 36 64 50 78 M50 22 C64 36 64 64 50 78" fill="none" stroke-width="5"/>',
    "crown": '<path d="M22 70 L26 34 L40 50 L50 28 L60 50 L74 34 L78 70 Z" stroke-width="0"/>',
    "heart": '<path d="M50 78 C20 58 20 30 38 28 C46 28 50 36 50 36 C50 36 54 28 62 28 C80 30 80 58 50 78 Z" stroke-width="0"/>',
    "cup": '<path d="M34 22 L66 22 L62 80 C60 84 40 84 38 80 Z" fill="none" stroke-width="7" stroke-linejoin="round"/><path d="M38 56 L62 56 L61 78 L39 78 Z" stroke-width="0"/>',
    "drop": '<path d="M50 18 C40 36 28 48 28 62 C28 76 38 84 50 84 C62 84 72 76 72 62 C72 48 60 36 50 18 Z" stroke-width="0"/>',
    "rank": '<rect x="22" y="50" width="16" height="30" rx="3" stroke-width="0"/><rect x="42" y="30" width="16" height="50" rx="3" stroke-width="0"/><rect x="62" y="42" width="16" height="38" rx="3" stroke-width="0"/>',
    "task": '<rect x="28" y="20" width="44" height="62" rx="6" fill="none" stroke-width="6"/><path d="M36 40 L44 48 L60 32 M38 64 L62 64" fill="none" stroke-width="6" stroke-linecap="round"/>',
    "skin": '<path d="M30 26 L42 20 C44 28 56 28 58 20 L70 26 L78 42 L68 46 L68 80 L32 80 L32 46 L22 42 Z" stroke-width="0"/>',
    "star": '<polygon points="50,18 59,40 82,41 64,56 70,80 50,66 30,80 36,56 18,41 41,40" stroke-width="0"/>',
    "eye": '<path d="M16 50 C30 28 70 28 84 50 C70 72 30 72 16 50 Z" fill="none" stroke-width="7" stroke-linejoin="round"/><circle cx="50" cy="50" r="11" stroke-width="0"/>',
    "coinmark": '<circle cx="50" cy="50" r="24" fill="none" stroke-width="8"/><text x="50" y="62" font-family="DejaVu Sans" font-weight="bold" font-size="34" text-anchor="middle" stroke-width="0">$</text>',
}


def shape_mark(kind, cx, cy, r):
    """A small shape per water colour, so colours can be told apart without hue."""
    if kind == 0:
        return '<circle cx="%g" cy="%g" r="%g"/>' % (cx, cy, r)
    if kind == 1:
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>' % (cx - r, cy - r, 2 * r, 2 * r, r * 0.25)
    if kind == 2:
        return '<polygon points="%g,%g %g,%g %g,%g"/>' % (cx, cy - r * 1.1, cx + r * 1.1, cy + r * 0.8, cx - r * 1.1,
                                                         cy + r * 0.8)
    if kind == 3:
        return '<polygon points="%g,%g %g,%g %g,%g %g,%g"/>' % (cx, cy - r * 1.2, cx + r, cy, cx, cy + r * 1.2, cx - r, cy)
    if kind == 4:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r * (1.25 if i % 2 == 0 else 0.55)
            pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return '<polygon points="%s"/>' % " ".join(pts)
    if kind == 5:
        return '<path d="M%g %g L%g %g M%g %g L%g %g" stroke-width="%g" stroke-linecap="round" fill="none"/>' % (
            cx - r, cy - r, cx + r, cy + r, cx + r, cy - r, cx - r, cy + r, r * 0.6)
    if kind == 6:
        return '<circle cx="%g" cy="%g" r="%g" fill="none" stroke-width="%g"/>' % (cx, cy, r * 0.8, r * 0.45)
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>' % (cx - r * 1.2, cy - r * 0.45, r * 2.4, r * 0.9, r * 0.4)


def pick_piece(colour_id, completed):
    """A ball threaded on a stick, drawn at the piece's 128 x 112 size; its shape mark
    sits in the middle band that the rod does not cover. Completed balls get a gold rim
    and a gleam."""
    w, h = 128, 112
    col = c("water%02d" % colour_id)
    rim = c("goldDark") if completed else c("shadow")
    defs = ('<radialGradient id="pg" cx="0.38" cy="0.32" r="0.75">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.30"/></radialGradient>')
    body = ('<ellipse cx="64" cy="56" rx="58" ry="51" fill="%s" stroke="%s" stroke-width="%d" stroke-opacity="%s"/>'
            '<ellipse cx="64" cy="56" rx="58" ry="51" fill="url(#pg)"/>'
            % (col, rim, 6 if completed else 3, "1" if completed else "0.35"))
    mark = (colour_id - 1) % 8
    # Dark marks on the light colours, white on the rest, so every mark shows.
    ink = c("ink") if colour_id in (4, 12, 15) else "#FFFFFF"
    body += '<g fill="%s" stroke="%s" opacity="0.85">%s</g>' % (ink, ink, shape_mark(mark, 40, 56, 11))
    if completed:
        body += '<path d="M30 28 Q40 18 54 16" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.9"/>'
    return svg(w, h, body, defs)


def tube_frame(w, h, rim_colour, dark=False):
    """A glass tube seen from the front: open top with a rim lip, rounded bottom, side highlight."""
    body_col = c("glassShade") if dark else c("glass")
    edge = c("white") if dark else c("glassEdge")
    x0, x1 = 10, w - 10
    top = 26
    r = (x1 - x0) / 2
    path = "M%g %g L%g %g A%g %g 0 0 0 %g %g L%g %g" % (x0, top, x0, h - 6 - r, r, r, x1, h - 6 - r, x1, top)
    # Faint glass only: water drawn behind the frame keeps its full colour.
    body = ('<path d="%s Z" fill="%s" opacity="%s"/>' % (path, body_col, "0.14" if dark else "0.12") +
            '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (path, edge) +
            # rim lip
            '<rect x="2" y="12" width="%g" height="18" rx="9" fill="%s"/>' % (w - 4, c(rim_colour)) +
            '<rect x="8" y="15" width="%g" height="5" rx="2.5" fill="#FFFFFF" opacity="0.6"/>' % (w - 30) +
            # highlight streaks
            '<rect x="%g" y="%g" width="9" height="%g" rx="4.5" fill="#FFFFFF" opacity="0.75"/>' % (x0 + 10, top + 24, h * 0.5) +
            '<rect x="%g" y="%g" width="4" height="%g" rx="2" fill="#FFFFFF" opacity="0.5"/>' % (x0 + 24, top + 40, h * 0.22) +
            '<circle cx="%g" cy="%g" r="4" fill="#FFFFFF" opacity="0.6"/>' % (x0 + 14, h - 6 - r * 0.9))
    return svg(w, h, body)


def tube_inside(w, h):
    x0, x1 = 16, w - 16
    top = 30
    r = (x1 - x0) / 2
    path = "M%g %g L%g %g A%g %g 0 0 0 %g %g L%g %g Z" % (x0, top, x0, h - 12 - r, r, r, x1, h - 12 - r, x1, top)
    return svg(w, h, '<path d="%s" fill="#FFFFFF"/>' % path)


def glass_path(x0, x1, top, bottom, r):
    """Open-topped outline with rounded bottom corners (board tubes)."""
    return ("M%g %g L%g %g Q%g %g %g %g L%g %g Q%g %g %g %g L%g %g"
            % (x0, top, x0, bottom - r, x0, bottom, x0 + r, bottom, x1 - r, bottom, x1, bottom, x1, bottom - r, x1, top))


def board_tube_frame(w, h, rim_colour, dark=False):
    """The board's glass tube over the water: the tube's own picture, wall to wall
    and top to the glass floor, leaving the bottom gap (28 of 640) free. The water
    is clipped square to the inner walls, so the bottom corners stay tight."""
    body_col = c("glassShade") if dark else c("glass")
    edge = c("white") if dark else c("glassEdge")
    wall = 5.0
    x0, x1 = wall / 2, w - wall / 2
    floor = h - 28 - wall / 2
    path = glass_path(x0, x1, 14, floor, 14)
    body = ('<path d="%s Z" fill="%s" opacity="%s"/>' % (path, body_col, "0.12" if dark else "0.07") +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (path, edge, wall) +
            # rim lip
            '<rect x="0" y="4" width="%g" height="16" rx="8" fill="%s"/>' % (w, c(rim_colour)) +
            '<rect x="8" y="7" width="%g" height="4" rx="2" fill="#FFFFFF" opacity="0.6"/>' % (w - 40) +
            # highlight streaks on the left, a soft shade on the right
            '<rect x="12" y="64" width="8" height="%g" rx="4" fill="#FFFFFF" opacity="0.55"/>' % (h * 0.42) +
            '<rect x="25" y="84" width="3.5" height="%g" rx="1.75" fill="#FFFFFF" opacity="0.4"/>' % (h * 0.16) +
            '<rect x="%g" y="40" width="5" height="%g" rx="2.5" fill="#FFFFFF" opacity="0.18"/>' % (w - 15, h * 0.7) +
            '<circle cx="16" cy="%g" r="3.5" fill="#FFFFFF" opacity="0.55"/>' % (floor - 22))
    return svg(w, h, body)


def board_tube_inside(w, h):
    """The glass inside behind the water, tinted by the background's alpha."""
    wall = 5.0
    path = glass_path(wall / 2, w - wall / 2, 14, h - 28 - wall / 2, 14)
    return svg(w, h, '<path d="%s Z" fill="#FFFFFF"/>' % path)


def cap(w, h, colour, soft=False):
    defs = vgrad("capg", c(colour + "Light"), c(colour))
    rx = h / 2 if soft else 12
    body = ('<rect x="2" y="6" width="%g" height="%g" rx="%g" fill="%s"/>' % (w - 4, h - 8, rx, c(colour + "Dark")) +
            '<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="url(#capg)"/>' % (w - 4, h - 10, rx) +
            '<rect x="14" y="8" width="%g" height="6" rx="3" fill="#FFFFFF" opacity="0.55"/>' % (w * 0.45))
    for i in range(1, 6):
        x = w * i / 6
        body += '<rect x="%g" y="%g" width="3" height="%g" fill="%s" opacity="0.35"/>' % (x, h * 0.45, h * 0.35,
                                                                                       c(colour + "Dark"))
    return svg(w, h, body, defs)


def label(w, h, text, colour, font=SANS, size=None, bg=None):
    size = size or h * 0.62
    body = ""
    if bg:
        body += '<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="%s"/>' % (w - 4, h - 4, (h - 4) / 2, c(bg))
    body += ('<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle" '
             'fill="%s" stroke="%s" stroke-width="%g" paint-order="stroke">%s</text>'
             % (w / 2, h / 2 + size * 0.36, font, size, c("white"), c(colour + "Dark"), size * 0.12, text))
    return svg(w, h, body)


def cell(size, colour):
    """A raised booster cell with a shine, in one colour's shades."""
    defs = vgrad("face", c(colour + "Light"), c(colour))
    body = ('<rect x="2" y="6" width="%d" height="%d" rx="32" fill="%s" opacity="0.25"/>'
            '<rect x="2" y="2" width="%d" height="%d" rx="32" fill="%s"/>'
            '<rect x="8" y="8" width="%d" height="%d" rx="26" fill="url(#face)"/>'
            '<rect x="20" y="14" width="%d" height="36" rx="16" fill="%s" opacity="0.35"/>'
            % (size - 4, size - 8, c("shadow"), size - 4, size - 8, c(colour + "Dark"),
               size - 16, size - 20, size - 40, c("white")))
    return svg(size, size, body, defs)


def badge(w, h, colour, text=None):
    body = ('<path d="M6 4 L%g 4 L%g %g L%g %g L6 %g L%g %g Z" fill="%s"/>'
            % (w - 6, w - 18, h / 2, w - 6, h - 4, h - 4, 18, h / 2, c(colour + "Dark")) +
            '<path d="M8 4 L%g 4 L%g %g L%g %g L8 %g L%g %g Z" fill="%s"/>'
            % (w - 8, w - 20, h / 2 - 2, w - 8, h - 10, h - 10, 20, h / 2 - 2, c(colour)))
    if text:
        body += ('<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle" fill="%s">%s</text>'
                 % (w / 2, h * 0.58, SANS, h * 0.36, c("white"), text))
    return svg(w, h, body)


def level_node(size, colour, lock=False):
    defs = vgrad("ln", c(colour + "Light"), c(colour))
    s = size
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (s / 2, s / 2 + 5, s / 2 - 6, c(colour + "Dark")) +
            '<circle cx="%g" cy="%g" r="%g" fill="url(#ln)" stroke="%s" stroke-width="5"/>' % (s / 2, s / 2, s / 2 - 6,
                                                                                              c("white")) +
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.4"/>' % (s * 0.4, s * 0.28, s * 0.2, s * 0.08))
    return svg(s, s, body, defs)


def bubble(w, h, colour, arrow=False):
    if arrow:
        body = '<path d="M4 4 L%g 4 L%g %g Z" fill="%s" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>' % (
            w - 4, w / 2, h - 4, c(colour))
        return svg(w, h, body), None
    body = ('<rect x="2" y="2" width="%g" height="%g" rx="22" fill="%s" stroke="#FFFFFF" stroke-width="4"/>' % (w - 4, h - 4,
                                                                                                             c(colour)))
    return svg(w, h, body), [26, 26, 26, 26]


def bar(w, h, colour, track=False):
    body = ('<rect x="1" y="1" width="%g" height="%g" rx="%g" fill="%s"/>' % (w - 2, h - 2, (h - 2) / 2, c(colour + "Dark")) +
            '<rect x="3" y="3" width="%g" height="%g" rx="%g" fill="%s"/>' % (w - 6, h - 8, (h - 8) / 2, c(colour)))
    if not track:
        body += '<rect x="%g" y="5" width="%g" height="%g" rx="%g" fill="#FFFFFF" opacity="0.45"/>' % (h / 2, w - h, h * 0.22,
                                                                                                      h * 0.11)
    r = h // 2
    return svg(w, h, body), [r, r, r, r]


def background(w, h, top, bottom, seed):
    """A soft sky with large floating bubbles."""
    import random
    rnd = random.Random(seed)
    defs = vgrad("sky", c(top), c(bottom))
    body = '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)
    for _ in range(14):
        r = rnd.uniform(30, 140)
        body += '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#FFFFFF" opacity="%.2f"/>' % (
            rnd.uniform(0, w), rnd.uniform(0, h), r, rnd.uniform(0.06, 0.16))
    for _ in range(20):
        r = rnd.uniform(6, 18)
        body += '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="%.2f"/>' % (
            rnd.uniform(0, w), rnd.uniform(0, h), r, rnd.uniform(0.25, 0.5))
    # a soft floor glow where the tubes stand
    body += '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#FFFFFF" opacity="0.18"/>' % (w / 2, h * 0.62, w * 0.7, h * 0.22)
    return svg(w, h, body, defs)


def background_thumb(w, h, r, i):
    """Background i in small, as its skin cell and task icon show it: the same
    sky and bubbles behind three little tubes, in a rounded white frame."""
    full = background(720, 1280, "sky%dTop" % i, "sky%dBottom" % i, i)
    defs = full.split("<defs>", 1)[1].split("</defs>", 1)[0]
    inner = full.split("</defs>\n", 1)[1].rsplit("</svg>", 1)[0]
    defs += '<clipPath id="frame"><rect x="4" y="4" width="%d" height="%d" rx="%d"/></clipPath>' % (w - 8, h - 8, r)
    scale = max((w - 8) / 720.0, (h - 8) / 1280.0)
    dx, dy = (w - 720 * scale) / 2, (h - 1280 * scale) / 2
    body = '<g clip-path="url(#frame)"><g transform="translate(%.2f %.2f) scale(%.4f)">%s</g>' % (dx, dy, scale, inner)
    tw, th = w * 0.12, h * 0.34
    for k in range(3):
        x = w * (0.27 + 0.23 * k) - tw / 2
        y = h * 0.58 - th / 2
        body += ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#FFFFFF" fill-opacity="0.35" '
                 'stroke="#FFFFFF" stroke-width="2.5"/>' % (x, y, tw, th, tw / 2))
    body += '</g><rect x="4" y="4" width="%d" height="%d" rx="%d" fill="none" stroke="#FFFFFF" stroke-width="6"/>' % (
        w - 8, h - 8, r)
    return svg(w, h, body, defs)


def revive_tube(size):
    """A finished tube for the revive offer's tip line: glass full of one colour,
    capped, as the board shows a completed tube."""
    k = size / 64.0
    x0, x1, top, bottom = 21, 43, 14, 60
    r = (x1 - x0) / 2
    glass = "M%g %g L%g %g A%g %g 0 0 0 %g %g L%g %g Z" % (x0, top, x0, bottom - r, r, r, x1, bottom - r, x1, top)
    defs = vgrad("rw", c("water02"), c("blueDark")) + vgrad("rc", c("greenLight"), c("green"))
    body = ('<ellipse cx="32" cy="61" rx="15" ry="2.5" fill="%s" opacity="0.18"/>' % c("shadow") +
            '<path d="%s" fill="url(#rw)"/>' % glass +
            '<rect x="%g" y="%g" width="%g" height="4" fill="#FFFFFF" opacity="0.3"/>' % (x0, top + 3, x1 - x0) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (glass, c("glassEdge")) +
            '<rect x="25" y="22" width="4" height="26" rx="2" fill="#FFFFFF" opacity="0.7"/>' +
            # the cap of a finished tube
            '<rect x="17" y="6" width="30" height="11" rx="4" fill="%s"/>' % c("greenDark") +
            '<rect x="17" y="4" width="30" height="10" rx="4" fill="url(#rc)"/>' +
            '<rect x="21" y="6" width="13" height="3" rx="1.5" fill="#FFFFFF" opacity="0.6"/>')
    return svg(size, size, '<g transform="scale(%g)">%s</g>' % (k, body), defs)


def revive_stick(size):
    """The stick mode's counterpart: a finished stick, balls of one colour on a
    wooden rod that shows through their ends, with the gold rim of a completed piece."""
    k = size / 64.0
    defs = ('<radialGradient id="rb" cx="0.38" cy="0.32" r="0.75">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.30"/></radialGradient>')
    body = ('<rect x="13" y="57" width="38" height="5" rx="2" fill="%s"/>' % c("woodDark") +
            '<rect x="30" y="1" width="4" height="57" rx="2" fill="%s"/>' % c("wood"))
    rx, ry = 15, 12.5
    for cy in (44, 20):
        body += ('<ellipse cx="32" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="2.2"/>'
                 '<ellipse cx="32" cy="%g" rx="%g" ry="%g" fill="url(#rb)"/>'
                 % (cy, rx, ry, c("water01"), c("goldDark"), cy, rx, ry))
        for y0, y1 in ((cy - ry, cy - ry * 0.45), (cy + ry * 0.45, cy + ry)):
            body += '<rect x="30.5" y="%g" width="3" height="%g" fill="%s" opacity="0.6"/>' % (y0, y1 - y0, c("wood"))
        body += ('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" '
                 'opacity="0.9"/>' % (21, cy - 4, 23, cy - 8.5, 28, cy - 9.5))
    return svg(size, size, '<g transform="scale(%g)">%s</g>' % (k, body), defs)


def restart_arrow(clockwise, shade, shade_opacity):
    """The in-level restart arrow: white on the button's face, its shade under it."""
    arc, head = (("M33 12 A20 20 0 1 0 53 32", "M29 2 L45 12 L29 22 Z") if clockwise else
                 ("M31 12 A20 20 0 1 1 11 32", "M35 2 L19 12 L35 22 Z"))
    part = '<path d="%s" fill="none" stroke-width="9"/><path d="%s" stroke-width="3"/>' % (arc, head)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '<g fill="none" stroke-linecap="round" stroke-linejoin="round">\n'
            '<g transform="translate(0 3)" stroke="%s" fill="%s" opacity="%s">%s</g>\n'
            '<g stroke="var(--white)" fill="var(--white)">%s</g>\n'
            '</g>\n</svg>\n' % (c(shade), c(shade), shade_opacity, part, part))


# ---- the atlases -------------------------------------------------------------

COLOURS = ["green", "blue", "orange", "red", "grey", "purple", "gold", "pink"]
BOOSTERS = {
    "qyx_yx_ch": ("blue", "undo"), "qyx_yx_slt": ("green", "tap"), "qyx_yx_ts": ("gold", "hint"),
    "qyx_yx_yp1": ("purple", "addtube"), "qyx_yx_yp": ("orange", "addtube"), "qyx_yx_sk": ("pink", "addtube"),
    "qyx_yx_zxpx01": ("blue", "shuffle"), "qyx_yx_zxpx02": ("purple", "shuffle"),
}
# The restart buttons wear a bare arrow on their own face.
RESTART_ARROWS = {"qyx_zz": (True, "orangeDark", "0.55"), "qyx_yx_cz": (False, "ink", "0.35")}


def main_fun_ui(atlas, accent):
    for name, (colour, glyph) in BOOSTERS.items():
        sprite(atlas, name, icon_disc(96, colour, GLYPH[glyph]))
    for name, arrow in RESTART_ARROWS.items():
        sprite(atlas, name, restart_arrow(*arrow))
    # Booster button backgrounds (one per background kind) and state tips.
    for name, colour in (("anniu_4", "panel"), ("anniu_44", "grey"), ("anniu_5", accent)):
        if colour == "panel":
            text, border = panel(150, 150, "panel", "panelEdge", r=34)
        else:
            text, border = button(150, 150, colour, r=34)
        sprite(atlas, name, text, border=border)
    for name, colour, h in (("anniu_2", accent, 148), ("anniu_33", "purple", 148)):
        text, border = button(300, h, colour, r=40)
        sprite(atlas, name, text, border=border)
    text, border = panel(300, 108, "panelInner", "panelEdge", r=30)
    sprite(atlas, "qyx_dscp_jdtd", text, border=border)
    # Tube caps of each skin; skins 2 and 6 have a soft cap for dark backgrounds.
    for i in range(1, 9):
        sprite(atlas, "cupCap_%02d" % i, cap(150, 56 if i != 2 else 64, COLOURS[(i - 1) % len(COLOURS)]))
    for i in (2, 6):
        sprite(atlas, "cupCap_%d" % (100 + i), cap(150, 56 if i != 2 else 64, COLOURS[(i - 1) % len(COLOURS)], soft=True))
    # Booster tip-guide bubble and arrow, two variants.
    for v, colour in ((1, "blue"), (2, "orange")):
        text, border = bubble(200, 90, colour)
        sprite(atlas, "qyx_yd_k%02d" % v, text, border=border)
        sprite(atlas, "qyx_yd_jt%02d" % v, bubble(40, 26, colour, arrow=True)[0])
    # Water layer pieces: a white fill tinted by the layer's colour, the cover of
    # a hidden layer and its question mark.
    sprite(atlas, "waterFill", svg(16, 16, '<rect width="16" height="16" fill="#FFFFFF"/>'), border=[4, 4, 4, 4])
    sprite(atlas, "waterMask", svg(32, 32, '<rect width="32" height="32" rx="4" fill="%s"/>'
                                   '<path d="M0 10 L32 10 M0 22 L32 22" stroke="#FFFFFF" stroke-width="2" opacity="0.25"/>'
                                   % c("inkSoft")), border=[6, 6, 6, 6])
    sprite(atlas, "waterMaskIcon", icon_disc(56, "grey", GLYPH["question"]))
    sprite(atlas, "pourLine", svg(20, 64, '<rect x="4" width="12" height="64" rx="6" fill="#FFFFFF"/>'), border=[0, 8, 0, 8])
    sprite(atlas, "selectGlow", svg(64, 64, '<rect x="4" y="4" width="56" height="56" rx="22" fill="none" stroke="%s" '
                                    'stroke-width="6" opacity="0.9"/>' % c("goldLight")), border=[26, 26, 26, 26])


# Effect particles: white shapes the effects tint.
EFFECT_SPRITES = {
    'par_bubble': ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.1"/><stop offset="0.75" stop-color="#FFFFFF" stop-opacity="0.3"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0.6"/></radialGradient></defs>\n'
        '<circle cx="16" cy="16" r="13" fill="url(#g)" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.95"/>\n'
        '<ellipse cx="11.5" cy="10.5" rx="4" ry="2.6" transform="rotate(-35 11.5 10.5)" fill="#FFFFFF" opacity="0.9"/>\n'
        '</svg>\n'),
    'par_burst': ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/><stop offset="0.4" stop-color="#FFFFFF" stop-opacity="0.5"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient><radialGradient id="r" cx="64" cy="64" r="60" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
        '<path d="M79.4 59.7 L124.0 64.0 L79.4 68.3 Z" fill="url(#r)"/><path d="M79.5 68.0 L116.0 94.0 L75.2 75.4 Z" fill="url(#r)"/><path d="M75.4 75.2 L94.0 116.0 L68.0 79.5 Z" fill="url(#r)"/><path d="M68.3 79.4 L64.0 124.0 L59.7 79.4 Z" fill="url(#r)"/><path d="M60.0 79.5 L34.0 116.0 L52.6 75.2 Z" fill="url(#r)"/><path d="M52.8 75.4 L12.0 94.0 L48.5 68.0 Z" fill="url(#r)"/><path d="M48.6 68.3 L4.0 64.0 L48.6 59.7 Z" fill="url(#r)"/><path d="M48.5 60.0 L12.0 34.0 L52.8 52.6 Z" fill="url(#r)"/><path d="M52.6 52.8 L34.0 12.0 L60.0 48.5 Z" fill="url(#r)"/><path d="M59.7 48.6 L64.0 4.0 L68.3 48.6 Z" fill="url(#r)"/><path d="M68.0 48.5 L94.0 12.0 L75.4 52.8 Z" fill="url(#r)"/><path d="M75.2 52.6 L116.0 34.0 L79.5 60.0 Z" fill="url(#r)"/>\n'
        '<circle cx="64" cy="64" r="40" fill="url(#g)"/>\n'
        '</svg>\n'),
    'par_dot': ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/><stop offset="0.7" stop-color="#FFFFFF" stop-opacity="0.95"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
        '<circle cx="16" cy="16" r="15.5" fill="url(#g)"/>\n'
        '</svg>\n'),
    'par_glow': ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.45"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
        '<circle cx="64" cy="64" r="64" fill="url(#g)"/>\n'
        '</svg>\n'),
    'par_ray': ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="128" viewBox="0 0 24 128">\n'
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="1"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>\n'
        '<path d="M12 0 Q22 64 12 128 Q2 64 12 0 Z" fill="url(#g)"/>\n'
        '</svg>\n'),
    'par_ripple': ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16" viewBox="0 0 64 16">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/><stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
        '<ellipse cx="32" cy="8" rx="32" ry="8" fill="url(#g)"/>\n'
        '</svg>\n'),
    'par_soft': ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/><stop offset="0.35" stop-color="#FFFFFF" stop-opacity="0.75"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
        '<circle cx="32" cy="32" r="32" fill="url(#g)"/>\n'
        '</svg>\n'),
    'par_spark': ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
        '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
        '<circle cx="32" cy="32" r="22" fill="url(#g)"/>\n'
        '<path d="M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2 Z" fill="#FFFFFF"/>\n'
        '</svg>\n'),
}


def effects():
    for name, text in EFFECT_SPRITES.items():
        sprite("Effects", name, text)


def build():
    # Drawn over what is there: art added by other means (and its nine-slice
    # borders in Atlas.json) stays.

    main_fun_ui("MainFunUI", "green")
    effects()
    main_fun_ui("MainFunUI_IOS", "orange")

    # Stick pieces: one per water colour, plain and completed.
    for i in range(1, 17):
        sprite("PickItem", "pickItem%02d" % i, pick_piece(i, False))
        sprite("PickItem", "pickItemCom%02d" % i, pick_piece(i, True))

    # Lipsticks of the lipstick mode.
    for k in range(1, 7):
        col = COLOURS[(k + 2) % len(COLOURS)]
        body = ('<rect x="14" y="44" width="36" height="40" rx="6" fill="%s"/>' % c("goldDark") +
                '<rect x="16" y="46" width="32" height="14" rx="4" fill="%s"/>' % c("goldLight") +
                '<path d="M18 44 L18 18 L46 6 L46 44 Z" fill="%s"/>' % c(col) +
                '<path d="M22 40 L22 20 L28 17 L28 40 Z" fill="#FFFFFF" opacity="0.45"/>')
        sprite("Lipstick", "qyx_kh%d" % k, svg(64, 88, body))

    # Shared buttons: five colours, each with its pressed look; short ones for lists.
    for i, colour in enumerate(["green", "blue", "orange", "red", "grey"], start=1):
        for pressed in (False, True):
            text, border = button(240, 100, colour, pressed)
            sprite("PublickBtn", "qyx_bth_%02d%s" % (i, "_press" if pressed else ""), text, border=border)
    for i, colour in enumerate(["blue", "green", "purple"], start=1):
        text, border = button(160, 80, colour)
        sprite("PublickBtn", "anniuduan%d" % i, text, border=border)
    sprite("PublickBtn", "btn_close", icon_disc(72, "red", GLYPH["close"]))
    sprite("PublickBtn", "btn_back", icon_disc(72, "blue", GLYPH["back"]))
    # The special gift's booster cells (coin pack, video pack) and its used-up button.
    for name, colour in (("qyx_thlb_djd1", "gold"), ("qyx_thlb_djd2", "blue")):
        sprite("PublickBtn", name, cell(180, colour))
    text, border = button(240, 100, "grey")
    sprite("PublickBtn", "qyx_bth_003", text, border=border)

    # Shared backgrounds: coins, panels, bars.
    sprite("PublickBK", "jb_d", coin(64))
    sprite("PublickBK", "jb_d2", coin(64, "grey"))
    sprite("PublickBK", "jb_d3", coin(96))
    for name, fill, edge in (("panel_main", "panel", "panelEdge"), ("panel_inner", "panelInner", "panelShade")):
        text, border = panel(160, 160, fill, edge, r=36)
        sprite("PublickBK", name, text, border=border)
    text, border = bar(200, 36, "grey", track=True)
    sprite("PublickBK", "bar_bg", text, border=border)
    text, border = bar(200, 36, "green")
    sprite("PublickBK", "bar_fill", text, border=border)
    sprite("PublickBK", "title_ribbon", badge(360, 90, "red"), border=[40, 20, 40, 20])
    sprite("PublickBK", "mask_dark", svg(8, 8, '<rect width="8" height="8" fill="#000000" opacity="0.6"/>'))

    # Shared icons.
    sprite("PublickIcon", "diamond", diamond(64))
    sprite("PublickIcon", "coin", coin(64))
    sprite("PublickIcon", "star_on", star(72, True))
    sprite("PublickIcon", "star_off", star(72, False))
    for name, colour, glyph in (("icon_lock", "grey", "lock"), ("icon_settings", "blue", "gear"),
                                ("icon_sound_on", "green", "sound"), ("icon_sound_off", "grey", "mute"),
                                ("icon_music_on", "green", "music"), ("icon_music_off", "grey", "music"),
                                ("icon_home", "orange", "home"), ("icon_video", "purple", "video"),
                                ("icon_check", "green", "check"), ("icon_gift", "red", "gift"),
                                ("icon_rank", "blue", "rank"), ("icon_task", "orange", "task"),
                                ("icon_skin", "pink", "skin"), ("icon_noad", "red", "noad"),
                                ("icon_trophy", "gold", "trophy"), ("icon_clock", "blue", "clock"),
                                ("icon_blind", "purple", "eye"), ("icon_quickpass", "orange", "bolt"),
                                ("icon_help", "blue", "question")):
        sprite("PublickIcon", name, icon_disc(80, colour, GLYPH[glyph]))

    # Small widgets: guide hand and ring, red-dot badge, switches, slider.
    hand = ('<g transform="translate(4 4)"><path d="M44 30 C44 24 54 24 54 30 L54 50 L70 54 C76 56 78 60 76 66 L70 84 '
            'L44 84 L30 62 C28 58 34 54 38 58 L44 64 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/></g>' % c("ink"))
    sprite("PublickIcon", "guide_hand", svg(100, 100, hand))
    sprite("PublickIcon", "guide_ring", svg(120, 120, '<circle cx="60" cy="60" r="52" fill="none" stroke="%s" '
                                        'stroke-width="8"/><circle cx="60" cy="60" r="40" fill="none" stroke="#FFFFFF" '
                                        'stroke-width="4" opacity="0.8"/>' % c("gold")))
    # A plain white disc, tinted by whoever shows it (the picked calendar day).
    sprite("PublickIcon", "disc_fill", svg(64, 64, '<circle cx="32" cy="32" r="30" fill="#FFFFFF"/>'))
    sprite("PublickIcon", "red_dot", svg(32, 32, '<circle cx="16" cy="16" r="13" fill="%s" stroke="#FFFFFF" '
                                     'stroke-width="3"/>' % c("red")))
    # The count badge of a booster button: a red pill that stretches with its number.
    sprite("PublickIcon", "num_badge", svg(64, 48, '<rect x="3" y="3" width="58" height="42" rx="21" fill="%s" '
                                       'stroke="#FFFFFF" stroke-width="4"/>' % c("red")), border=[23, 23, 23, 23])
    for name, colour, knob_x in (("toggle_on", "green", 66), ("toggle_off", "grey", 30)):
        sprite("PublickIcon", name, svg(96, 56, '<rect x="2" y="6" width="92" height="44" rx="22" fill="%s"/>'
                                        '<circle cx="%d" cy="28" r="18" fill="#FFFFFF"/>' % (c(colour), knob_x)))
    # A switch in parts: the track in either state and the knob that slides along it.
    for name, colour in (("switch_track_on", "green"), ("switch_track_off", "grey")):
        sprite("PublickIcon", name, svg(96, 56, '<rect x="2" y="6" width="92" height="44" rx="22" fill="%s"/>' % c(colour)))
    sprite("PublickIcon", "switch_knob", svg(40, 40, '<circle cx="20" cy="20" r="18" fill="#FFFFFF"/>'))
    text_, border = bar(200, 24, "grey", track=True)
    sprite("PublickIcon", "slider_bg", text_, border=border)
    text_, border = bar(200, 24, "blue")
    sprite("PublickIcon", "slider_fill", text_, border=border)
    sprite("PublickIcon", "slider_knob", svg(48, 48, '<circle cx="24" cy="26" r="20" fill="%s"/><circle cx="24" '
                                         'cy="23" r="20" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
                                         % (c("shadow"), c("blue"))))

    # Age-rating badges of the play-time notice.
    for age, colour in ((8, "green"), (12, "blue"), (16, "orange")):
        sprite("PublickIcon", "age_%d" % age, label(96, 96, "%d+" % age, colour, size=30, bg=colour + "Light"))

    # Reward icons by item type.
    sprite("ItemIcon", "item_0", coin(96))
    sprite("ItemIcon", "item_1000", diamond(96))
    sprite("ItemIcon", "item_1001", coin(96))
    for t, (colour, glyph) in {1: ("blue", "undo"), 2: ("green", "tap"), 3: ("gold", "hint"), 4: ("purple", "addtube"),
                               5: ("blue", "shuffle"), 6: ("red", "noad"), 7: ("pink", "skin")}.items():
        sprite("ItemIcon", "item_%d" % t, icon_disc(96, colour, GLYPH[glyph]))

    # Level nodes of the home line (states 1 passed, 2 locked, 3 current) and badges.
    for atlas, accent in (("HomeLevelItem", "green"), ("HomeLevelItem_IOS", "orange")):
        for d, colour in ((1, accent), (2, "grey"), (3, "gold")):
            sprite(atlas, "qyx_gkll_gk%d" % d, level_node(120, colour))
            sprite(atlas, "qyx_xg_ccskgk%d" % d, level_node(100, colour))
        for d, colour, text in ((1, "orange", None), (2, "red", None), (5, "blue", None)):
            sprite(atlas, "qyx_gkll_gknd%d" % d, badge(150, 56, colour), border=[24, 12, 24, 12])
        for name, colour in (("qyx_xg_knd", "orange"), ("qyx_xg_cnd", "red"), ("qyx_xg_smd", "purple")):
            sprite(atlas, name, badge(160, 96, colour), border=[26, 20, 26, 20])
        sprite(atlas, "qyx_xg_dsgd", badge(180, 112, "blue"), border=[26, 20, 26, 20])
        sprite(atlas, "icon_lock", icon_disc(56, "grey", GLYPH["lock"]))
        sprite(atlas, "select_mark", svg(140, 140, '<circle cx="70" cy="70" r="64" fill="none" stroke="%s" '
                                         'stroke-width="8" stroke-dasharray="18 10"/>' % c("gold")))
        for name, colour, glyph in (("Img_box", "orange", "box"), ("Img_Key", "gold", "key"), ("Img_gift", "red", "gift"),
                                    ("Img_flag", "green", "flag")):
            sprite(atlas, name, icon_disc(64, colour, GLYPH[glyph]))

    # Home screen buttons and entries.
    for name, colour, glyph in (("home_settings", "blue", "gear"), ("home_skin", "pink", "skin"),
                                ("home_task", "orange", "task"), ("home_rank", "purple", "rank"),
                                ("home_gift", "red", "gift"), ("home_noad", "red", "noad"),
                                ("home_trophy", "gold", "trophy"), ("home_world", "green", "world"),
                                ("home_pot", "gold", "pot"), ("home_daily", "blue", "clock"),
                                ("home_box", "orange", "box"), ("home_online", "gold", "star"),
                                ("home_endless", "purple", "bolt"), ("home_challenge", "orange", "flag"),
                                ("home_ball", "blue", "ball"), ("home_puzzle", "purple", "puzzle")):
        sprite("HomeMenuUI", name, icon_disc(110, colour, GLYPH[glyph]))
    # The level line's glass tube and its water (sliced: they stretch with the map).
    sprite("HomeMenuUI", "home_tube", svg(96, 160,
           '<rect x="4" y="4" width="88" height="152" rx="40" fill="%s" fill-opacity="0.35" stroke="%s" '
           'stroke-width="6"/><rect x="16" y="40" width="12" height="80" rx="6" fill="#FFFFFF" opacity="0.5"/>'
           % (c("glass"), c("glassEdge"))), border=[44, 44, 44, 44])
    sprite("HomeMenuUI", "home_tube_water", svg(68, 120,
           '<defs>%s</defs><rect x="0" y="0" width="68" height="120" rx="30" fill="url(#tw)"/>'
           '<rect x="8" y="6" width="52" height="10" rx="5" fill="#FFFFFF" opacity="0.35"/>'
           % vgrad("tw", c("blueLight"), c("blue"))), border=[32, 32, 32, 32])
    text, border = button(420, 140, "green", r=50)
    sprite("HomeMenuUI", "home_play", text, border=border)
    text, border = button(420, 140, "green", True, r=50)
    sprite("HomeMenuUI", "home_play_press", text, border=border)

    # Text pictures of the language image table.
    sprite("ComUI", "qyx_jb_d", coin(80))
    sprite("ComUI", "qyx_start_en", label(320, 100, "PLAY", "green"))
    sprite("ComUI", "qyx_start_zh", label(320, 100, "开始", "green", font=CJK))
    sprite("ComUI", "qyx_title_en", label(560, 140, "Water Sort", "blue", size=84))
    sprite("ComUI", "qyx_title_zh", label(560, 140, "排序水杯", "blue", font=CJK, size=92))
    sprite("ComUI", "qyx_win_en", label(480, 130, "Well done!", "orange", size=70))
    sprite("ComUI", "qyx_win_zh", label(420, 130, "过关啦！", "orange", font=CJK, size=86))

    # The revive offer's tip-line icon: a finished tube, or a finished stick in the stick mode.
    sprite("PopUI", "qyx_fh_sg", revive_tube(64))
    sprite("PopUI", "qyx_fh_kc", revive_stick(64))

    # Level results: multiplier cells and their pointer, rank rows, the savings pot, the celebration.
    for i, colour in enumerate(["green", "orange", "purple"], start=1):
        text, border = bubble(150, 64, colour)
        sprite("GameSettleUI", "ratio_cell_%d" % i, text, border=border)
    sprite("GameSettleUI", "ratio_flag", svg(40, 96, '<path d="M4 4 L36 4 L20 30 Z" fill="%s" stroke="#FFFFFF" '
                                          'stroke-width="3" stroke-linejoin="round"/><rect x="17" y="28" width="6" '
                                          'height="64" rx="3" fill="%s"/>' % (c("red"), c("redDark"))))
    for name, fill, edge in (("rank_row", "white", "panelShade"), ("rank_row_me", "orangeLight", "orange")):
        text, border = panel(120, 64, fill, edge, r=18)
        sprite("GameSettleUI", name, text, border=border)
    sprite("GameSettleUI", "pot", icon_disc(110, "orange", GLYPH["pot"]))
    sprite("GameSettleUI", "pot_full", icon_disc(110, "gold", GLYPH["pot"]))
    rays = "".join('<path d="M160 160 L%.1f %.1f L%.1f %.1f Z" fill="%s" opacity="0.55"/>'
                   % (160 + 170 * math.cos(a - 0.13), 160 + 170 * math.sin(a - 0.13), 160 + 170 * math.cos(a + 0.13),
                      160 + 170 * math.sin(a + 0.13), c("goldLight")) for a in [k * math.pi / 6 for k in range(12)])
    sprite("GameSettleUI", "settle_burst", svg(320, 320, rays + '<circle cx="160" cy="160" r="70" fill="%s" '
                                              'opacity="0.5"/>' % c("goldLight")))
    sprite("GameSettleUI", "lipstick_box", panel(160, 160, "pinkLight", "pinkDark", r=30)[0], border=[34, 34, 34, 34])
    sprite("GameSettleUI", "stage_mark", icon_disc(64, "orange", GLYPH["gift"]))

    # Task icons by task type, title styles.
    task_glyphs = ["star", "cup", "drop", "bolt", "clock", "coinmark", "undo", "hint", "addtube", "shuffle", "puzzle",
                   "trophy", "crown"]
    for i, glyph in enumerate(task_glyphs):
        bright = [k for k in COLOURS if k != "grey"]  # grey reads as locked
        sprite("TaskUI", "task_icon_%d" % (100 + i), icon_disc(88, bright[i % len(bright)], GLYPH[glyph]))
    for i, colour in enumerate(["blue", "green", "purple", "gold"], start=1):
        sprite("TitleUI", "title_bg_%d" % i, badge(260, 64, colour), border=[28, 16, 28, 16])
        sprite("TitleUI", "title_icon_%d" % i, icon_disc(64, colour, GLYPH[["star", "crown", "trophy", "heart"][i - 1]]))

    # Loading screen.
    text, border = bar(480, 40, "grey", track=True)
    sprite("LoadingUI", "loading_bar_bg", text, border=border)
    text, border = bar(480, 40, "blue")
    sprite("LoadingUI", "loading_bar_fill", text, border=border)
    sprite("LoadingUI", "loading_tube", tube_frame(80, 240, "blue"))
    sprite("LoadingUI", "loading_water", svg(48, 160, '<rect width="48" height="160" rx="20" fill="#FFFFFF"/>'),
           border=[20, 20, 20, 20])

    # ---- loose textures (loaded by path under Textures/) ----
    rims = ["blue", "green", "orange", "purple", "red", "gold", "pink", "grey"]
    for i in range(1, 9):
        # The board stretches these over the tube's glass: 140 x 640 at the reference tube.
        texture("SkinImgs/cupFrame_%02d.png" % i, board_tube_frame(140, 640, rims[i - 1]))
        texture("SkinImgs/cupFrame_%d.png" % (100 + i), board_tube_frame(140, 640, rims[i - 1], dark=True))
        texture("SkinImgs/cupInside_%02d.png" % i, board_tube_inside(140, 640))
        texture("SkinImgs/cupTask_%02d.png" % i, icon_disc(96, rims[i - 1], GLYPH["cup"]))
        texture("SkinImgs/cupEffIcon_%02d.png" % i, icon_disc(96, rims[i - 1], GLYPH["star"]))
        texture("SkinImgs/iconCup_%02d.png" % i, svg(120, 160, '<g transform="translate(35 10) scale(0.35 0.27)">%s</g>'
                                                     % tube_frame(140, 520, rims[i - 1]).split("</defs>\n", 1)[1]
                                                     .rsplit("</svg>", 1)[0]))
    for i in range(1, 7):
        texture("SkinImgs/bg_%02d.jpg" % i, background(720, 1280, "sky%dTop" % i, "sky%dBottom" % i, i))
        texture("SkinImgs/bgTask_%02d.png" % i, background_thumb(96, 96, 18, i))
        texture("SkinImgs/iconBg_%02d.png" % i, background_thumb(120, 160, 14, i))
    texture("qyx_skxf_sybg2048.jpg", background(720, 1280, "sky1Top", "sky3Bottom", 11))
    texture("qyx_skxf_logo1.png", label(560, 160, "Water Sort", "blue", size=90))
    texture("qyx_logo1.png", label(560, 160, "Water Sort", "blue", size=90))
    for state in (1, 2):
        texture("qyx_cqgsc_jz%d.png" % state, icon_disc(160, "gold" if state == 2 else "orange", GLYPH["pot"]))
        texture("Textures_IOS/qyx_cqgsc_jz%d.png" % state, icon_disc(160, "gold" if state == 2 else "pink", GLYPH["pot"]))
    texture("qyx_js_ccsk.png", icon_disc(96, "blue", GLYPH["cup"]))
    texture("qyx_xg_ccsk2.png", icon_disc(96, "green", GLYPH["cup"]))
    # Picture-puzzle icons of the level line.
    for i, colour in enumerate(["orange", "green", "purple"], start=1):
        texture("BlockShaps/Spuzzle/Icon/spuzzle_icon_%d.png" % i, icon_disc(80, colour, GLYPH["puzzle"]))
        texture("BlockShaps/Spuzzle/Icon/world_icon_%d.png" % i, icon_disc(80, colour, GLYPH["world"]))
    for m in range(1, 13):
        texture("Trophy/%d.png" % m, icon_disc(128, [k for k in COLOURS if k != "grey"][m % 7], GLYPH["trophy"]))
        texture("Trophy/%d_gray.png" % m, icon_disc(128, "grey", GLYPH["trophy"]))

    # Avatar heads and head frames (the skin cells and rank rows name them in "CountryFlag").
    for i in range(1, 13):
        colour = COLOURS[(i - 1) % len(COLOURS)]
        face = ('<circle cx="50" cy="42" r="16" stroke-width="0"/>'
                '<path d="M22 86 C22 64 78 64 78 86 Z" stroke-width="0"/>')
        sprite("CountryFlag", "head_%02d" % i, icon_disc(110, colour, face))
    for i in range(1, 9):
        colour = COLOURS[(i + 2) % len(COLOURS)]
        ring = ('<svg xmlns="http://www.w3.org/2000/svg" width="130" height="130" viewBox="0 0 130 130">'
                '<circle cx="65" cy="65" r="58" fill="none" stroke="%s" stroke-width="10"/>'
                '<circle cx="65" cy="65" r="50" fill="none" stroke="%s" stroke-width="3" opacity="0.7"/>'
                + "".join('<circle cx="%g" cy="%g" r="5" fill="%s"/>' % (65 + 58 * math.cos(a * math.pi / 180),
                                                                          65 + 58 * math.sin(a * math.pi / 180),
                                                                          c("white"))
                          for a in range(0, 360, 360 // (i + 2)))
                + '</svg>\n')
        sprite("CountryFlag", "head_frame_%02d" % i, ring % (c(colour), c(colour + "Light")))
    sprite("CountryFlag", "country_com", icon_disc(110, "blue", GLYPH["world"]))
    # The fifteen food pieces of the stick mode, collected on the skin screen's food page.
    for i in range(1, 16):
        colour = COLOURS[(i - 1) % len(COLOURS)]
        piece = '<circle cx="50" cy="50" r="%d" stroke-width="0"/>' % (14 + (i % 4) * 4)
        texture("SkinImgs/food_%02d.png" % i, icon_disc(96, colour, piece))

    for atlas, sprites in atlas_settings.items():
        path = os.path.join(ATLASES, atlas, "Atlas.json")
        record = {"padding": 2, "sprites": {}}
        if os.path.isfile(path):
            with open(path) as f:
                record = json.load(f)
        before = json.dumps(record, sort_keys=True)
        record.setdefault("sprites", {}).update(sprites)
        # Unchanged records keep their own key order, so a rerun leaves them alone.
        if json.dumps(record, sort_keys=True) != before:
            write(path, json.dumps(record, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    build()
