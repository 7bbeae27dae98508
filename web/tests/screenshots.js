#!/usr/bin/env node
// The README's pictures of the browser game: the title, the garage and the stand (the throttle
// held) as headless Chromium shows the page on a 390 x 844 phone.
// Usage: node web/tests/screenshots.js [OUT_DIR]   (default docs/screenshots)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const web = require('./browser');

const out = path.resolve(process.argv[2] || path.join(web.root, 'docs', 'screenshots'));
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

(async () => {
  const server = await web.serve();
  const chromium = await web.launch();
  try {
    fs.mkdirSync(out, { recursive: true });
    const page = await web.openGame(chromium.browser, server.url);
    const shot = (name) => page.screenshot({ path: path.join(out, name) });
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro');
    await pause(1500);
    await shot('web-title.png');
    await web.touchTap(page, 'btLangEn');
    await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes');
    await pause(1500);
    await shot('web-garage.png');
    await web.touchTap(page, 'btNext');
    await pause(600);
    await web.touchTap(page, 'btBike9/btBuy');
    await web.waitForState(page, 'bike 12 bought', (s) => s.dicBikes.bike12_unlocked === '1');
    await web.touchTap(page, 'btBike9/btGo');
    await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle');
    await pause(1500);
    const { x, y } = await web.widgetCentre(page, 'btAccelerate');
    await page.touchscreen.touchStart(x, y);
    await pause(2500);
    await shot('web-stand.png');
    await page.touchscreen.touchEnd();
    if (page.problems.length) console.error(page.problems.join('\n'));
    console.log(`web-title.png, web-garage.png, web-stand.png in ${out}`);
  } finally {
    await chromium.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
