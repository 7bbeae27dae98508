#!/usr/bin/env node
// The README's pictures of the browser game: the title, the garage and the stand (the throttle
// held) as headless Chromium shows the page on a 390 x 844 phone; the stand on a phone of three
// device pixels to a CSS pixel, the title on a phone held sideways, and the stand with WebGL lost.
// Usage: node web/tests/screenshots.js [OUT_DIR]   (default docs/screenshots)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const web = require('./browser');

const out = path.resolve(process.argv[2] || path.join(web.root, 'docs', 'screenshots'));
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The stand, the throttle held for 2.5 s; `shot(name)` on the way, if given, takes the title and
// the garage too.
async function toTheStand(page, shot = async () => {}) {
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
}

(async () => {
  const server = await web.serve();
  const chromium = await web.launch();
  try {
    fs.mkdirSync(out, { recursive: true });
    const shots = [];
    const shot = (page, name) => {
      shots.push(name);
      return page.screenshot({ path: path.join(out, name) });
    };
    const phone = await web.openGame(chromium.browser, server.url);
    await toTheStand(phone, (name) => shot(phone, name));
    await shot(phone, 'web-stand.png');
    await phone.evaluate(() => Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context').loseContext());
    await phone.waitForFunction(() => !document.getElementById('lost').hidden, { polling: 50 });
    await shot(phone, 'web-webgl-lost.png');
    await phone.touchscreen.touchEnd();
    await phone.close();

    // A new visit, with a save of its own to buy the bike in.
    const fresh = await chromium.browser.createBrowserContext();
    const sharp = await web.openGame(fresh, server.url, { viewport: { ...web.PHONE, deviceScaleFactor: 3 } });
    await toTheStand(sharp);
    await shot(sharp, 'web-stand-3x.png');
    await sharp.touchscreen.touchEnd();
    await sharp.close();

    const sideways = await web.openGame(chromium.browser, server.url,
      { viewport: { ...web.PHONE, width: web.PHONE.height, height: web.PHONE.width } });
    await web.waitForState(sideways, 'the title', (s) => s.scene === 'intro');
    await pause(500);
    await shot(sideways, 'web-sideways.png');
    await sideways.close();
    for (const page of [phone, sharp, sideways]) if (page.problems.length) console.error(page.problems.join('\n'));
    console.log(`${shots.join(', ')} in ${out}`);
  } finally {
    await chromium.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
