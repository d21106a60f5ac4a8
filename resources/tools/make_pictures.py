#!/usr/bin/env python3
"""Draws every interface picture of Drovane into a resource folder.

The pictures are made at twice the size at which the editor shows them, so
every placement below is in picture pixels: the editor shows the background
and the menu bar at half size, and the button pictures through a half-scale
transform.
"""

import argparse
import math
import os

from PIL import Image

from paint import PALETTE as C
from paint import Canvas, add_grain, save_png, shift

BOLD = "DejaVuSans-Bold.ttf"
COND_BOLD = "DejaVuSansCondensed-Bold.ttf"
REGULAR = "DejaVuSans.ttf"
COND = "DejaVuSansCondensed.ttf"
LIGHT = "DejaVuSans-ExtraLight.ttf"

# --------------------------------------------------------------------------
# Editor geometry, in background-picture pixels (the editor shows the picture
# at half size below the 49-pixel menu bar).
# --------------------------------------------------------------------------
BACKGROUND_SIZE = (2326, 386)
KNOB_CENTRES_X = [332, 540, 752, 954, 1372, 1580, 1792, 1992]
KNOB_CENTRE_Y = 193
KNOB_RADIUS = 79          # the knob body as drawn on screen (84 px picture)
VALUE_LABEL_LEFTS = [276, 488, 698, 896, 1316, 1524, 1740, 1936]
VALUE_LABEL_Y = (348, 372)  # 58 x 12 labels at y 223 of the window
VALUE_LABEL_WIDTH = 116
DESTROY_SWITCH = (1094, 296, 1234, 368)
KNOB_SWEEP = 298.8        # degrees from lowest to highest value
CAPTIONS = ["GAIN", "FREQ", "Q", "DISTOR"] * 2
RANGE_TEXTS = [("-25", "+25"), ("10", "800"), ("0.3", "5"), ("1", "100"),
               ("-25", "+25"), ("200", "2k"), ("0.3", "5"), ("1", "100")]
PANELS = [(222, 1064, "BOTTOM"), (1262, 2104, "TOP")]


def knob_angle(proportion):
    """Pointer direction in degrees clockwise from 12 o'clock."""
    return -KNOB_SWEEP / 2 + KNOB_SWEEP * proportion


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


# --------------------------------------------------------------------------
# Knob
# --------------------------------------------------------------------------
def draw_knob_body(cv, cx, cy, r, pointer_deg):
    """A dark knurled knob with a spun cap and a cream pointer line; r is the
    outer radius. Lighting is kept rotationally even because the picture is
    rotated as a whole."""
    body = cv.circle(cv.mask(), cx, cy, r)
    cv.paint(body, cv.radial_gradient(cx, cy, r, [(0, (52, 45, 39)), (0.75, (33, 28, 24)),
                                                   (0.93, (22, 19, 16)), (1.0, (16, 13, 11))]))
    # knurled skirt
    knurl = cv.mask()
    for k in range(72):
        a = k * 5.0
        cv.line(knurl, [polar(cx, cy, r * 0.80, a), polar(cx, cy, r * 0.985, a)], r * 0.028,
                round_caps=False)
    cv.paint(knurl, (70, 61, 52), 0.85)
    cv.paint(cv.ring(cv.mask(), cx, cy, r, r * 0.975), (88, 76, 64), 0.6)
    # cap with bevel and spun finish
    cap_r = r * 0.74
    cv.paint(cv.circle(cv.mask(), cx, cy, cap_r * 1.04), C["edge_dark"], 0.9, blur=r * 0.02)
    cap = cv.circle(cv.mask(), cx, cy, cap_r)
    cv.paint(cap, cv.radial_gradient(cx, cy, cap_r, [(0, (92, 82, 71)), (0.55, (66, 58, 50)),
                                                     (0.92, (44, 38, 33)), (1.0, (30, 26, 22))]))
    spun = cv.mask()
    for i in range(14):
        rr = cap_r * (0.18 + 0.8 * i / 14)
        cv.ring(spun, cx, cy, rr + cap_r * 0.012, rr)
    cv.paint(spun, (120, 108, 94), 0.16)
    cv.paint(cv.ring(cv.mask(), cx, cy, cap_r, cap_r * 0.965), (118, 104, 88), 0.55)
    # pointer: a line across cap and skirt, and a lit dot at its tip
    p0 = polar(cx, cy, r * 0.22, pointer_deg)
    p1 = polar(cx, cy, r * 0.90, pointer_deg)
    cv.paint(cv.line(cv.mask(), [p0, p1], r * 0.13), C["edge_dark"], 0.8, blur=r * 0.03)
    cv.paint(cv.line(cv.mask(), [p0, p1], r * 0.085), C["cream"])


