// What the browser tests share: the web build served on 127.0.0.1 by web/serve on a free port,
// Debian's chromium driven headless by puppeteer-core, and the game's page read and touched as a
// player would, through the state document and the widgets' boxes the game gives the page.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { createRequire } = require('node:module');

const root = path.resolve(__dirname, '..', '..');
const webBuild = path.resolve(process.env.REVSTAND_WEB_BUILD || path.join(root, 'build-web'));
const nativeBuild = path.resolve(process.env.REVSTAND_NATIVE_BUILD || path.join(root, 'build'));

// puppeteer-core lives in the web build (web/build installs it there from the lockfile), so the
// source tree holds no node_modules; a web build configured by hand uses build-web's.
function puppeteer() {
  const places = [...new Set([webBuild, path.join(root, 'build-web')])].map((dir) => path.join(dir, 'web-tests', 'package.json'));
  for (const from of places) {
    try {
      return createRequire(from)('puppeteer-core');
    } catch {
      // not there
    }
  }
  throw new Error(`puppeteer-core is not installed beside ${places.join(' or ')}: ./web/build installs it`);
}

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  return null;
}

// REVSTAND_CHROMIUM names another browser; else Debian's, else the first chromium on the PATH.
function chromiumPath() {
  const named = process.env.REVSTAND_CHROMIUM;
  if (named) return named;
  if (fs.existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  const found = onPath('chromium') || onPath('chromium-browser');
  if (!found) throw new Error('no chromium: web/build installs Debian\'s, or set REVSTAND_CHROMIUM');
  return found;
}

// web/serve on 127.0.0.1 and a port the system chooses, with `args` of its own; resolves once it
// listens. What it writes on standard error goes to the test's and is kept for errors().
function serve({ dir = webBuild, args = [] } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(root, 'web', 'serve'), '0', '--dir', dir, '--quiet', ...args],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    let errors = '';
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`web/serve ended (${code}) before it listened: ${output}${errors}`)));
    child.stderr.on('data', (bytes) => {
      errors += bytes;
      process.stderr.write(bytes);
    });
    child.stdout.on('data', (bytes) => {
      output += bytes;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
      if (!found) return;
      resolve({
        url: found[0],
        port: Number(found[1]),
        pid: child.pid,
        errors: () => errors,
        close: () => new Promise((done) => {
          if (child.exitCode !== null || child.signalCode !== null) return done();
          child.removeAllListeners('exit');
          child.on('exit', () => done());
          child.kill('SIGTERM');
        }),
      });
    });
  });
}

// A fresh browser with a fresh profile: no saved game, no service worker, no cache.
async function launch(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'revstand-chromium-'));
  const args = [
    `--user-data-dir=${profile}`,
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    // The page is on 127.0.0.1; a proxy of the machine's has no business with it.
    '--no-proxy-server',
    // A test's tab is never in the background, and its timers run at the page's own pace.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push(...extraArgs);
  const browser = await puppeteer().launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The phone the tests hold: 390 x 844 CSS pixels at one device pixel each, so the canvas has the
// native screenshot's size.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// A tab with the game drawn; `prepare(page)` runs before the page loads (a stand-in of its own).
async function openGame(browser, url, { timeout = 60000, viewport = PHONE, prepare = null } = {}) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  await page.setViewport(viewport);
  if (prepare) await prepare(page);
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(page, timeout);
  return page;
}

async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => revstandPage.firstFrameAt !== null || revstandPage.stoppedWith !== null,
    { timeout, polling: 50 });
  const stopped = await page.evaluate(() => revstandPage.stoppedWith);
  if (stopped) throw new Error(`the game stopped: ${stopped}; ${page.problems.join('; ')}`);
}

async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._revstand_state())));
}

// Polls the state document until check(state) holds; the failure names what never came and
// the last state's scene, frame and log.
async function waitForState(page, what, check, timeout = 20000) {
  const until = Date.now() + timeout;
  let last = null;
  while (Date.now() < until) {
    last = await state(page);
    if (check(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${what} never came in ${timeout} ms: scene ${last?.scene}, frame ${last?.frame}, ` +
    `log tail ${JSON.stringify((last?.log || []).slice(-5))}; ${page.problems.join('; ')}`);
}

// Resolves once the game's own clock has gone `seconds` on from now.
async function waitGameSeconds(page, seconds) {
  const start = (await state(page)).time;
  return waitForState(page, `${seconds} s of game time`, (s) => s.time >= start + seconds);
}

function findObject(s, name) {
  return (s.objects || []).find((o) => o.active && (o.path === name || o.path.endsWith('/' + name)));
}

// The centre of a widget in the page's CSS pixels, from its box on the canvas.
async function widgetCentre(page, name) {
  const point = await page.evaluate((widget) => {
    const box = JSON.parse(Module.ccall('revstand_widget_box', 'string', ['string'], [widget]));
    if (!box) return null;
    const canvas = Module.canvas.getBoundingClientRect();
    return { x: canvas.left + box.x + box.width / 2, y: canvas.top + box.y + box.height / 2 };
  }, name);
  if (!point) throw new Error(`no widget ${name} on the page`);
  return point;
}

// Resolves after the page has drawn two more frames.
function nextFrames(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// A finger's tap: down, a few frames, up, as a player's tap is never shorter than a frame. The
// finger is one of its own: another that is held stays held.
async function touchTap(page, name) {
  const { x, y } = await widgetCentre(page, name);
  const finger = await page.touchscreen.touchStart(x, y);
  await nextFrames(page);
  await finger.end();
}

// The same with the mouse's left button.
async function mouseClick(page, name) {
  const { x, y } = await widgetCentre(page, name);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await nextFrames(page);
  await page.mouse.up();
}

// The frame shown, read back from the canvas's own pixels: { width, height, data (RGBA) }.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => Module.canvas.toDataURL('image/png').split(',')[1]);
  return require('./png').decodePng(Buffer.from(base64, 'base64'));
}

// The loudest sample of the page's mix over `ms` of its time.
async function loudest(page, ms = 600) {
  await page.evaluate(() => Module.startAudioCapture());
  await new Promise((resolve) => setTimeout(resolve, ms));
  return page.evaluate(async () => {
    const samples = await Module.stopAudioCapture();
    let peak = 0;
    for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
    return peak;
  });
}

async function textBoxes(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('revstand_text_boxes', 'string', [], [])));
}

module.exports = {
  root, webBuild, nativeBuild, serve, launch, openGame, waitForFirstFrame, state, waitForState, waitGameSeconds, findObject,
  widgetCentre, nextFrames, touchTap, mouseClick, canvasPixels, loudest, textBoxes, PHONE,
};
