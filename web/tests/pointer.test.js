// The pointer wherever the page puts the game: a mouse in a desktop window wider than the portrait
// column (the press heard on the canvas, its moves and its lift on the whole window, all measured
// from the canvas's corner), a column moved off the middle, and two fingers at once on a phone, a
// thumb holding the throttle while another finger pops and echoes.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after, beforeEach, afterEach } = require('node:test');
const web = require('./browser');

const DESKTOP = { width: 1366, height: 768, deviceScaleFactor: 1 };
const shots = path.join(web.webBuild, 'web-tests', 'out');

async function openDesktop(browser, url, viewport = DESKTOP) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  await web.waitForFirstFrame(page);
  await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
  return page;
}

async function shoot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name) });
}

// Tapped (or clicked) from the garage onto the stand with bike 12, bought with a new game's money.
async function toTheStand(page, tap) {
  await web.waitGameSeconds(page, 0.5);
  await tap(page, 'btNext');
  await web.waitGameSeconds(page, 0.5);
  await tap(page, 'btBike9/btBuy');
  await web.waitForState(page, 'bike 12 bought', (s) => s.dicBikes.bike12_unlocked === '1');
  await tap(page, 'btBike9/btGo');
  await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle');
  await web.waitGameSeconds(page, 1.5);
}

describe('the pointer on a desktop and on a phone', () => {
  // Each test has a browser of its own, so that each starts a new game with no save.
  let server, chromium;
  before(async () => {
    server = await web.serve();
  });
  beforeEach(async () => {
    chromium = await web.launch();
  });
  afterEach(async () => {
    await chromium?.close();
  });
  after(async () => {
    await server?.close();
  });

  it('takes a mouse\'s clicks and a held throttle in a 1366 x 768 window', async () => {
    const page = await openDesktop(chromium.browser, server.url);
    const box = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
    assert.deepEqual([box.left, box.width], [(1366 - 432) / 2, 432], 'a 9:16 column in the middle');
    await shoot(page, 'desktop-title.png');

    await web.mouseClick(page, 'btLangEn');
    const garage = await web.waitForState(page, 'the garage after a click on ENGLISH', (s) => s.scene === 'Bikes');
    assert.equal(garage.settings.lang, 0);
    await web.waitGameSeconds(page, 1);
    await shoot(page, 'desktop-garage.png');
    await toTheStand(page, web.mouseClick);

    const { x, y } = await web.widgetCentre(page, 'btAccelerate');
    await page.mouse.move(x, y);
    await page.mouse.down();
    await web.waitForState(page, 'the throttle held by the mouse', (s) => s.bike.accelerating);
    await page.mouse.move(x + 2, y + 2);  // a hand on a mouse is never still
    await web.waitGameSeconds(page, 1);
    const held = await web.state(page);
    assert.ok(held.bike.accelerating, 'a 2 px move keeps the throttle held');
    assert.ok(held.bike.rpmPercent > 20, `the engine revs (${held.bike.rpmPercent} %)`);
    await shoot(page, 'desktop-stand.png');
    await page.mouse.up();
    await web.waitForState(page, 'the throttle let go', (s) => !s.bike.accelerating);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('lands taps and clicks where they show in a column off the middle of the window', async () => {
    const page = await openDesktop(chromium.browser, server.url, { ...DESKTOP, hasTouch: true });
    await page.evaluate(() => {
      const stage = document.getElementById('stage');
      stage.style.justifyContent = 'flex-start';
      stage.style.left = '100px';
      stage.style.top = '60px';
    });
    await web.nextFrames(page);
    const box = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
    assert.deepEqual([box.left, box.top], [100, 60]);
    await web.waitForState(page, 'the game at the column\'s new size',
      (s) => web.findObject(s, 'btLangEn') && s.frame > 0);
    await web.nextFrames(page);
    await shoot(page, 'desktop-off-centre.png');

    await web.mouseClick(page, 'btLangEn');
    await web.waitForState(page, 'the garage after a click', (s) => s.scene === 'Bikes' && web.findObject(s, 'btNext'));
    await web.waitGameSeconds(page, 0.5);
    await web.touchTap(page, 'btNext');
    await web.waitGameSeconds(page, 0.5);
    await web.touchTap(page, 'btBike9/btBuy');
    await web.waitForState(page, 'bike 12 bought by a touch', (s) => s.dicBikes.bike12_unlocked === '1');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('holds the throttle under one finger while another pops and echoes', async () => {
    const page = await web.openGame(chromium.browser, server.url);
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
    await web.touchTap(page, 'btLangEn');
    await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes' && web.findObject(s, 'btNext'));
    await toTheStand(page, web.touchTap);

    const throttle = await web.widgetCentre(page, 'btAccelerate');
    const thumb = await page.touchscreen.touchStart(throttle.x, throttle.y);
    await web.waitForState(page, 'the engine turning under the thumb',
      (s) => s.bike.accelerating && s.bike.rpmPercent > 20 && web.findObject(s, 'btPipoco'));
    const before = await web.state(page);
    await web.touchTap(page, 'btPipoco');
    await web.waitForState(page, 'the pop', (s) => (s.sounds.pipoco || 0) === (before.sounds.pipoco || 0) + 1);
    await web.touchTap(page, 'btEcho');
    await web.waitForState(page, 'the echo', (s) => s.echo !== before.echo);
    await web.waitGameSeconds(page, 0.3);
    const after = await web.state(page);
    assert.ok(after.bike.accelerating, 'the thumb still holds the throttle');
    assert.equal(after.sounds.pipoco, (before.sounds.pipoco || 0) + 1, 'one pop');

    await thumb.end();
    await web.waitForState(page, 'the throttle let go with the thumb', (s) => !s.bike.accelerating);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