def make_knob():
    cv = Canvas(170, 170, 4)
    draw_knob_body(cv, 85, 85, 83.5, knob_angle(0.0))
    return cv.reduce()


# --------------------------------------------------------------------------
# Editor background
# --------------------------------------------------------------------------
def engraved_text(cv, x, y, text, font_name, size, colour, anchor="mm", tracking=0.0, opacity=1.0):
    m = cv.text(cv.mask(), x, y, text, font_name, size, anchor, tracking)
    cv.paint(shift(m, 0, 1.2, cv.s), C["black"], 0.8 * opacity)
    cv.paint(m, colour, opacity)


def screw(cv, cx, cy, r, slot_deg):
    cv.paint(cv.circle(cv.mask(), cx, cy + 1, r + 1.5), C["black"], 0.7, blur=1.5)
    cv.paint(cv.circle(cv.mask(), cx, cy, r),
             cv.radial_gradient(cx - r * 0.3, cy - r * 0.3, r * 1.6,
                                [(0, (120, 108, 92)), (0.6, (70, 62, 53)), (1, (40, 35, 30))]))
    cv.paint(cv.line(cv.mask(), [polar(cx, cy, r * 0.75, slot_deg), polar(cx, cy, r * 0.75, slot_deg + 180)],
                     r * 0.28, round_caps=False), (22, 18, 15))


