// A static server for the built page and the system's chromium, headless, driven by puppeteer-core.
import {execFileSync, spawn} from 'node:child_process';
import {createReadStream, existsSync, mkdtempSync, rmSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {after, before} from 'node:test';
import {tmpdir} from 'node:os';
import {dirname, extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the files of one folder on 127.0.0.1, on a port of the system's choosing, not compressed.
export async function serveFolder(folder) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = {'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store'};
    response.writeHead(200, headers);
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((d) => server.close(d))};
}

// Serves the folder as `make web` does (scripts/serve-web.py, gzip from the precompressed files) on
// a port of the system's choosing.
export async function serveSite(folder) {
  const script = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'scripts', 'serve-web.py');
  // Its log of requests (on stderr) is left out.
  const child = spawn('python3', [script, folder, '--port', '0'], {stdio: ['ignore', 'pipe', 'ignore']});
  const url = await new Promise((found, failed) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const match = /http:\/\/[\d.]+:\d+\//.exec(text);
      if (match) found(match[0]);
    });
    child.on('exit', (code) => failed(new Error(`serve-web.py ended (${code}) before serving`)));
  });
  return {
    url,
    close: () => new Promise((done) => {
      if (child.exitCode !== null || child.signalCode !== null) return done();
      child.removeAllListeners('exit');
      child.on('exit', () => done());
      child.kill();
    }),
  };
}

// The browser named by $CHROMIUM, else chromium (or chromium-browser) on PATH; null when none.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  return null;
}

// The system's chromium, headless. `extraArgs` are more of its switches, for a test that needs the
// browser set otherwise. Fails loudly when there is no chromium: the browser tests never skip.
export async function launchBrowser(extraArgs = []) {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium to run the browser tests in: install it or set $CHROMIUM');
  const profile = mkdtempSync(join(tmpdir(), 'cratelune-chromium-'));
  const args = [
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs,
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath, headless: true, userDataDir: profile, args});
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// Serves `folder` (with `serve`: serveFolder, or serveSite as `make web` does) and starts chromium
// (with `extraArgs`) before a test file's tests, and stops both after them. The answer's `url` and
// `browser` are the server's address and the browser. A file's own `before` awaits `ready()` first:
// node runs a file's top-level hooks side by side, not one after another.
export function servedInBrowser(folder, {serve = serveFolder, extraArgs = []} = {}) {
  let server;
  let chromium;
  let started;
  const ready = () => (started ??= (async () => {
    server = await serve(folder);
    chromium = await launchBrowser(extraArgs);
  })());
  before(ready);
  after(async () => {
    await started?.catch(() => {});
    await chromium?.close();
    await server?.close();
  });
  return {
    ready,
    get url() { return server.url; },
    get browser() { return chromium.browser; },
  };
}

// A page that records what the game printed and every error, and waits for the game to start.
export async function openGame(browser, url, viewport) {
  const page = await browser.newPage();
  const log = {lines: [], errors: []};
  page.on('console', (m) => {
    log.lines.push(m.text());
    if (m.type() === 'error') log.errors.push(m.text());
  });
  page.on('pageerror', (e) => log.errors.push(String(e)));
  await page.setViewport(viewport);
  await page.goto(url);
  await waitForStart(page);
  return {page, log};
}

export async function waitForStart(page) {
  await page.waitForFunction(() => window.Module?.cratelune?.saveReady && window.Module._CrateluneDump &&
                                    Module.cratelune.dump().scene !== undefined, {timeout: 60_000});
}

export const dump = (page) => page.evaluate(() => Module.cratelune.dump());

export async function waitForScene(page, scene, timeout = 30_000) {
  await page.waitForFunction((s) => Module.cratelune.dump().scene === s, {timeout, polling: 100}, scene);
}

// Stores the page's save folder in IndexedDB now, as the game does after a save.
export async function storeSave(page) {
  const before = await page.evaluate(() => Module.cratelune.syncs);
  await page.evaluate(() => Module.cratelune.syncSave());
  await page.waitForFunction((n) => Module.cratelune.syncs > n, {}, before);
}

// Where the name entry's OK button is drawn on a portrait phone 360 CSS pixels wide (the board's
// width fills the screen), whatever its pixel ratio.
const nameEntryOk = {x: 180, y: 381};

// Types `text` after the suggested name through the hidden field that raises the phone's
// keyboard, and taps OK: the name is stored and the menu opens.
export async function enterName(page, text) {
  await page.waitForFunction(() => document.activeElement?.id === 'cratelune-text', {timeout: 10_000});
  // The suggested name may fill the field: make room first.
  for (let i = 0; i < 4; i++) await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await new Promise((done) => setTimeout(done, 500));
  // A touch, not a click.
  await page.touchscreen.tap(nameEntryOk.x, nameEntryOk.y);
  await page.waitForFunction(() => Module.cratelune.dump().scene !== 'NameSortScene', {timeout: 20_000});
}

// The leaderboard service (cratelune_lb at `binary`) with the game's boards and a throwaway
// database, on a free port of 127.0.0.1: its base address once it says it is serving, and a stop.
export function startLeaderboardService(binary) {
  const folder = mkdtempSync(join(tmpdir(), 'cratelune-lb-'));
  const service = spawn(binary, ['--game-boards', '--listen', '127.0.0.1:0', '--db', join(folder, 'lb.sqlite')],
                        {stdio: ['ignore', 'ignore', 'pipe']});
  const stop = () => {
    service.kill('SIGTERM');
    rmSync(folder, {recursive: true, force: true});
  };
  return new Promise((resolve, reject) => {
    let said = '';
    const fail = (why) => {
      stop();
      reject(new Error(`${why}: ${said}`));
    };
    const timer = setTimeout(() => fail('the service did not start'), 20_000);
    service.stderr.on('data', (chunk) => {
      said += chunk;
      const serving = said.match(/serving \d+ board\(s\) on (http:\/\/127\.0\.0\.1:\d+\/\S*)/);
      if (serving) {
        clearTimeout(timer);
        resolve({base: serving[1], stop});
      }
    });
    service.on('exit', (code) => fail(`the service stopped (${code})`));
  });
}
