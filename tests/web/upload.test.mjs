// A game played to its end in the browser sends its new best to the leaderboard service through
// fetch, across origins, under the name the player typed.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {dump, enterName, openGame, servedInBrowser, startLeaderboardService, storeSave, waitForScene,
        waitForStart} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const site = process.env.CRATELUNE_WEB_SITE || join(root, 'build', 'web', 'site');
const serviceBinary = process.env.CRATELUNE_LB_BINARY || join(root, 'build', 'release', 'cratelune_lb');
const gameBinary = process.env.CRATELUNE_BINARY || join(root, 'build', 'release', 'cratelune');
// The Classic board's read code the game is built with (game/leaderboard/LeaderboardSettings.h).
const classicReadCode = 'a3e9c7b15d2f804e6c9b3a71';
const phone = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const onPhone = (x, y) => ({x: 180 + 64 * x, y: 320 - 64 * y});

// A Classic game kept as a pause keeps it, made by the native headless game: a 3 × 3 box smashed
// for a score, then the belt left to fill until one box more than it holds is near. The browser
// resumes it, and the belt ends the game within seconds, without a continue offer (too few
// shapes played for one).
const keptGameScript = `mode Classic
scene MainGame
frames 120
settle
${[[0, 0], [0, 1], [0, 2], [1, 0], [1, 1], [1, 2], [2, 0], [2, 1]].map(([x, y]) => `tile ${x} ${y} 2`).join('\n')}
slot 0 0 2
settle
drag 0 2 2
frames 30
settle
tapbox
frames 40
settle
frames 1800
settle
dump
resume keep
`;

let service;
const session = servedInBrowser(site);
let kept;

before(async () => {
  await session.ready();
  for (const binary of [serviceBinary, gameBinary])
    assert.ok(existsSync(binary), `no ${binary}: build the release tree first`);
  const folder = mkdtempSync(join(tmpdir(), 'cratelune-kept-'));
  try {
    const said = execFileSync(gameBinary, ['--headless', '--seed', '7', '--data-dir', folder, '--script', '-'],
                              {input: keptGameScript, encoding: 'utf8'});
    const state = JSON.parse(said.trim().split('\n').at(-1));
    assert.ok(state.score > 0 && state.GameInMotion, `the kept game: ${said}`);
    kept = {score: state.score, bytes: Array.from(readFileSync(join(folder, 'Dorvel.Resume')))};
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
  service = await startLeaderboardService(serviceBinary);
});

after(() => service?.stop());

async function classicBoard() {
  const answer = await fetch(`${service.base}${classicReadCode}/pipe/`);
  assert.equal(answer.status, 200);
  // Each entry: name|id|score|time|date; the first three are the player's.
  return (await answer.text()).split('\n').filter((line) => line).map((line) => line.split('|').slice(0, 3).join('|'));
}

test('a new best at the end of a game goes to the service under the player\'s name', async () => {
  const address = `${session.url}?leaderboard=${encodeURIComponent(service.base)}`;
  const {page, log} = await openGame(session.browser, address, phone);
  await waitForScene(page, 'NameSortScene');
  await enterName(page, 'Up');
  await page.waitForFunction(() => Module.FS.analyzePath('/save/Dorvel.Data').exists, {timeout: 10_000});
  const save = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile('/save/Dorvel.Data'))));
  const name = save.toString('latin1').match(/([A-Za-z]+\d*Up)\|(\d{6})/);
  assert.ok(name, 'the save holds the name typed');

  // The kept game goes beside the save, and the next start offers it.
  await page.evaluate((bytes) => Module.FS.writeFile('/save/Dorvel.Resume', new Uint8Array(bytes)), kept.bytes);
  await storeSave(page);
  await page.reload();
  await waitForStart(page);
  await waitForScene(page, 'CrateluneMenuScene');
  await page.waitForFunction(() => {
    const d = Module.cratelune.dump();
    return d.resumeOffer?.button && !d.menuButtons?.inputLock && !d.menuOrganiser?.busy &&
           d.menuButtons.buttons.some((b) => b.name === 'ContinueGameButtonGO' && !b.busy);
  }, {timeout: 30_000, polling: 100});
  const button = (await dump(page)).menuButtons.buttons.find((b) => b.name === 'ContinueGameButtonGO');
  const at = onPhone(button.x, button.y);
  await page.touchscreen.tap(at.x, at.y);

  // The game comes back paused; the back key plays on, and the full belt ends it.
  await waitForScene(page, 'MainGame');
  await page.waitForFunction(() => {
    const d = Module.cratelune.dump();
    return d.pause?.menu && !d.pause.busy;
  }, {timeout: 30_000, polling: 100});
  assert.equal((await dump(page)).score, kept.score);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => Module.cratelune.dump().gameOver?.panels?.newBest, {timeout: 90_000, polling: 200});

  const line = `${name[1]}|${name[2]}|${kept.score}`;
  for (let tries = 0; tries < 100 && !(await classicBoard()).includes(line); tries++)
    await new Promise((done) => setTimeout(done, 200));
  assert.deepEqual(await classicBoard(), [line]);
  // A refused cross-origin answer would be a console error, and the game would send again.
  assert.deepEqual(log.errors, []);
  await page.close();
});
