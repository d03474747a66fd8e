// A game in the browser by touch: a drag from a slot lands its shape, Escape and the phone's back
// button pause, and a landscape window is drawn at its own size.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {dump, openGame, servedInBrowser, waitForScene} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.CRATELUNE_WEB_SITE || join(here, '..', '..', 'build', 'web', 'site');
const phone = {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// On that phone the portrait view is 5.625 world units wide: 64 CSS pixels a unit, centred.
const onPhone = (x, y) => ({x: 180 + 64 * x, y: 320 - 64 * y});
// The first slot's resting place and the board's space (2, 2) at its starting place, in world units.
const firstSlot = {x: -1.565, y: -3.636};
const space22 = {x: 0.6956522 * 2 - 1.7391305, y: 0.6956522 * 2 - 1.7391305 - 0.522};

const session = servedInBrowser(site);

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

async function gameReadyForAShape(page) {
  await waitForScene(page, 'MainGame');
  await page.waitForFunction(() => {
    const d = Module.cratelune.dump();
    return d.slots && d.slots.every((s) => s) && !d.BUSY && d.GameInMotion;
  }, {timeout: 30_000, polling: 100});
}

async function dragByTouch(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  const steps = 8;
  for (let i = 1; i <= steps; i++) {
    await pause(30);  // a frame or two between moves, as a finger does
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
  }
  await pause(60);
  await page.touchscreen.touchEnd();
}

test('a touch drag from the first slot lands its shape on the board, and Escape pauses', async () => {
  const {page, log} = await openGame(session.browser, `${session.url}?scene=MainGame`, phone);
  await gameReadyForAShape(page);
  // The page's game is not seeded: the first slot may hold any shape, a single tile among them.
  const tiles = (await dump(page)).slots[0].values.flat().filter((v) => v > 0).length;
  await dragByTouch(page, onPhone(firstSlot.x, firstSlot.y), onPhone(space22.x, space22.y));
  await page.waitForFunction(() => Module.cratelune.dump().shapesPlayed === 1, {timeout: 10_000, polling: 100});
  const placed = (await dump(page)).spaces.flat().filter((s) => s?.occupied).length;
  assert.ok(tiles > 0 && placed === tiles, `spaces taken: ${placed} by a shape of ${tiles}`);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => Module.cratelune.dump().pause.menu, {timeout: 10_000, polling: 100});
  assert.deepEqual(log.errors, []);
  await page.close();
});

test('the phone\'s back button pauses a game as Escape does', async () => {
  const {page} = await openGame(session.browser, `${session.url}?scene=MainGame`, phone);
  await gameReadyForAShape(page);
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => Module.cratelune.dump().pause.menu, {timeout: 10_000, polling: 100});
  assert.equal(page.url(), `${session.url}?scene=MainGame`);
  await page.close();
});

test('a landscape window is drawn at its own size', async () => {
  const {page} = await openGame(session.browser, `${session.url}?scene=MainGame`,
                                {width: 1280, height: 720, deviceScaleFactor: 1});
  await gameReadyForAShape(page);
  const canvas = await page.evaluate(() => ({w: Module.canvas.width, h: Module.canvas.height}));
  assert.deepEqual(canvas, {w: 1280, h: 720});
  if (process.env.CRATELUNE_WEB_SCREENSHOTS) await page.screenshot({path: join(process.env.CRATELUNE_WEB_SCREENSHOTS, 'landscape.png')});
  await page.close();
});

test('F asks for full screen, which the browser grants at the next key or touch', async () => {
  const {page} = await openGame(session.browser, `${session.url}?scene=MainGame`, {width: 360, height: 640});
  await gameReadyForAShape(page);
  await page.keyboard.press('f');
  await pause(300);  // the game sees the key in its next frame, after the key's own event is over
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'canvas', {timeout: 5_000});
  await page.close();
});

test('a game in progress is kept when the page goes away, and a reload finds it', async () => {
  const {page} = await openGame(session.browser, `${session.url}?scene=MainGame`, phone);
  await gameReadyForAShape(page);
  const resumeFile = () => page.evaluate(() => {
    try {
      return Module.FS.readFile('/save/Dorvel.Resume').length;
    } catch {
      return 0;
    }
  });
  const syncs = await page.evaluate(() => Module.cratelune.syncs);
  // Animation frames stop with the page, so the game is kept in the event itself.
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  await page.waitForFunction((n) => Module.cratelune.syncs > n, {timeout: 10_000}, syncs);
  const kept = await resumeFile();
  assert.ok(kept > 0, 'no game kept');
  await page.reload();
  await page.waitForFunction(() => window.Module?.cratelune?.saveReady, {timeout: 60_000});
  assert.equal(await resumeFile(), kept);
  await page.close();
});
