"""Small drawing kit on top of PIL for the interface pictures.

Everything is drawn on a supersampled RGBA canvas and reduced with a Lanczos
filter at the end, which gives clean anti-aliased edges at the final size.
Coordinates passed to the drawing calls are in final-size pixels (floats are
fine); the canvas scales them itself.
"""

import math

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
_font_cache = {}

# One warm, dark palette for every picture.
PALETTE = {
    "black": (10, 8, 7),
    "deep": (16, 13, 11),
    "base": (27, 22, 19),
    "panel": (37, 31, 26),
    "panel_hi": (58, 49, 41),
    "edge_dark": (8, 6, 5),
    "gold": (199, 170, 85),
    "gold_dim": (128, 108, 60),
    "cream": (233, 220, 192),
    "muted": (150, 136, 115),
    "muted_dim": (96, 86, 73),
    "amber": (246, 176, 64),
    "amber_hot": (255, 214, 130),
    "ember": (214, 72, 34),
    "ember_dim": (86, 30, 18),
    "lamp_off": (52, 22, 16),
}


def font(name, size):
    key = (name, round(size * 4))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(FONT_DIR + name, max(1, round(size)))
    return _font_cache[key]


class Canvas:
    """A supersampled RGBA picture of a given final size."""

    def __init__(self, width, height, scale, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.s = scale
        if len(fill) == 3:
            fill = fill + (255,)
        self.img = Image.new("RGBA", (width * scale, height * scale), fill)

    # -- coordinates -------------------------------------------------------
    def p(self, v):
        return v * self.s

    def box(self, x0, y0, x1, y1):
        s = self.s
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    def mask(self):
        return Image.new("L", self.img.size, 0)

    # -- painting through masks ---------------------------------------------
    def paint(self, mask, colour, opacity=1.0, blur=0.0):
        """Composites a solid colour (or an RGB image of canvas size) through
        the mask; blur is in final pixels."""
        if blur > 0:
            mask = mask.filter(ImageFilter.GaussianBlur(blur * self.s))
        if opacity != 1.0:
            mask = mask.point(lambda v: int(round(v * opacity)))
        if isinstance(colour, Image.Image):
            layer = colour.convert("RGBA")
        else:
            layer = Image.new("RGBA", self.img.size, tuple(colour[:3]) + (255,))
        layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
        self.img = Image.alpha_composite(self.img, layer)

    def vertical_gradient(self, top_colour, bottom_colour, y0, y1):
        """An RGB image of canvas size: top colour above y0, bottom below y1."""
        h = self.img.size[1]
        ys = (np.arange(h) / self.s - y0) / max(1e-6, (y1 - y0))
        t = np.clip(ys, 0, 1)[:, None, None]
        a = np.array(top_colour[:3], dtype=np.float64)
        b = np.array(bottom_colour[:3], dtype=np.float64)
        rows = a + (b - a) * t
        arr = np.broadcast_to(rows, (h, self.img.size[0], 3))
        return Image.fromarray(np.round(arr).astype(np.uint8), "RGB")

    def radial_gradient(self, cx, cy, r, stops):
        """An RGB image of canvas size; stops are (fraction of r, colour)."""
        w, h = self.img.size
        ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
        d = np.hypot(xs + 0.5 - cx * self.s, ys + 0.5 - cy * self.s) / (r * self.s)
        out = np.zeros((h, w, 3))
        fr = [f for f, _ in stops]
        for ch in range(3):
            out[..., ch] = np.interp(d, fr, [c[ch] for _, c in stops])
        return Image.fromarray(np.round(out).astype(np.uint8), "RGB")

    # -- shapes into masks ----------------------------------------------------
    def rounded(self, m, x0, y0, x1, y1, r, value=255):
        ImageDraw.Draw(m).rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * self.s, fill=value)
        return m

    def circle(self, m, cx, cy, r, value=255):
        s = self.s
        ImageDraw.Draw(m).ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s - 1, (cy + r) * s - 1], fill=value)
        return m

    def ring(self, m, cx, cy, r_out, r_in, value=255):
        self.circle(m, cx, cy, r_out, value)
        self.circle(m, cx, cy, r_in, 0)
        return m

    def line(self, m, points, width, value=255, round_caps=True):
        s = self.s
        pts = [(x * s, y * s) for x, y in points]
        d = ImageDraw.Draw(m)
        d.line(pts, fill=value, width=max(1, round(width * s)), joint="curve")
        if round_caps:
            r = width * s / 2
            for x, y in (pts[0], pts[-1]):
                d.ellipse([x - r, y - r, x + r, y + r], fill=value)
        return m

    def polygon(self, m, points, value=255):
        s = self.s
        ImageDraw.Draw(m).polygon([(x * s, y * s) for x, y in points], fill=value)
        return m

    def arc(self, m, cx, cy, r, start_deg, end_deg, width, value=255, round_caps=True):
        """Arc with angles in degrees clockwise from 12 o'clock."""
        s = self.s
        steps = max(8, int(abs(end_deg - start_deg) / 2))
        pts = []
        for i in range(steps + 1):
            a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
            pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
        return self.line(m, pts, width, value, round_caps)

    def text(self, m, x, y, text, font_name, size, anchor="mm", tracking=0.0, value=255):
        """Text at (x, y) in final pixels. anchor: first letter l/m/r for
        horizontal, second letter m for cap-height centring or s for baseline."""
        s = self.s
        f = font(font_name, size * s)
        widths = [f.getlength(ch) for ch in text]
        total = sum(widths) + tracking * s * (len(text) - 1)
        if anchor[0] == "l":
            cx = x * s
        elif anchor[0] == "r":
            cx = x * s - total
        else:
            cx = x * s - total / 2
        if anchor[1] == "m":
            cap = -f.getbbox("H", anchor="ls")[1]
            baseline = y * s + cap / 2
        else:
            baseline = y * s
        d = ImageDraw.Draw(m)
        for ch, w in zip(text, widths):
            d.text((cx, baseline), ch, font=f, fill=value, anchor="ls")
            cx += w + tracking * s
        return m

    def text_width(self, text, font_name, size, tracking=0.0):
        f = font(font_name, size * self.s)
        return (sum(f.getlength(ch) for ch in text) + tracking * self.s * (len(text) - 1)) / self.s

    # -- finishing -------------------------------------------------------------
    def reduce(self):
        small = self.img.convert("RGBa").resize((self.width, self.height), Image.LANCZOS)
        return small.convert("RGBA")


