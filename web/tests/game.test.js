// A player's first visit on a phone, in headless Chromium: the page loads, the title shows, a
// touch chooses the language, the garage sells a bike, a held finger revs it on the stand (and
// the stand looks as the native game draws it), the bonus is banked, and a reload keeps it.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');
const { compareOutsideBoxes } = require('./compare');
const { encodePng } = require('./png');

// The stand is compared 2 s of game time after the bike goes onto it: the camera has settled and
// the engine idles.
const STAND_SECONDS = 2;
const MAX_MEAN_DIFFERENCE = 8 / 255;

// The same moves in the native headless game, at the canvas's size: its screenshot of the stand.
function nativeStand(width, height) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'revstand-native-'));
  const picture = path.join(dir, 'stand.png');
  fs.writeFileSync(path.join(dir, 'moves.txt'), [
    'wait 0.5', 'tap btLangEn', 'wait 0.5', 'tap btNext', 'wait 0.3', 'tap btBike9/btBuy', 'tap btBike9/btGo',
    `wait ${STAND_SECONDS}`, `screenshot ${picture}`, '',
  ].join('\n'));
  execFileSync(path.join(web.nativeBuild, 'revstand'), ['--headless', '--quiet', '--window', `${width}x${height}`,
    '--data-dir', path.join(dir, 'save'), '--script', path.join(dir, 'moves.txt')], { stdio: 'inherit', timeout: 60000 });
  const bytes = fs.readFileSync(picture);
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}

