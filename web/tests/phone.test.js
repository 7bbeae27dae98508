// The page on a phone's own terms: a sharp screen drawn at its own pixels, a phone held sideways,
// WebGL taken away in the middle of a rev, and the phone's vibration for the rumble where no pad
// takes it.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The languages of the titles a card of the page's shows, or null while the card is hidden.
function cardLanguages(page, card) {
  return page.evaluate((id) => {
    const element = document.getElementById(id);
    if (element.hidden) return null;
    return [...element.querySelectorAll('h1')].filter((title) => title.getClientRects().length > 0)
      .map((title) => title.closest('[lang]').lang);
  }, card);
}

// Whether the game's clock stands still over a few of the page's frames, which go on.
async function clockStands(page) {
  const before = await web.state(page);
  await pause(300);
  await web.nextFrames(page);
  const after = await web.state(page);
  assert.ok(after.frame > before.frame, 'the page runs its frames');
  return after.time === before.time;
}

describe('a phone', () => {
  let server, chromium;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  // The game in a tab on a phone of this `viewport`, closed whatever `play` finds, so that the
  // next test's tab may take the save folder.
  async function playIn(viewport, play) {
    const page = await web.openGame(chromium.browser, server.url, { viewport });
    try {
      await play(page);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  }

  it('at three device pixels to a CSS pixel gets a drawing buffer of three pixels to each, and the taps land', async () => {
    await playIn({ ...web.PHONE, deviceScaleFactor: 3 }, async (page) => {
      await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(canvas, [web.PHONE.width * 3, web.PHONE.height * 3]);
      await web.touchTap(page, 'btLangEn');
      await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes' && s.settings.lang === 0);
    });
  });

  it('held sideways asks to be turned, in the game\'s language, and the game waits until it is', async () => {
    const sideways = { ...web.PHONE, width: web.PHONE.height, height: web.PHONE.width };
    await playIn(sideways, async (page) => {
      await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangPt'));
      assert.deepEqual(await cardLanguages(page, 'turn'), ['en', 'pt'], 'on the title, where no language is chosen yet, both');
      assert.ok(await clockStands(page), 'the game waits under the card');

      await page.setViewport(web.PHONE);
      await web.waitForState(page, 'the game going on', (s) => s.log.some((line) => line.includes('focus back')));
      assert.equal(await cardLanguages(page, 'turn'), null, 'upright, no card');
      assert.equal(await clockStands(page), false, 'the game goes on');
      await web.touchTap(page, 'btLangPt');
      await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes' && s.settings.lang === 1);

      await page.setViewport(sideways);
      await page.waitForFunction(() => !document.getElementById('turn').hidden, { polling: 50 });
      assert.deepEqual(await cardLanguages(page, 'turn'), ['pt'], 'the language the player chose');
    });
  });

  describe('on the stand, the throttle held by a finger', () => {
    let page;
    before(async () => {
      // The phone's vibration, heard by the test.
      page = await web.openGame(chromium.browser, server.url, {
        prepare: (tab) => tab.evaluateOnNewDocument(() => {
          window.vibrations = [];
          navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
        }),
      });
      await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
      await web.touchTap(page, 'btLangEn');  // the first touch opens the sound
      await page.keyboard.press('r');
      await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle' && s.bike?.sourcePlaying &&
        web.findObject(s, 'btAccelerate'));
      const { x, y } = await web.widgetCentre(page, 'btAccelerate');
      await page.touchscreen.touchStart(x, y);
    });
    after(async () => {
      await page?.touchscreen.touchEnd();
      await page?.close();
    });

    it('vibrates the phone at the cut-off, where no pad rumbles', async () => {
      await web.waitForState(page, 'the cut-off', (s) => s.bike.rpmPercent >= 100);
      await page.waitForFunction(() => window.vibrations.length > 0, { polling: 50 });
      assert.deepEqual(await page.evaluate(() => window.vibrations), [200], 'one pulse of the pad\'s 0.2 s');
    });

    it('pauses when WebGL is lost, says so, and goes on when it comes back, the finger let go', async () => {
      await page.evaluate(() => {
        window.loseContext = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');
        window.loseContext.loseContext();
      });
      await web.waitForState(page, 'the pause, the throttle let go',
        (s) => s.log.some((line) => line.includes('focus lost')) && !s.bike.accelerating);
      assert.deepEqual(await cardLanguages(page, 'lost'), ['en'], 'told, in the game\'s language');
      assert.ok(await clockStands(page), 'the game waits');
      assert.equal(await web.loudest(page), 0, 'the sound holds');

      await page.evaluate(() => window.loseContext.restoreContext());
      await web.waitForState(page, 'the game going on', (s) => s.log.some((line) => line.includes('focus back')));
      assert.equal(await cardLanguages(page, 'lost'), null, 'the card goes');
      assert.equal(await clockStands(page), false, 'the game goes on');
      assert.ok(await web.loudest(page) > 0.02, 'the engine is heard again');
      const after = await web.waitForState(page, 'the engine back at idle', (s) => s.bike.rpmPercent === 0);
      assert.equal(after.bike.accelerating, false, 'the finger still on the glass does not rev it');
      assert.deepEqual(page.problems, []);
    });
  });
});
