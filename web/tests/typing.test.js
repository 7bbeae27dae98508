// Typing a code as a phone's player does: the game's code field takes the page's focus, so the
// on-screen keyboard comes up, and what is typed there is the field's text.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

// The code popup's money code, as the game's settings name it.
function settingsCode(key) {
  const text = fs.readFileSync(path.join(web.root, 'Assets', 'settings.ini'), 'utf8');
  const found = text.match(new RegExp(`^${key}\\s*=\\s*(\\S+)`, 'm'));
  if (!found) throw new Error(`no ${key} in the settings`);
  return found[1];
}

function fieldText(s) {
  return web.findObject(s, 'inputCode/Text')?.text;
}

describe('typing a code', () => {
  let server, chromium, page;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
    page = await web.openGame(chromium.browser, server.url);
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btSecret'));
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  it('gives the field the page\'s focus, takes typing and deleting, and the code pays', async () => {
    for (let i = 0; i < 5; ++i) await web.touchTap(page, 'btSecret');
    await web.waitForState(page, 'the code popup', (s) => web.findObject(s, 'inputCode'));
    await web.touchTap(page, 'inputCode');
    await page.waitForFunction(() => document.activeElement?.id === 'revstand-text-entry', { polling: 50 });
    const box = await page.evaluate(() => document.activeElement.getBoundingClientRect().toJSON());
    const field = await page.evaluate(() => JSON.parse(Module.ccall('revstand_widget_box', 'string', ['string'], ['inputCode'])));
    assert.ok(Math.abs(box.x - field.x) < 1 && Math.abs(box.width - field.width) < 1, 'the page\'s box lies over the field');

    await page.keyboard.type('12x');
    await web.waitForState(page, 'the typed text', (s) => fieldText(s) === '12x');
    await page.keyboard.press('Backspace');
    await web.waitForState(page, 'one character deleted', (s) => fieldText(s) === '12');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(settingsCode('money50k'));
    await web.waitForState(page, 'the code typed', (s) => fieldText(s) === settingsCode('money50k'));

    await web.touchTap(page, 'btOk');
    const paid = await web.waitForState(page, 'the code paid', (s) => s.money === 52000);
    assert.equal(paid.money, 52000);
    assert.deepEqual(page.problems, []);
  });

  // The page's faces hold the letters of the game's two languages; any other is drawn as the
  // faces' box, never as nothing.
  it('draws a typed letter the faces lack as a visible box', async () => {
    await web.waitForState(page, 'the code popup closed', (s) => !web.findObject(s, 'inputCode'));
    for (let i = 0; i < 5; ++i) await web.touchTap(page, 'btSecret');
    await web.waitForState(page, 'the code popup', (s) => web.findObject(s, 'inputCode'));
    await web.touchTap(page, 'inputCode');
    await page.waitForFunction(() => document.activeElement?.id === 'revstand-text-entry', { polling: 50 });
    const field = await page.evaluate(() => JSON.parse(Module.ccall('revstand_widget_box', 'string', ['string'], ['inputCode'])));
    const inkIn = async () => {
      await web.nextFrames(page);
      const picture = await web.canvasPixels(page);
      let lit = 0;
      for (let y = Math.ceil(field.y); y < field.y + field.height; ++y) {
        for (let x = Math.ceil(field.x); x < field.x + field.width; ++x) {
          const i = 4 * (y * picture.width + x);
          if (picture.data[i] + picture.data[i + 1] + picture.data[i + 2] > 3 * 160) ++lit;  // light letters on the dark field
        }
      }
      return lit;
    };
    const empty = await inkIn();
    await page.keyboard.type('\u0416');  // Ж, Cyrillic
    await web.waitForState(page, 'the letter typed', (s) => fieldText(s) === '\u0416');
    const boxed = await inkIn();
    assert.ok(boxed > empty + 20, `the letter shows (${boxed} light pixels, ${empty} before it)`);
    assert.deepEqual(page.problems, []);
  });
});
