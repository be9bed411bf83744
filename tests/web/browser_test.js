// The web build in Debian's chromium, as a family's touch tablet (1280x800, touch on) sees it:
// the title plays, a tap on Play opens Game1, the page's autoplay finishes Game1 and Game2, the
// parents' gate passes with two fingers held together, a setting survives a reload, the picture
// follows a turn to portrait on a high-density screen, and with the network off a reload starts
// the game from the service worker's cache.
//
//   node tests/web/browser_test.js BUILD-WEB-DIR [SHOT-DIR]
//
// Needs playwright-core (ZUBBY_PLAYWRIGHT names its folder; default the web cache's node_modules)
// and /usr/bin/chromium. Exits non-zero with the failing step and the page's log.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const buildDir = path.resolve(process.argv[2] || 'build-web');
const shotDir = process.argv[3] || fs.mkdtempSync(path.join(os.tmpdir(), 'zubby-web-shots-'));
const cache = process.env.ZUBBY_WEB_CACHE ||
  path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'zubby-web');
const { chromium } = require(process.env.ZUBBY_PLAYWRIGHT || path.join(cache, 'node', 'node_modules', 'playwright-core'));

const W = 1280, H = 800;
const failures = [];
let log = [];

function fail(step, why) {
  failures.push(step + ': ' + why);
  console.log('FAIL ' + step + ': ' + why);
}

// Reference-resolution point (1920x1080, origin bottom-left) to page pixels, letterboxed as the
// game draws: the picture keeps 16:9 and is centred.
function toPage(x, y) {
  const scale = Math.min(W / 1920, H / 1080);
  const ox = (W - 1920 * scale) / 2, oy = (H - 1080 * scale) / 2;
  return { x: ox + x * scale, y: oy + (1080 - y) * scale };
}

async function startServer() {
  const portFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zubby-web-port-')), 'port');
  const server = spawn('python3', [path.join(__dirname, '..', '..', 'tools', 'web-server', 'serve.py'), buildDir,
    '--port', '0', '--port-file', portFile, '--quiet'], { stdio: ['ignore', 'ignore', 'inherit'] });
  for (let i = 0; i < 200 && !fs.existsSync(portFile); i++) await new Promise((r) => setTimeout(r, 50));
  if (!fs.existsSync(portFile)) throw new Error('the web server did not start');
  return { server, url: 'http://127.0.0.1:' + fs.readFileSync(portFile, 'utf8').trim() + '/' };
}

async function openPage(ctx, url) {
  const page = await ctx.newPage();
  log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('PAGE ERROR: ' + e.message));
  await page.goto(url);
  return page;
}

async function waitForLog(pattern, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const hit = log.find((l) => pattern.test(l));
    if (hit) return hit;
    if (Date.now() > end) return null;
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The page point at the centre of a UI object, found by name or by the end of its path ("Mute/Toggle").
async function uiRect(page, name) {
  const dump = await page.evaluate(() => UTF8ToString(_zubby_dump_ui()));
  for (const line of dump.split('\n')) {
    const m = /^ui (.+?) name=\S+ raycast=\d rect=(-?\d+),(-?\d+),(\d+),(\d+)/.exec(line);
    if (m && (m[1] === name || m[1].endsWith('/' + name))) {
      const [x, y, w, h] = m.slice(2).map(Number);
      return toPage(x + w / 2, y + h / 2);
    }
  }
  return null;
}

// How many clearly different colours the canvas shows: a blank, black or half-drawn page has few.
async function pictureColours(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = 160; copy.height = 100;
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0, 160, 100);
    const d = g.getImageData(0, 0, 160, 100).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4) seen.add((d[i] >> 5) << 6 | (d[i + 1] >> 5) << 3 | (d[i + 2] >> 5));
    return seen.size;
  });
}

