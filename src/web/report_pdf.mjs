// The report as a PDF, made in the browser: draws the report's pages (the
// JSON of the program's report model) with pdf-lib's objects and writer, the
// text in the DejaVu fonts the desktop's PDF uses, embedded as subsets so
// that it can be searched and copied. Loaded on first use
// (report_loader.js); bundled with what it uses of pdf-lib and the fonts'
// table (report/report_pdf.js, global klemmReportPdf).
import PDFContext from 'pdf-lib/es/core/PDFContext';
import PDFStreamWriter from 'pdf-lib/es/core/writers/PDFStreamWriter';
import PDFHexString from 'pdf-lib/es/core/objects/PDFHexString';
import PDFString from 'pdf-lib/es/core/objects/PDFString';
import {rgb, setFillingColor, setStrokingColor} from 'pdf-lib/es/api/colors';
import {LineCapStyle, LineJoinStyle, beginText, endText, fill, fillAndStroke, lineTo, moveTo, popGraphicsState,
        pushGraphicsState, rectangle, rotateAndSkewTextRadiansAndTranslate, setDashPattern, setFontAndSize, setLineCap,
        setLineJoin, setLineWidth, showText, stroke} from 'pdf-lib/es/api/operators';
import FONTS from 'klemm-report-fonts';
import {ReportFont} from './report_font.mjs';

const FONT_FILES = {
  'sans': 'DejaVuSans.ttf',
  'sans bold': 'DejaVuSans-Bold.ttf',
  'mono': 'DejaVuSansMono.ttf',
  'mono bold': 'DejaVuSansMono-Bold.ttf',
};
const SHARE = {left: 0, centre: 0.5, right: 1};  // of the box left of the anchor

// The fonts lie beside this script; each is fetched once, when a report
// first needs it.
const script = typeof document !== 'undefined' && document.currentScript;
const folder = script ? new URL('.', script.src).href : '';
const fetched = new Map();
function fetchFont(file) {
  if (!fetched.has(file)) {
    fetched.set(file, fetch(folder + file).then((response) => {
      if (!response.ok) throw new Error(`the font ${file} could not be loaded (${response.status})`);
      return response.arrayBuffer();
    }).catch((error) => {
      fetched.delete(file);  // a later report tries again
      throw error;
    }));
  }
  return fetched.get(file);
}

function fail(what) {
  throw new Error('klemm report: ' + what);
}
function number(op, key, fallback) {
  const value = op[key] === undefined ? fallback : op[key];
  if (typeof value !== 'number' || !Number.isFinite(value)) fail(`${op.op || 'document'}.${key} is not a number: ${JSON.stringify(op[key])}`);
  return value;
}
function colour(value) {
  const m = /^#([0-9a-f]{6})$/i.exec(value);
  if (!m) fail(`${JSON.stringify(value)} is not a colour "#rrggbb"`);
  const n = parseInt(m[1], 16);
  return rgb((n >> 16) / 255, ((n >> 8) & 255) / 255, (n & 255) / 255);
}
function choice(op, key, allowed, fallback) {
  const value = op[key] === undefined ? fallback : op[key];
  if (!allowed.includes(value)) fail(`${op.op}.${key} is ${JSON.stringify(value)}, not one of ${allowed.join(', ')}`);
  return value;
}
function fontKey(op) {
  return choice(op, 'font', ['sans', 'mono'], 'sans') + (op.bold ? ' bold' : '');
}

// Where lines may break, as Pango breaks words: after spaces, and after a
// hyphen that a letter follows ("Flächen-pressung", not "-5").
// A no-break space (U+00A0) is no place to break, and a word joiner
// (U+2060) is only that: it is not drawn.
const PIECES = /[^\S\u00a0]+|(?:[^\s-]|\u00a0|-(?!\p{L}))+(?:-(?=\p{L}))?|-/gu;

