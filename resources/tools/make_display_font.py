#!/usr/bin/env python3
"""Builds resources/display_font.otf, the preset display's font.

The outlines come from DejaVu Sans Mono Bold (Debian package fonts-dejavu-core,
Bitstream Vera licence, see resources/LICENSE-display-font.txt). They are
re-drawn as cubic CFF outlines, scaled to 1100 units per em and squeezed to a
fixed advance of 500 units, which gives the narrow monospaced look of a
hardware display. The font is renamed "Drovane Display" as the licence asks.

The output is byte-for-byte reproducible: fixed timestamps, fixed glyph order.
"""

import argparse
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"

UNITS_PER_EM = 1100
ADVANCE = 500
FAMILY = "Drovane Display"
PS_NAME = "DrovaneDisplay-Regular"
VERSION = "1.000"
# 2020-01-01 00:00:00 UTC in seconds since 1904-01-01, the sfnt epoch.
FIXED_TIMESTAMP = 3660681600

# Typographic marks beyond printable ASCII that preset names and menus may show.
EXTRA_MARKS = [
    0x2013,  # en dash
    0x2014,  # em dash
    0x2018,  # left single quotation mark
    0x2019,  # right single quotation mark
    0x201C,  # left double quotation mark
    0x201D,  # right double quotation mark
    0x2022,  # bullet
    0x2026,  # horizontal ellipsis
    0x00B0,  # degree sign
    0x00B7,  # middle dot
    0x00B1,  # plus-minus sign
]


def build(output_path):
    source = TTFont(SOURCE)
    source_upm = source["head"].unitsPerEm
    source_advance = source["hmtx"]["A"][0]
    glyph_set = source.getGlyphSet()
    source_cmap = source.getBestCmap()

    scale_x = ADVANCE / source_advance
    scale_y = UNITS_PER_EM / source_upm

    codepoints = list(range(32, 127)) + EXTRA_MARKS
    missing = [c for c in codepoints if c not in source_cmap]
    if missing:
        sys.exit("source font lacks: " + ", ".join(hex(c) for c in missing))

    glyph_order = [".notdef"] + [source_cmap[c] for c in codepoints]
    cmap = {c: source_cmap[c] for c in codepoints}

    # Every glyph has the default width, so no charstring carries a width.
    char_strings = {}
    metrics = {}
    for name in glyph_order[1:]:
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(recording)
        pen = T2CharStringPen(None, None)
        bounds = BoundsPen(None)
        matrix = (scale_x, 0, 0, scale_y, 0, 0)
        recording.replay(TransformPen(pen, matrix))
        recording.replay(TransformPen(bounds, matrix))
        char_strings[name] = pen.getCharString()
        metrics[name] = (ADVANCE, 0 if bounds.bounds is None else round(bounds.bounds[0]))

    # .notdef: an open box, as usual for a missing character.
    box_top = round(1493 * scale_y)
    pen = T2CharStringPen(None, None)
    for (x0, y0, x1, y1), clockwise in (((50, 0, 450, box_top), False),
                                        ((110, 60, 390, box_top - 60), True)):
        pts = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        if clockwise:
            pts.reverse()
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    char_strings[".notdef"] = pen.getCharString()
    metrics[".notdef"] = (ADVANCE, 50)

    hhea = source["hhea"]
    os2 = source["OS/2"]
    ascent = round(hhea.ascent * scale_y)
    descent = round(hhea.descent * scale_y)
    typo_ascent = round(os2.sTypoAscender * scale_y)
    typo_descent = round(os2.sTypoDescender * scale_y)

    fb = FontBuilder(UNITS_PER_EM, isTTF=False)
    fb.setupGlyphOrder(glyph_order)
    fb.setupCharacterMap(cmap)
    fb.setupCFF(PS_NAME,
                {"FullName": FAMILY, "FamilyName": FAMILY, "Weight": "Regular",
                 "version": VERSION, "isFixedPitch": 1},
                char_strings,
                {"defaultWidthX": ADVANCE, "nominalWidthX": 0})
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=descent, lineGap=0)
    fb.setupNameTable({
        "copyright": "Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. "
                     "DejaVu changes are in public domain. "
                     "Modified for Drovane by Merrowtone.",
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": "Merrowtone: " + FAMILY + ": " + VERSION,
        "fullName": FAMILY,
        "version": "Version " + VERSION,
        "psName": PS_NAME,
        "manufacturer": "Merrowtone",
        "licenseDescription": "Bitstream Vera Fonts licence, "
                              "see LICENSE-display-font.txt",
    })
    fb.setupOS2(sTypoAscender=typo_ascent, sTypoDescender=typo_descent,
                sTypoLineGap=UNITS_PER_EM - typo_ascent + typo_descent,
                usWinAscent=ascent, usWinDescent=-descent,
                achVendID="MRWT", fsType=0, usWeightClass=700,
                sxHeight=_height_of(glyph_set, source_cmap[ord("x")], scale_y),
                sCapHeight=_height_of(glyph_set, source_cmap[ord("H")], scale_y),
                panose=_monospace_panose())
    fb.setupPost(isFixedPitch=1, underlinePosition=round(-130 * scale_y),
                 underlineThickness=round(90 * scale_y))
    head = fb.font["head"]
    head.created = FIXED_TIMESTAMP
    head.modified = FIXED_TIMESTAMP
    head.fontRevision = float(VERSION)
    fb.font.recalcTimestamp = False
    fb.save(output_path)


def _height_of(glyph_set, name, scale_y):
    pen = BoundsPen(glyph_set)
    glyph_set[name].draw(pen)
    return round(pen.bounds[3] * scale_y)


def _monospace_panose():
    from fontTools.ttLib.tables.O_S_2f_2 import Panose
    panose = Panose()
    panose.bFamilyType = 2
    panose.bSerifStyle = 11
    panose.bWeight = 8
    panose.bProportion = 9  # monospaced
    panose.bContrast = 3
    panose.bStrokeVariation = 4
    panose.bArmStyle = 2
    panose.bLetterForm = 2
    panose.bMidline = 2
    panose.bXHeight = 4
    return panose


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    build(parser.parse_args().output)
