#!/usr/bin/env node
// The report's PDF as the page makes it: Debian's chromium, headless, driven
// by puppeteer-core, renders a report document (fixtures/report.json, which
// tests/report/document_json_test.cpp writes from the C++) with the site's
// renderer, and the report of a record typed in; poppler's tools read the
// bytes back, the latter beside the native program's report of that record.
//
//   node report_test.js --klemm build/klemm --site build-web/site [--shots DIR]
'use strict';
const assert = require('assert');
const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {options: commandLine, check, finish, startServer, launchChromium} = require('./harness');

const options = commandLine('report_test.js');
const FIXTURE = JSON.parse(fs.readFileSync(path.join(__dirname, 'fixtures', 'report.json'), 'utf8'));

// DejaVu's ascent and descent, in font units of 2048 to the em.
const ASCENT = 1901 / 2048, LINE = (1901 + 483) / 2048;

// A record through the forms (clamps 2 to 5 left with Q), saved as test2.klm.
const RECORD = 'SPACE F10 F1 a 10 ENTER b 50 ENTER c 0.15 ENTER ESC F2 a St37 ENTER b 40 ENTER c 600 ENTER d 210000 ENTER ESC ' +
               'F3 a C45 ENTER b 30 ENTER c 30 ENTER d 600 ENTER e 210000 ENTER ESC ' +
               'F4 a 35 ENTER b 45 ENTER c 36 ENTER d 20 ENTER e GG25 ENTER f 100 ENTER Q F8 F1 test2 ENTER F8';
const NAMED = {ESC: 'Escape', ENTER: 'Enter', SPACE: 'Space'};
for (let n = 1; n <= 10; ++n) NAMED['F' + n] = 'F' + n;
async function type(page, script) {
  let count = 0;
  for (const token of script.split(' ')) {
    for (const key of NAMED[token] ? [NAMED[token]] : [...token]) await page.keyboard.press(key);
    count += NAMED[token] ? 1 : [...token].length;
  }
  await page.waitForFunction((n) => klemmPage.state.keysTaken === n && klemmPage.state.filesSaved, {timeout: 10000}, count);
}

const poppler = (tool, ...args) => execFileSync(tool, args, {encoding: 'utf8', timeout: 30000});

// The words of a page with their boxes (points, y downwards), in the order drawn.
function words(pdf, page) {
  const html = poppler('pdftotext', '-bbox', '-raw', '-f', String(page), '-l', String(page), pdf, '-');
  const unescape = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  return [...html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)].map(
      (m) => ({x0: +m[1], y0: +m[2], x1: +m[3], y1: +m[4], text: unescape(m[5])}));
}

// The lines a text op became: its words found in a row among the page's,
// grouped by their top; each line's left and right end and baseline.
function linesOf(op, all) {
  const wanted = op.text.split(/\s+/);
  const start = all.findIndex((_, i) => wanted.every((w, k) => all[i + k] && all[i + k].text === w));
  assert.ok(start >= 0, `"${op.text}" is not among the page's words`);
  const lines = [];
  for (const w of all.slice(start, start + wanted.length)) {
    const last = lines[lines.length - 1];
    if (last && Math.abs(last.top - w.y0) < 0.01) last.right = w.x1;
    else lines.push({top: w.y0, left: w.x0, right: w.x1, baseline: w.y0 + ASCENT * op.size});
  }
  return lines;
}

