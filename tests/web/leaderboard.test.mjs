// The browser version reads a board from the leaderboard service through fetch, across origins
// (the page and the service listen on different ports of 127.0.0.1).
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {findChromium, launchBrowser, openGame, serveFolder, waitForScene} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const site = process.env.CRATELUNE_WEB_SITE || join(root, 'build', 'web', 'site');
const serviceBinary = process.env.CRATELUNE_LB_BINARY || join(root, 'build', 'release', 'cratelune_lb');
// The Classic board's write code the game is built with (game/leaderboard/LeaderboardSettings.h).
const classicWriteCode = 'Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q';

let service;
let base;
let folder;
let server;
let chromium;

// Starts the service on a free port and gives its base address once it says it is serving.
function startService() {
  folder = mkdtempSync(join(tmpdir(), 'cratelune-lb-'));
  service = spawn(serviceBinary, ['--game-boards', '--listen', '127.0.0.1:0', '--db', join(folder, 'lb.sqlite')],
                  {stdio: ['ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    let said = '';
    const timer = setTimeout(() => reject(new Error(`the service did not start: ${said}`)), 20_000);
    service.stderr.on('data', (chunk) => {
      said += chunk;
      const serving = said.match(/serving \d+ board\(s\) on (http:\/\/127\.0\.0\.1:\d+\/\S*)/);
      if (serving) {
        clearTimeout(timer);
        resolve(serving[1]);
      }
    });
    service.on('exit', (code) => reject(new Error(`the service stopped (${code}): ${said}`)));
  });
}

before(async () => {
  assert.ok(existsSync(serviceBinary), `no leaderboard service at ${serviceBinary}: build the release tree first`);
  const executable = findChromium();
  assert.ok(executable, 'no chromium to run the browser tests in: install it or set $CHROMIUM');
  base = await startService();
  const added = await fetch(`${base}${classicWriteCode}/add/${encodeURIComponent('Tester|t1')}/4321`);
  assert.equal(added.status, 200);
  server = await serveFolder(site);
  chromium = await launchBrowser(executable);
});

after(async () => {
  await chromium?.close();
  await server?.close();
  service?.kill('SIGTERM');
  if (folder) rmSync(folder, {recursive: true, force: true});
});

test('the leaderboard screen lists the Classic board from the service', async () => {
  const address = `${server.url}?scene=LeaderBoard&leaderboard=${encodeURIComponent(base)}`;
  const {page, log} = await openGame(chromium.browser, address, {width: 360, height: 640, deviceScaleFactor: 2,
                                                                  isMobile: true, hasTouch: true});
  await waitForScene(page, 'LeaderBoard');
  await page.waitForFunction(() => {
    const board = Module.cratelune.dump().leaderboard;
    return board && !board.client.busy && board.rows.some((row) => row.name === 'Tester');
  }, {timeout: 30_000, polling: 200});
  const board = await page.evaluate(() => Module.cratelune.dump().leaderboard);
  assert.equal(board.client.available, true);
  assert.deepEqual(board.rows.find((row) => row.name === 'Tester').score, 4321);
  assert.deepEqual(log.errors, []);
});
