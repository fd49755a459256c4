// The page around the program (bundled before the program's own code in
// klemm.js): canvas, keyboard, speaker, the working directory in the
// browser's storage, data files in and out, and print jobs.
'use strict';

var klemmPage = (function () {
  const WIDTH = 640, HEIGHT = 480;
  const FILES = '/klemm';  // the working directory, kept in IndexedDB
  const $ = (id) => document.getElementById(id);

  // ---- the screen: whole-number scale of device pixels, no smoothing
  let context = null, image = null;
  function fit() {
    const canvas = $('screen');
    const ratio = window.devicePixelRatio || 1;
    const room = $('stage').getBoundingClientRect();
    const scale = Math.max(1, Math.floor(Math.min(room.width * ratio / WIDTH, (window.innerHeight - 16) * ratio / HEIGHT)));
    canvas.style.width = (WIDTH * scale / ratio) + 'px';
    canvas.style.height = (HEIGHT * scale / ratio) + 'px';
  }
  function show(rgba) {
    if (!context) {
      context = $('screen').getContext('2d', {alpha: false});
      image = context.createImageData(WIDTH, HEIGHT);
    }
    image.data.set(rgba);
    context.putImageData(image, 0, 0);
    // How long the page took to its first picture, for the browser test's note.
    if (window.klemmFirstFrameMs === undefined) window.klemmFirstFrameMs = performance.now();
  }

  // ---- the keyboard: physical keys by KeyboardEvent.code, the program's
  // table decides; the browser's own meaning of the PC keys is suppressed.
  let leftAlt = false;
  function keyDown(event) {
    // The controls beside the screen keep their keys, but not the browser's F keys.
    if (event.target && event.target.closest && event.target.closest('#side')) {
      if (/^F([1-9]|10)$/.test(event.code)) event.preventDefault();
      return;
    }
    if (event.code === 'AltLeft') leftAlt = true;
    startSound();
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const mods = (event.shiftKey ? 1 : 0) | (event.ctrlKey && !altGraph ? 2 : 0) |
                 (event.altKey && !altGraph ? 4 : 0) | (event.altKey && leftAlt ? 8 : 0);
    const typed = [...event.key].length === 1 ? event.key : '';
    const handled = callWithStrings('_klemm_key_down', [event.code, typed], mods);
    // F1 to F10 with or without Shift, Ctrl, Alt, Backspace, Tab and the rest
    // of the PC keys are the program's while it runs; Alt alone would open
    // the browser's menu in some browsers.
    if (handled || /^F([1-9]|10)$/.test(event.code) || /^Alt/.test(event.code)) event.preventDefault();
  }
  function keyUp(event) {
    if (event.code === 'AltLeft') leftAlt = false;
  }
  function callWithStrings(name, strings, number) {
    if (!Module[name] || state.ended) return 0;
    const pointers = strings.map((s) => {
      const size = lengthBytesUTF8(s) + 1;
      const p = Module._malloc(size);
      stringToUTF8(s, p, size);
      return p;
    });
    try {
      return Module[name](...pointers, number);
    } finally {
      pointers.forEach((p) => Module._free(p));
    }
  }

  // ---- the speaker: a square wave, allowed once the user pressed a key
  let audio = null, gain = null, oscillator = null, wantedHz = 0;
  function startSound() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    gain = audio.createGain();
    gain.gain.value = 0;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
    sound(wantedHz);
  }
  function sound(hz) {
    if (hz > 0) oscillator.frequency.setValueAtTime(hz, audio.currentTime);
    gain.gain.setValueAtTime(hz > 0 ? 0.08 : 0, audio.currentTime);
  }
  function tone(hz) {
    wantedHz = hz;
    if (!audio) return;
    sound(hz);
    state.sounds.push({hz, wave: oscillator.type});
  }

  // How many keys the program had taken when it last waited for one, and
  // the text cursor's cell then.
  const state = {keysTaken: -1, cursor: null, filesSaved: true, ended: false, sounds: []};
  function waiting(count, column, row) {
    state.cursor = column >= 0 ? {column, row} : null;
    state.keysTaken = count;
  }

  // ---- the working directory in IndexedDB, written through after saves
  let syncing = false, syncAgain = false;
  function saveFiles() {
    state.filesSaved = false;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      state.filesSaved = !syncAgain;
      if (error) console.warn('klemm: the data files could not be stored in the browser', error);
      listFiles();
      if (syncAgain) { syncAgain = false; saveFiles(); }
    });
  }
  function mountFiles() {
    FS.mkdir(FILES);
    FS.mount(IDBFS, {}, FILES);
    addRunDependency('klemm-files');
    FS.syncfs(true, (error) => {
      if (error) console.warn('klemm: the stored data files could not be read', error);
      FS.chdir(FILES);
      listFiles();
      removeRunDependency('klemm-files');
    });
  }
  function klmNames() {
    return FS.readdir(FILES).filter((n) => /\.klm$/i.test(n) && !n.startsWith('.')).sort(
        (a, b) => a.toUpperCase() < b.toUpperCase() ? -1 : a.toUpperCase() > b.toUpperCase() ? 1 : 0);
  }
  function listFiles() {
    const select = $('files');
    const chosen = select.value;
    select.replaceChildren(...klmNames().map((n) => new Option(n.toUpperCase(), n)));
    if (chosen) select.value = chosen;
    $('download').disabled = select.options.length === 0;
  }
  function offer(bytes, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type}));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  function downloadFile() {
    const name = $('files').value;
    if (name) offer(FS.readFile(FILES + '/' + name), name.toUpperCase(), 'application/octet-stream');
    $('screen').focus();
  }
  async function openFile(event) {
    for (const file of event.target.files) {
      const name = file.name.replace(/^.*[\\/]/, '');
      // The program matches names without regard to case: one spelling only.
      for (const old of FS.readdir(FILES))
        if (old.toUpperCase() === name.toUpperCase()) FS.unlink(FILES + '/' + old);
      FS.writeFile(FILES + '/' + name, new Uint8Array(await file.arrayBuffer()));
    }
    event.target.value = '';
    saveFiles();
    $('screen').focus();
  }

  // ---- print jobs: the printer's bytes as a .prn file, and the preview's
  // sheets as PNG pictures, to look at or print with the browser's dialog
  const jobs = [];
  function printJob(bytes) {
    const job = {bytes, pages: [], list: null};
    jobs.push(job);
    const n = jobs.length;
    const item = document.createElement('li');
    item.append(button('klemm-' + n + '.prn (' + bytes.length + ' bytes)',
                       () => offer(bytes, 'klemm-' + n + '.prn', 'application/octet-stream')));
    item.append(button('print the preview', () => printPreview(job)));
    job.list = document.createElement('div');
    item.append(job.list);
    $('jobs').append(item);
    $('printing').hidden = false;
  }
  function button(text, action) {
    const b = document.createElement('button');
    b.textContent = text;
    b.onclick = () => { action(); $('screen').focus(); };
    return b;
  }
  function printSheet(shades, width, height) {
    const job = jobs[jobs.length - 1];
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    const sheet = context.createImageData(width, height);
    const rgba = new Uint32Array(sheet.data.buffer);
    for (let i = 0; i < shades.length; ++i) rgba[i] = 0xFF000000 | shades[i] * 0x010101;
    context.putImageData(sheet, 0, 0);
    const n = job.pages.length + 1;
    job.pages.push(new Promise((resolve) => canvas.toBlob((png) => {
      const url = URL.createObjectURL(png);
      const link = document.createElement('a');
      link.href = url;
      link.download = 'klemm-' + jobs.length + '-page-' + String(n).padStart(3, '0') + '.png';
      link.textContent = 'page ' + n;
      link.target = '_blank';
      job.list.append(link, ' ');
      resolve(url);
    }, 'image/png')));
  }
  async function printPreview(job) {
    const urls = await Promise.all(job.pages);
    const sheets = $('print-sheets');
    sheets.replaceChildren(...urls.map((url) => Object.assign(document.createElement('img'), {src: url})));
    await Promise.all([...sheets.querySelectorAll('img')].map((img) => img.decode()));
    window.print();
  }

  // ---- the end of the program: ESC ESC
  function programEnded(message) {
    state.ended = true;
    tone(0);
    $('ended-why').textContent = message ? 'It stopped: ' + message : '';
    $('ended').hidden = false;
    $('again').focus();
  }

  function start() {
    const canvas = $('screen');
    fit();
    window.addEventListener('resize', fit);
    document.addEventListener('keydown', keyDown);
    document.addEventListener('keyup', keyUp);
    window.addEventListener('blur', () => { leftAlt = false; });
    $('download').onclick = downloadFile;
    $('open').onchange = openFile;
    $('again').onclick = () => location.reload();
    canvas.focus();
  }

  return {show, tone, waiting, saveFiles, printJob, printSheet, programEnded, start, mountFiles, jobs, state};
})();

Module['preRun'] = [klemmPage.mountFiles];
Module['printErr'] = (text) => console.error(text);
Module['onAbort'] = (what) => klemmPage.programEnded(String(what));
if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', klemmPage.start);
  else klemmPage.start();
}
