// `make web`'s server: precompressed files go out gzipped with their own type to a browser that
// takes gzip, and nothing outside the folder (or through a symlink, or hidden) is served.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {gunzipSync, gzipSync} from 'node:zlib';
import {serveSite} from './harness.mjs';

const wasm = Buffer.from('\0asm pretend module, long enough to be worth compressing '.repeat(20));
let top;
let server;

before(async () => {
  top = mkdtempSync(join(tmpdir(), 'cratelune-serve-'));
  const site = join(top, 'site');
  mkdirSync(join(site, 'sub'), {recursive: true});
  writeFileSync(join(site, 'index.html'), '<p>page</p>');
  writeFileSync(join(site, 'game.wasm'), wasm);
  writeFileSync(join(site, 'game.wasm.gz'), gzipSync(wasm));
  writeFileSync(join(site, 'sub', 'late.data'), 'late');
  writeFileSync(join(site, '.hidden'), 'hidden');
  writeFileSync(join(top, 'secret.txt'), 'secret');
  symlinkSync(join(top, 'secret.txt'), join(site, 'link.txt'));
  symlinkSync(top, join(site, 'out'));
  server = await serveSite(site);
});

after(async () => {
  await server?.close();
  rmSync(top, {recursive: true, force: true});
});

// The raw request, so that the path goes out as written (no '..' folded away).
function get(path, headers = {}) {
  const url = new URL(server.url);
  return new Promise((done, failed) => {
    request({host: url.hostname, port: url.port, path, headers}, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => done({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on('error', failed).end();
  });
}

test('a precompressed file goes gzipped with its own type to a browser that takes gzip', async () => {
  const cases = [
    {accept: 'gzip, deflate, br', gzipped: true},
    {accept: 'br;q=1.0, gzip;q=0.5', gzipped: true},
    {accept: 'gzip;q=0', gzipped: false},
    {accept: 'identity', gzipped: false},
    {accept: undefined, gzipped: false},
  ];
  for (const {accept, gzipped} of cases) {
    const response = await get('/game.wasm', accept ? {'Accept-Encoding': accept} : {});
    assert.equal(response.status, 200, accept);
    assert.equal(response.headers['content-type'], 'application/wasm', accept);
    assert.equal(response.headers['content-encoding'], gzipped ? 'gzip' : undefined, accept);
    assert.deepEqual(gzipped ? gunzipSync(response.body) : response.body, wasm, accept);
  }
});

test('the folder and its subfolders are served, the page at /', async () => {
  const page = await get('/', {'Accept-Encoding': 'gzip'});
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.equal(page.body.toString(), '<p>page</p>');
  const late = await get('/sub/late.data?v=1');
  assert.equal(late.status, 200);
  assert.equal(late.body.toString(), 'late');
});

test('nothing outside the folder, through a symlink, hidden or missing is served', async () => {
  for (const path of ['/../secret.txt', '/sub/../../secret.txt', '/%2e%2e/secret.txt', '/link.txt', '/out/secret.txt',
                      '/.hidden', '/missing.js', '/sub', '//etc/passwd', '/sub/%00'])
    assert.equal((await get(path)).status, 404, path);
});