// The lines of a text: its own line breaks and, with wrap above 0, lines
// of at most that width (words that do not fit alone are broken between
// characters). width(s) measures a string.
function breakLines(text, wrap, width) {
  const lines = [];
  for (const paragraph of text.split('\n')) {
    if (!(wrap > 0)) {
      lines.push(paragraph);
      continue;
    }
    const fits = (s) => width(s) <= wrap + 1e-9;
    let line = '';
    for (const piece of paragraph.match(PIECES) || []) {
      if (/^[^\S\u00a0]/.test(piece)) {
        if (line) line += piece;  // spaces count only between words
        continue;
      }
      if (!fits(line + piece) && line) {
        lines.push(line.trimEnd());
        line = '';
      }
      line += piece;
      while (!fits(line)) {
        const chars = Array.from(line);
        let n = 1;
        while (n < chars.length - 1 && fits(chars.slice(0, n + 1).join(''))) ++n;
        if (n >= chars.length) break;
        lines.push(chars.slice(0, n).join(''));
        line = chars.slice(n).join('');
      }
    }
    lines.push(line.trimEnd());
  }
  return lines;
}

// Each op is drawn onto a page: {height, ops}, the page's height (y grows
// upwards on the PDF's page, downwards on the report's) and its content's
// operators.
function drawText(page, op, fonts) {
  const font = fonts[fontKey(op)];
  const size = number(op, 'size', 9);
  const wrap = number(op, 'wrap', 0);
  const share = SHARE[choice(op, 'align', Object.keys(SHARE), 'left')];
  const x = number(op, 'x'), y = number(op, 'y');
  const color = colour(op.colour === undefined ? '#000000' : op.colour);
  if (typeof op.text !== 'string') fail(`text.text is not a string: ${JSON.stringify(op.text)}`);
  const measure = (s) => font.width(s, size);
  const lines = breakLines(op.text.replace(/\u2060/g, ''), wrap, measure);
  const widths = lines.map(measure);
  // Each line is aligned within the box: the wrap width, or the widest line.
  const box = wrap > 0 ? wrap : Math.max(...widths);
  const left = x - box * share;
  const step = font.lineHeight(size);  // ascent and descent, Pango's line distance
  lines.forEach((line, i) => {
    if (!line) return;
    page.ops.push(pushGraphicsState(), beginText(), setFillingColor(color), setFontAndSize(font.resource, size),
                  rotateAndSkewTextRadiansAndTranslate(0, 0, 0, left + (box - widths[i]) * share, page.height - (y + i * step)),
                  showText(font.encode(line)), endText(), popGraphicsState());
  });
}

function strokeStyle(op, cap, join, dash) {
  return [setLineWidth(number(op, 'width', 0.5)), setLineCap(cap), setLineJoin(join), setDashPattern(dash > 0 ? [dash] : [], 0)];
}

function drawLine(page, op) {
  const h = page.height;
  page.ops.push(
      pushGraphicsState(), ...strokeStyle(op, LineCapStyle.Butt, LineJoinStyle.Miter, number(op, 'dash', 0)),
      setStrokingColor(colour(op.colour === undefined ? '#000000' : op.colour)),
      moveTo(number(op, 'x1'), h - number(op, 'y1')), lineTo(number(op, 'x2'), h - number(op, 'y2')),
      stroke(), popGraphicsState());
}

function drawRect(page, op) {
  const filled = op.fill !== null && op.fill !== undefined;
  const stroked = op.stroke !== null && op.stroke !== undefined;
  const x = number(op, 'x'), y = number(op, 'y'), w = number(op, 'w'), h = number(op, 'h');
  if (!filled && !stroked) return;
  const paint = [];
  if (filled) paint.push(setFillingColor(colour(op.fill)));
  if (stroked) paint.push(...strokeStyle(op, LineCapStyle.Butt, LineJoinStyle.Miter, 0), setStrokingColor(colour(op.stroke)));
  page.ops.push(pushGraphicsState(), ...paint, rectangle(x, page.height - y - h, w, h),
                filled && stroked ? fillAndStroke() : filled ? fill() : stroke(), popGraphicsState());
}