def make_background():
    w, h = BACKGROUND_SIZE
    cv = Canvas(w, h, 3, C["base"])
    cv.paint(Image.new("L", cv.img.size, 255), cv.vertical_gradient((34, 28, 24), (20, 17, 14), 0, h))

    # top shadow under the menu bar
    top = cv.mask()
    cv.rounded(top, -10, -30, w + 10, 4, 0)
    cv.paint(top, C["black"], 0.9, blur=6)

    # stage panels, raised
    for x0, x1, title in PANELS:
        y0, y1 = 14, 378
        cv.paint(cv.rounded(cv.mask(), x0, y0 + 3, x1, y1 + 3, 22), C["black"], 0.8, blur=5)
        cv.paint(cv.rounded(cv.mask(), x0, y0, x1, y1, 22), C["panel_hi"])
        cv.paint(cv.rounded(cv.mask(), x0 + 2, y0 + 2, x1 - 2, y1 - 1, 20),
                 cv.vertical_gradient((44, 37, 31), (30, 25, 21), y0, y1))
        # header: title between two gold rules
        cx = (x0 + x1) / 2
        tw = cv.text_width(title, BOLD, 24, tracking=7)
        rules = cv.mask()
        cv.line(rules, [(x0 + 40, 38), (cx - tw / 2 - 22, 38)], 2, round_caps=False)
        cv.line(rules, [(cx + tw / 2 + 22, 38), (x1 - 40, 38)], 2, round_caps=False)
        cv.paint(rules, C["gold_dim"])
        engraved_text(cv, cx, 38, title, BOLD, 24, C["gold"], tracking=7)

    # knob scales, captions, wells
    for i, kx in enumerate(KNOB_CENTRES_X):
        ky = KNOB_CENTRE_Y
        engraved_text(cv, kx, 76, CAPTIONS[i], BOLD, 22, C["cream"], tracking=3)
        ticks_major = cv.mask()
        ticks_minor = cv.mask()
        for t in range(41):
            deg = knob_angle(t / 40)
            if t % 4 == 0:
                cv.line(ticks_major, [polar(kx, ky, 91, deg), polar(kx, ky, 104, deg)], 3.2)
            else:
                cv.line(ticks_minor, [polar(kx, ky, 92, deg), polar(kx, ky, 99, deg)], 2.0)
        cv.paint(ticks_major, C["gold"])
        cv.paint(ticks_minor, C["gold_dim"])
        lo, hi = RANGE_TEXTS[i]
        lx, ly = polar(kx, ky, 108, knob_angle(0))
        hx, hy = polar(kx, ky, 108, knob_angle(1))
        engraved_text(cv, lx - 6, ly + 16, lo, COND_BOLD, 19, C["muted"], anchor="mm")
        engraved_text(cv, hx + 6, hy + 16, hi, COND_BOLD, 19, C["muted"], anchor="mm")
        # well the knob sits in
        cv.paint(cv.circle(cv.mask(), kx, ky + 4, KNOB_RADIUS + 6), C["black"], 0.9, blur=7)
        cv.paint(cv.ring(cv.mask(), kx, ky, KNOB_RADIUS + 5, KNOB_RADIUS + 1), (64, 54, 45), 0.8)

    # value windows the editor writes the values into
    for left in VALUE_LABEL_LEFTS:
        y0, y1 = VALUE_LABEL_Y
        cv.paint(cv.rounded(cv.mask(), left - 4, y0 - 6, left + VALUE_LABEL_WIDTH + 4, y1 + 7, 7),
                 (70, 60, 50), 0.8)
        cv.paint(cv.rounded(cv.mask(), left - 4, y0 - 7, left + VALUE_LABEL_WIDTH + 4, y1 + 5, 7),
                 C["black"])
        cv.paint(cv.rounded(cv.mask(), left - 2, y0 - 5, left + VALUE_LABEL_WIDTH + 2, y1 + 5, 6),
                 cv.vertical_gradient((6, 5, 4), (15, 12, 10), y0 - 5, y1 + 5))

    # centre column: product mark, grille, Destroy caption and well
    ccx = (PANELS[0][1] + PANELS[1][0]) / 2
    engraved_text(cv, ccx, 40, "DROVANE", BOLD, 30, C["cream"], tracking=4)
    engraved_text(cv, ccx, 72, "MERROWTONE", COND_BOLD, 16, C["gold_dim"], tracking=5)
    grille = cv.mask()
    for row in range(9):
        y = 112 + row * 15
        cv.line(grille, [(ccx - 62, y), (ccx + 62, y)], 7)
    cv.paint(shift(grille, 0, 1.5, cv.s), (70, 60, 50), 0.6)
    cv.paint(grille, C["black"])
    x0, y0, x1, y1 = DESTROY_SWITCH
    engraved_text(cv, ccx, 268, "DESTROY", BOLD, 22, C["ember"], tracking=4)
    cv.paint(cv.rounded(cv.mask(), x0 - 2, y0 - 8, x1 + 2, y1 + 10, 14), (64, 54, 45), 0.7)
    cv.paint(cv.rounded(cv.mask(), x0 - 2, y0 - 10, x1 + 2, y1 + 8, 14), C["black"])
    cv.paint(cv.rounded(cv.mask(), x0, y0 - 8, x1, y1 + 8, 12), (18, 15, 12))

    # corner screws
    for sx, sy, a in ((44, 40, 30), (44, 346, 110), (w - 44, 40, 70), (w - 44, 346, 160)):
        screw(cv, sx, sy, 11, a)
    # side vents
    vents = cv.mask()
    for side in (120, w - 120):
        for row in range(12):
            y = 90 + row * 17
            cv.line(vents, [(side - 40, y), (side + 40, y)], 6)
    cv.paint(shift(vents, 0, 1.5, cv.s), (70, 60, 50), 0.5)
    cv.paint(vents, C["black"], 0.95)

    img = cv.reduce()
    return add_grain(img, seed=11, amount=2.2, streak=60)


# --------------------------------------------------------------------------
# Destroy switch: a push button with a lamp and a lightning mark
# --------------------------------------------------------------------------
BOLT = [(57.5, 30), (47, 44), (53, 44), (49.5, 55), (61, 40.5), (54.5, 40.5), (58.5, 30)]


