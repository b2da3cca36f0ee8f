// The web build in Debian's headless Chromium, driven through playwright-core (no browser of its
// own): the first screen renders, two fingers hold two buttons at once, the first tap starts the
// sound, a hidden tab and a phone held upright pause the game, the pilot's game over leaves a best
// score that survives a reload and a browser restart, a refused write to the browser's storage is
// logged and retried, and an input log recorded by the desktop build replays to the same profile.
//
//   node web_test.js BUILD_WEB_DIR WORK_DIR [--screenshots DIR]
//
// WORK_DIR holds game.txt (the desktop's input log, served at /test/game.txt) and
// desktop-replay.txt (the profile the desktop replay of it ended with, "key|value" lines).
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const [buildDir, workDir] = process.argv.slice(2);
const shotsAt = process.argv.indexOf('--screenshots');
const screenshotDir = shotsAt > 0 ? process.argv[shotsAt + 1] : null;
const REPLAY_FRAMES = 14400;  // the desktop replay ran as many

// The best score as the player sees it after a reload: the main menu's "BestScore" label.
const bestScoreAfterReload = async (page) => Number(await label(page, 'BestScore'));

// ---- a static server for the build and the test's own files -------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.txt': 'text/plain' };
function serve() {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://host').pathname);
    const file = url.startsWith('/test/') ? path.join(workDir, url.slice(6)) : path.join(buildDir, url);
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- checks -----------------------------------------------------------------------------------
let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  if (ok) { passed++; console.log(`ok   ${name}${detail ? ' (' + detail + ')' : ''}`); }
  else { failed++; console.log(`FAIL ${name}${detail ? ' (' + detail + ')' : ''}`); }
}

// ---- the page's hooks ---------------------------------------------------------------------------
const call = (page, fn, ret, types = [], args = []) =>
  page.evaluate(([f, r, t, a]) => Module.ccall(f, r, t, a), [fn, ret, types, args]);
const profileInt = (page, key) => call(page, 'tb_profile_int', 'number', ['string'], [key]);
const label = (page, name) => call(page, 'tb_label', 'string', ['string'], [name]);
const state = (page) => call(page, 'tb_state', 'string');
const frameCount = (page) => call(page, 'tb_frame_count', 'number');
const held = (page, name) => call(page, 'tb_button_held', 'number', ['string'], [name]);
async function buttonCentre(page, name) {
  const [x, y, w, h] = (await call(page, 'tb_button_rect', 'string', ['string'], [name])).split(' ').map(Number);
  return { x: x + w / 2, y: y + h / 2 };
}
const storage = (page) => page.evaluate(() => Object.assign({ busy: false, copies: 0, failures: 0 }, Module.tbStorage || {}));

async function open(page, query) {
  await page.goto(`${base}/index.html${query}`);
  await page.waitForFunction(() => {
    if (!window.Module || !Module.calledRun) return false;
    const s = Module.ccall('tb_state', 'string', [], []);
    return s === 'failed' || (s !== 'loading' && Module.ccall('tb_first_frame_ms', 'number', [], []) > 0);
  }, null, { timeout: 60000 });
  if ((await state(page)) === 'failed')
    throw new Error(`the page ${query} failed: ${await page.evaluate(() => document.getElementById('message').textContent)}`);
}
const waitFrames = async (page, n) => { const f = await frameCount(page); await page.waitForFunction(([f0, k]) => Module.ccall('tb_frame_count', 'number', [], []) >= f0 + k, [f, n], { timeout: 20000 }); };
const storageIdle = (page) => page.waitForFunction(() => !Module.tbStorage || !Module.tbStorage.busy, null, { timeout: 20000 });

// Distinct colours in a PNG screenshot (8-bit RGB or RGBA, as Chromium writes them).
function distinctColours(png) {
  let pos = 8, width = 0, height = 0, channels = 4;
  const idat = [];
  while (pos < png.length) {
    const len = png.readUInt32BE(pos), type = png.toString('ascii', pos + 4, pos + 8);
    const body = png.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); channels = body[9] === 2 ? 3 : 4; }
    if (type === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, prev = Buffer.alloc(stride), row = Buffer.alloc(stride), seen = new Set();
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      row[i] = (line[i] + pred) & 255;
    }
    for (let x = 0; x < width; x += 3) seen.add(row.readUIntBE(x * channels, 3));
    row.copy(prev);
  }
  return seen.size;
}

// The browser's copy of a profile file, read out of the page's files, as "key|value" lines.
async function browserProfile(page, file) {
  const parts = await page.evaluate((f) => [f, f + '-wal'].map((p) => {
    try { return Array.from(Module.FS.readFile(p)); } catch (e) { return null; }
  }), file);
  const local = path.join(workDir, 'browser-' + path.basename(file));
  fs.writeFileSync(local, Buffer.from(parts[0] || []));
  if (parts[1]) fs.writeFileSync(local + '-wal', Buffer.from(parts[1]));
  return execFileSync('sqlite3', [local, 'select key, value from profile order by key']).toString();
}