function drawPolyline(page, op) {
  if (!Array.isArray(op.points)) fail('polyline.points is not a list');
  const points = op.points.map((p) => {
    if (!Array.isArray(p) || p.length !== 2 || !p.every(Number.isFinite)) fail(`polyline point ${JSON.stringify(p)} is not [x, y]`);
    return [p[0], page.height - p[1]];
  });
  if (points.length === 0) return;
  // From the first point to each, the first included: one point shows as a dot.
  page.ops.push(pushGraphicsState(), ...strokeStyle(op, LineCapStyle.Round, LineJoinStyle.Round, 0),
                setStrokingColor(colour(op.colour === undefined ? '#000000' : op.colour)),
                moveTo(...points[0]), ...points.map((p) => lineTo(...p)), stroke(), popGraphicsState());
}

const DRAW = {text: drawText, line: drawLine, rect: drawRect, polyline: drawPolyline};
const PRODUCER = 'pdf-lib (https://github.com/Hopding/pdf-lib)';

// The PDF's bytes (a Uint8Array) of a report document (parsed JSON).
// fontBytes(file) gives a font file's bytes; by default they are fetched
// from beside this script.
export async function render(doc, fontBytes = fetchFont) {
  if (!doc || doc.format !== 'klemm-report') fail('not a report document (format "klemm-report")');
  if (doc.version !== 1) fail(`version ${JSON.stringify(doc.version)} of the report format is not known (1 is)`);
  if (!Array.isArray(doc.pages)) fail('the document has no list of pages');
  for (const page of doc.pages) {
    if (!page || !Array.isArray(page.ops)) fail('a page has no list of ops');
    for (const op of page.ops) if (!op || !DRAW[op.op]) fail(`unknown drawing operation ${JSON.stringify(op && op.op)}`);
  }
  const [width, height] = [number(doc, 'width', 595.28), number(doc, 'height', 841.89)];
  const context = PDFContext.create();
  // Only the fonts the pages use are fetched and embedded, each with the
  // glyphs the pages draw.
  const used = [...new Set(doc.pages.flatMap((p) => p.ops.filter((op) => op.op === 'text').map(fontKey)))];
  const files = await Promise.all(used.map((key) => fontBytes(FONT_FILES[key])));
  const fonts = {}, resources = {};
  used.forEach((key, i) => {
    const metrics = FONTS[FONT_FILES[key]];
    if (!metrics) fail(`the fonts' table has no ${FONT_FILES[key]}: the build is incomplete`);
    fonts[key] = Object.assign(new ReportFont(metrics), {resource: `F${i + 1}`, ref: context.nextRef()});
    resources[fonts[key].resource] = fonts[key].ref;
  });
  const tree = context.nextRef();
  // A document needs a page, if only an empty one.
  const kids = (doc.pages.length ? doc.pages : [{ops: []}]).map((p) => {
    const page = {height, ops: []};
    for (const op of p.ops) DRAW[op.op](page, op, fonts);
    return context.register(context.obj({Type: 'Page', Parent: tree, MediaBox: [0, 0, width, height],
                                         Resources: {Font: resources}, Contents: context.register(context.contentStream(page.ops))}));
  });
  used.forEach((key, i) => fonts[key].embed(context, fonts[key].ref, files[i]));
  context.assign(tree, context.obj({Type: 'Pages', Kids: kids, Count: kids.length}));
  // The title shown in the viewer's title bar, not the file's name.
  context.trailerInfo.Root = context.register(context.obj({Type: 'Catalog', Pages: tree, ViewerPreferences: {DisplayDocTitle: true}}));
  const meta = (key) => (typeof doc[key] === 'string' ? doc[key] : '');
  const now = PDFString.fromDate(new Date());
  context.trailerInfo.Info = context.register(context.obj({
    Title: PDFHexString.fromText(meta('title')),
    Author: meta('author') ? PDFHexString.fromText(meta('author')) : undefined,
    Subject: meta('subject') ? PDFHexString.fromText(meta('subject')) : undefined,
    Creator: PDFHexString.fromText(meta('creator') || 'klemm'),
    Producer: PDFHexString.fromText(PRODUCER),
    CreationDate: now,
    ModDate: now,
  }));
  return PDFStreamWriter.forContext(context, 50).serializeToBuffer();
}

export {breakLines};
