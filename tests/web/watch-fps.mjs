// A watch game played for a minute in headless chromium: it plays on without an error, and the
// frame rate is reported. The rate is not asserted: chromium draws WebGL here on the CPU
// (SwiftShader), among whatever else the machine runs, so it measures this machine rather than
// the game or a phone. Run on its own (scripts/test-web.sh does), so no other test shares the CPU.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {dump, openGame, servedInBrowser, waitForScene} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.CRATELUNE_WEB_SITE || join(here, '..', '..', 'build', 'web', 'site');
// A portrait phone's page at devicePixelRatio 1: at 3 the CPU's rasteriser, not the game, sets the rate.
const phone = {width: 360, height: 640, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
const seconds = 60;

const session = servedInBrowser(site);

test(`a watch game plays on for ${seconds} s; its frame rate is reported`, async (t) => {
  const {page, log} = await openGame(session.browser, `${session.url}?scene=MainGame&mode=ClassicAIMode`, phone);
  await waitForScene(page, 'MainGame');
  await page.waitForFunction(() => Module.cratelune.dump().GameInMotion, {timeout: 30_000, polling: 100});
  const shapesBefore = (await dump(page)).shapesPlayed;
  // The game runs one frame per animation frame: their times are its frames'.
  const times = await page.evaluate((s) => new Promise((done) => {
    const seen = [];
    const frame = (now) => {
      seen.push(now);
      if (now - seen[0] < s * 1000) requestAnimationFrame(frame);
      else done(seen);
    };
    requestAnimationFrame(frame);
  }), seconds);
  const after = await dump(page);
  assert.equal(after.scene, 'MainGame');
  assert.ok(after.shapesPlayed > shapesBefore, `the computer played: ${shapesBefore} then ${after.shapesPlayed}`);
  assert.deepEqual(log.errors, []);

  const gaps = times.slice(1).map((time, i) => time - times[i]).sort((a, b) => a - b);
  const fps = gaps.length / ((times.at(-1) - times[0]) / 1000);
  const late = gaps.filter((gap) => gap > 1000 / 50).length;
  const figure = `watch game, ${phone.width}x${phone.height} at ratio ${phone.deviceScaleFactor}: ` +
                 `${fps.toFixed(1)} fps over ${seconds} s, median frame ${gaps[gaps.length >> 1].toFixed(1)} ms, ` +
                 `${late} of ${gaps.length} frames over 20 ms, longest ${gaps.at(-1).toFixed(1)} ms`;
  t.diagnostic(figure);
  await page.close();
});
