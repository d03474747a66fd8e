// Sound waits for the player's first touch, as a phone's browser demands: this chromium is told
// to demand it too, whatever its headless default, and the first touch must turn the sound on.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {servedInBrowser} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.CRATELUNE_WEB_SITE || join(here, '..', '..', 'build', 'web', 'site');
const phone = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

const session = servedInBrowser(site, {extraArgs: ['--autoplay-policy=document-user-activation-required']});

// Every sound context the page makes says what it does, and whether the page had been touched
// then. Read from the console: puppeteer's own page calls count as a gesture, so none is made
// before the touch.
function reportSound() {
  const Base = window.AudioContext;
  window.AudioContext = class extends Base {
    constructor(...args) {
      super(...args);
      const say = () => console.log(`sound: ${this.state}, touched ${navigator.userActivation.hasBeenActive}`);
      say();
      this.addEventListener('statechange', say);
    }
  };
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

test('the sound stays off until the first touch, and plays from it on', async () => {
  const page = await session.browser.newPage();
  const said = [];
  const errors = [];
  page.on('console', (m) => {
    said.push(m.text());
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(reportSound);
  const started = new Promise((done) => page.on('console', (m) => m.text() === 'cratelune: started' && done()));
  await page.goto(session.url);
  await started;
  await pause(1500);  // the game plays on, its sound held back
  const sounds = () => said.filter((line) => line.startsWith('sound: '));
  assert.deepEqual(sounds(), ['sound: suspended, touched false'], 'the game made its sound ready, and no more');
  // A tap on the backdrop, away from every button: the touch alone turns the sound on.
  await page.touchscreen.tap(20, 20);
  for (let waited = 0; waited < 5000 && !sounds().includes('sound: running, touched true'); waited += 100) await pause(100);
  assert.deepEqual(sounds(), ['sound: suspended, touched false', 'sound: running, touched true']);
  assert.deepEqual(errors, []);
  await page.close();
});