def shift(m, dx, dy, s):
    """Moves a mask by (dx, dy) final pixels."""
    return ImageChops.offset(m, round(dx * s), round(dy * s))


def add_grain(img, seed, amount, streak=0, mask=None):
    """Adds fixed-seed grain (optionally horizontally streaked, like brushed
    metal) to an RGB or RGBA image; amount in 8-bit levels."""
    rng = np.random.default_rng(seed)
    arr = np.asarray(img).astype(np.float64)
    h, w = arr.shape[:2]
    n = rng.standard_normal((h, w))
    if streak > 1:
        k = np.ones(streak) / streak
        pad = np.pad(n, ((0, 0), (streak, streak)), mode="wrap")
        c = np.cumsum(pad, axis=1)
        n = (c[:, streak:streak + w] - c[:, :w]) / math.sqrt(streak)
        n += 0.5 * rng.standard_normal((h, w))
        n /= n.std()
    if mask is not None:
        n *= np.asarray(mask, dtype=np.float64) / 255.0
    arr[..., :3] += n[..., None] * amount
    out = np.clip(np.round(arr), 0, 255).astype(np.uint8)
    return Image.fromarray(out, img.mode)


def save_png(img, path, mode):
    """Writes a plain 8-bit PNG (RGB or RGBA) without metadata chunks."""
    img = img.convert(mode)
    img.save(path, "PNG", optimize=True)
