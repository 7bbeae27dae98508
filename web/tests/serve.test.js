// web/serve: the types the browser needs, gzip where it helps, answers the service worker's
// updates can rely on, nothing but the page's own files, and a server that many slow or rude
// clients neither fill up nor make talk.
'use strict';

const assert = require('node:assert/strict');
const http = require('node:http');
const net = require('node:net');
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
      ['revstand-data.js', 'text/javascript; charset=utf-8'],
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

  it('serves the page at the folder\'s address and nothing else of the build folder', async () => {
    assert.equal((await get(server.url)).headers['content-type'], 'text/html; charset=utf-8');
    // The build's include folder holds links to the source tree's headers: they lead out of it.
    const link = path.join(web.webBuild, 'include', 'interface', 'platform', 'engine.h');
    assert.ok(fs.lstatSync(link).isSymbolicLink(), 'the build has a link out of it');
    // The build's own files beside the page's: its settings, its compile commands, the tests' packages.
    const built = ['CMakeCache.txt', 'compile_commands.json', 'web-tests/package.json', 'page-files.txt'];
    for (const file of built) assert.ok(fs.existsSync(path.join(web.webBuild, file)), file);
    for (const wrong of [...built, '../CMakeLists.txt', '%2e%2e/CMakeLists.txt', 'no-such-file.js', 'icons/../../web/serve',
      'icons/', 'include/interface/platform/engine.h']) {
      const answer = await get(server.url + wrong);
      assert.equal(answer.status, 404, wrong);
    }
  });
});

// A bare client on a socket: it writes `text`, then reads only what a listener asks for; the
// server's closing or reset is no error of the test's.
function client(server, text = '') {
  const socket = net.connect(server.port, '127.0.0.1');
  socket.on('error', () => {});
  if (text) socket.write(text);
  return socket;
}

const request = (file, headers = '') => `GET /${file} HTTP/1.1\r\nHost: 127.0.0.1\r\n${headers}\r\n`;

function closed(socket) {
  return new Promise((resolve) => socket.once('close', resolve));
}

function within(ms, promise, what) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} not within ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The server's threads, and its resident memory in bytes, as Linux counts them.
const threadsOf = (pid) => fs.readdirSync(`/proc/${pid}/task`).length;
const memoryOf = (pid) => 1024 * Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);

// The largest value `measure` gives in `ms`, measured every 50 ms.
async function peak(measure, ms) {
  let most = measure();
  for (const until = Date.now() + ms; Date.now() < until; await sleep(50)) most = Math.max(most, measure());
  return most;
}

describe('web/serve, open to many clients at once', () => {
  let server;
  before(async () => {
    server = await web.serve({ args: ['--timeout', '1'] });
  });
  after(async () => {
    await server?.close();
  });

  it('closes a connection that sends nothing, or nothing more after an answer, once it has been idle', async () => {
    const silent = client(server);
    const done = client(server, request('sw.js'));
    const answered = new Promise((resolve) => done.once('data', resolve));
    await within(5000, Promise.all([closed(silent), answered, closed(done)]), 'the idle connections\' close');
  });

  it('holds a bounded number of threads however many clients stall, and serves again when they go', async () => {
    // Half a request each, as a client on a dead network would leave it.
    const stalled = Array.from({ length: 120 }, () => client(server, 'GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n'));
    // 32 connections at a time, and the thread that takes them up.
    const most = await peak(() => threadsOf(server.pid), 1500);
    for (const socket of stalled) socket.destroy();
    assert.ok(most <= 33, `${most} threads for ${stalled.length} stalled clients`);
    assert.equal((await get(server.url)).status, 200);
  });

  it('streams the asset pack to clients that never read it without holding it in memory', async () => {
    const pack = fs.statSync(path.join(web.webBuild, 'revstand.data')).size;
    assert.equal((await get(server.url)).status, 200);
    const start = memoryOf(server.pid);
    const readers = [
      ...Array.from({ length: 6 }, () => client(server, request('revstand.data'))),
      ...Array.from({ length: 6 }, () => client(server, request('revstand.data', 'Accept-Encoding: gzip\r\n'))),
    ];
    for (const socket of readers) socket.pause();
    const most = await peak(() => memoryOf(server.pid), 2000);
    for (const socket of readers) socket.destroy();
    assert.ok(most - start < pack, `${most - start} more bytes held for ${readers.length} answers of ${pack} bytes`);
  });

  it('says nothing, even with --quiet, of a browser that resets the connection mid-answer', async () => {
    for (const encoding of ['', 'Accept-Encoding: gzip\r\n']) {
      const socket = client(server, request('revstand.data', encoding));
      await new Promise((resolve) => socket.once('data', resolve));
      socket.resetAndDestroy();
    }
    await sleep(300);
    assert.equal((await get(server.url)).status, 200);
    assert.equal(server.errors(), '');
  });
});