def make_destroy(on):
    cv = Canvas(107, 64, 6)
    # bezel
    cv.paint(cv.rounded(cv.mask(), 1, 1, 106, 63, 11),
             cv.vertical_gradient((74, 64, 54), (26, 22, 19), 1, 63))
    cv.paint(cv.rounded(cv.mask(), 4, 4, 103, 60, 9), C["black"])
    # cap: raised when off, pressed in when on
    dy = 1.5 if on else 0.0
    if not on:
        cv.paint(cv.rounded(cv.mask(), 6, 8, 101, 60, 7), C["black"], 0.9, blur=1.5)
    top, bottom = ((52, 44, 38), (30, 26, 22)) if on else ((86, 75, 64), (42, 36, 31))
    cv.paint(cv.rounded(cv.mask(), 6, 6 + dy, 101, 58 + dy, 7),
             cv.vertical_gradient(top, bottom, 6, 58))
    cv.paint(cv.rounded(cv.mask(), 7.5, 7 + dy, 99.5, 9 + dy, 2), (130, 116, 100), 0.35 if on else 0.7)
    # lamp window
    lamp = cv.rounded(cv.mask(), 20, 14 + dy, 87, 24 + dy, 5)
    cv.paint(cv.rounded(cv.mask(), 18.5, 12.5 + dy, 88.5, 25.5 + dy, 6), C["black"])
    if on:
        cv.paint(lamp, C["ember"], 0.9, blur=4)
        cv.paint(lamp, cv.vertical_gradient((255, 196, 120), (236, 74, 30), 14 + dy, 24 + dy))
        cv.paint(cv.rounded(cv.mask(), 24, 15 + dy, 83, 17.5 + dy, 2), (255, 240, 210), 0.6)
    else:
        cv.paint(lamp, cv.vertical_gradient((70, 30, 22), (40, 16, 12), 14, 24))
        cv.paint(cv.rounded(cv.mask(), 24, 15, 83, 17, 2), (120, 90, 80), 0.25)
    # lightning mark
    bolt = cv.polygon(cv.mask(), [(x, y + dy) for x, y in BOLT])
    if on:
        cv.paint(bolt, C["amber"], 0.8, blur=2.5)
        cv.paint(bolt, C["amber_hot"])
    else:
        cv.paint(shift(bolt, 0, 1, cv.s), C["black"], 0.7)
        cv.paint(bolt, C["muted_dim"])
    return cv.reduce()


# --------------------------------------------------------------------------
# Menu-bar buttons: (file stem, picture size, bounds on the bar picture,
# toggling). Toggling buttons show their down picture while on.
# --------------------------------------------------------------------------
BUTTONS = [
    ("power", (22, 22), (20, 28, 46, 46), True),
    ("home", (41, 41), (102, 28, 46, 46), False),
    ("info", (16, 41), (158, 25, 45, 45), False),
    ("manual", (51, 41), (210, 25, 56, 56), False),
    ("load", (40, 41), (620, 26, 44, 44), False),
    ("list", (40, 41), (710, 26, 44, 44), False),
    ("previous", (26, 41), (795, 29, 40, 40), False),
    ("next", (26, 41), (1490, 29, 40, 40), False),
    ("save", (41, 41), (1578, 29, 40, 40), False),
    ("delete", (32, 41), (1667, 26, 44, 44), False),
    ("slot_a", (34, 33), (1755, 32, 35, 35), True),
    ("copy", (35, 33), (1810, 30, 35, 35), False),
    ("slot_b", (24, 33), (1865, 32, 35, 35), True),
]
BUTTONS_PREVIEW = [(name, bounds) for name, _, bounds, _ in BUTTONS]
PRESET_LABEL = (856, 31, 608, 40)


def icon_power(cv, m):
    cv.arc(m, 11, 11.8, 7.2, 38, 322, 2.3)
    cv.line(m, [(11, 2.8), (11, 10.2)], 2.3)


def icon_home(cv, m):
    cv.line(m, [(5.5, 21), (20.5, 7.5), (35.5, 21)], 3.2)
    cv.line(m, [(10.5, 18), (10.5, 34), (30.5, 34), (30.5, 18)], 3.0)
    cv.polygon(m, [(17.5, 34), (17.5, 25), (23.5, 25), (23.5, 34)])
    cv.line(m, [(27.5, 9), (27.5, 14)], 3.0, round_caps=False)


def icon_info(cv, m):
    cv.circle(m, 8.3, 10, 2.9)
    cv.line(m, [(4.5, 17.5), (9.3, 17.5), (9.3, 31.5)], 3.6, round_caps=False)
    cv.line(m, [(3.5, 32), (13, 32)], 2.8, round_caps=False)


