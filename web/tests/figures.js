#!/usr/bin/env node
// The browser game's figures, for the README, beside their targets: the bytes over the wire before
// the title's first frame, for a first play (the title, the garage's first page, one bike on the
// stand) and for everything the worker keeps for offline visits; the time from the address to the
// first frame on a phone's link (12 Mbit/s, 40 ms, the processor slowed 4x) and on "Fast 3G", and
// unthrottled (a first visit, and a later one from the worker's copies); the frame time on the
// stand with the throttle held, on the tests' phone and on a phone of three device pixels to a CSS
// pixel with the processor slowed 4x.
// Usage: node web/tests/figures.js [RUNS]   (REVSTAND_WEB_BUILD=DIR for another web build)
'use strict';

const web = require('./browser');

const runs = Number(process.argv[2] || 5);

const LINKS = {
  phone: { latency: 40, downloadThroughput: 12e6 / 8, uploadThroughput: 12e6 / 8, cpu: 4,
           what: '12 Mbit/s, 40 ms, processor 4x slower' },
  fast3g: { latency: 562.5, downloadThroughput: 1.44e6 / 8, uploadThroughput: 0.675e6 / 8, cpu: 4,
            what: '"Fast 3G" (1.44 Mbit/s, 562.5 ms), processor 4x slower' },
};
const TARGETS = { firstFrameBytes: 1.5e6, firstPlayBytes: 5e6, phoneFirstFrameMs: 2000 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Every byte the page and its service worker take over the wire (headers and encoded bodies),
// as Chromium's network layer counts them.
async function countBytes(browser) {
  const counts = { page: 0, worker: 0, files: {} };
  const watch = async (target, key) => {
    const session = await target.createCDPSession();
    await session.send('Network.enable');
    const urls = {};
    session.on('Network.responseReceived', (e) => { urls[e.requestId] = e.response.url; });
    session.on('Network.loadingFinished', (e) => {
      counts[key] += e.encodedDataLength;
      const name = `${key} ${new URL(urls[e.requestId] || 'http://x/?').pathname}`;
      counts.files[name] = (counts.files[name] || 0) + e.encodedDataLength;
    });
    if (target.type() === 'service_worker') await session.send('Runtime.runIfWaitingForDebugger').catch(() => {});
    return session;
  };
  browser.on('targetcreated', (target) => {
    if (target.type() === 'service_worker') watch(target, 'worker').catch(() => {});
  });
  return { counts, watchPage: (page) => watch(page.target(), 'page') };
}

// The title, a tap on English, the first card bought and taken to the stand, its engine idling.
async function firstPlay(page) {
  await web.waitForState(page, 'the title', (s) => s.scene === 'intro');
  await web.touchTap(page, 'btLangEn');
  await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes');
  await web.waitGameSeconds(page, 0.5);
  await web.touchTap(page, 'btBike1/btBuy');
  await web.waitForState(page, 'bike 1 bought', (s) => s.dicBikes.bike1_unlocked === '1');
  await web.touchTap(page, 'btBike1/btGo');
  await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle');
  await web.waitGameSeconds(page, 1);
}

// A fresh profile's visit with no worker, so that only what the game itself fetches is counted.
async function measureFirstPlay(url) {
  const chromium = await web.launch();
  try {
    const { counts, watchPage } = await countBytes(chromium.browser);
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
    await watchPage(page);
    await page.setViewport(web.PHONE);
    await page.goto(url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const firstFrame = counts.page;
    await firstPlay(page);
    return { firstFrame, firstPlay: counts.page, files: { ...counts.files } };
  } finally {
    await chromium.close();
  }
}

// A fresh profile's first play with the worker, until it has kept everything: the whole download
// of a first visit that leaves the game playable offline. Then the stand's frame times.
async function measureEverything(url) {
  const chromium = await web.launch();
  try {
    const { counts, watchPage } = await countBytes(chromium.browser);
    const page = await chromium.browser.newPage();
    await watchPage(page);
    await page.setViewport(web.PHONE);
    await page.goto(url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    await firstPlay(page);
    const filled = await page.evaluate(() => 'filled' in revstandPage)
      ? await page.waitForFunction(() => revstandPage.filled !== null, { timeout: 120000, polling: 200 })
        .then(() => page.evaluate(() => revstandPage.filled), () => 'never')
      // A build from before the assets came one by one: its worker keeps everything as it installs.
      : await page.evaluate(() => navigator.serviceWorker.ready.then(() => 'all'));
    await pause(500);
    const total = counts.page + counts.worker;
    const stand = await frameTimes(page);
    return { total, filled, stand };
  } finally {
    await chromium.close();
  }
}

// Address to first frame on a fresh profile, the link and processor throttled as `link` says
// (none: unthrottled), and again from the worker's copies when `again`.
async function timeToFirstFrame(url, link, again) {
  const chromium = await web.launch();
  try {
    const page = await chromium.browser.newPage();
    const session = await page.target().createCDPSession();
    await session.send('Network.enable');
    if (link) {
      await session.send('Network.emulateNetworkConditions', { offline: false, latency: link.latency,
        downloadThroughput: link.downloadThroughput, uploadThroughput: link.uploadThroughput });
      await session.send('Emulation.setCPUThrottlingRate', { rate: link.cpu });
    }
    await page.setViewport(web.PHONE);
    await page.goto(url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page, 180000);
    const first = await page.evaluate(() => revstandPage.firstFrameAt);
    if (!again) return { first };
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const worker = registration.active;
      if (worker.state !== 'activated') {
        await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
      }
    });
    await pause(500);
    await page.reload({ waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    return { first, later: await page.evaluate(() => revstandPage.firstFrameAt) };
  } finally {
    await chromium.close();
  }
}

async function frameTimes(page) {
  // Every animation frame callback on the page is the game's frame (emscripten's main loop).
  await page.evaluate(() => {
    window.revstandFrames = [];
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => raf((time) => {
      const start = performance.now();
      callback(time);
      window.revstandFrames.push([start, performance.now() - start]);
    });
  });
  const { x, y } = await web.widgetCentre(page, 'btAccelerate');
  await page.touchscreen.touchStart(x, y);
  await pause(1000);
  await page.evaluate(() => { window.revstandFrames = []; });
  await pause(5000);
  const frames = await page.evaluate(() => window.revstandFrames);
  await page.touchscreen.touchEnd();
  const work = frames.map((f) => f[1]);
  const gaps = frames.slice(1).map((f, i) => f[0] - frames[i][0]);
  return {
    frames: frames.length,
    fps: (frames.length - 1) / ((frames[frames.length - 1][0] - frames[0][0]) / 1000),
    workMedian: median(work), workP95: percentile(work, 0.95), gapMedian: median(gaps), gapP95: percentile(gaps, 0.95),
  };
}

// The stand on a 390 x 844 phone at device scale 3 (a 1170 x 2532 drawing buffer), the page's
// processor slowed `slowdown` times by Chromium's own throttling, in a visit of its own.
async function sharpStand(url, slowdown) {
  const chromium = await web.launch();
  try {
    const page = await web.openGame(chromium.browser, url, { viewport: { ...web.PHONE, deviceScaleFactor: 3 } });
    await firstPlay(page);
    const session = await page.target().createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const canvas = await page.evaluate(() => `${Module.canvas.width} x ${Module.canvas.height}`);
    return { canvas, ...await frameTimes(page) };
  } finally {
    await chromium.close();
  }
}

function frameLine(stand) {
  return `${stand.frames} frames in 5 s: ${stand.fps.toFixed(1)} fps; the game's frame ` +
    `${stand.workMedian.toFixed(2)} ms median, ${stand.workP95.toFixed(2)} ms p95; frame to frame ` +
    `${stand.gapMedian.toFixed(2)} ms median, ${stand.gapP95.toFixed(2)} ms p95`;
}

const spread = (values) => `median ${median(values).toFixed(0)} ms (${Math.min(...values).toFixed(0)}-` +
  `${Math.max(...values).toFixed(0)}, ${values.length} runs)`;
const against = (value, target, show) => `${show(value)} (target: at most ${show(target)}${value <= target ? '' : ', MISSED'})`;

(async () => {
  const server = await web.serve();
  try {
    const bytes = await measureFirstPlay(server.url);
    const everything = await measureEverything(server.url);
    const phone = [], fast3g = [], first = [], later = [];
    for (let run = 0; run < runs; run++) {
      phone.push((await timeToFirstFrame(server.url, LINKS.phone, false)).first);
      const plain = await timeToFirstFrame(server.url, null, true);
      first.push(plain.first);
      later.push(plain.later);
    }
    for (let run = 0; run < Math.min(runs, 3); run++) fast3g.push((await timeToFirstFrame(server.url, LINKS.fast3g, false)).first);

    console.log(`web build: ${web.webBuild}`);
    console.log(`over the wire before the title's first frame: ${against(bytes.firstFrame, TARGETS.firstFrameBytes, mb)}`);
    console.log(`a first play (the title, the garage's first page, bike 1 on the stand): ` +
      `${against(bytes.firstPlay, TARGETS.firstPlayBytes, mb)}`);
    for (const [name, count] of Object.entries(bytes.files).sort((a, b) => b[1] - a[1]).slice(0, 10)) {
      console.log(`    ${name}: ${count} bytes`);
    }
    console.log(`a first visit that leaves the game playable offline (the first play and the worker's ` +
      `background fetch, ${everything.filled === 'all' ? 'complete' : 'not complete: ' + everything.filled}): ` +
      `${mb(everything.total)}`);
    console.log(`address to first frame, ${LINKS.phone.what}: ${spread(phone)}; target at most ` +
      `${TARGETS.phoneFirstFrameMs} ms${median(phone) <= TARGETS.phoneFirstFrameMs ? '' : ', MISSED'}`);
    console.log(`address to first frame, ${LINKS.fast3g.what}: ${spread(fast3g)}`);
    console.log(`address to first frame, unthrottled, first visit: ${spread(first)}`);
    console.log(`address to first frame, unthrottled, from the worker's copies: ${spread(later)}`);
    console.log(`stand, throttle held, ${frameLine(everything.stand)}`);
    const sharp = await sharpStand(server.url, 4);
    console.log(`stand at device scale 3 (${sharp.canvas}), the processor slowed 4x, ${frameLine(sharp)}`);
  } finally {
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
