// The browser version in a real headless chromium: it starts, the phone keyboard's field takes the
// name, a touch plays and turns the sound on, the save outlasts a reload, and a damaged save is
// kept aside.
import assert from 'node:assert/strict';
import {before, test} from 'node:test';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {dump, enterName, openGame, servedInBrowser, storeSave, waitForScene, waitForStart} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.CRATELUNE_WEB_SITE || join(here, '..', '..', 'build', 'web', 'site');
const saveFile = '/save/Dorvel.Data';
// A portrait phone: 360 × 640 CSS pixels at devicePixelRatio 3, touch only.
const phone = {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const session = servedInBrowser(site);
let page;
let log;

before(async () => {
  await session.ready();
  ({page, log} = await openGame(session.browser, session.url, phone));
  // Mouse events a browser would make up from touches must never reach the game.
  await page.evaluate(() => {
    window.mouseEventsSeen = 0;
    for (const type of ['mousedown', 'mouseup', 'click'])
      window.addEventListener(type, () => window.mouseEventsSeen++, true);
  });
});

const saveBytes = () => page.evaluate((f) => {
  try {
    return Array.from(Module.FS.readFile(f));
  } catch {
    return null;
  }
}, saveFile);
const saveFolder = () => page.evaluate(() => Module.FS.readdir('/save').filter((n) => n !== '.' && n !== '..'));

test('a first start shows the name entry at the phone\'s full resolution, with no errors', async () => {
  await waitForScene(page, 'NameSortScene');
  const canvas = await page.evaluate(() => ({w: Module.canvas.width, h: Module.canvas.height}));
  assert.deepEqual(canvas, {w: 1080, h: 1920});
  assert.deepEqual(log.errors, []);
});

test('the name entry raises the keyboard through the hidden field, and its text reaches the game', async () => {
  // The tap on OK stores the name and opens the menu.
  await enterName(page, 'Zq');
  assert.equal(await page.evaluate(() => window.mouseEventsSeen), 0);
  // Sound plays once the player has touched the page (sound.test.mjs checks that it waits for it).
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 5_000});
  await page.waitForFunction((f) => Module.FS.analyzePath(f).exists, {timeout: 10_000}, saveFile);
  const text = Buffer.from(await saveBytes()).toString('latin1');
  assert.match(text, /[A-Za-z]+\d*Zq\|/);
});

test('the save outlasts a reload: the name entry is not asked again', async () => {
  const saved = await saveBytes();
  await storeSave(page);
  await page.reload();
  await waitForStart(page);
  assert.deepEqual(await saveBytes(), saved);
  await new Promise((done) => setTimeout(done, 1500));
  assert.notEqual((await dump(page)).scene, 'NameSortScene');
});

test('a damaged save is kept aside and the game still starts', async () => {
  await page.evaluate((f) => Module.FS.writeFile(f, new Uint8Array([0, 1, 2, 3, 255, 254])), saveFile);
  await storeSave(page);
  log.errors.length = 0;
  await page.reload();
  await waitForStart(page);
  await waitForScene(page, 'NameSortScene');
  const files = await saveFolder();
  assert.ok(files.some((n) => n.startsWith('Dorvel.Data.unreadable-')), `kept aside: ${files}`);
  assert.deepEqual(log.errors.filter((e) => !/unreadable|damaged|kept aside/i.test(e)), []);
});
