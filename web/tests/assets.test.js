// The game's files over the network: the title comes with its pack, every other file when a screen
// is about to need it, and a screen whose files have not come keeps the loading overlay, with how
// much has come, until they have. (The worker's background fetch and the offline visit after it
// are web_page's.)
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

// The bike the tests take to the stand: 12, on the garage's second page, 9th card, $2000.
const BIKE = 12;

async function buyAndGo(page) {
  await web.touchTap(page, 'btLangEn');
  await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes');
  await web.waitGameSeconds(page, 0.5);
  await web.touchTap(page, 'btNext');
  await web.waitGameSeconds(page, 0.4);
  await web.touchTap(page, 'btBike9/btBuy');
  await web.waitForState(page, `bike ${BIKE} bought`, (s) => s.dicBikes[`bike${BIKE}_unlocked`] === '1');
  await web.touchTap(page, 'btBike9/btGo');
}

describe('the game\'s files over the network', () => {
  let server, chromium;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  it('draws the title from its pack alone, and fetches the garage\'s first page ahead meanwhile', async () => {
    const page = await web.openGame(chromium.browser, server.url);
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
    await web.waitGameSeconds(page, 1);
    const info = await page.evaluate(() => Module.assetsInfo());
    assert.deepEqual(info.askedNow, [], 'nothing the title draws or plays had to be fetched');
    const cards = info.arrived.filter((name) => name.startsWith('sprites/cards/'));
    assert.equal(cards.length, 8, `the garage's first page came ahead (${info.arrived.join(' ')})`);
    await page.close();
  });

  it('keeps the loading overlay over the garage, telling how much has come, until the stand\'s files are there', async () => {
    const page = await chromium.browser.newPage();
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
    // The page's own requests, held here: no worker answers them.
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    const held = [];
    let holding = true;
    page.on('request', (request) => {
      if (holding && request.url().includes(`/assets/sounds/bikes/${BIKE}/`)) held.push(request);
      else request.continue();
    });
    await page.setViewport(web.PHONE);
    await page.goto(server.url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    await buyAndGo(page);

    await web.waitGameSeconds(page, 2);
    let s = await web.state(page);
    assert.equal(s.scene, 'Bikes', 'the stand waits for its clips');
    assert.ok(web.findObject(s, 'loadingScreen'), 'under the overlay, past its second');
    const shown = web.findObject(s, 'txtLoadingProgress').text;
    const percent = Number(/^(\d+)%$/.exec(shown)?.[1]);
    assert.ok(percent > 0 && percent < 100, `the overlay tells how much has come ("${shown}")`);
    assert.equal(held.length, 4, 'the bike\'s four clips were asked for');

    holding = false;
    for (const request of held) request.continue();
    s = await web.waitForState(page, 'the stand, once its clips came', (state) => state.scene === 'Throttle');
    assert.equal(s.curBike, BIKE);
    s = await web.waitForState(page, 'the overlay gone', (state) => !web.findObject(state, 'loadingScreen'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
