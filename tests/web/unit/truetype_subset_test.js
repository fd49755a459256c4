// The report's font programs cut to the glyphs a PDF draws
// (truetype_subset.mjs), read back by fontTools (Debian's python3): the
// glyphs kept have their outlines, composites with their parts, the others
// none, and the tables' checksums hold.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const os = require('node:os');
const {execFileSync} = require('node:child_process');
const {WEB} = require('./load.js');

// For each glyph id its outline as a short digest ("" for none, the parts'
// points included), and each composite glyph's parts.
const READ = `
import json, sys, zlib
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1], checkChecksums=2)
glyf = font['glyf']
def digest(name):
    g = glyf[name]
    if g.numberOfContours == 0:
        return ''
    coords, ends, flags = g.getCoordinates(glyf)
    return '%x' % zlib.crc32(repr((list(coords), list(ends), list(flags))).encode())
order = font.getGlyphOrder()
ids = {n: i for i, n in enumerate(order)}
parts = {i: [ids[p] for p in glyf[n].getComponentNames(glyf)] for i, n in enumerate(order) if glyf[n].isComposite()}
print(json.dumps({'outlines': [digest(n) for n in order], 'parts': parts}))
`;
const read = (file) => JSON.parse(execFileSync('/usr/bin/python3', ['-c', READ, file], {encoding: 'utf8', maxBuffer: 1 << 26}));

// The whole font as Debian has it (long glyph offsets) and the build's cut
// (short ones), where the web build has made it.
const FONTS = ['/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf',
               path.join(WEB, '..', '..', 'build-web', 'site', 'report', 'DejaVuSans-Bold.ttf')].filter((f) => fs.existsSync(f));

test('only the glyphs kept keep their outlines, composites with their parts; the checksums hold', async () => {
  const {keepGlyphs} = await import(path.join(WEB, 'truetype_subset.mjs'));
  assert.ok(FONTS.length > 0, 'no DejaVu font to cut');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'klemm-subset-'));
  try {
    for (const file of FONTS) {
      // .notdef, the first and last glyphs with an outline of their own, and
      // the last composite with its parts.
      const before = read(file);
      const simple = before.outlines.map((d, id) => (d && !before.parts[id] ? id : -1)).filter((id) => id > 0);
      const composite = Object.keys(before.parts).map(Number).pop();
      assert.ok(simple.length > 2 && composite > 0, `${file}: too few glyphs to tell`);
      const keep = new Set([0, simple[0], simple[simple.length - 1], composite, ...before.parts[composite]]);
      const cut = keepGlyphs(new Uint8Array(fs.readFileSync(file)), keep);
      // The whole font's checksum, as head's adjustment makes it.
      const view = new DataView(cut.buffer, cut.byteOffset, cut.byteLength);
      let sum = 0;
      for (let at = 0; at < cut.length; at += 4) sum = (sum + view.getUint32(at)) >>> 0;
      assert.strictEqual(sum, 0xb1b0afba, `${file}: the font's checksum`);
      const out = path.join(work, path.basename(file));
      fs.writeFileSync(out, cut);
      const after = read(out);
      assert.strictEqual(after.outlines.length, before.outlines.length, `${file}: the glyph ids stay`);
      const wrong = after.outlines.map((d, id) => [id, d, keep.has(id) ? before.outlines[id] : ''])
          .filter(([, got, want]) => got !== want);
      assert.deepStrictEqual(wrong, [], `${file}: [id, outline, expected]`);
    }
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
});
