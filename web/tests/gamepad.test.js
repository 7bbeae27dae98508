// A gamepad in the browser, as on the desktop: south or the right trigger holds the throttle, the
// pad rumbles at the cut-off, and a pad pulled out lets go of what it held. The pad is the
// page's own stand-in for navigator.getGamepads, pressed from the test.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

// A pad of the standard layout that the test presses (window.testPad.press(button, value)),
// pulls out (window.testPad.pull()) and whose motors it hears (window.testPad.rumbles).
function fakePad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const rumbles = [];
  const pad = {
    id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons,
    vibrationActuator: { playEffect: (type, effect) => { rumbles.push({ type, ...effect }); return Promise.resolve('complete'); } },
  };
  let present = true;
  window.testPad = {
    rumbles,
    press(button, value = 1) {
      buttons[button] = { pressed: value > 0.5, touched: value > 0, value };
      pad.timestamp = performance.now();
    },
    pull() { present = false; },
  };
  navigator.getGamepads = () => [present ? pad : null];
  // The phone's own vibration, which a pad's rumble stands in for.
  window.testPad.vibrations = [];
  navigator.vibrate = (pattern) => window.testPad.vibrations.push(pattern) > 0;
}

const SOUTH = 0;
const RIGHT_TRIGGER = 7;

describe('a gamepad', () => {
  let server, chromium, page;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
    page = await chromium.browser.newPage();
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
    await page.setViewport(web.PHONE);
    await page.evaluateOnNewDocument(fakePad);
    await page.goto(server.url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro');
    await web.touchTap(page, 'btLangEn');
    await page.keyboard.press('r');
    await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle' && s.bike);
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  it('revs with south and with the right trigger past half way, and idles when they are let go', async () => {
    for (const [button, value] of [[SOUTH, 1], [RIGHT_TRIGGER, 0.8]]) {
      await page.evaluate((b, v) => window.testPad.press(b, v), button, value);
      await web.waitForState(page, `revving on button ${button}`, (s) => s.bike.accelerating && s.bike.rpmPercent > 20);
      await page.evaluate((b) => window.testPad.press(b, 0), button);
      await web.waitForState(page, `idle after button ${button}`, (s) => !s.bike.accelerating && s.bike.rpmPercent === 0);
    }
    await page.evaluate(() => window.testPad.press(7, 0.3));
    await web.nextFrames(page);
    assert.equal((await web.state(page)).bike.accelerating, false, 'a trigger a third of the way in is not pressed');
    await page.evaluate(() => window.testPad.press(7, 0));
  });

  it('rumbles at the cut-off, and lets go of the throttle when it is pulled out', async () => {
    await page.evaluate(() => window.testPad.press(0, 1));
    await web.waitForState(page, 'the cut-off', (s) => s.bike.rpmPercent >= 100);
    await page.waitForFunction(() => window.testPad.rumbles.length > 0, { polling: 50 });
    const rumble = await page.evaluate(() => window.testPad.rumbles[0]);
    assert.equal(rumble.type, 'dual-rumble');
    assert.ok(rumble.duration > 0 && rumble.strongMagnitude > 0 && rumble.strongMagnitude <= 1, JSON.stringify(rumble));
    assert.deepEqual(await page.evaluate(() => window.testPad.vibrations), [], 'the pad rumbles, not the phone');

    await page.evaluate(() => window.testPad.pull());
    await web.waitForState(page, 'the throttle let go', (s) => !s.bike.accelerating);
    assert.deepEqual(page.problems, []);
  });
});
