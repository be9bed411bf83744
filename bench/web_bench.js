// Figures of the web build in headless chromium (a 1280x800 touch tablet):
//   download      bytes the first start fetches, as the server sent them (gzip)
//   first picture ms from navigation to the first drawn frame, cold and from the service worker
//   resting menu  main-thread busy share of one core over 10 s on the menu after its title, and
//                 how many pictures the canvas got meanwhile
//   Game5 frames  display frames per second and the longest frame against the median, over 10 s
//
//   node bench/web_bench.js [BUILD-WEB-DIR]       (after scripts/web --build; scripts/web-test
//                                                  installs playwright-core into the web cache)
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const buildDir = path.resolve(process.argv[2] || 'build-web');
const cache = process.env.ZUBBY_WEB_CACHE ||
  path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'zubby-web');
const { chromium } = require(process.env.ZUBBY_PLAYWRIGHT || path.join(cache, 'node', 'node_modules', 'playwright-core'));
const tablet = { viewport: { width: 1280, height: 800 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// Counts the pictures SDL hands the canvas and records display-frame times.
const probe = () => {
  self.zubbyPictures = 0;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function () {
    self.zubbyPictures++;
    return put.apply(this, arguments);
  };
  // Display frames only while measured: a page asking for every frame costs time of its own.
  self.zubbyFrames = [];
  self.zubbyRecordFrames = () => {
    const tick = (t) => { self.zubbyFrames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  };
};

async function startServer() {
  const portFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zubby-web-port-')), 'port');
  const server = spawn('python3', [path.join(__dirname, '..', 'tools', 'web-server', 'serve.py'), buildDir,
    '--port', '0', '--port-file', portFile, '--quiet'], { stdio: 'ignore' });
  for (let i = 0; i < 200 && !fs.existsSync(portFile); i++) await new Promise((r) => setTimeout(r, 50));
  return { server, url: 'http://127.0.0.1:' + fs.readFileSync(portFile, 'utf8').trim() + '/' };
}

async function firstPicture(page) {
  for (let i = 0; i < 300; i++) {
    const t = await page.evaluate(() => self.zubbyFirstPicture || 0);
    if (t) return t;
    await page.waitForTimeout(50);
  }
  return NaN;
}

async function busySeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

function median(a) {
  const s = [...a].sort((x, y) => x - y);
  return s[Math.floor(s.length / 2)];
}

async function main() {
  const { server, url } = await startServer();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless=new', '--no-sandbox'] });
  const out = {};
  try {
    const ctx = await browser.newContext(tablet);
    await ctx.addInitScript(probe);
    let page = await ctx.newPage();
    const cdp0 = await ctx.newCDPSession(page);
    await cdp0.send('Network.enable');
    let bytes = 0;
    cdp0.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await page.goto(url);
    out.firstPictureColdMs = await firstPicture(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(3000);  // the service worker's own copy of every file is fetched too
    out.downloadMB = +(bytes / 1e6).toFixed(2);

    // The menu at rest, once its title has played.
    await page.waitForTimeout(7000);
    const cdp = await ctx.newCDPSession(page);
    await cdp.send('Performance.enable');
    const b0 = await busySeconds(cdp), p0 = await page.evaluate(() => self.zubbyPictures);
    await page.waitForTimeout(10000);
    const b1 = await busySeconds(cdp), p1 = await page.evaluate(() => self.zubbyPictures);
    out.restingMenuBusyPercent = +((b1 - b0) / 10 * 100).toFixed(1);
    out.restingMenuCanvasUpdatesIn10s = p1 - p0;
    await page.close();

    page = await ctx.newPage();
    await page.goto(url);
    out.firstPictureServiceWorkerMs = await firstPicture(page);
    await page.close();

    // Game5's swinging eggs.
    page = await ctx.newPage();
    const logs = [];
    page.on('console', (m) => logs.push(m.text()));
    await page.goto(url + '?level=GAME5');
    let started = false;
    for (let i = 0; i < 30 && !started; i++) {
      await page.waitForTimeout(1000);
      const play = await page.evaluate(() => {
        const m = /^ui (.+?)\/Play name=\S+ raycast=\d rect=(-?\d+),(-?\d+),(\d+),(\d+)/m.exec(UTF8ToString(_zubby_dump_ui()));
        return m ? { x: (+m[2] + m[4] / 2) * 1280 / 1920, y: 40 + (1080 - (+m[3] + m[5] / 2)) * 720 / 1080 } : null;
      });
      if (play) await page.touchscreen.tap(play.x, play.y);
      started = logs.some((l) => /GamePlay: level GAME5/.test(l));
    }
    await page.waitForTimeout(3000);
    const frames = await page.evaluate(async () => {
      self.zubbyRecordFrames();
      const from = self.zubbyFrames.length;
      await new Promise((r) => setTimeout(r, 10000));
      return self.zubbyFrames.slice(from);
    });
    const deltas = frames.slice(1).map((t, i) => t - frames[i]);
    const med = median(deltas);
    out.game5Started = started;
    out.game5Fps = +(1000 * deltas.length / (frames[frames.length - 1] - frames[0])).toFixed(1);
    out.game5MedianFrameMs = +med.toFixed(2);
    out.game5LongestFrameMs = +Math.max(...deltas).toFixed(2);
    out.game5FramesOverTwiceMedian = deltas.filter((d) => d > 2 * med).length;
    await ctx.close();
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(JSON.stringify(out, null, 1));
}

main().catch((e) => { console.error(e); process.exit(1); });