// The page as RGB pixels, two to the point: at(x, y) the colour at x, y points.
function pixels(pdf, page, dir) {
  const base = path.join(dir, 'pixels');
  execFileSync('pdftoppm', ['-r', '144', '-f', String(page), '-l', String(page), '-singlefile', pdf, base]);
  const ppm = fs.readFileSync(base + '.ppm');
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', 0, 40));
  const width = +header[1], offset = header[0].length;
  return (x, y) => {
    const at = offset + (Math.floor(y * 2) * width + Math.floor(x * 2)) * 3;
    return '#' + [0, 1, 2].map((i) => ppm[at + i].toString(16).padStart(2, '0')).join('');
  };
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'klemm-report-'));
  const server = await startServer(options.site);
  const browser = await launchChromium(work);
  const problems = [];
  const requested = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
    page.on('request', (r) => requested.push(new URL(r.url()).pathname));
    if (options.shots) fs.mkdirSync(options.shots, {recursive: true});
    await page.goto(server.url);
    await page.waitForFunction(() => window.klemmPage && klemmPage.state.keysTaken === 0, {timeout: 10000});

    await check('the page starts without the report\'s files', async () => {
      assert.deepStrictEqual(requested.filter((p) => p.startsWith('/report/')), []);
      assert.strictEqual(await page.evaluate(() => typeof klemmReportPdf), 'undefined');
    });

    const pdf = path.join(options.shots || work, 'report.pdf');
    await check('a document renders to a PDF, loading the report\'s model, the renderer and the fonts then', async () => {
      const base64 = await page.evaluate(async (doc) => {
        const bytes = await klemmReport.render(doc);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(text);
      }, FIXTURE);
      fs.writeFileSync(pdf, Buffer.from(base64, 'base64'));
      const loaded = requested.filter((p) => p.startsWith('/report/')).sort();
      assert.deepStrictEqual(loaded, ['DejaVuSans-Bold.ttf', 'DejaVuSans.ttf', 'DejaVuSansMono-Bold.ttf', 'DejaVuSansMono.ttf',
                                      'klemm_report.js', 'klemm_report.wasm', 'report_pdf.js'].map((f) => '/report/' + f));
      if (options.shots) execFileSync('pdftoppm', ['-png', '-r', '60', pdf, path.join(options.shots, 'report')]);
    });

    await check('A4, both pages, the title with its umlauts and dash', async () => {
      const info = poppler('pdfinfo', pdf);
      assert.match(info, /^Pages:\s+2$/m);
      assert.match(info, /^Page size:\s+595\.28 x 841\.89 pts \(A4\)$/m);
      assert.match(info, /^Title:\s+Klemmverbindung – Prüfbericht für Öl$/m);
    });

    await check('the four DejaVu fonts embedded as subsets, with their Unicode maps', async () => {
      const rows = poppler('pdffonts', pdf).split('\n').slice(2).filter(Boolean).map((r) => r.split(/\s+/));
      // A subset's name begins with a tag of six capitals.
      assert.ok(rows.every((r) => /^[A-Z]{6}\+/.test(r[0])), rows.map((r) => r[0]).join(' '));
      const names = rows.map((r) => r[0].slice(7)).sort();
      assert.deepStrictEqual(names, ['DejaVuSans', 'DejaVuSans-Bold', 'DejaVuSansMono', 'DejaVuSansMono-Bold']);
      for (const r of rows) assert.deepStrictEqual(r.slice(-5, -2), ['yes', 'yes', 'yes'], `emb sub uni of ${r[0]}`);
      // The four whole fonts are 2 MB; the pages need some 20 KB of them.
      assert.ok(fs.statSync(pdf).size < 100000, `${fs.statSync(pdf).size} bytes`);
    });

    await check('the text reads back, umlauts, ß and ² included, each page\'s own', async () => {
      const first = poppler('pdftotext', '-f', '1', '-l', '1', pdf, '-').replace(/\s+/g, ' ');
      for (const text of ['Bericht Klemmverbindung', 'Flächenpressung zu groß: die zulässige Pressung der Welle ist überschritten.',
                          '123.4 N/mm²', 'Größte Flächenpressung der Nabe']) {
        assert.ok(first.includes(text), `"${text}" is not on page 1: ${first}`);
      }
      assert.strictEqual(poppler('pdftotext', '-f', '2', '-l', '2', pdf, '-').trim(), 'Seite 2 von 2');
    });

    await check('ligatures read back as their letters and end where measured; a character the fonts lack reads as nothing', async () => {
      const doc = {format: 'klemm-report', version: 1, title: 'fi', pages: [{ops: [
        {op: 'text', x: 400, y: 100, text: 'Einfluss offiziell Auflage', size: 12, align: 'right'},
        {op: 'text', x: 400, y: 130, text: 'Einfluss offiziell Auflage', size: 12, align: 'right', bold: true},
        {op: 'text', x: 100, y: 160, text: 'a\u2713b', size: 12},
      ]}]};
      const base64 = await page.evaluate(async (doc) => {
        const bytes = await klemmReport.render(doc);
        return btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
      }, doc);
      const file = path.join(work, 'ligatures.pdf');
      fs.writeFileSync(file, Buffer.from(base64, 'base64'));
      const all = words(file, 1);
      assert.deepStrictEqual(all.slice(0, 6).map((w) => w.text), ['Einfluss', 'offiziell', 'Auflage', 'Einfluss', 'offiziell', 'Auflage']);
      assert.strictEqual(all.slice(6).map((w) => w.text).join(''), 'ab');
      for (const last of [all[2], all[5]]) assert.ok(Math.abs(last.x1 - 400) < 0.01, `"Auflage" ends at ${last.x1}, not 400`);
    });

    await check('texts where their anchor, alignment and wrap width put them; wrapped lines a line apart', async () => {
      const all = words(pdf, 1);
      const texts = FIXTURE.pages[0].ops.filter((op) => op.op === 'text');
      for (const op of texts) {
        const lines = linesOf(op, all);
        const what = `"${op.text}" (${op.align}, wrap ${op.wrap})`;
        assert.ok(Math.abs(lines[0].baseline - op.y) < 0.01, `${what}: baseline ${lines[0].baseline}, not ${op.y}`);
        const share = {left: 0, centre: 0.5, right: 1}[op.align];
        const box = [op.x - op.wrap * share, op.x + op.wrap * (1 - share)];
        lines.forEach((line, i) => {
          const anchor = line.left + (line.right - line.left) * share;
          assert.ok(Math.abs(anchor - op.x) < 0.01, `${what}, line ${i + 1}: anchored at ${anchor}`);
          if (op.wrap > 0) assert.ok(line.left >= box[0] - 0.01 && line.right <= box[1] + 0.01, `${what}, line ${i + 1} leaves its box`);
          if (i > 0) assert.ok(Math.abs(line.baseline - lines[i - 1].baseline - LINE * op.size) < 0.01, `${what}: line distance`);
        });
        assert.strictEqual(lines.length > 1, op.wrap > 0, `${what}: ${lines.length} lines`);
      }
    });

    await check('lines, rectangles and the polyline in their colours and places', async () => {
      const at = pixels(pdf, 1, work);
      const cases = [
        [45, 96, '#e8eef4', 'the head\'s fill'],
        [300, 40, '#336699', 'the head\'s frame, top'],
        [110, 345, '#ffcc00', 'the filled rectangle'],
        [250, 345, '#ffffff', 'inside the framed one, not filled'],
        [200.5, 345, '#0000ff', 'the frame\'s left side'],
        [110, 460, '#008000', 'the polyline half way from its first point to its second'],
        [110, 440, '#ffffff', 'beside the polyline'],
        [41.5, 300, '#cc0000', 'the dashed line\'s first dash'],
        [44.5, 300, '#ffffff', 'the gap after it'],
        [47.5, 300, '#cc0000', 'the second dash'],
      ];
      const wrong = cases.filter(([x, y, colour]) => at(x, y) !== colour).map(([x, y, colour, what]) => `${what} at ${x}, ${y}: ${at(x, y)}, not ${colour}`);
      assert.deepStrictEqual(wrong, []);
    });

    await check('lines break after spaces and before a letter after a hyphen, long words between characters', async () => {
      const cases = [
        ['aaa bbb ccc', 7, ['aaa bbb', 'ccc']],
        ['Flächen-pressung', 10, ['Flächen-', 'pressung']],
        ['x -5 y', 3, ['x', '-5', 'y']],
        ['abcdefghij', 4, ['abcd', 'efgh', 'ij']],
        ['eins\nzwei drei', 9, ['eins', 'zwei drei']],
        ['wort   ', 4, ['wort']],
        ['a  b\nc', 0, ['a  b', 'c']],
      ];
      // Each character one unit wide.
      const got = await page.evaluate((cases) => cases.map(([text, wrap]) => klemmReportPdf.breakLines(text, wrap, (s) => [...s].length)), cases);
      assert.deepStrictEqual(got, cases.map((c) => c[2]));
    });

    await check('a document the renderer does not know is refused with a reason', async () => {
      const refusals = await page.evaluate(async (docs) => Promise.all(docs.map(
          (doc) => klemmReport.render(doc).then(() => 'rendered', (e) => e.message))), [
        {format: 'klemm-report', version: 2, pages: []},
        {format: 'klemm-report', version: 1, pages: [{ops: [{op: 'circle'}]}]},
        {format: 'klemm-report', version: 1, pages: [{ops: [{op: 'line', x1: 0, y1: 0, x2: 1, y2: 'a', colour: '#000000'}]}]},
        {format: 'klemm-report', version: 1, pages: [{ops: [{op: 'rect', x: 0, y: 0, w: 1, h: 1, fill: 'red'}]}]},
      ]);
      assert.deepStrictEqual(refusals, [
        'klemm report: version 2 of the report format is not known (1 is)',
        'klemm report: unknown drawing operation "circle"',
        'klemm report: line.y2 is not a number: "a"',
        'klemm report: "red" is not a colour "#rrggbb"',
      ]);
    });

    await check('the report of the record in memory downloads with the texts and pages of the native program\'s', async () => {
      const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
      const session = await browser.target().createCDPSession();
      await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
      // Whitespace apart (lines break where each renderer measures), and the day.
      const text = (file) => poppler('pdftotext', '-raw', file, '-').replace(/\d\d\.\d\d\.\d{4}/g, 'DAY').replace(/\s+/g, '');
      const info = (file) => poppler('pdfinfo', file).split('\n').filter((l) => /^(Title|Author|Subject|Creator|Pages|Page size):/.test(l));
      // A fresh record, not computed and without a data file, through the page's
      // button and form, in the page's language; then one typed in and saved,
      // in German, the model's own default.
      const head = {project: 'Getriebe G4', part: 'Z-1234-5', author: 'A. Muster', checker: 'B. Prüfer'};
      const cases = [['', 'klemm-bericht.pdf', [], 'Projekt: Getriebe G4', 'Project: Getriebe G4'],
                     [RECORD, 'test2.pdf', ['test2.klm'], 'Klemmung 3 525,029', 'Klemmung 3 525,029']];
      for (const [keys, name, data, sampleDe, sampleEn] of cases) {
        await page.reload();
        await page.waitForFunction(() => window.klemmPage && klemmPage.state.keysTaken === 0, {timeout: 10000});
        if (keys) await type(page, keys);
        const started = Date.now();
        const got = path.join(downloads, name);
        const native = path.join(work, 'native-' + name);
        const nativeArgs = [];
        let sample = sampleDe;
        if (!keys) {
          // The page's button, as a user asks for it, with the head typed
          // into its form: the file arrives whole.
          await page.click('#report-form summary');
          for (const [field, value] of Object.entries(head)) {
            await page.type('#report-' + field, value);
            nativeArgs.push('--' + field, value);
          }
          // The screw's class in the second form.
          await page.click('#report-sizing summary');
          await page.select('#report-class', '12.9');
          nativeArgs.push('--class', '12.9');
          const lang = await page.evaluate(() => document.documentElement.lang);
          nativeArgs.push('--lang', lang);
          if (lang === 'en') sample = sampleEn;
          await page.click('#report');
          await page.waitForFunction(() => !document.getElementById('report').disabled, {timeout: 20000});
          for (let size = -1, until = Date.now() + 10000; Date.now() < until;) {
            await new Promise((resolve) => setTimeout(resolve, 100));
            const now = fs.existsSync(got) ? fs.statSync(got).size : -1;
            if (now > 0 && now === size) break;
            size = now;
          }
          assert.strictEqual(await page.$eval('#report', (b) => b.title), '', 'the button says no failure');
        } else {
          // With a required torque, a safety, the loads and a class, as klemm report's options.
          const offered = await page.evaluate(() => klemmReport.download({need: 300, safety: 1.5, axial: 5, alpha_a: 1.6, class: '10.9'}));
          nativeArgs.push('--need', '300', '--safety', '1.5', '--axial', '5', '--alpha-a', '1.6', '--class', '10.9');
          console.log(`note: ${name}, ${offered.size} bytes, in ${Date.now() - started} ms (after a reload: loading included)`);
          assert.strictEqual(offered.file, name);
          for (const until = Date.now() + 10000; !(fs.existsSync(got) && fs.statSync(got).size === offered.size) && Date.now() < until;) {
            await new Promise((resolve) => setTimeout(resolve, 50));
          }
        }
        assert.ok(fs.existsSync(got), `no ${name} among ${fs.readdirSync(downloads)}`);
        for (const f of data) fs.writeFileSync(path.join(work, f), Buffer.from(await page.evaluate((f) => Array.from(FS.readFile('/klemm/' + f)), f)));
        // Status 3: written, but the calculation stopped.
        const run = spawnSync(options.klemm, ['report', ...data, ...nativeArgs, native], {cwd: work, timeout: 60000, encoding: 'utf8'});
        assert.ok(run.status === 0 || run.status === 3, `klemm report: status ${run.status} ${run.stderr}`);
        assert.ok(poppler('pdftotext', '-raw', got, '-').includes(sample), `${name} lacks "${sample}"`);
        assert.deepStrictEqual(info(got), info(native), name);
        assert.strictEqual(text(got), text(native), name);
        if (options.shots) {
          fs.copyFileSync(got, path.join(options.shots, name));
          execFileSync('pdftoppm', ['-png', '-r', '60', got, path.join(options.shots, name.replace('.pdf', ''))]);
        }
      }
    });

    await check('no error on the console', async () => {
      assert.deepStrictEqual(problems, []);
    });
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, {recursive: true, force: true});
  }
  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