def icon_manual(cv, m):
    left = [(25.5, 11), (19, 8.2), (5.5, 8), (5.5, 31.5), (18.5, 31.8), (25.5, 34.5)]
    right = [(51 - x, y) for x, y in left]
    cv.line(m, left, 2.6)
    cv.line(m, right, 2.6)
    cv.line(m, [(25.5, 11), (25.5, 34.5)], 2.2)
    for y in (14, 19, 24):
        cv.line(m, [(9.5, y), (21, y + 0.8)], 1.7)
        cv.line(m, [(41.5, y), (30, y + 0.8)], 1.7)


def icon_load(cv, m, fill_mask):
    cv.line(m, [(34, 17), (34, 12.5), (19, 12.5), (16, 9), (5, 9), (5, 32), (32, 32)], 2.6)
    flap = [(10, 18.5), (37.5, 18.5), (32, 32), (5, 32)]
    cv.line(m, flap + [flap[0]], 2.6)
    cv.polygon(fill_mask, flap)


def icon_list(cv, m):
    for y in (12.5, 20.5, 28.5):
        cv.circle(m, 8.5, y, 2.3)
        cv.line(m, [(15, y), (33, y)], 2.8)


def icon_previous(cv, m):
    tri = [(19, 11.5), (19, 29.5), (6.5, 20.5)]
    cv.polygon(m, tri)
    cv.line(m, tri + [tri[0]], 2.4)


def icon_next(cv, m):
    tri = [(7, 11.5), (7, 29.5), (19.5, 20.5)]
    cv.polygon(m, tri)
    cv.line(m, tri + [tri[0]], 2.4)


def icon_save(cv, m):
    cv.line(m, [(7, 7), (29, 7), (34, 12), (34, 34), (7, 34), (7, 7)], 2.7)
    cv.polygon(m, [(13, 7), (26, 7), (26, 15.5), (13, 15.5)])
    cv.line(m, [(12.5, 34), (12.5, 22), (28.5, 22), (28.5, 34)], 2.2)


def icon_delete(cv, m):
    cv.line(m, [(4.5, 11), (27.5, 11)], 2.8)
    cv.line(m, [(12, 10), (12, 6.5), (20, 6.5), (20, 10)], 2.2)
    cv.line(m, [(7.5, 14.5), (9.5, 34), (22.5, 34), (24.5, 14.5)], 2.6)
    for x0, x1 in ((12.3, 12.8), (16, 16), (19.7, 19.2)):
        cv.line(m, [(x0, 17.5), (x1, 30)], 1.8)


def icon_copy(cv, m, cut_mask):
    cv.line(m, [(4, 4), (21, 4), (21, 21), (4, 21), (4, 4)], 2.4)
    cv.rounded(cut_mask, 9.5, 9.5, 33, 31, 3)
    front = cv.mask()
    cv.line(front, [(12, 12), (31, 12), (31, 29), (12, 29), (12, 12)], 2.4)
    return front


def draw_button(name, size, down):
    w, h = size
    cv = Canvas(w, h, 8)
    colour = C["amber"] if down else C["muted"]
    m = cv.mask()
    soft = None
    if name == "power":
        icon_power(cv, m)
    elif name == "home":
        icon_home(cv, m)
    elif name == "info":
        icon_info(cv, m)
    elif name == "manual":
        icon_manual(cv, m)
    elif name == "load":
        soft = cv.mask()
        icon_load(cv, m, soft)
    elif name == "list":
        icon_list(cv, m)
    elif name == "previous":
        icon_previous(cv, m)
    elif name == "next":
        icon_next(cv, m)
    elif name == "save":
        icon_save(cv, m)
    elif name == "delete":
        icon_delete(cv, m)
    elif name == "copy":
        cut = cv.mask()
        front = icon_copy(cv, m, cut)
        from PIL import ImageChops
        m = ImageChops.lighter(ImageChops.subtract(m, cut), front)
    elif name in ("slot_a", "slot_b"):
        letter = "A" if name == "slot_a" else "B"
        frame = cv.rounded(cv.mask(), 1.5, 1.5, w - 1.5, h - 1.5, 5)
        cv.rounded(frame, 3.7, 3.7, w - 3.7, h - 3.7, 3.5, value=0)
        glyph = cv.text(cv.mask(), w / 2, h / 2, letter, BOLD, 19)
        if down:
            cv.paint(cv.rounded(cv.mask(), 1.5, 1.5, w - 1.5, h - 1.5, 5),
                     cv.vertical_gradient(C["amber_hot"], C["amber"], 2, h - 2))
            cv.paint(glyph, (40, 24, 10))
        else:
            cv.paint(frame, C["muted_dim"])
            cv.paint(glyph, C["muted"])
        return cv.reduce()

    if down and name == "power":
        cv.paint(m, C["amber"], 0.9, blur=1.6)
        colour = C["amber_hot"]
    if soft is not None:
        cv.paint(soft, colour, 0.3)
    cv.paint(shift(m, 0, 0.8, cv.s), C["black"], 0.8)
    cv.paint(m, colour)
    return cv.reduce()


