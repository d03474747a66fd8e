// Measures how long the page takes to its first frame and how many bytes it fetched by then, on
// loopback and on an emulated phone link (9 Mbit/s, 40 ms latency, a CPU four times slower):
//   node first-frame.mjs [runs] [plain]
// Not a test: the figures depend on the machine. Served as `make web` serves it (gzip from the
// precompressed files), or with `plain` by a host that does not compress.
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {launchBrowser, serveFolder, serveSite} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.CRATELUNE_WEB_SITE || join(here, '..', '..', 'build', 'web', 'site');
const runs = Number(process.argv[2] || 3);
const plain = process.argv[3] === 'plain';
const phoneLink = {offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8};

async function measure(browser, url, slow) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  if (slow) {
    await cdp.send('Network.emulateNetworkConditions', phoneLink);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  }
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => window.Module?.cratelune?.startedAt != null, {timeout: 120_000, polling: 50});
  await page.waitForFunction(() => Module.cratelune.lateReady, {timeout: 300_000, polling: 100});
  const figures = await page.evaluate(() => {
    const started = Module.cratelune.startedAt;
    const navigation = performance.getEntriesByType('navigation')[0];
    let bytes = navigation.transferSize;
    let late = 0;
    for (const e of performance.getEntriesByType('resource')) {
      if (e.responseEnd <= started) bytes += e.transferSize;
      if (e.name.endsWith('cratelune-late.data')) late = e.responseEnd;
    }
    return {firstFrameMs: Math.round(started), bytesBefore: bytes, lateArrivedMs: Math.round(late)};
  });
  await context.close();
  return figures;
}

const server = plain ? await serveFolder(site) : await serveSite(site);
const chromium = await launchBrowser();
try {
  for (const slow of [false, true])
    for (let i = 0; i < runs; ++i)
      console.log(slow ? 'phone link' : 'loopback  ', JSON.stringify(await measure(chromium.browser, server.url, slow)));
} finally {
  await chromium.close();
  await server.close();
}
