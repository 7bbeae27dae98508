// Saves the browser does not keep: a quota too small for the save, the site's data cleared under
// a running game, a storage that never answers. Each is told on the game's own save notice, in the
// player's language, without covering the controls, and the next save that can be kept keeps
// everything since. DevTools' Storage domain sets the quota and clears the data.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');

// The notice's text for a save that did not reach the storage, in each language.
const SAVE_FAILED = {
  btLangEn: 'Your progress could not be saved. The game will try again at the next save.',
  btLangPt: 'Não foi possível salvar o seu progresso. O jogo tentará de novo no próximo salvamento.',
};
// A phone's real pixels: three to a CSS pixel.
const SHARP_PHONE = { ...web.PHONE, deviceScaleFactor: 3 };
const NOTICE = 'saveNotice/txtSaveNotice';

function noticeShown(s) {
  return web.findObject(s, NOTICE)?.text || '';
}

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

async function widgetBox(page, name) {
  return JSON.parse(await page.evaluate((widget) => Module.ccall('revstand_widget_box', 'string', ['string'], [widget]), name));
}

describe('saves the browser does not keep', () => {
  let server, chromium, origin;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
    origin = server.url.replace(/\/$/, '');
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  // A visit of its own (its own storage), on a phone, with DevTools' Storage domain at hand.
  async function visit(beforeThePage) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    if (beforeThePage) await page.evaluateOnNewDocument(beforeThePage);
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
    await page.setViewport(SHARP_PHONE);
    await page.goto(server.url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const devtools = await page.createCDPSession();
    return { context, page, storage: (method, params = {}) => devtools.send(`Storage.${method}`, { origin, ...params }) };
  }

  async function intoGarage(page, language) {
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, language));
    await web.touchTap(page, language);
    await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes' && web.findObject(s, 'btNext'));
    await web.touchTap(page, 'btNext');
    await web.waitGameSeconds(page, 0.5);
  }

  async function buyBike12(page) {
    await web.touchTap(page, 'btBike9/btBuy');
    await web.waitForState(page, 'bike 12 bought', (s) => s.dicBikes.bike12_unlocked === '1' && s.money === 0);
  }

  // The page's count of the copies to IndexedDB that ended, and how.
  const syncs = (page) => page.evaluate(() => ({ saves: revstandPage.saves, errors: revstandPage.saveErrors.length }));

  async function waitForStoredSave(page, before) {
    await page.waitForFunction((n) => revstandPage.saves > n.saves && revstandPage.saveErrors.length === n.errors,
      { timeout: 15000, polling: 50 }, before);
  }

  async function reloadAndCheckBike12(page) {
    await page.reload({ waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const back = await web.waitForState(page, 'the title after the reload', (s) => s.scene === 'intro');
    assert.equal(back.dicBikes.bike12_unlocked, '1', 'the bike bought is kept');
    assert.equal(back.money, 0);
    assert.equal(back.curBike, 12, 'and the bike chosen');
  }

  // The notice lies clear of the back button and the money: a screenshot to look at, their boxes
  // apart, nothing of the page over them, and the back button's tap still its own.
  async function checkNoticeClearOfControls(page, picture) {
    const out = path.join(web.webBuild, 'web-tests', 'out');
    fs.mkdirSync(out, { recursive: true });
    await page.screenshot({ path: path.join(out, picture) });
    const notice = await widgetBox(page, 'saveNotice');
    for (const control of ['btBack', 'txtMoney']) {
      const box = await widgetBox(page, control);
      assert.ok(!overlap(notice, box), `the notice ${JSON.stringify(notice)} is clear of ${control} ${JSON.stringify(box)}`);
      const centre = await web.widgetCentre(page, control);
      const onTop = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.id, centre);
      assert.equal(onTop, 'canvas', `nothing of the page lies over ${control}`);
    }
    await web.touchTap(page, 'btBack');
    await web.waitForState(page, 'the title, by the back button under the notice', (s) => s.scene === 'intro');
  }

  for (const language of ['btLangEn', 'btLangPt']) {
    it(`tells a save over the quota in the player's language (${language}), and keeps everything once the quota is lifted`, async () => {
      const { context, page, storage } = await visit();
      try {
        await storage('overrideQuotaForOrigin', { quotaSize: 2000 });
        await intoGarage(page, language);
        await buyBike12(page);
        const told = await web.waitForState(page, 'the save notice', (s) => noticeShown(s) === SAVE_FAILED[language]);
        assert.ok(told.log.some((line) => /^error: The game could not be saved: .*QuotaExceededError/.test(line)),
          `the log says why: ${JSON.stringify(told.log.slice(-6))}`);
        await checkNoticeClearOfControls(page, `save-notice-${language}.png`);

        // The next save while the quota holds is told again: the failure did not stop the saves.
        await intoGarage(page, language);
        const before = await syncs(page);
        await web.touchTap(page, 'btBike9/btGo');
        await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle');
        await page.waitForFunction((n) => revstandPage.saveErrors.length > n.errors, { timeout: 15000 }, before);

        await storage('overrideQuotaForOrigin');
        const lifted = await syncs(page);
        await web.touchTap(page, 'btBack');
        await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes');
        await waitForStoredSave(page, lifted);
        await reloadAndCheckBike12(page);
        assert.deepEqual(page.problems, []);
      } finally {
        await context.close();
      }
    });
  }

  it('keeps the whole save again when the site\'s data is cleared under the game', async () => {
    const { context, page, storage } = await visit();
    try {
      await intoGarage(page, 'btLangEn');
      let before = await syncs(page);
      await buyBike12(page);
      await waitForStoredSave(page, before);

      await storage('clearDataForOrigin', { storageTypes: 'all' });
      const names = await page.evaluate(async () => (await indexedDB.databases()).map((db) => db.name));
      assert.deepEqual(names, [], 'IndexedDB is empty');
      before = await syncs(page);
      await web.touchTap(page, 'btBike9/btGo');
      // The page's worker went with the data, leaving the fetches it was answering unanswered:
      // the stand comes once they are given up and fetched again.
      await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle', 40000);
      await waitForStoredSave(page, before);
      const s = await web.state(page);
      assert.equal(noticeShown(s), '', 'nothing to tell');
      await reloadAndCheckBike12(page);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  it('tells a save the browser never answers, and says in the log when the page closes with one', async () => {
    const { context, page } = await visit(() => {
      // Once the test says so, IndexedDB takes the writes and never answers them.
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (stores, mode) {
        if (!window.storageHangs || mode !== 'readwrite') return transaction.apply(this, arguments);
        const unanswered = () => ({});
        return { addEventListener() {}, objectStore: () => ({ put: unanswered, delete: unanswered }) };
      };
      // DevTools hears nothing a page logs as it goes: the tab's session storage keeps it.
      const error = console.error;
      console.error = function (...parts) {
        sessionStorage.setItem('log', (sessionStorage.getItem('log') || '') + parts.join(' ') + '\n');
        return error.apply(this, parts);
      };
    });
    try {
      await intoGarage(page, 'btLangEn');
      await page.evaluate(() => { window.storageHangs = true; });
      await buyBike12(page);
      const told = await web.waitForState(page, 'the save notice', (s) => noticeShown(s) === SAVE_FAILED.btLangEn, 30000);
      assert.ok(told.log.some((line) => /^error: The game could not be saved: .*did not answer in 10 s/.test(line)),
        `the log says why: ${JSON.stringify(told.log.slice(-6))}`);
      // The next save goes to IndexedDB again, and the page is closed while it hangs there.
      await web.touchTap(page, 'btBike9/btGo');
      await web.waitForState(page, 'the stand', (s) => s.scene === 'Throttle');
      await page.reload({ waitUntil: 'load' });
      const logged = await page.evaluate(() => sessionStorage.getItem('log'));
      assert.match(logged, /closes with a save that is not in this browser's storage \(its copy was under way\)/);
    } finally {
      await context.close();
    }
  });
});
