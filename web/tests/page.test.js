// The page as an app: a portrait column on a wide window, the manifest and its icons a phone's
// home screen takes, and the start with no network after a first visit (the service worker).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const web = require('./browser');
const { decodePng } = require('./png');

describe('the page', () => {
  let server, chromium;
  before(async () => {
    server = await web.serve();
    chromium = await web.launch();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  it('puts the game in a portrait column in the middle of a wide window', async () => {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.goto(server.url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    const box = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
    assert.deepEqual([box.width, box.height], [450, 800], '9:16, the window\'s height');
    assert.equal(box.left, (1280 - 450) / 2);
    assert.equal(await page.evaluate(() => document.getElementById('turn').hidden), true,
      'a wide window with a mouse is no phone held sideways');
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro');
    await page.close();
  });

  it('has a manifest for the home screen, with icons of the sizes it names', async () => {
    const page = await chromium.browser.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const answer = await fetch(link.href);
      return { type: answer.headers.get('content-type'), body: await answer.json() };
    });
    assert.equal(manifest.type, 'application/manifest+json');
    const m = manifest.body;
    assert.deepEqual([m.name, m.display, m.orientation, m.theme_color, m.background_color],
      ['Rev Stand', 'standalone', 'portrait', '#15171C', '#15171C']);
    assert.ok(m.icons.some((icon) => icon.sizes === '512x512'), 'a 512 px icon for the splash screen');
    const pictures = {};
    for (const icon of m.icons) {
      const bytes = await page.evaluate(async (src) => {
        const answer = await fetch(src);
        return answer.ok ? Array.from(new Uint8Array(await answer.arrayBuffer())) : null;
      }, icon.src);
      assert.ok(bytes, `${icon.src} is served`);
      const picture = decodePng(Buffer.from(bytes));
      assert.equal(`${picture.width}x${picture.height}`, icon.sizes, icon.src);
      pictures[icon.purpose || 'any'] = picture;
    }
    // A launcher cuts a maskable icon to its own shape, keeping at least the central circle of 80 %
    // of the side: the picture is opaque to its edges, and outside that circle each row is one
    // colour, the panel's (its gradient runs down), with nothing of the dial there.
    const maskable = pictures.maskable;
    assert.ok(maskable, 'a maskable icon');
    const { width, data } = maskable;
    let outside = 0;
    for (let y = 0; y < width; ++y) {
      for (let x = 0; x < width; ++x) {
        const at = (y * width + x) * 4, rowStart = y * width * 4;
        assert.equal(data[at + 3], 255, `opaque at ${x},${y}`);
        if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - width / 2) <= width * 0.4) continue;
        ++outside;
        for (let c = 0; c < 3; ++c) {
          assert.ok(Math.abs(data[at + c] - data[rowStart + c]) <= 2, `only the panel outside the safe zone, at ${x},${y}`);
        }
      }
    }
    assert.ok(outside > width * width * 0.45, 'the whole edge checked');
    await page.close();
  });

  it('says in words when the browser gives it no WebGL, and downloads nothing', async () => {
    const bare = await web.launch(['--disable-3d-apis']);
    try {
      const page = await bare.browser.newPage();
      const asked = [];
      page.on('request', (request) => asked.push(new URL(request.url()).pathname));
      await page.goto(server.url, { waitUntil: 'load' });
      const shown = await page.evaluate(() => ({
        message: !document.getElementById('message').hidden,
        title: document.getElementById('message-title').textContent,
        loading: !document.getElementById('loading').hidden,
      }));
      assert.deepEqual(shown, { message: true, title: 'This browser cannot draw the game', loading: false });
      assert.ok(!asked.some((file) => /^\/revstand[.-]/.test(file)), `nothing of the game was asked for: ${asked.join(' ')}`);
    } finally {
      await bare.close();
    }
  });

  it('plays in one tab at a time, so that two never write over each other\'s saves', async () => {
    const first = await web.openGame(chromium.browser, server.url);
    const second = await chromium.browser.newPage();
    await second.goto(server.url, { waitUntil: 'load' });
    await second.waitForFunction(() => revstandPage.stoppedWith !== null, { polling: 50 });
    const shown = await second.evaluate(() => ({
      title: document.getElementById('message-title').textContent,
      text: document.getElementById('message-text').textContent,
      started: typeof Module._revstand_state === 'function' && Module.calledRun === true,
    }));
    assert.equal(shown.title, 'Already playing');
    assert.match(shown.text, /already open in another tab/);
    assert.equal(shown.started, false, 'the second tab runs no game');
    await second.close();
    // The first plays on; once it is closed, a new tab plays.
    const before = (await web.state(first)).frame;
    await web.waitForState(first, 'the first tab going on', (s) => s.frame > before);
    await first.close();
    const third = await web.openGame(chromium.browser, server.url);
    await web.waitForState(third, 'the title in a new tab', (s) => s.scene === 'intro');
    await third.close();
  });

  it('never writes over a saved game it could not read, and says so', async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    page.problems = [];
    await page.setViewport(web.PHONE);
    // The browser's storage refuses the first open, the one that reads the save folder back.
    await page.evaluateOnNewDocument(() => {
      const open = indexedDB.open.bind(indexedDB);
      let refused = false;
      indexedDB.open = function () {
        if (refused) return open(...arguments);
        refused = true;
        throw new DOMException('refused for the test', 'UnknownError');
      };
    });
    await page.goto(server.url, { waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    // The game's own save notice says so, in the language of the title (Portuguese until chosen).
    const notice = (s) => web.findObject(s, 'saveNotice/txtSaveNotice')?.text;
    const title = await web.waitForState(page, 'the title with the notice',
      (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn') && notice(s));
    assert.equal(notice(title), 'Não foi possível ler o arquivo salvo. Ele foi mantido como está, e este jogo não vai salvar por cima dele.');
    assert.ok(title.log.some((line) => /cannot be opened \(the browser's storage \(IndexedDB\) could not be read back: UnknownError: refused for the test\)/.test(line)),
      `the log says why: ${JSON.stringify(title.log.slice(-4))}`);
    // The game plays; its saves are refused, and told again, so nothing is written over the storage.
    await web.touchTap(page, 'btLangEn');
    await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes' && web.findObject(s, 'btNext'));
    await web.touchTap(page, 'btNext');
    await web.waitGameSeconds(page, 0.5);
    await web.touchTap(page, 'btBike9/btBuy');
    await web.waitForState(page, 'the bike bought, and the save refused on the notice', (s) => s.dicBikes.bike12_unlocked === '1' &&
      s.money === 0 && notice(s) === 'The save file could not be read. It is kept as it is, and this game will not save over it.');
    await web.nextFrames(page);
    assert.equal(await page.evaluate(() => revstandPage.saves), 0, 'nothing was written to IndexedDB');
    await context.close();
  });

  it('opens an outside page in a new tab that has no hold on the game', async () => {
    const page = await web.openGame(chromium.browser, server.url);
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btPolicy'));
    const opened = new Promise((resolve) => chromium.browser.once('targetcreated', resolve));
    // The shield opens the policy as the finger goes down; the new tab comes to the front, and the
    // finger is lifted on the game's tab when it is back there.
    const { x, y } = await web.widgetCentre(page, 'btPolicy');
    await page.touchscreen.touchStart(x, y);
    try {
      const target = await opened;
      await page.bringToFront();
      await page.touchscreen.touchEnd();
      assert.match(target.url(), /^https:\/\/[^/]+\/policy/, 'the settings\' privacy policy');
      // The browser records who opened it, but with noopener the new page cannot reach back.
      assert.equal(target._getTargetInfo().canAccessOpener, false, 'opened with noopener');
    } finally {
      await page.close();
    }
  });

  it('draws again when the browser takes WebGL away and gives it back', async () => {
    const page = await web.openGame(chromium.browser, server.url);
    await web.waitForState(page, 'the title', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
    await web.nextFrames(page);
    const before = await web.canvasPixels(page);
    const lost = await page.evaluate(() => {
      const lose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      lose.loseContext();
      return new Promise((resolve) => setTimeout(() => { lose.restoreContext(); resolve(true); }, 300));
    });
    assert.ok(lost);
    await web.waitForState(page, 'the context back', (s) => JSON.stringify(s).includes('WebGL came back'));
    await web.nextFrames(page);
    const after = await web.canvasPixels(page);
    let differing = 0;
    for (let i = 0; i < before.data.length; i += 4) {
      if (Math.abs(before.data[i] - after.data[i]) + Math.abs(before.data[i + 1] - after.data[i + 1]) > 24) ++differing;
    }
    assert.ok(differing < before.data.length / 4 / 50, `the title is drawn as before (${differing} pixels differ)`);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('starts with no network after the first visit, once the player has played', async () => {
    const page = await web.openGame(chromium.browser, server.url);
    // The worker is registered once the game draws, and keeps the page's copies as it installs;
    // once the player leaves the title, it fetches every asset besides, in the background.
    await web.touchTap(page, 'btLangEn');
    await web.waitForState(page, 'the garage', (s) => s.scene === 'Bikes');
    await page.waitForFunction(() => revstandPage.filled !== null, { timeout: 60000, polling: 100 });
    assert.equal(await page.evaluate(() => revstandPage.filled), 'all', 'the worker kept every asset');
    const fetchedByThePage = await page.evaluate(() => Module.assetsInfo().arrived);
    const listed = fs.readFileSync(path.join(web.webBuild, 'page-files.txt'), 'utf8').split('\n');
    const assets = listed.filter((name) => name.startsWith('assets/'));
    // The last bike's clips: on the garage's last page, which this visit never showed.
    const untouched = assets.filter((name) => name.startsWith('assets/sounds/bikes/40/'));
    assert.equal(untouched.length, 4);
    for (const name of untouched) {
      assert.ok(!fetchedByThePage.includes(name.slice('assets/'.length)), `${name} came by the worker alone`);
    }
    const cached = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const worker = registration.active;
      if (worker.state !== 'activated') {
        await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
      }
      const names = await caches.keys();
      const cache = await caches.open(names.find((name) => name.startsWith('revstand-')));
      return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
    });
    assert.equal(cached.names.length, 1);
    assert.match(cached.names[0], /^revstand-[0-9a-f]{16}$/, 'the cache is named by the build\'s fingerprint');
    for (const file of ['/', '/index.html', '/revstand.js', '/revstand.wasm', '/revstand.data', '/revstand-data.js']) {
      assert.ok(cached.files.includes(file), `${file} is kept (${cached.files.join(' ')})`);
    }
    const uncached = assets.filter((name) => !cached.files.includes('/' + name));
    assert.deepEqual(uncached, [], 'every asset is kept');

    await server.close();
    const offline = await page.evaluate(() => fetch('sw.js?no-cache', { cache: 'no-store' }).then(() => 'answered', () => 'refused'));
    assert.equal(offline, 'refused', 'the server is gone');
    page.problems = [];
    await page.reload({ waitUntil: 'load' });
    await web.waitForFirstFrame(page);
    await web.waitForState(page, 'the title, offline', (s) => s.scene === 'intro' && web.findObject(s, 'btLangEn'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