// ---- the browser ------------------------------------------------------------------------------
const chromiumPath = (() => { try { return execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(); } catch (e) { return '/usr/bin/chromium'; } })();
const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
const phone = (width, height, scale) => ({ viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
let base = '';
const problems = [];

function watch(page, tag) {
  page.on('pageerror', (e) => problems.push(`${tag}: ${e.message}`));
  page.on('console', (m) => { if (/tandleberry:|profile:|Aborted|exception/i.test(m.text())) console.log(`  [${tag}] ${m.text()}`); });
}

async function persistent(userDir, options) {
  const ctx = await chromium.launchPersistentContext(userDir, { executablePath: chromiumPath, headless: true, args: flags, ...options });
  const page = ctx.pages()[0] || await ctx.newPage();
  return { ctx, page };
}

(async () => {
  const server = await serve();
  base = `http://127.0.0.1:${server.address().port}`;
  const userDir = fs.mkdtempSync(path.join(workDir, 'chromium-'));
  let { ctx, page } = await persistent(userDir, phone(844, 390, 3));
  watch(page, 'page');

  // A bad option in the page address is named on the page, as on the command line.
  await page.goto(`${base}/index.html?scene=9`);
  await page.waitForFunction(() => window.Module && Module.calledRun && Module.ccall('tb_state', 'string', [], []) === 'failed', null, { timeout: 60000 });
  const said = await page.evaluate(() => { const m = document.getElementById('message'); return m.hidden ? '' : m.textContent; });
  check('a bad option in the address is named on the page', said.includes("'9'"), said);

  // The first screen: the play scene drawn over the whole canvas, at the pixel ratio.
  await open(page, '?scene=1');
  await waitFrames(page, 10);
  const shot = await page.screenshot();
  const colours = distinctColours(shot);
  check('the first screen renders', colours > 200, `${colours} colours`);
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check('the canvas fills the screen at the pixel ratio', size[0] === 844 * 3 && size[1] === 390 * 3, size.join('x'));

  // Two fingers: the left button and the jump button held at once; the tap starts the sound.
  // Headless Chromium lets sound start by itself whatever its autoplay flag says; a phone's browser
  // keeps it suspended until the first touch, so the test puts it in that state first.
  const soundBefore = await page.evaluate(async () => { await Module.SDL2.audioContext.suspend(); return Module.SDL2.audioContext.state; });
  const left = await buttonCentre(page, 'MoveLeft'), jump = await buttonCentre(page, 'Jump');
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: left.x, y: left.y, id: 1 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: left.x, y: left.y, id: 1 }, { x: jump.x, y: jump.y, id: 2 }] });
  await waitFrames(page, 3);
  const both = [await held(page, 'MoveLeft'), await held(page, 'Jump')];
  check('two fingers hold MoveLeft and Jump at once', both[0] === 1 && both[1] === 1, both.join(','));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ x: left.x, y: left.y, id: 1 }] });
  await waitFrames(page, 3);
  const oneLeft = [await held(page, 'MoveLeft'), await held(page, 'Jump')];
  check('lifting one finger lets only its button go', oneLeft[0] === 0 && oneLeft[1] === 1, oneLeft.join(','));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitFrames(page, 3);
  check('lifting the other lets it go', (await held(page, 'Jump')) === 0);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 }).catch(() => {});
  const soundAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('the first tap starts the sound', soundBefore === 'suspended' && soundAfter === 'running', `${soundBefore} -> ${soundAfter}`);

  // Leaving the tab pauses the game and its sound; coming back goes on.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const copiesBefore = (await storage(page)).copies;
  await setHidden(true);
  await page.waitForTimeout(100);
  await storageIdle(page);
  const copiesHidden = (await storage(page)).copies;
  check('hiding the page copies the profile to the browser\'s storage', copiesHidden === copiesBefore + 1, `${copiesBefore} -> ${copiesHidden}`);
  const hiddenFrom = await frameCount(page);
  await page.waitForTimeout(400);
  const hiddenTo = await frameCount(page);
  const soundHidden = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('a hidden tab runs no frames and is silent', hiddenTo === hiddenFrom && soundHidden === 'suspended', `${hiddenTo - hiddenFrom} frames, ${soundHidden}`);
  await setHidden(false);
  await waitFrames(page, 5);
  check('the tab shown again runs on', true);

  // Held upright: the page asks to turn the phone, and the game waits.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(200);
  const uprightFrom = await frameCount(page);
  await page.waitForTimeout(400);
  const uprightTo = await frameCount(page);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  check('held upright the turn hint shows and the game waits', hint === 'flex' && uprightTo === uprightFrom, `${hint}, ${uprightTo - uprightFrom} frames`);
  if (screenshotDir) await page.screenshot({ path: path.join(screenshotDir, 'web-portrait-hint.png') });
  await page.setViewportSize({ width: 844, height: 390 });
  await waitFrames(page, 5);
  const turned = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check('turned back, the game goes on at the new size', turned[0] === 844 * 3 && turned[1] === 390 * 3, turned.join('x'));

  // The pilot plays from the page address until its first game over (exact frames, fast).
  await open(page, '?autoplay=1&scene=1&seed=12&headless=1');
  // The game waits from its first game over on, so the best score read here is the last one.
  await page.waitForFunction(() => Module.ccall('tb_games_over', 'number', [], []) >= 1 &&
    (Module.ccall('tb_wait', null, ['number'], [1]), true), null, { timeout: 120000, polling: 'raf' });
  const games = await call(page, 'tb_games_over', 'number');
  const best = await profileInt(page, 'HighScore');
  check('the pilot\'s first game ends with a best score', best > 0 && games === 1, `HighScore ${best}, ${games} game(s)`);

  // The browser refuses to store (a full store): logged, kept in memory, stored with the next write.
  await storageIdle(page);
  const refusals = [];
  page.on('console', (m) => { if (/refused to store/.test(m.text())) refusals.push(m.text()); });
  await page.evaluate(() => {
    Module.realSyncfs = Module.FS.syncfs;
    Module.FS.syncfs = (populate, done) => (populate ? Module.realSyncfs(populate, done) : done(new Error('QuotaExceededError')));
  });
  await call(page, 'tb_profile_set_int', null, ['string', 'number'], ['WebTestRefused', 1]);
  await storageIdle(page);
  await page.evaluate(() => { Module.FS.syncfs = Module.realSyncfs; });
  const duringRefusal = await profileInt(page, 'WebTestRefused');
  await call(page, 'tb_profile_set_int', null, ['string', 'number'], ['WebTestRetried', 2]);
  await storageIdle(page);
  check('a refused store is logged once and the value kept', refusals.length === 1 && duringRefusal === 1, refusals[0] || 'no log line');

  // A reload, then a closed and restarted browser: the best score is still there.
  await open(page, '?scene=0');
  const afterReload = await bestScoreAfterReload(page);
  check('after a reload the main menu shows the best score', afterReload === best, `${afterReload}`);
  const kept = [await profileInt(page, 'WebTestRefused'), await profileInt(page, 'WebTestRetried')];
  check('the value the store refused was stored with the next write', kept[0] === 1 && kept[1] === 2, kept.join(','));
  await ctx.close();
  ({ ctx, page } = await persistent(userDir, phone(844, 390, 3)));
  watch(page, 'restarted');
  await open(page, '?scene=0');
  const afterRestart = await bestScoreAfterReload(page);
  check('after the browser is closed and started again the main menu shows the best score', afterRestart === best, `${afterRestart}`);

  // The desktop's input log replays in the browser to the same profile.
  const t0 = Date.now();
  // The language is named, as for the desktop's replay, so the profiles agree whatever the machine's.
  await open(page, `?headless=1&scene=1&locale=en&frames=${REPLAY_FRAMES}&replay=/test/game.txt&profile=replay.db`);
  await page.waitForFunction(() => Module.ccall('tb_state', 'string', [], []) !== 'running', null, { timeout: 300000 });
  const replaySeconds = (Date.now() - t0) / 1000;
  await storageIdle(page);
  const browserReplay = await browserProfile(page, '/persist/replay.db');
  const desktopReplay = fs.readFileSync(path.join(workDir, 'desktop-replay.txt'), 'utf8');
  check('the desktop\'s input log replays in the browser to the same profile', (await state(page)) === 'finished' &&
        browserReplay === desktopReplay && /HighScore\|[1-9]/.test(browserReplay),
        browserReplay.trim().split('\n').join(' '));
  if (browserReplay !== desktopReplay) console.log(`  desktop: ${desktopReplay.trim().split('\n').join(' ')}`);
  console.log(`  figures: the page loaded and replayed ${REPLAY_FRAMES} frames in ${replaySeconds.toFixed(2)} s`);

  // Start time: from the start of navigation to the first frame drawn, a few loads.
  const starts = [];
  for (let i = 0; i < 5; i++) { await open(page, '?scene=0'); starts.push(await call(page, 'tb_first_frame_ms', 'number')); }
  starts.sort((a, b) => a - b);
  console.log(`  figures: navigation to first frame ${starts.map((s) => s.toFixed(0)).join(', ')} ms (median ${starts[2].toFixed(0)})`);
  await ctx.close();

  if (screenshotDir) {
    // The game in play at two phone sizes, drawn at their pixel ratios.
    const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: flags });
    for (const [w, h, s] of [[844, 390, 3], [740, 360, 2]]) {
      const c = await browser.newContext(phone(w, h, s));
      const p = await c.newPage();
      watch(p, `${w}x${h}`);
      await open(p, '?autoplay=1&scene=1&seed=7');
      await p.waitForFunction(() => Module.ccall('tb_frame_count', 'number', [], []) > 400, null, { timeout: 60000 });
      await p.screenshot({ path: path.join(screenshotDir, `web-${w}x${h}@${s}x.png`) });
      await c.close();
    }
    await browser.close();
  }

  check('no errors on any page', problems.length === 0, problems.join('; '));
  server.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e); console.log(`${passed} passed, ${failed + 1} failed`); process.exit(1); });