# --------------------------------------------------------------------------
# Menu-bar background
# --------------------------------------------------------------------------
def groove(cv, x, y0, y1):
    cv.paint(cv.line(cv.mask(), [(x, y0), (x, y1)], 2, round_caps=False), C["black"], 0.9)
    cv.paint(cv.line(cv.mask(), [(x + 2, y0), (x + 2, y1)], 1.5, round_caps=False), (64, 54, 45), 0.6)


def make_menu_bar():
    w, h = 2326, 98
    cv = Canvas(w, h, 3, C["base"])
    cv.paint(Image.new("L", cv.img.size, 255), cv.vertical_gradient((36, 30, 26), (17, 14, 12), 0, h))
    cv.paint(cv.line(cv.mask(), [(0, 1), (w, 1)], 2, round_caps=False), (74, 63, 52), 0.8)
    cv.paint(cv.line(cv.mask(), [(0, 93.5), (w, 93.5)], 1.5, round_caps=False), C["gold_dim"], 0.7)
    cv.paint(cv.line(cv.mask(), [(0, 96.5), (w, 96.5)], 3.5, round_caps=False), C["black"])
    # display bezel around the preset name
    x, y, lw, lh = PRESET_LABEL
    cv.paint(cv.rounded(cv.mask(), x - 9, y - 7, x + lw + 9, y + lh + 9, 9), (78, 66, 55), 0.7)
    cv.paint(cv.rounded(cv.mask(), x - 9, y - 9, x + lw + 9, y + lh + 7, 9), C["black"])
    cv.paint(cv.rounded(cv.mask(), x - 4, y - 4, x + lw + 4, y + lh + 4, 5), (14, 14, 14))
    for gx in (84, 290, 598, 1734, 1918):
        groove(cv, gx, 22, 78)
    engraved_text(cv, 444, 49, "MERROWTONE", BOLD, 22, C["gold"], tracking=7)
    engraved_text(cv, 2122, 49, "DROVANE", BOLD, 34, C["cream"], tracking=8)
    img = cv.reduce()
    return add_grain(img, seed=23, amount=2.0, streak=60)


# --------------------------------------------------------------------------
# Information picture (shown at 0.4 scale; the editor writes the version at
# 295, 59 of the 435 x 539 window, i.e. about 737, 147 .. 862, 272 here)
# --------------------------------------------------------------------------
INFO_SIZE = (1088, 1348)
VERSION_SLOT = (737, 148, 862, 272)

INFO_SECTIONS = [
    ("BOTTOM  /  TOP", "Two peak filters in series, each with its own gain, frequency and Q."),
    ("DISTOR", "Each stage drives its own saturation path; the two paths are blended "
               "back together."),
    ("DESTROY", "Swaps in a harder, lopsided shaper followed by a small, dark cabinet."),
    ("A  /  B", "Two settings side by side; the middle button copies one to the other."),
]


def wrap(cv, text, font_name, size, width):
    lines, line = [], ""
    for word in text.split():
        trial = (line + " " + word).strip()
        if cv.text_width(trial, font_name, size) <= width:
            line = trial
        else:
            lines.append(line)
            line = word
    lines.append(line)
    return lines


