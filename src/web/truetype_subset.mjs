// A TrueType font program with only some of its glyphs: the others' outlines
// are left out (their glyph ids stay, empty), so that a PDF embeds just what
// its pages draw. A font engine (fontkit) would do this and far more, but is
// larger than everything else the report loads together; ids that stay put
// need nothing more than the glyph and location tables rewritten.

// The tables' directory: tag to {offset, length}, in the file's order.
function tables(view) {
  const found = new Map();
  const count = view.getUint16(4);
  for (let i = 0; i < count; ++i) {
    const at = 12 + 16 * i;
    const tag = String.fromCharCode(...[0, 1, 2, 3].map((k) => view.getUint8(at + k)));
    found.set(tag, {offset: view.getUint32(at + 8), length: view.getUint32(at + 12)});
  }
  return found;
}

function checksum(bytes) {
  const padded = new Uint8Array((bytes.length + 3) & ~3);
  padded.set(bytes);
  const view = new DataView(padded.buffer);
  let sum = 0;
  for (let at = 0; at < padded.length; at += 4) sum = (sum + view.getUint32(at)) >>> 0;
  return sum;
}

// The font's bytes (a Uint8Array) with the outlines of the glyph ids in keep
// (a Set; composite glyphs' parts must be in it too) and no others.
export function keepGlyphs(bytes, keep) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const directory = tables(view);
  for (const tag of ['head', 'maxp', 'loca', 'glyf']) {
    if (!directory.has(tag)) throw new Error(`the font has no ${tag} table`);
  }
  const head = directory.get('head'), loca = directory.get('loca'), glyf = directory.get('glyf');
  const long = view.getInt16(head.offset + 50) === 1;
  const glyphs = view.getUint16(directory.get('maxp').offset + 4);
  const location = (id) => (long ? view.getUint32(loca.offset + 4 * id) : 2 * view.getUint16(loca.offset + 2 * id));

  // The kept outlines one after another, and where each glyph starts now.
  const starts = [0];
  const parts = [];
  let size = 0;
  for (let id = 0; id < glyphs; ++id) {
    if (keep.has(id)) {
      const from = location(id), to = location(id + 1);
      parts.push(bytes.subarray(glyf.offset + from, glyf.offset + to));
      size += to - from;
    }
    starts.push(size);
  }
  const newGlyf = new Uint8Array(size);
  parts.reduce((at, part) => (newGlyf.set(part, at), at + part.length), 0);
  const newLoca = new Uint8Array((glyphs + 1) * (long ? 4 : 2));
  const locaView = new DataView(newLoca.buffer);
  starts.forEach((start, id) => (long ? locaView.setUint32(4 * id, start) : locaView.setUint16(2 * id, start / 2)));

  // The same tables in the same order, each on a four-byte boundary, with
  // their checksums and the whole font's in head.
  const datas = [...directory].map(([tag, {offset, length}]) =>
    [tag, tag === 'glyf' ? newGlyf : tag === 'loca' ? newLoca : bytes.slice(offset, offset + length)]);
  const headData = datas.find(([tag]) => tag === 'head')[1];
  new DataView(headData.buffer).setUint32(8, 0);
  let total = 12 + 16 * datas.length;
  const placed = datas.map(([tag, data]) => {
    const at = total;
    total += (data.length + 3) & ~3;
    return {tag, data, at};
  });
  const out = new Uint8Array(total);
  const outView = new DataView(out.buffer);
  out.set(bytes.subarray(0, 12));
  placed.forEach(({tag, data, at}, i) => {
    const record = 12 + 16 * i;
    for (let k = 0; k < 4; ++k) out[record + k] = tag.charCodeAt(k);
    outView.setUint32(record + 4, checksum(data));
    outView.setUint32(record + 8, at);
    outView.setUint32(record + 12, data.length);
    out.set(data, at);
  });
  const headAt = placed.find(({tag}) => tag === 'head').at;
  outView.setUint32(headAt + 8, (0xb1b0afba - checksum(out)) >>> 0);
  return out;
}