describe('a first visit on a phone', () => {
  let server, chromium, page;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
    page = await web.openGame(chromium.browser, server.url);
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  it('loads the game and shows the title, filling the phone\'s screen', async () => {
    const s = await web.waitForState(page, 'the title with its language buttons',
      (state) => state.scene === 'intro' && web.findObject(state, 'btLangEn') && web.findObject(state, 'btLangPt'));
    assert.equal(s.money, 2000, 'a new game');
    const layout = await page.evaluate(() => ({
      canvas: [Module.canvas.width, Module.canvas.height],
      box: Module.canvas.getBoundingClientRect().toJSON(),
      loadingHidden: document.getElementById('loading').hidden,
      progress: revstandPage.progress,
      scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
    }));
    assert.deepEqual(layout.canvas, [web.PHONE.width, web.PHONE.height], 'one canvas pixel a CSS pixel');
    assert.deepEqual([layout.box.left, layout.box.top], [0, 0]);
    assert.deepEqual(layout.scroll, [web.PHONE.width, web.PHONE.height], 'nothing to scroll');
    assert.ok(layout.loadingHidden, 'the progress bar is gone once the game draws');
    assert.ok(layout.progress >= 0.95, `the bar went to its end (${layout.progress})`);
    assert.deepEqual(page.problems, []);
  });

  it('chooses English with a tap of a finger, opening the sound and the garage', async () => {
    const unlocks = await page.evaluate(() => {
      if (typeof Module.unlockAudio !== 'function') return null;
      const open = Module.unlockAudio;
      window.audioUnlocks = 0;
      Module.unlockAudio = function () {
        window.audioUnlocks++;
        return open.apply(this, arguments);
      };
      return 0;
    });
    assert.equal(unlocks, 0, 'the mixer offers the page Module.unlockAudio');
    await web.touchTap(page, 'btLangEn');
    const s = await web.waitForState(page, 'the garage', (state) => state.scene === 'Bikes');
    assert.equal(s.settings.lang, 0, 'English');
    assert.ok(await page.evaluate(() => window.audioUnlocks) >= 1, 'the first touch opened the sound');
  });

  it('sells a bike for the money a new game has, and puts it on the stand', async () => {
    await web.touchTap(page, 'btNext');
    await web.waitGameSeconds(page, 0.5);
    await web.touchTap(page, 'btBike9/btBuy');
    const bought = await web.waitForState(page, 'bike 12 bought',
      (state) => state.dicBikes.bike12_unlocked === '1');
    assert.equal(bought.money, 0, 'bike 12 costs $2000');
    await web.touchTap(page, 'btBike9/btGo');
    const stand = await web.waitForState(page, 'the stand', (state) => state.scene === 'Throttle');
    assert.equal(stand.curBike, 12);
  });

  it('draws the stand as the native game does', async () => {
    await web.waitGameSeconds(page, STAND_SECONDS);
    const shown = await web.canvasPixels(page);
    const boxes = await web.textBoxes(page);
    const { decodePng } = require('./png');
    const native = decodePng(nativeStand(shown.width, shown.height));
    const out = path.join(web.webBuild, 'web-tests', 'out');
    fs.mkdirSync(out, { recursive: true });
    fs.writeFileSync(path.join(out, 'stand-web.png'), encodePng(shown));
    fs.writeFileSync(path.join(out, 'stand-native.png'), encodePng(native));
    const { mean, compared } = compareOutsideBoxes(shown, native, boxes);
    console.log(`the stand, web against native at ${shown.width}x${shown.height}: mean absolute difference ` +
      `${(mean * 255).toFixed(2)}/255 over ${compared} pixels outside ${boxes.length} text boxes ` +
      `(pictures in ${out})`);
    assert.ok(boxes.length > 0, 'the stand shows texts (the money, the bonus)');
    assert.ok(mean <= MAX_MEAN_DIFFERENCE, `mean difference ${(mean * 255).toFixed(2)}/255 is over 8/255`);
  });

  it('revs while a finger holds the throttle, earning a bonus, and falls back when it lifts', async () => {
    const { x, y } = await web.widgetCentre(page, 'btAccelerate');
    await page.touchscreen.touchStart(x, y);
    const climbing = await web.waitForState(page, 'the engine at the cut-off',
      (state) => state.bike.accelerating && state.bike.rpmPercent >= 90 && state.totalBonus > 0);
    const later = await web.waitForState(page, 'the bonus rising while held',
      (state) => state.totalBonus >= climbing.totalBonus + 5);
    assert.ok(later.bike.accelerating);
    await page.touchscreen.touchEnd();
    // At most 9 % the engine earns no more, and the bonus stands still for the bank below.
    const idle = await web.waitForState(page, 'the engine back at idle',
      (state) => !state.bike.accelerating && state.bike.rpmPercent <= 9);
    assert.equal(idle.money, 0, 'the bonus is not money until banked');
    assert.ok(idle.totalBonus >= later.totalBonus);
  });

  it('banks the bonus with the back button, and a reload keeps the money in the browser', async () => {
    const before = await web.state(page);
    const syncs = await page.evaluate(() => revstandPage.saves);
    await web.touchTap(page, 'btBack');
    const garage = await web.waitForState(page, 'the garage again', (state) => state.scene === 'Bikes');
    assert.equal(garage.money, before.totalBonus, 'the bonus banked');
    assert.ok(garage.money > 0);
    await page.waitForFunction((n) => revstandPage.saves > n, { timeout: 10000 }, syncs);
    assert.deepEqual(await page.evaluate(() => revstandPage.saveErrors), []);

    // What IndexedDB holds is the save file itself, as the desktop game reads it.
    const stored = await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/gamesave.save');
        get.onerror = () => reject(get.error);
        get.onsuccess = () => resolve(Array.from(get.result.contents));
      };
    }));
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'revstand-idb-')), 'gamesave.save');
    fs.writeFileSync(file, Buffer.from(stored));
    const dumped = JSON.parse(execFileSync(path.join(web.nativeBuild, 'revstand'), ['--dump-save', file]));
    fs.rmSync(path.dirname(file), { recursive: true, force: true });
    assert.equal(dumped.m, garage.money, 'the native game reads the browser\'s save');
    assert.equal(dumped.curBike, 12);

    await page.reload({ waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const reloaded = await web.waitForState(page, 'the title after the reload', (state) => state.scene === 'intro');
    assert.equal(reloaded.money, garage.money, 'the money came back from IndexedDB');
    assert.equal(reloaded.dicBikes.bike12_unlocked, '1', 'and the bike bought');
    assert.equal(reloaded.curBike, 12);
    assert.deepEqual(page.problems, []);
  });
});
