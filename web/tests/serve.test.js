// web/serve: the types the browser needs, gzip where it helps, answers the service worker's
// updates can rely on, and nothing outside the web build.
'use strict';

const assert = require('node:assert/strict');
const http = require('node:http');
const zlib = require('node:zlib');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (answer) => {
      const parts = [];
      answer.on('data', (part) => parts.push(part));
      answer.on('end', () => resolve({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
}

describe('web/serve', () => {
  let server;
  before(async () => {
    server = await web.serve();
  });
  after(async () => {
    await server?.close();
  });

  it('gives each file the type the browser needs', async () => {
    const cases = [
      ['revstand.wasm', 'application/wasm'],
      ['index.html', 'text/html; charset=utf-8'],
      ['revstand.js', 'text/javascript; charset=utf-8'],
      ['sw.js', 'text/javascript; charset=utf-8'],
      ['manifest.webmanifest', 'application/manifest+json'],
      ['revstand.data', 'application/octet-stream'],
      ['icons/revstand-512.png', 'image/png'],
    ];
    for (const [file, type] of cases) {
      const answer = await get(server.url + file);
      assert.equal(answer.status, 200, file);
      assert.equal(answer.headers['content-type'], type, file);
      assert.equal(answer.headers['cache-control'], 'no-cache', `${file}: asked again each time`);
    }
  });

  it('gzips what compresses to a browser that takes it, and the bytes come back whole', async () => {
    const whole = fs.readFileSync(path.join(web.webBuild, 'revstand.wasm'));
    const zipped = await get(server.url + 'revstand.wasm', { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.equal(zipped.headers['content-encoding'], 'gzip');
    assert.equal(zipped.headers.vary, 'Accept-Encoding');
    assert.ok(zipped.body.length < whole.length * 0.6, `${zipped.body.length} of ${whole.length} bytes`);
    assert.ok(zlib.gunzipSync(zipped.body).equals(whole));
    const plain = await get(server.url + 'revstand.wasm');
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.ok(plain.body.equals(whole));
    const picture = await get(server.url + 'icons/revstand-512.png', { 'Accept-Encoding': 'gzip' });
    assert.equal(picture.headers['content-encoding'], undefined, 'a PNG is compressed already');
  });

  it('answers 304 while the file is unchanged, so an update check costs no download', async () => {
    const first = await get(server.url + 'revstand.data', { 'Accept-Encoding': 'gzip' });
    assert.ok(first.headers.etag);
    const again = await get(server.url + 'revstand.data', { 'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    const otherEncoding = await get(server.url + 'revstand.data', { 'If-None-Match': first.headers.etag });
    assert.equal(otherEncoding.status, 200, 'the gzipped copy\'s tag is not the plain one\'s');
  });

  it('serves the page at the folder\'s address and nothing outside the build', async () => {
    assert.equal((await get(server.url)).headers['content-type'], 'text/html; charset=utf-8');
    // The build's include folder holds links to the source tree's headers: they lead out of it.
    const link = path.join(web.webBuild, 'include', 'interface', 'platform', 'engine.h');
    assert.ok(fs.lstatSync(link).isSymbolicLink(), 'the build has a link out of it');
    for (const wrong of ['../CMakeLists.txt', '%2e%2e/CMakeLists.txt', 'no-such-file.js', 'icons/../../web/serve',
      'include/interface/platform/engine.h']) {
      const answer = await get(server.url + wrong);
      assert.equal(answer.status, 404, wrong);
    }
  });
});
