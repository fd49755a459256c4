#!/usr/bin/python3
"""The browser report's fonts: each TrueType font cut to the characters the
report can print (fontTools' subsetter), stripped to the tables a PDF's
embedded font program needs, and one JSON table of what the page needs to set
text in them without a font engine: each character's glyph, each glyph's
advance, the ligatures the font makes, the composite glyphs' parts and the
numbers of the PDF's font descriptor.

    report_fonts.py --out-dir DIR --metrics FILE [--text-file F]... [--unicodes U+..]... FONT.ttf...
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# What the page's PDF embeds of a font (a CIDFontType2 needs no cmap: the page
# writes glyph ids), and its name table for the copyright.
KEPT_TABLES = {'head', 'hhea', 'maxp', 'hmtx', 'loca', 'glyf', 'name', 'OS/2', 'post'}


def cut(path, text, unicodes):
    options = subset.Options()
    options.hinting = False
    options.drop_tables += ['FFTM']
    options.glyph_names = False
    font = subset.load_font(path, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text=text, unicodes=unicodes)
    cutter.subset(font)
    return font


def ligatures(font, gid):
    """The glyph ligatures of the 'liga' feature: first glyph's id to a list of
    [the following glyphs' ids, the ligature's id], in the font's order (the
    first that matches is taken)."""
    found = {}
    if 'GSUB' not in font:
        return found
    table = font['GSUB'].table
    lookups = sorted({i for record in table.FeatureList.FeatureRecord if record.FeatureTag == 'liga'
                      for i in record.Feature.LookupListIndex})
    for index in lookups:
        lookup = table.LookupList.Lookup[index]
        for sub in lookup.SubTable:
            if lookup.LookupType == 7:  # an extension: the substitution inside
                sub = sub.ExtSubTable
            for first, ligs in getattr(sub, 'ligatures', {}).items():
                for lig in ligs:
                    found.setdefault(gid[first], []).append([[gid[c] for c in lig.Component], gid[lig.LigGlyph]])
    return found


def composites(font, gid):
    """Each composite glyph's parts, theirs included."""
    glyf = font['glyf']
    def parts(name):
        g = glyf[name]
        if not g.isComposite():
            return []
        return [p for c in g.components for p in [c.glyphName] + parts(c.glyphName)]
    out = {}
    for name in font.getGlyphOrder():
        p = parts(name)
        if p:
            out[gid[name]] = sorted({gid[n] for n in p})
    return out


def flags(font):
    # As a PDF font descriptor's Flags: fixed pitch, serif, symbolic (always:
    # the glyphs are addressed by id), script, italic.
    family = font['OS/2'].sFamilyClass if 'OS/2' in font else 0
    bits = 1 << 2
    if font['post'].isFixedPitch:
        bits |= 1 << 0
    if 1 <= family <= 7:
        bits |= 1 << 1
    if family == 10:
        bits |= 1 << 3
    if font['head'].macStyle & 2:
        bits |= 1 << 6
    return bits


def metrics(font, name):
    order = font.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    cmap = font.getBestCmap()
    head, hhea, os2 = font['head'], font['hhea'], font['OS/2']
    return {
        'name': name,
        'unitsPerEm': head.unitsPerEm,
        'ascent': hhea.ascent,
        'descent': hhea.descent,
        'capHeight': getattr(os2, 'sCapHeight', 0) or hhea.ascent,
        'xHeight': getattr(os2, 'sxHeight', 0),
        'italicAngle': font['post'].italicAngle,
        'bbox': [head.xMin, head.yMin, head.xMax, head.yMax],
        'flags': flags(font),
        'chars': [[cp, gid[g]] for cp, g in sorted(cmap.items())],
        'advances': [font['hmtx'][n][0] for n in order],
        'ligatures': ligatures(font, gid),
        'composites': composites(font, gid),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--out-dir', required=True)
    parser.add_argument('--metrics', required=True)
    parser.add_argument('--text-file', action='append', default=[])
    parser.add_argument('--unicodes', action='append', default=[])
    parser.add_argument('fonts', nargs='+')
    args = parser.parse_args()
    text = ''.join(open(f, encoding='utf-8').read() for f in args.text_file)
    unicodes = subset.parse_unicodes(','.join(args.unicodes))
    table = {}
    for path in args.fonts:
        file = os.path.basename(path)
        font = cut(path, text, unicodes)
        table[file] = metrics(font, font['name'].getDebugName(6) or os.path.splitext(file)[0])
        for tag in list(font.keys()):
            if tag != 'GlyphOrder' and tag not in KEPT_TABLES:
                del font[tag]
        font['post'].formatType = 3.0
        font.save(os.path.join(args.out_dir, file))
    with open(args.metrics, 'w', encoding='utf-8') as out:
        json.dump(table, out, separators=(',', ':'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
