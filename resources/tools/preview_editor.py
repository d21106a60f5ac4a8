#!/usr/bin/env python3
"""Composes a rough picture of the editor window (1163 x 242) from the
resource pictures, the way the editor places them, to judge the drawings
without building the plug-in. Not part of the resource generation.

usage: preview_editor.py RESOURCE_DIR OUTPUT.png [--destroy] [--zoom N]
"""

import argparse
import math
import os

from PIL import Image, ImageDraw, ImageFont

import make_pictures as mp

KNOB_LEFTS = [108, 212, 318, 419, 628, 732, 838, 938]
DEFAULT_PROPORTIONS = [0.5, 395 / 790, (2.66 - 0.3) / 4.7, 0.0, 0.5, 0.5, (2.66 - 0.3) / 4.7, 0.0]
VALUE_TEXTS = ["0 dB", "405 Hz", "2.66", "1", "0 dB", "1100 Hz", "2.66", "1"]
LABEL_LEFTS = [138, 244, 349, 448, 658, 762, 870, 968]


def fit(img, box):
    """Scales img into box (x, y, w, h) keeping proportions, centred."""
    x, y, w, h = box
    s = min(w / img.width, h / img.height)
    nw, nh = max(1, round(img.width * s)), max(1, round(img.height * s))
    return img.resize((nw, nh), Image.LANCZOS), (round(x + (w - nw) / 2), round(y + (h - nh) / 2))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("resources")
    ap.add_argument("output")
    ap.add_argument("--destroy", action="store_true")
    ap.add_argument("--zoom", type=int, default=1)
    ap.add_argument("--down", action="store_true", help="show every button's down picture")
    a = ap.parse_args()
    r = lambda n: Image.open(os.path.join(a.resources, n)).convert("RGBA")

    win = Image.new("RGBA", (1163, 242), (0, 0, 0, 255))
    win.alpha_composite(r("background.png").resize((1163, 193), Image.LANCZOS), (0, 49))
    knob = r("knob.png").resize((84, 84), Image.LANCZOS)
    for left, p in zip(KNOB_LEFTS, DEFAULT_PROPORTIONS):
        angle = p * 5.215044
        rot = knob.rotate(-math.degrees(angle), resample=Image.BICUBIC)
        win.alpha_composite(rot, (left + 16, 103))
    d = ImageDraw.Draw(win)
    # A JUCE font of height 12 is about a 10-pixel em of DejaVu Sans.
    f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 10)
    for left, t in zip(LABEL_LEFTS, VALUE_TEXTS):
        d.text((left + 29, 224), t, font=f, fill=(0xC7, 0xAA, 0x55), anchor="mt")
    sw = r("destroy_down.png" if a.destroy else "destroy_normal.png")
    img, pos = fit(sw, (547, 197, 70, 36))
    win.alpha_composite(img, pos)

    if os.path.exists(os.path.join(a.resources, "menu_bar.png")):
        win.alpha_composite(r("menu_bar.png").resize((1163, 49), Image.LANCZOS), (0, 0))
        for (name, bounds) in mp.BUTTONS_PREVIEW:
            state = "down" if a.down else "normal"
            path = os.path.join(a.resources, "button_%s_%s.png" % (name, state))
            if not os.path.exists(path):
                continue
            x, y, w, h = bounds
            img, pos = fit(r(os.path.basename(path)), (x / 2, y / 2, w / 2, h / 2))
            win.alpha_composite(img, pos)
        d = ImageDraw.Draw(win)
        d.rectangle([428, 15, 428 + 303, 15 + 19], fill=(14, 14, 14))
        ff = os.path.join(a.resources, "display_font.otf")
        if os.path.exists(ff):
            fd = ImageFont.truetype(ff, 11)
            d.text((433, 25), "05.", font=fd, fill=(255, 0, 0), anchor="lm")
            d.text((452, 25), "Crunch Box", font=fd, fill=(255, 0, 0), anchor="lm")

    if a.zoom > 1:
        win = win.resize((win.width * a.zoom, win.height * a.zoom), Image.NEAREST)
    win.convert("RGB").save(a.output)


if __name__ == "__main__":
    main()