async function shot(page, name, step) {
  await page.screenshot({ path: path.join(shotDir, name + '.png') });
  const colours = await pictureColours(page);
  if (colours < 12) fail(step, name + ' has ' + colours + ' colours: the picture is not the game');
}

async function reload(ctx, page, url) {
  await page.close();
  return openPage(ctx, url);
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function hold(page, cdp, points, seconds) {
  await touch(cdp, 'touchStart', points);
  await page.waitForTimeout(seconds * 1000);
  await touch(cdp, 'touchEnd', []);
}

async function main() {
  const { server, url } = await startServer();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless=new', '--no-sandbox'] });
  try {
    const tablet = { viewport: { width: W, height: H }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

    // Title, then a finger on Play opens Game1.
    {
      const ctx = await browser.newContext(tablet);
      const page = await openPage(ctx, url);
      if (!(await waitForLog(/Menu: next level GAME1/, 30))) fail('title', 'the menu did not open');
      await page.waitForTimeout(1500);
      await shot(page, 'title', 'title');
      let play = null;
      for (let i = 0; i < 150 && !play; i++) {
        play = await uiRect(page, 'Play');
        if (!play) await page.waitForTimeout(100);
      }
      if (!play) fail('play', 'no Play button on the menu');
      for (let i = 0; play && i < 20 && !log.some((l) => /GamePlay: level GAME1/.test(l)); i++) {
        await page.touchscreen.tap(play.x, play.y);
        await waitForLog(/GamePlay: level GAME1/, 1);
      }
      if (!(await waitForLog(/GamePlay: level GAME1/, 5))) fail('play', 'a tap on Play did not open Game1');
      else {
        await page.waitForTimeout(1500);
        await shot(page, 'game1', 'play');
      }
      await ctx.close();
    }

    // The parents' gate with two fingers held together, then a setting that outlives a reload.
    {
      const ctx = await browser.newContext(tablet);
      let page = await openPage(ctx, url);
      const cdp = await ctx.newCDPSession(page);
      if (!(await waitForLog(/Menu: next level GAME1/, 30))) fail('gate', 'the menu did not open');
      const parents = await uiRect(page, 'Parents');
      if (parents) await hold(page, cdp, [parents], 2.6);
      if (!(await waitForLog(/Parental gate: open/, 3))) fail('gate', 'a long press on the parents button did not open the gate');
      for (let round = 1; round <= 2; round++) {
        const asked = await waitForLog(new RegExp('Parental gate: round ' + round + ' of \\d+, hold (Tile\\d+) \\(\\w+\\) then (Tile\\d+)'), 3);
        if (!asked) { fail('gate', 'round ' + round + ' did not start'); break; }
        const m = /hold (Tile\d+) \(\w+\) then (Tile\d+)/.exec(asked);
        await page.waitForTimeout(400);
        const a = await uiRect(page, m[1]), b = await uiRect(page, m[2]);
        if (!a || !b) {
          fail('gate', 'the asked tiles are not on screen:\n' + (await page.evaluate(() => UTF8ToString(_zubby_dump_ui()))));
          break;
        }
        await hold(page, cdp, [a, b], 2.6);
        await page.waitForTimeout(300);
      }
      if (!(await waitForLog(/Parental gate: passed/, 3))) fail('gate', 'two fingers held together did not pass the gate');
      if (!(await waitForLog(/Parents panel: open/, 3))) fail('gate', 'the parents panel did not open');
      else {
        await page.waitForTimeout(800);
        await shot(page, 'parents', 'gate');
        // A setting changed in the panel is still there after a reload.
        const mute = await uiRect(page, 'Mute/Toggle');
        if (!mute) fail('settings', 'no "All sound off" toggle in the panel');
        else await page.touchscreen.tap(mute.x, mute.y);
        await page.waitForTimeout(1000);
        page = await reload(ctx, page, url);
        if (!(await waitForLog(/Menu: next level GAME1/, 30))) fail('settings', 'the menu did not open after a reload');
        const text = await page.evaluate(() => {
          try { return FS.readFile('/data/zubby/settings.json', { encoding: 'utf8' }); } catch (e) { return ''; }
        });
        let muted = null;
        try { muted = JSON.parse(text).ParentsMute.int; } catch (e) { /* missing or unreadable */ }
        if (muted !== 1) fail('settings', 'the sound switch was lost on reload: ' + text);
      }
      await ctx.close();
    }

    // A high-density screen turned to portrait: the picture follows, letterboxed in the middle.
    {
      const ctx = await browser.newContext({ ...tablet, deviceScaleFactor: 2 });
      const page = await openPage(ctx, url);
      if (!(await waitForLog(/Menu: next level GAME1/, 30))) fail('rotate', 'the menu did not open');
      await page.setViewportSize({ width: 800, height: 1100 });
      await page.waitForTimeout(1500);
      const bands = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        const copy = document.createElement('canvas');
        copy.width = 80; copy.height = 110;
        const g = copy.getContext('2d');
        g.drawImage(c, 0, 0, 80, 110);
        const at = (x, y) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3));
        return { top: at(40, 5), middle: at(40, 55), bottom: at(40, 104) };
      });
      const dark = (p) => p[0] + p[1] + p[2] < 60;
      if (!dark(bands.top) || !dark(bands.bottom) || dark(bands.middle))
        fail('rotate', 'the portrait picture is not letterboxed in the middle: ' + JSON.stringify(bands));
      await page.screenshot({ path: path.join(shotDir, 'portrait.png') });
      await ctx.close();
    }

    // Offline: once the service worker holds the game, a reload without network starts it.
    {
      const ctx = await browser.newContext(tablet);
      let page = await openPage(ctx, url);
      if (!(await waitForLog(/Menu: next level GAME1/, 30))) fail('offline', 'the menu did not open');
      const ready = await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready.then(() => true), new Promise((r) => setTimeout(() => r(false), 20000))]));
      if (!ready) fail('offline', 'no service worker took the page');
      await page.waitForTimeout(500);
      await ctx.setOffline(true);
      page = await reload(ctx, page, url);
      if (!(await waitForLog(/Menu: next level GAME1/, 30))) fail('offline', 'the game did not start offline');
      else {
        await page.waitForTimeout(1500);
        await shot(page, 'offline', 'offline');
      }
      await ctx.close();
    }

    // The page's autoplay (the bot of --autoplay) finishes Game1 and Game2 and the finish menu shows.
    if (!process.env.ZUBBY_WEB_TEST_QUICK) {
      const ctx = await browser.newContext(tablet);
      const page = await openPage(ctx, url + '?autoplay&autoplay-games=2&seed=1');
      if (!(await waitForLog(/autoplay: GAME1 finished/, 120))) fail('autoplay', 'Game1 did not finish');
      else {
        await page.waitForTimeout(1000);
        await shot(page, 'autoplay-game1', 'autoplay');
      }
      if (!(await waitForLog(/autoplay: GAME2 finished/, 120))) fail('autoplay', 'Game2 did not finish');
      else {
        await page.waitForTimeout(1000);
        const dump = await page.evaluate(() => UTF8ToString(_zubby_dump_ui()));
        if (!/MenuFinish\/Replay /.test(dump)) fail('autoplay', 'no finish menu after Game2');
        await shot(page, 'autoplay-finish', 'autoplay');
      }
      await ctx.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
  if (failures.length) {
    console.log('--- page log (last 60 lines) ---\n' + log.slice(-60).join('\n'));
    console.log('web browser test: ' + failures.length + ' failure(s)');
    process.exit(1);
  }
  console.log('web browser test: passed (screenshots in ' + shotDir + ')');
}

main().catch((e) => {
  console.log('web browser test: ' + (e && e.stack || e));
  console.log('--- page log (last 60 lines) ---\n' + log.slice(-60).join('\n'));
  process.exit(1);
});
