// The contract between the page and the program: contract.js (the page's
// side) names exactly what page_contract.h (the program's) declares, what the
// C++ defines and exports, what the program calls in the page and what the
// page's scripts use. A renamed export or call fails here.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {load, WEB} = require('./load.js');

const read = (name) => fs.readFileSync(path.join(WEB, name), 'utf8');
const names = (text, pattern) => [...text.matchAll(pattern)].map((m) => m.slice(1).find((g) => g !== undefined));
const sorted = (list) => [...new Set(list)].sort();
const contract = load('contract.js').klemmContract;
const ours = (list) => list.filter((n) => n !== 'malloc' && n !== 'free');

test('the header declares the exports the page names', () => {
  const header = read('page_contract.h');
  const block = header.slice(header.indexOf('extern "C" {'), header.indexOf('\n}', header.indexOf('extern "C" {')));
  assert.deepStrictEqual(sorted(names(block, /^\w[\w ]*[ *]+(klemm_\w+)\(/gm)),
                         sorted(ours([...contract.exports, ...contract.reportExports, ...contract.previewExports])));
});

test('the C++ exports exactly what the header declares', () => {
  const cpp = fs.readdirSync(WEB).filter((f) => f.endsWith('.cpp')).map(read).join('\n');
  const header = read('page_contract.h');
  assert.deepStrictEqual(sorted(names(cpp, /EMSCRIPTEN_KEEPALIVE[^(]*?\b(\w+)\(/g)),
                         sorted(names(header, /^\w[\w ]*[ *]+(klemm_\w+)\(/gm)));
  // And the loaded modules link their exports by name (with _malloc and _free).
  const cmake = read('CMakeLists.txt');
  const linked = (source) => new RegExp(`loaded_module\\(\\w+ SOURCE ${source}[^)]*FUNCTIONS (\\S+)`).exec(cmake)[1];
  assert.deepStrictEqual(sorted([...linked('report_model.cpp').split(','), '_malloc', '_free'].map((n) => n.slice(1))),
                         sorted(contract.reportExports));
  assert.deepStrictEqual(sorted([...linked('preview_model.cpp').split(','), '_malloc', '_free'].map((n) => n.slice(1))),
                         sorted(contract.previewExports));
});

test('the program calls in the page what the page offers, and only that', () => {
  const calls = sorted(names(read('page_contract.cpp'), /klemmPage\.(\w+)\(/g));
  assert.deepStrictEqual(calls, sorted(contract.calls));
  const page = load(['contract.js', 'page.js'], {Module: {}}).klemmPage;
  for (const call of contract.calls) assert.strictEqual(typeof page[call], 'function', `klemmPage.${call}`);
});

test('the page\'s scripts call only exports the contract names', () => {
  const used = (file, pattern) => sorted(names(read(file), pattern));
  const program = /Module\._(\w+)|Module\['_(\w+)'\]|callWithStrings\('_(\w+)'/g;
  for (const name of [...used('page.js', program), ...used('report_loader.js', program)])
    assert.ok(contract.exports.includes(name), `${name} is not in the contract's exports`);
  for (const name of used('report_loader.js', /model\._(\w+)/g))
    assert.ok(contract.reportExports.includes(name), `${name} is not in the contract's report exports`);
  for (const name of used('preview_worker.js', /\bm\._(\w+)/g))
    assert.ok(contract.previewExports.includes(name), `${name} is not in the contract's preview exports`);
});

test('a module without an export is told by name', () => {
  const module = {_klemm_key_down() {}, _klemm_record() {}, _malloc() {}, _free() {}};
  assert.deepStrictEqual([...contract.missing(module, contract.exports)], ['klemm_record_size']);
  assert.deepStrictEqual([...contract.missing({...module, _klemm_record_size() {}}, contract.exports)], []);
});

test('the test hooks are off unless a test sets the flag', () => {
  assert.strictEqual(load('contract.js', {window: {}}).klemmContract.testing, false);
  assert.strictEqual(load('contract.js', {window: {klemmTesting: true}}).klemmContract.testing, true);
});

test('the optimised program keeps every name the page\'s scripts and the browser tests use of it', () => {
  // The page's calls the program makes, declared to closure as they are named.
  const externs = read('page_externs.js');
  assert.deepStrictEqual(sorted(names(externs, /^klemmPage\.(\w+) =/gm)), sorted(contract.calls));
  const decimalCalls = names(fs.readFileSync(path.join(WEB, '..', 'os', 'decimal.cpp'), 'utf8'), /klemmDecimal\.(\w+)\(/g);
  assert.deepStrictEqual(sorted(names(externs, /^klemmDecimal\.(\w+) =/gm)), sorted(decimalCalls));
  // The file system's calls, as runtime.js offers them.
  const offered = sorted(names(read('runtime.js'), /^ {2}'(\w+)':/gm));
  const tests = ['browser_test.js', 'report_test.js'].map((f) => fs.readFileSync(path.join(WEB, '..', '..', 'tests', 'web', f), 'utf8'));
  for (const text of [read('page.js'), read('report_loader.js'), ...tests])
    for (const call of names(text, /\bFS\.(\w+)\(/g)) assert.ok(offered.includes(call), `FS.${call} is not in runtime.js`);
  // The runtime's functions the page calls through Module, as the build
  // exports them, and the Module settings it makes, as the build reads them.
  const cmake = read('CMakeLists.txt');
  const exported = /-sEXPORTED_RUNTIME_METHODS=(\S+)/.exec(cmake)[1].split(',');
  for (const name of names(read('page.js') + read('report_loader.js'), /Module\.([a-zA-Z]\w*)\(/g))
    assert.ok(exported.includes(name), `${name} is not exported to the page`);
  const incoming = /-sINCOMING_MODULE_JS_API=\[([^\]]*)\]/.exec(cmake)[1].split(',');
  assert.deepStrictEqual(sorted(incoming), sorted(names(read('page.js'), /^Module\['(\w+)'\] =/gm)));
});