def make_info():
    w, h = INFO_SIZE
    cv = Canvas(w, h, 2, C["base"])
    cv.paint(Image.new("L", cv.img.size, 255), cv.vertical_gradient((38, 32, 27), (14, 12, 10), 0, h))
    glow = cv.circle(cv.mask(), 820, 640, 260)
    cv.paint(glow, (120, 70, 30), 0.18, blur=120)
    frame = cv.rounded(cv.mask(), 28, 28, w - 28, h - 28, 26)
    cv.rounded(frame, 31, 31, w - 31, h - 31, 23, value=0)
    cv.paint(frame, C["gold_dim"], 0.8)

    engraved_text(cv, 92, 100, "MERROWTONE", BOLD, 40, C["gold"], anchor="lm", tracking=14)
    engraved_text(cv, 86, 210, "Drovane", BOLD, 128, C["cream"], anchor="lm")
    x0, y0, x1, y1 = VERSION_SLOT
    engraved_text(cv, x0, 166, "VERSION", COND_BOLD, 27, C["muted"], anchor="lm", tracking=5)
    cv.paint(cv.rounded(cv.mask(), x0 - 16, 182, x0 + 190, 240, 12), (70, 60, 50), 0.6)
    cv.paint(cv.rounded(cv.mask(), x0 - 16, 180, x0 + 190, 238, 12), C["black"], 0.9)
    engraved_text(cv, 92, 300, "DUAL-STAGE EQ  ·  DISTORTION", COND_BOLD, 34, C["gold"],
                  anchor="lm", tracking=4)
    rule = cv.line(cv.mask(), [(92, 345), (w - 92, 345)], 3, round_caps=False)
    cv.paint(rule, C["gold_dim"])

    # a large knob with its scale, set half way
    kx, ky, kr = 806, 640, 150
    ticks = cv.mask()
    for t in range(41):
        deg = knob_angle(t / 40)
        r0 = kr + 18 if t % 4 else kr + 14
        cv.line(ticks, [polar(kx, ky, r0, deg), polar(kx, ky, kr + 36, deg)], 5 if t % 4 == 0 else 3)
    cv.paint(ticks, C["gold"], 0.9)
    cv.paint(cv.circle(cv.mask(), kx, ky + 10, kr + 8), C["black"], 0.9, blur=16)
    draw_knob_body(cv, kx, ky, kr, knob_angle(0.62))

    y = 440
    for title, body in INFO_SECTIONS:
        engraved_text(cv, 92, y, title, BOLD, 31, C["amber"], anchor="lm", tracking=3)
        y += 46
        for line in wrap(cv, body, REGULAR, 27, 520):
            engraved_text(cv, 92, y, line, REGULAR, 27, C["cream"], anchor="lm")
            y += 38
        y += 30

    rule = cv.line(cv.mask(), [(92, 1150), (w - 92, 1150)], 2, round_caps=False)
    cv.paint(rule, C["gold_dim"], 0.8)
    engraved_text(cv, 92, 1200, "Designed and built by Merrowtone", REGULAR, 30, C["cream"], anchor="lm")
    engraved_text(cv, 92, 1244, "© Merrowtone. All rights reserved.", REGULAR, 25, C["muted"], anchor="lm")
    engraved_text(cv, 92, 1282, "Preset display font derived from DejaVu Sans Mono "
                  "(Bitstream Vera licence).", REGULAR, 21, C["muted_dim"], anchor="lm")
    img = cv.reduce()
    return add_grain(img, seed=31, amount=1.6)


PICTURES = {
    "knob.png": (make_knob, "RGBA"),
    "background.png": (make_background, "RGB"),
    "destroy_normal.png": (lambda: make_destroy(False), "RGBA"),
    "destroy_down.png": (lambda: make_destroy(True), "RGBA"),
    "menu_bar.png": (make_menu_bar, "RGB"),
    "info.png": (make_info, "RGBA"),
}
for _name, _size, _bounds, _toggle in BUTTONS:
    PICTURES["button_%s_normal.png" % _name] = (
        (lambda n=_name, sz=_size: draw_button(n, sz, False)), "RGBA")
    PICTURES["button_%s_down.png" % _name] = (
        (lambda n=_name, sz=_size: draw_button(n, sz, True)), "RGBA")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output_dir")
    parser.add_argument("--only", nargs="*", help="file names to draw (default: all)")
    args = parser.parse_args()
    for name, (maker, mode) in PICTURES.items():
        if args.only and name not in args.only:
            continue
        save_png(maker(), os.path.join(args.output_dir, name), mode)


if __name__ == "__main__":
    main()
