// Text in one of the report's fonts, set from the table the build made of it
// (tools/report_fonts.py): each character's glyph with the font's ligatures,
// the width of a text, and the font embedded in the PDF as a Type0 font
// (Identity-H: the content holds glyph ids) with only the glyphs drawn and a
// Unicode map, so that the text can be searched and copied.
import PDFString from 'pdf-lib/es/core/objects/PDFString';
import PDFHexString from 'pdf-lib/es/core/objects/PDFHexString';
import {keepGlyphs} from './truetype_subset.mjs';

const hex = (n) => n.toString(16).padStart(4, '0');
// UTF-16, as a Unicode map writes a glyph's text.
const utf16 = (text) => Array.from(text, (c) => c.codePointAt(0)).map(
    (u) => (u < 0x10000 ? hex(u) : hex(0xd7c0 + (u >> 10)) + hex(0xdc00 + (u & 0x3ff)))).join('');

export class ReportFont {
  // metrics: the font's entry in the build's table.
  constructor(metrics) {
    this.metrics = metrics;
    this.scale = 1000 / metrics.unitsPerEm;  // to the PDF's thousandths of an em
    this.glyphOf = new Map(metrics.chars);
    this.used = new Map();  // glyph id to the text it stands for, as first drawn
  }

  // The glyphs of a text: [id, the characters it stands for], ligatures made
  // as the font's own table has them (the first that matches).
  glyphs(text) {
    const chars = Array.from(text);
    const ids = chars.map((c) => this.glyphOf.get(c.codePointAt(0)) || 0);
    const out = [];
    for (let i = 0; i < ids.length;) {
      const ligature = (this.metrics.ligatures[ids[i]] || []).find(
          ([rest]) => rest.every((id, k) => ids[i + 1 + k] === id));
      const length = ligature ? 1 + ligature[0].length : 1;
      out.push([ligature ? ligature[1] : ids[i], chars.slice(i, i + length).join('')]);
      i += length;
    }
    return out;
  }

  // The width of a text at size points: its glyphs' advances.
  width(text, size) {
    let total = 0;
    for (const [id] of this.glyphs(text)) total += (this.metrics.advances[id] || 0) * this.scale;
    return (total * size) / 1000;
  }

  // From one line's baseline to the next: the ascent and the descent.
  lineHeight(size) {
    return (((this.metrics.ascent - this.metrics.descent) * this.scale) / 1000) * size;
  }

  // The text as the content's string of glyph ids; the glyphs are noted as used.
  encode(text) {
    const glyphs = this.glyphs(text);
    for (const [id, chars] of glyphs) if (!this.used.has(id)) this.used.set(id, chars);
    return PDFHexString.of(glyphs.map(([id]) => hex(id)).join(''));
  }

  // The font's objects in context, the Type0 font at ref, with bytes (the
  // build's font file) cut to the glyphs used.
  embed(context, ref, bytes) {
    const m = this.metrics;
    const ids = [...this.used.keys()].sort((a, b) => a - b);
    const keep = new Set([0, ...ids, ...ids.flatMap((id) => m.composites[id] || [])]);
    // A subset's name begins with six capitals of its own (here from its glyphs).
    let hash = 0;
    for (const id of ids) hash = (Math.imul(hash, 31) + id + 1) >>> 0;
    const tag = Array.from({length: 6}, (_, k) => String.fromCharCode(65 + (Math.floor(hash / 26 ** k) % 26))).join('');
    const name = tag + '+' + m.name;
    const scale = this.scale;
    const program = context.register(context.flateStream(keepGlyphs(new Uint8Array(bytes), keep)));
    const descriptor = context.register(context.obj({
      Type: 'FontDescriptor',
      FontName: name,
      Flags: m.flags,
      FontBBox: m.bbox.map((v) => v * scale),
      ItalicAngle: m.italicAngle,
      Ascent: m.ascent * scale,
      Descent: m.descent * scale,
      CapHeight: m.capHeight * scale,
      XHeight: m.xHeight * scale,
      StemV: 0,
      FontFile2: program,
    }));
    // The widths, a run of consecutive ids at a time: [first, [w...], ...].
    const widths = [];
    ids.forEach((id, i) => {
      if (i === 0 || id !== ids[i - 1] + 1) widths.push(id, []);
      widths[widths.length - 1].push(m.advances[id] * scale);
    });
    const font = context.register(context.obj({
      Type: 'Font',
      Subtype: 'CIDFontType2',
      CIDToGIDMap: 'Identity',
      BaseFont: name,
      CIDSystemInfo: {Registry: PDFString.of('Adobe'), Ordering: PDFString.of('Identity'), Supplement: 0},
      FontDescriptor: descriptor,
      W: widths,
    }));
    // The Unicode map (not of .notdef, which stands for characters the font
    // lacks), in blocks of at most 100 glyphs as CMaps have them.
    const map = ids.filter((id) => id !== 0 && this.used.get(id)).map((id) => `<${hex(id)}> <${utf16(this.used.get(id))}>`);
    let blocks = '';
    for (let i = 0; i < map.length; i += 100) {
      const block = map.slice(i, i + 100);
      blocks += `${block.length} beginbfchar\n${block.join('\n')}\nendbfchar\n`;
    }
    const unicode = context.register(context.flateStream(
        '/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n' +
        '/CIDSystemInfo <<\n  /Registry (Adobe)\n  /Ordering (UCS)\n  /Supplement 0\n>> def\n' +
        '/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000><ffff>\nendcodespacerange\n' +
        blocks + 'endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend'));
    context.assign(ref, context.obj({
      Type: 'Font',
      Subtype: 'Type0',
      BaseFont: name,
      Encoding: 'Identity-H',
      DescendantFonts: [font],
      ToUnicode: unicode,
    }));
  }
}
