#!/usr/bin/env node
// The browser game's figures, for the README: the bytes a first play downloads, the time from
// the address to the first frame drawn (a first visit, and a later one from the service worker's
// copies), and the frame time in headless Chromium on the stand with the throttle held, on the
// tests' phone and on a phone of three device pixels to a CSS pixel with the processor slowed 4x.
// Usage: node web/tests/figures.js [RUNS]   (REVSTAND_WEB_BUILD=DIR for another web build)
'use strict';

const web = require('./browser');

const runs = Number(process.argv[2] || 5);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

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
  };
  browser.on('targetcreated', (target) => {
    if (target.type() === 'service_worker') watch(target, 'worker').catch(() => {});
  });
  return { counts, watchPage: (page) => watch(page.target(), 'page') };
}

async function firstVisit(url) {
  const chromium = await web.launch();
  try {
    const { counts, watchPage } = await countBytes(chromium.browser);
    const page = await chromium.browser.newPage();
    await watchPage(page);
    await page.setViewport(web.PHONE);
    await page.goto(url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const firstFrame = await page.evaluate(() => revstandPage.firstFrameAt);
    const pageBytes = counts.page;
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const worker = registration.active;
      if (worker.state !== 'activated') {
        await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
      }
    });
    await new Promise((resolve) => setTimeout(resolve, 500));
    const afterWorker = { page: counts.page, worker: counts.worker, files: { ...counts.files } };
    // The next visit: the copies, no download.
    await page.reload({ waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const secondFrame = await page.evaluate(() => revstandPage.firstFrameAt);
    return { firstFrame, secondFrame, pageBytes, afterWorker, page, chromium };
  } catch (error) {
    await chromium.close();
    throw error;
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
  await web.waitForState(page, 'the title', (s) => s.scene === 'intro');
  await web.touchTap(page, 'btLangEn');
  await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes');
  await new Promise((resolve) => setTimeout(resolve, 500));
  const bought = (await web.state(page)).dicBikes.bike12_unlocked === '1';
  if (!bought) {
    await web.touchTap(page, 'btNext');
    await new Promise((resolve) => setTimeout(resolve, 600));
    await web.touchTap(page, 'btBike9/btBuy');
    await web.waitForState(page, 'bike 12 bought', (s) => s.dicBikes.bike12_unlocked === '1');
  } else {
    await web.touchTap(page, 'btNext');
    await new Promise((resolve) => setTimeout(resolve, 600));
  }
  await web.touchTap(page, 'btBike9/btGo');
  await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const { x, y } = await web.widgetCentre(page, 'btAccelerate');
  await page.touchscreen.touchStart(x, y);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await page.evaluate(() => { window.revstandFrames = []; });
  await new Promise((resolve) => setTimeout(resolve, 5000));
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
async function sharpStand(browser, url, slowdown) {
  const context = await browser.createBrowserContext();
  try {
    const page = await web.openGame(context, url, { viewport: { ...web.PHONE, deviceScaleFactor: 3 } });
    const session = await page.target().createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const canvas = await page.evaluate(() => `${Module.canvas.width} x ${Module.canvas.height}`);
    return { canvas, ...await frameTimes(page) };
  } finally {
    await context.close();
  }
}

function frameLine(stand) {
  return `${stand.frames} frames in 5 s: ${stand.fps.toFixed(1)} fps; the game's frame ` +
    `${stand.workMedian.toFixed(2)} ms median, ${stand.workP95.toFixed(2)} ms p95; frame to frame ` +
    `${stand.gapMedian.toFixed(2)} ms median, ${stand.gapP95.toFixed(2)} ms p95`;
}

(async () => {
  const server = await web.serve();
  try {
    const first = [], second = [];
    let bytes = null, stand = null, sharp = null;
    for (let run = 0; run < runs; run++) {
      const visit = await firstVisit(server.url);
      first.push(visit.firstFrame);
      second.push(visit.secondFrame);
      if (run === 0) {
        bytes = visit;
        stand = await frameTimes(visit.page);
        await visit.page.close();
        sharp = await sharpStand(visit.chromium.browser, server.url, 4);
      }
      await visit.chromium.close();
    }
    console.log(`web build: ${web.webBuild}`);
    console.log(`first play over the wire (to the first frame): ${mb(bytes.pageBytes)}`);
    console.log(`  with the service worker's install: page ${mb(bytes.afterWorker.page)}, worker ${mb(bytes.afterWorker.worker)}`);
    for (const [name, count] of Object.entries(bytes.afterWorker.files).sort((a, b) => b[1] - a[1]).slice(0, 14)) {
      console.log(`    ${name}: ${count} bytes`);
    }
    console.log(`address to first frame, first visit (${runs} runs): median ${median(first).toFixed(0)} ms ` +
      `(${Math.min(...first).toFixed(0)}-${Math.max(...first).toFixed(0)})`);
    console.log(`address to first frame, from the worker's copies: median ${median(second).toFixed(0)} ms ` +
      `(${Math.min(...second).toFixed(0)}-${Math.max(...second).toFixed(0)})`);
    console.log(`stand, throttle held, ${frameLine(stand)}`);
    console.log(`stand at device scale 3 (${sharp.canvas}), the processor slowed 4x, ${frameLine(sharp)}`);
  } finally {
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
