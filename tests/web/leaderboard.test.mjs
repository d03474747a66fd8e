// The browser version reads a board from the leaderboard service through fetch, across origins
// (the page and the service listen on different ports of 127.0.0.1).
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {openGame, servedInBrowser, startLeaderboardService, waitForScene} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const site = process.env.CRATELUNE_WEB_SITE || join(root, 'build', 'web', 'site');
const serviceBinary = process.env.CRATELUNE_LB_BINARY || join(root, 'build', 'release', 'cratelune_lb');
// The Classic board's write code the game is built with (game/leaderboard/LeaderboardSettings.h).
const classicWriteCode = 'Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q';

let service;
let base;
const session = servedInBrowser(site);

before(async () => {
  await session.ready();
  assert.ok(existsSync(serviceBinary), `no leaderboard service at ${serviceBinary}: build the release tree first`);
  service = await startLeaderboardService(serviceBinary);
  ({base} = service);
  const added = await fetch(`${base}${classicWriteCode}/add/${encodeURIComponent('Tester|t1')}/4321`);
  assert.equal(added.status, 200);
});

after(() => service?.stop());

test('the leaderboard screen lists the Classic board from the service', async () => {
  const address = `${session.url}?scene=LeaderBoard&leaderboard=${encodeURIComponent(base)}`;
  const {page, log} = await openGame(session.browser, address, {width: 360, height: 640, deviceScaleFactor: 2,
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

// Browsers give a 204 or 205 answer no body at all (Response.body is null), not an empty one.
test('a 2xx answer is a success, one without a body too', async () => {
  const {page} = await openGame(session.browser, session.url, {width: 360, height: 640});
  const results = await page.evaluate(async () => {
    const answers = {'/ok': ['Ann|1|5|\n', 200], '/no-content': [null, 204], '/reset-content': [null, 205],
                     '/broken': ['no', 500]};
    const realFetch = window.fetch;
    window.fetch = async (url) => {
      const [body, status] = answers[new URL(url).pathname];
      return new Response(body, {status});
    };
    try {
      const ids = Object.keys(answers).map((path) => Module.cratelune.fetchStart(`http://127.0.0.1:1${path}`, 1000,
                                                                                  10_000));
      while (ids.some((id) => Module.cratelune.fetch(id).state === 0)) await new Promise((r) => setTimeout(r, 20));
      return ids.map((id) => {
        const {state, body, error} = Module.cratelune.fetch(id);
        return {state, body: new TextDecoder().decode(body), error};
      });
    } finally {
      window.fetch = realFetch;
    }
  });
  assert.deepEqual(results, [
    {state: 1, body: 'Ann|1|5|\n', error: ''},
    {state: 1, body: '', error: ''},
    {state: 1, body: '', error: ''},
    {state: 2, body: '', error: 'HTTP 500'},
  ]);
});
