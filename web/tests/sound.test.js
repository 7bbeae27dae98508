// What the player hears in the browser: the engine on the stand once the first touch has opened
// the sound, silence while M mutes, and the mute kept for the next visit.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

async function onTheStand(page) {
  await web.waitForState(page, 'the title', (s) => s.scene === 'intro');
  await web.touchTap(page, 'btLangEn');  // the first touch opens the sound
  await page.keyboard.press('r');
  await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle' && s.bike?.sourcePlaying);
}

describe('the sound', () => {
  let server, chromium;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  it('is heard on the stand, silenced by M, kept silent on the next visit, and back with M', async () => {
    const page = await web.openGame(chromium.browser, server.url);
    await onTheStand(page);
    assert.ok(await web.loudest(page) > 0.02, 'the engine idles, heard');

    await page.keyboard.press('m');
    await web.waitForState(page, 'the mute', (s) => JSON.stringify(s).includes('sound muted'));
    await web.nextFrames(page);
    assert.equal(await web.loudest(page), 0, 'muted, nothing is heard');

    await page.reload({ waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    await onTheStand(page);
    assert.equal(await web.loudest(page), 0, 'the next visit is still muted');

    await page.keyboard.press('m');
    await web.waitForState(page, 'the unmute', (s) => JSON.stringify(s).includes('sound unmuted'));
    await web.nextFrames(page);
    assert.ok(await web.loudest(page) > 0.02, 'heard again');
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
