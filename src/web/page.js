// The program's side of the page (bundled before the program's own code in
// klemm.js): canvas, keyboard, speaker, the working directory kept in the
// browser's storage (store.js), and print jobs. The page around it (layout,
// key row, lists) is panel.js.
'use strict';

var klemmPage = (function () {
  const WIDTH = 640, HEIGHT = 480;
  const FILES = '/klemm';  // the working directory, in memory, mirrored in the storage
  const $ = (id) => document.getElementById(id);
  const listeners = {files: [], jobs: [], ended: [], message: []};
  const changed = (what) => listeners[what].forEach((f) => f());

  // ---- the screen
  let context = null, image = null, keyAt = null;
  function show(rgba) {
    if (!context) {
      context = $('screen').getContext('2d', {alpha: false});
      image = context.createImageData(WIDTH, HEIGHT);
    }
    image.data.set(rgba);
    context.putImageData(image, 0, 0);
    // How long the page took to its first picture, and from a key to the
    // picture that follows, for the browser test's notes.
    if (klemmContract.testing && window.klemmFirstFrameMs === undefined) window.klemmFirstFrameMs = performance.now();
    if (keyAt !== null) state.keyToScreenMs.push(performance.now() - keyAt);
    keyAt = null;
  }

  // ---- the keyboard: physical keys by KeyboardEvent.code, the program's
  // table decides; the browser's own meaning of the PC keys is suppressed.
  let leftAlt = false;
  function keyDown(event) {
    // The controls beside the screen keep their keys, but not the browser's F keys.
    if (event.target && event.target.closest && event.target.closest('#side, #head, #ended')) {
      if (/^F([1-9]|10)$/.test(event.code)) event.preventDefault();
      return;
    }
    // A device keyboard's composed text arrives as input in the typing field.
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    if (event.code === 'AltLeft') leftAlt = true;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const handled = key(event.code, event.key, {shift: event.shiftKey, ctrl: event.ctrlKey && !altGraph,
                                                alt: event.altKey && !altGraph, leftAlt: event.altKey && leftAlt});
    // F1 to F10 with or without Shift, Ctrl, Alt, Backspace, Tab and the rest
    // of the PC keys are the program's while it runs; Alt alone would open
    // the browser's menu in some browsers.
    if (handled || /^F([1-9]|10)$/.test(event.code) || /^Alt/.test(event.code)) event.preventDefault();
  }
  function keyUp(event) {
    if (event.code === 'AltLeft') leftAlt = false;
  }
  // A key goes to the program: its KeyboardEvent code and key, and the
  // modifiers held ({shift, ctrl, alt, leftAlt}, each true or left out). The
  // key row uses it too. Returns whether it is one of the PC keyboard's.
  function key(code, name, mods = {}) {
    startSound();
    const typed = [...name].length === 1 ? name : '';
    const held = [mods.shift, mods.ctrl, mods.alt, mods.leftAlt].map((m) => m ? 1 : 0);
    if (klemmContract.testing) keyAt = performance.now();
    const taken = callWithStrings('_klemm_key_down', [code, typed], held) !== 0;
    wake();
    return taken;
  }
  // The program waiting for a key sleeps until wake() (a key, the files it
  // waits for) or the time it gives.
  let woken = null;
  function wait(ms) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => woken(), ms);
      woken = () => {
        clearTimeout(timer);
        woken = null;
        resolve();
      };
    });
  }
  const wake = () => woken && woken();
  // Calls an export with strings, then numbers; 0 once the program has ended
  // or while it is not running yet. A missing export ends the program at
  // start (checkExports), so it never passes here unseen.
  function callWithStrings(name, strings, numbers) {
    if (state.ended || !Module.calledRun) return 0;
    const pointers = strings.map((s) => {
      const size = Module.lengthBytesUTF8(s) + 1;
      const p = Module._malloc(size);
      Module.stringToUTF8(s, p, size);
      return p;
    });
    try {
      return Module[name](...pointers, ...numbers);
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
    if (klemmContract.testing) state.sounds.push({hz, wave: oscillator.type});
  }

  // How many keys the program had taken when it last waited for one, the
  // text cursor's cell then, and whether the working directory's files are
  // all in the storage.
  const state = {keysTaken: -1, cursor: null, filesSaved: true, jobsLoaded: false, ended: false, sounds: [], message: null,
                 messages: [], keyToScreenMs: []};
  function waiting(count, column, row) {
    state.cursor = column >= 0 ? {column, row} : null;
    state.keysTaken = count;
  }

  // ---- the working directory: in memory for the program, each file that
  // it saves written to the storage on its own, and files other tabs saved
  // brought in before the program looks at the folder again. known: the
  // save ({time, id}) of each file as this tab last took it from or gave it to the storage.
  const known = new Map();
  let storing = 0, fetching = 0;
  const path = (name) => FILES + '/' + name;
  const hidden = (name) => name.startsWith('.');
  function localFiles() {
    const out = new Map();
    for (const name of FS.readdir(FILES)) {
      if (name === '.' || name === '..') continue;
      const stat = FS.stat(path(name));
      if (FS.isFile(stat.mode)) out.set(name, stat.mtime.getTime());
    }
    return out;
  }
  function takeIn(file) {
    // The program matches names without regard to case: one spelling only.
    for (const old of localFiles().keys())
      if (old !== file.name && klemmStore.upper(old) === klemmStore.upper(file.name)) FS.unlink(path(old));
    FS.writeFile(path(file.name), file.bytes);
    FS.utime(path(file.name), file.time, file.time);
    known.set(file.name, {time: file.time, id: file.id});
  }
  // A file of another tab (or none, when it was removed) unless this tab has
  // a later save of its own.
  // Saves of one time are ordered by their ids, alike in every tab.
  function bringIn(name, file) {
    const local = localFiles().get(name), save = known.get(name) ?? {time: -1, id: ''};
    if (file) {
      const mine = local !== undefined && local > save.time ? {time: local, id: ''} : save;
      if (klemmStore.later(file, mine)) takeIn(file);
    } else if (known.has(name) && (local === undefined || local === save.time)) {
      // Removed elsewhere; a save of this tab's own since then stays (and is being stored).
      known.delete(name);
      if (local !== undefined) FS.unlink(path(name));
    }
  }
  async function fetchFiles(names) {
    ++fetching;
    try {
      if (names) {
        for (const name of names) bringIn(name, await klemmStore.files.get(name));
      } else {
        const stored = await klemmStore.files.all();
        const storedNames = new Set(stored.map((f) => f.name));
        for (const file of stored) bringIn(file.name, file);
        for (const name of [...known.keys()]) if (!storedNames.has(name)) bringIn(name, null);
      }
    } catch (error) {
      console.warn('klemm: the stored data files could not be read', error);
    } finally {
      --fetching;
      changed('files');
      wake();
    }
  }
  // The program replaced files: each changed one goes to the storage.
  async function saveFiles() {
    state.filesSaved = false;
    ++storing;
    try {
      const local = localFiles();
      for (const name of local.keys()) {
        const time = local.get(name);
        if (hidden(name) || (known.get(name) || {}).time === time) continue;
        // Known once stored (a removal elsewhere meanwhile leaves it); a later
        // save of another tab's stays, and this tab takes it in.
        const save = await klemmStore.files.put(name, FS.readFile(path(name)), time);
        if (save) known.set(name, save);
        else await fetchFiles([name]);
      }
      // Temporary files left in the storage that the program has cleared away.
      for (const name of [...known.keys()]) {
        if (hidden(name) && !local.has(name)) {
          known.delete(name);
          await klemmStore.files.remove(name);
        }
      }
    } catch (error) {
      console.warn('klemm: the data files could not be stored in the browser', error);
    } finally {
      state.filesSaved = --storing === 0;
      changed('files');
    }
  }
  // Whether files are on their way in: the program waits before it takes its next key.
  const filesBusy = () => fetching > 0 ? 1 : 0;
  function mountFiles() {
    FS.mkdir(FILES);
    FS.chdir(FILES);
    Module.addRunDependency('klemm-files');
    klemmStore.files.all().then((stored) => stored.forEach(takeIn), (error) => {
      console.warn('klemm: the stored data files could not be read', error);
    }).finally(() => {
      changed('files');
      Module.removeRunDependency('klemm-files');
    });
    klemmStore.onChange((message) => { if (message.file) fetchFiles([message.file]); });
    // A tab that slept may have missed messages.
    document.addEventListener('visibilitychange', () => { if (!document.hidden) fetchFiles(); });
  }
  // The data files a user sees: not hidden, .klm, sorted as the program does.
  function fileNames() {
    if (typeof FS === 'undefined' || !FS.analyzePath(FILES).exists) return [];
    return [...localFiles().keys()].filter((n) => /\.klm$/i.test(n) && !hidden(n)).sort((a, b) => {
      const ua = klemmStore.upper(a), ub = klemmStore.upper(b);
      return ua < ub ? -1 : ua > ub ? 1 : a < b ? -1 : a > b ? 1 : 0;
    });
  }
  const readFile = (name) => FS.readFile(path(name));
  // The program's own limit: it reads no .klm above 1 MiB.
  const MAX_FILE = 1 << 20;
  // A file from this computer, stored at once; one the storage refuses is
  // not kept in the working directory either, as the program's saves.
  async function addFile(name, bytes) {
    if (bytes.length > MAX_FILE) return say('fileTooLarge', bytes.length, name);
    const time = Date.now();
    try {
      const save = await klemmStore.files.put(name, bytes, time);
      if (!save) return fetchFiles([name]);
      for (const old of localFiles().keys())
        if (klemmStore.upper(old) === klemmStore.upper(name)) FS.unlink(path(old));
      takeIn({name, bytes, time, id: save.id});
    } catch (error) {
      console.warn('klemm: the browser\'s storage refused', name, error);
      say('fileNotSaved', error, name);
    }
    changed('files');
  }
  // The program replaced a file (path as it named it): it counts as saved
  // once the storage holds it. Returns a ticket for storeState: 0 while
  // being stored, 1 stored (or a later save of another tab's is), 2 refused.
  const stores = new Map();
  let tickets = 0;
  function storeFile(named) {
    const ticket = ++tickets;
    const full = named.startsWith('/') ? named : FS.cwd() + '/' + named;
    const name = full.slice(FILES.length + 1);
    if (!full.startsWith(FILES + '/') || name.includes('/') || hidden(name)) {
      stores.set(ticket, 1);
      return ticket;
    }
    stores.set(ticket, 0);
    const time = FS.stat(full).mtime.getTime();
    klemmStore.files.put(name, FS.readFile(full), time).then((save) => {
      if (save) known.set(name, save);
      stores.set(ticket, 1);
    }, (error) => {
      console.warn('klemm: the browser\'s storage refused', name, error);
      say('fileNotSaved', error, name);
      stores.set(ticket, 2);
    });
    return ticket;
  }
  function storeState(ticket) {
    const state = stores.get(ticket);
    if (state) stores.delete(ticket);
    return state ?? 2;
  }
  async function removeFile(name) {
    known.delete(name);
    if (localFiles().has(name)) FS.unlink(path(name));
    changed('files');
    await klemmStore.files.remove(name);
  }

  // ---- print jobs: the printer's bytes, kept in the storage in the same
  // step that lists the job, and the preview's sheets as PNG pictures, made
  // from the bytes in the preview worker (preview/) and kept beside them when
  // ready. A job: {id (null until stored), bytes, stored (a promise), sheets
  // (a promise of them all, once asked for), urls (blob addresses of the
  // sheets made so far, or null)}.
  const jobs = [];
  let jobsStoring = 0;
  function printJob(bytes) {
    const job = {id: null, bytes, stored: null, sheets: null, urls: null};
    ++jobsStoring;
    job.stored = klemmStore.jobs.add({bytes, pages: null, time: Date.now()}).then((id) => { job.id = id; }, (error) => {
      console.warn('klemm: the print job could not be kept in the browser', error);
      job.lost = true;  // offered here until the page goes, but not kept: the list says so
      say('jobNotKept', error);
    }).finally(() => {
      --jobsStoring;
      changed('jobs');
    });
    jobs.push(job);
    changed('jobs');
    openJob(job).catch(() => {});  // the sheets in the background; a failure is said
  }
  function loadJobs() {
    klemmStore.jobs.all().then((stored) => {
      jobs.unshift(...stored.map((j) => {
        const made = Array.isArray(j.pages) && j.pages.length > 0;
        const urls = made ? j.pages.map((b) => URL.createObjectURL(b)) : null;
        return {id: j.id, bytes: j.bytes, stored: Promise.resolve(), sheets: made ? Promise.resolve(urls) : null, urls};
      }));
    }, (error) => console.warn('klemm: the kept print jobs could not be read', error)).finally(() => {
      state.jobsLoaded = true;
      changed('jobs');
    });
  }
  // The blob addresses of the job's sheets, made when first asked for and
  // then kept beside the job.
  function openJob(job) {
    if (!job.sheets) {
      job.urls = [];
      const pages = [];
      job.sheets = makeSheets(job.bytes, (sheet) => {
        pages.push(sheet);
        job.urls.push(URL.createObjectURL(sheet));
        changed('jobs');
      }).then(async () => {
        await job.stored;
        if (job.id !== null && jobs.includes(job)) {
          try {
            await klemmStore.jobs.setPages(job.id, pages);
          } catch (error) {
            console.warn('klemm: the print job\'s sheets could not be kept in the browser', error);
            say('sheetsNotKept', error);
          }
        }
        return job.urls;
      }, (error) => {
        console.warn('klemm: the print job\'s preview could not be made', error);
        job.sheets = job.urls = null;  // the next opening tries again
        changed('jobs');
        say('noPreview', error);
        throw error;
      });
    }
    return job.sheets;
  }
  // The preview worker, started with the first job: each job's bytes in, its
  // sheets out one by one (onSheet) and then the promise resolved.
  let preview = null;
  const previewing = new Map();
  let previewCount = 0;
  function makeSheets(bytes, onSheet) {
    if (!preview) {
      preview = new Worker('preview/preview_worker.js');
      preview.onmessage = ({data}) => {
        const asked = previewing.get(data.job);
        if (!asked) return;
        if (data.sheet) return asked.onSheet(data.sheet);
        previewing.delete(data.job);
        if (data.error) asked.reject(new Error(data.error));
        else asked.resolve(data.sheets);
      };
      // The worker could not be loaded or broke down: every job asked of it
      // fails, and the next one starts it again.
      preview.onerror = (event) => {
        event.preventDefault();
        const error = new Error(event.message || 'the print preview could not be loaded');
        for (const asked of previewing.values()) asked.reject(error);
        previewing.clear();
        preview.terminate();
        preview = null;
      };
    }
    return new Promise((resolve, reject) => {
      const job = ++previewCount;
      previewing.set(job, {onSheet, resolve, reject});
      preview.postMessage({job, bytes});
    });
  }
  async function removeJob(job) {
    jobs.splice(jobs.indexOf(job), 1);
    changed('jobs');
    // A job still on its way into the storage is taken out once it is there.
    await job.stored;
    if (job.id !== null) await klemmStore.jobs.remove(job.id);
  }
  // Leaving the page while a job is being stored: the browser asks first,
  // which gives the store the moment it needs.
  function leaving(event) {
    if (jobsStoring === 0) return;
    event.preventDefault();
    event.returnValue = '';
  }

  // ---- the message line: what the screen does not say (a job that could
  // not be kept, a file the storage refused). what names the text (panel.js
  // has it in both languages), name the file it is about, if any.
  function say(what, error, name = '') {
    state.message = {what, why: String(error && error.message || error || ''), name};
    changed('message');
  }

  // ---- the message line: what the screens do not say, in both languages
  // (panel.js shows the page's); the browser test reads the German ones.
  function message(de, en) {
    state.message = {de, en};
    if (klemmContract.testing) state.messages.push(de);
    changed('message');
  }

  // What the program lacks of the contract ends it at once, with the names
  // said, instead of leaving keys that do nothing.
  function checkExports() {
    const missing = klemmContract.missing(Module, klemmContract.exports);
    if (!missing.length) return;
    const message = 'klemm.wasm lacks ' + missing.join(', ') + ': the page and the program are of different builds';
    console.error('klemm: ' + message);
    programEnded(message);
    throw new Error(message);
  }

  // ---- the end of the program: ESC ESC
  function programEnded(message) {
    state.ended = true;
    tone(0);
    state.endMessage = message;
    changed('ended');
  }

  function start() {
    document.addEventListener('keydown', keyDown);
    document.addEventListener('keyup', keyUp);
    window.addEventListener('blur', () => { leftAlt = false; });
    window.addEventListener('beforeunload', leaving);
    loadJobs();
    $('screen').focus();
  }

  return {show, tone, waiting, wait, saveFiles, filesBusy, storeFile, storeState, say, MAX_FILE, printJob, programEnded,
          message, start, mountFiles, checkExports, key, fileNames, readFile, addFile, removeFile, openJob, removeJob,
          jobs, state,
          on: (what, listener) => listeners[what].push(listener)};
})();

// The program's module. The page's scripts come before the program in
// klemm.js and stay apart from its optimisation: they reach its runtime
// through Module (and FS, runtime.js) by names that stay.
var Module = typeof Module !== 'undefined' ? Module : {};
// klemm.js?v=VERSION loads klemm.wasm?v=VERSION: the offline cache keeps the two of one build.
var klemmVersion = typeof document !== 'undefined' && document.currentScript ? new URL(document.currentScript.src).search : '';
Module['locateFile'] = (name, prefix) => prefix + name + klemmVersion;
Module['preRun'] = [klemmPage.mountFiles];
Module['onRuntimeInitialized'] = klemmPage.checkExports;
Module['printErr'] = (text) => console.error(text);
Module['onAbort'] = (what) => klemmPage.programEnded(String(what));
if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', klemmPage.start);
  else klemmPage.start();
}
