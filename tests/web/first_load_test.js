#!/usr/bin/env node
// What the browser fetches before the first screen: the program (klemm.wasm)
// and its JavaScript with the page's scripts in it (klemm.js), each gzipped
// (gzip -9, as the sizes have always been measured; a server's zlib gives
// 1.5 % more), within 100 KB together.
//
//   node first_load_test.js --site build-web/site
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');

const LIMIT = 100000;
const at = process.argv.indexOf('--site');
if (at < 0 || !process.argv[at + 1]) {
  console.error('usage: first_load_test.js --site SITE_DIR');
  process.exit(2);
}
const site = path.resolve(process.argv[at + 1]);
let total = 0;
for (const name of ['klemm.wasm', 'klemm.js']) {
  const bytes = fs.readFileSync(path.join(site, name));
  const gzipped = execFileSync('gzip', ['-9', '-n', '-c', path.join(site, name)], {maxBuffer: 1 << 24}).length;
  console.log(`${name}: ${bytes.length} bytes, ${gzipped} gzipped`);
  total += gzipped;
}
console.log(`together ${total} bytes gzipped (at most ${LIMIT})`);
process.exit(total <= LIMIT ? 0 : 1);
