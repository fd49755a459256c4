// What the browser tests share: their command line, named checks that each
// report ok or FAIL and are counted at the end, the site served on a port of
// its own, and Debian's chromium started headless for puppeteer-core.
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../scripts/serve-web');

// --klemm KLEMM_BINARY --site SITE_DIR [--shots DIR], as absolute paths.
function options(script) {
  const o = {};
  for (let i = 2; i < process.argv.length; i += 2) o[process.argv[i].replace(/^--/, '')] = path.resolve(process.argv[i + 1]);
  if (!o.klemm || !o.site) {
    console.error(`usage: ${script} --klemm KLEMM_BINARY --site SITE_DIR [--shots DIR]`);
    process.exit(2);
  }
  return o;
}

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push([name, null]);
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push([name, error]);
    console.log(`FAIL ${name}\n     ${String(error.message || error).split('\n').join('\n     ')}`);
  }
}

// The closing count, and the exit status it gives.
function finish() {
  const failed = results.filter(([, e]) => e).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

// A server of the site on a port of its own: each port is an origin of its
// own, with storage and an offline copy of its own.
function startServer(site, port = 0) {
  return new Promise((resolve) => {
    const s = serve(site, port, (p) => resolve(Object.assign(s, {port: p, url: `http://127.0.0.1:${p}/`})));
  });
}

// Chromium with a profile in work, and none of its calls to the network
// (this machine has none); without its sandbox only when run as root.
function launchChromium(work) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + path.join(work, 'profile')];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                           args, defaultViewport: {width: 1200, height: 800}});
}

module.exports = {options, check, finish, startServer, launchChromium};
