#!/usr/bin/env node
// Serves klemm's web build (index.html, klemm.js, klemm.wasm, report/) on the loopback
// address: `node serve-web.js SITE_DIR [PORT]`. Port 0 takes a free one. The
// browser test uses serve() itself.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const FILES = {
  '/index.html': 'text/html; charset=utf-8',
  '/klemm.js': 'text/javascript; charset=utf-8',
  '/klemm.wasm': 'application/wasm',
};
// What the report's PDF needs, loaded on first use.
for (const name of ['klemm_report.js', 'report_pdf.js', 'pdf-lib.min.js', 'fontkit.umd.min.js']) FILES['/report/' + name] = FILES['/klemm.js'];
FILES['/report/klemm_report.wasm'] = FILES['/klemm.wasm'];
for (const name of ['DejaVuSans', 'DejaVuSans-Bold', 'DejaVuSansMono', 'DejaVuSansMono-Bold']) FILES[`/report/${name}.ttf`] = 'font/ttf';

function serve(site, port, onListening) {
  const server = http.createServer((request, response) => {
    let name = new URL(request.url, 'http://127.0.0.1').pathname;
    if (name === '/') name = '/index.html';
    const type = FILES[name];
    if (!type || request.method !== 'GET') {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    fs.readFile(path.join(site, name), (error, data) => {
      if (error) {
        response.writeHead(500, {'Content-Type': 'text/plain'});
        response.end('cannot read ' + name + '\n');
        return;
      }
      response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'});
      response.end(data);
    });
  });
  server.listen(port, '127.0.0.1', () => onListening(server.address().port));
  return server;
}

module.exports = {serve};

if (require.main === module) {
  const site = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
    console.error('usage: serve-web.js SITE_DIR [PORT] (SITE_DIR holds index.html, klemm.js, klemm.wasm)');
    process.exit(2);
  }
  serve(site, port, (p) => console.log(`klemm in the browser: http://127.0.0.1:${p}/`));
}
