// The download: before its first frame the page fetches itself, its script, its WebAssembly and
// the first asset package only; the rest comes after, and the game moves on once it is there.
import assert from 'node:assert/strict';
import {before, test} from 'node:test';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {openGame, serveSite, servedInBrowser, waitForScene} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.CRATELUNE_WEB_SITE || join(here, '..', '..', 'build', 'web', 'site');
// With the WebAssembly and the script (about 1.1 MB as a web host compresses them) this keeps
// what comes before the first frame near 3 MB: under 3 s at 9 Mbit/s. The package is 1 MB now.
const firstPackageLimit = 2_000_000;
// Everything the game ever fetches, as compressed as it comes over the wire.
const wholeGameLimit = 10_000_000;

// As `make web` serves it.
const session = servedInBrowser(site, {serve: serveSite});
let page;

before(async () => {
  await session.ready();
  ({page} = await openGame(session.browser, session.url, {width: 360, height: 640, deviceScaleFactor: 1}));
});

test('the first frame waits only for the first asset package, and the rest arrives after it', async () => {
  await page.waitForFunction(() => Module.cratelune.lateReady, {timeout: 60_000, polling: 100});
  const {startedAt, resources} = await page.evaluate(() => ({
    startedAt: Module.cratelune.startedAt,
    resources: performance.getEntriesByType('resource').map((e) => ({
      name: new URL(e.name).pathname.slice(1), startTime: e.startTime, responseEnd: e.responseEnd,
      size: e.decodedBodySize,
    })),
  }));
  const before = resources.filter((r) => r.responseEnd <= startedAt).map((r) => r.name).sort();
  assert.deepEqual(before, ['cratelune.data', 'cratelune.js', 'cratelune.wasm']);
  const first = resources.find((r) => r.name === 'cratelune.data');
  assert.ok(first.size <= firstPackageLimit, `the first package is ${first.size} bytes`);
  const late = resources.find((r) => r.name === 'cratelune-late.data');
  assert.ok(late && late.startTime >= startedAt, 'the late package was fetched before the first frame');
  // A new player's opening moves on to the name entry, which the late package holds.
  await waitForScene(page, 'NameSortScene', 60_000);
});

test('the whole game comes to under 10 MB over the wire', async () => {
  await page.waitForFunction(() => Module.cratelune.lateReady, {timeout: 60_000, polling: 100});
  const fetched = await page.evaluate(() =>
    [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .map((e) => ({name: new URL(e.name).pathname, bytes: e.encodedBodySize})));
  const whole = fetched.reduce((sum, e) => sum + e.bytes, 0);
  assert.ok(whole < wholeGameLimit, `the whole game is ${whole} bytes: ${JSON.stringify(fetched)}`);
});

test('a late package or loader that fails to come is fetched again until it does', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const flaky = await context.newPage();
    await flaky.setRequestInterception(true);
    const refused = {'cratelune-late.data': 0, 'cratelune-late.js': 0};
    flaky.on('request', (request) => {
      const name = new URL(request.url()).pathname.slice(1);
      if (name in refused && refused[name] < 1) {
        refused[name]++;
        request.respond({status: 503, body: ''});
      } else {
        request.continue();
      }
    });
    await flaky.goto(session.url);
    await flaky.waitForFunction(() => window.Module?.cratelune?.lateReady, {timeout: 60_000, polling: 100});
    assert.deepEqual(refused, {'cratelune-late.data': 1, 'cratelune-late.js': 1});
  } finally {
    await context.close();
  }
});
