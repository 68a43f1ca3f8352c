// The browser build in Debian's chromium, headless, drawing WebGL 2 with its software renderer, driven by
// the automation script in the address. A new player is named and is still there after a reload; with
// BW_WEB_PLAY=1 the player also plays a soap level and a glass level, and the painted toys and the coins
// are still there after a reload. Pictures and figures go to OUT (build/web-test/out): the game's own
// screenshots, the page as the browser shows it, and figures-*.json.
//   node --test tests/web/      (after scripts/web --no-serve; scripts/test runs it, scripts/web --test too)
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../tools/web/serve.mjs';

const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const kBuild = process.env.BW_WEB_BUILD_DIR || join(kRoot, 'build/web');
const kOut = process.env.BW_WEB_TEST_OUT || join(kRoot, 'build/web-test/out');
// playwright-core is installed there by scripts/lib/web.sh; it drives the chromium on PATH.
const { chromium } = createRequire(join(kRoot, 'build/web-test/'))('playwright-core');
const kViewport = { width: 405, height: 720 };  // a portrait phone
const kPlaySeconds = 1500;  // software WebGL on a busy two-core machine is slow

// Debian's chromium, as found on PATH.
function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = join(dir, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

function chromiumArgs() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// The page running a script; resolves once it has run (or the game stopped), with what the page saw.
async function play(page, origin, script, seconds) {
  const errors = [];
  const console = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => console.push(message.text()));
  await page.goto(`${origin}/?script=${encodeURIComponent(script)}`);
  try {
    await page.waitForFunction(() => window.Module && (Module.bwScriptDone || Module.bwExitCode !== undefined),
      null, { timeout: seconds * 1000, polling: 250 });
  } finally {
    await page.screenshot({ path: join(kOut, 'page-last.png') });
  }
  const state = await page.evaluate(() => ({ exitCode: Module.bwExitCode, interactiveMs: Module.bwInteractiveMs }));
  assert.equal(state.exitCode, undefined, 'the script stopped the game:\n' + console.slice(-15).join('\n'));
  assert.deepEqual(errors, []);
  return state;
}

// Every file the script wrote, copied out of the page's file system into OUT.
async function collect(page, prefix) {
  const files = await page.evaluate((dir) => FS.readdir(dir).filter((name) => !name.startsWith('.') &&
    name !== 'script.txt').map((name) => [name, Array.from(FS.readFile(dir + '/' + name))]), '/automation');
  const written = {};
  for (const [name, bytes] of files) {
    writeFileSync(join(kOut, prefix + name), Buffer.from(bytes));
    written[name] = Buffer.from(bytes);
  }
  return written;
}

// The records reach IndexedDB after the game's last write.
async function waitForSavedData(page) {
  await page.waitForFunction(() => Module.bwDataSyncs > 0 && Module.bwDataIdle(), null, { timeout: 30000 });
  await page.waitForTimeout(1000);
  await page.waitForFunction(() => Module.bwDataIdle(), null, { timeout: 30000 });
}

function galleryNames(dump) {
  const names = [];
  const walk = (node) => {
    if (/^GalleryCell\d+Name$/.test(node.name) && node.text) names.push(node.text);
    (node.children || []).forEach(walk);
  };
  dump.interface.forEach(walk);
  return names;
}

// Frame intervals of the page from its first frame to the end of the soap level (the bot's line).
async function soapFrameTimes(page) {
  return page.evaluate(() => {
    const end = Module.bwLines.find(([, text]) => /^level 1: Soap/.test(text));
    if (!end) return null;
    const intervals = Module.bwFrames.filter(([at]) => at <= end[0]).map(([, ms]) => ms).sort((a, b) => a - b);
    const at = (share) => intervals[Math.floor(share * (intervals.length - 1))];
    return { frames: intervals.length, medianMs: at(0.5), p95Ms: at(0.95), line: end[1] };
  });
}

function downloadSizes() {
  const sizes = {};
  for (const name of ['brindlewick.html', 'brindlewick.js', 'brindlewick.worker.js', 'brindlewick.wasm',
    'brindlewick.data']) {
    const path = join(kBuild, name);
    sizes[name] = { bytes: statSync(path).size };
    try {
      sizes[name].gzipBytes = statSync(path + '.gz').size;
    } catch {
      // compressed only once the server has sent it
    }
  }
  return sizes;
}

// A browser with a fresh profile, the build served beside it; `body` gets the page and the address.
async function withBrowser(body) {
  const server = await startServer(kBuild, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), 'bw-chromium-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(), headless: true, args: chromiumArgs(), viewport: kViewport,
  });
  try {
    await body(browser.pages()[0] || await browser.newPage(), origin);
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

function freshOut() {
  rmSync(kOut, { recursive: true, force: true });
  mkdirSync(kOut, { recursive: true });
}

test('a new player is named in the browser and still there after a reload', { timeout: 600000 }, async () => {
  freshOut();
  const named = readFileSync(join(kRoot, 'tests/web/name-player.txt'), 'utf8');
  const reloaded = readFileSync(join(kRoot, 'tests/web/gallery-after-reload.txt'), 'utf8');
  await withBrowser(async (page, origin) => {
    const first = await play(page, origin, named, 300);
    const before = JSON.parse((await collect(page, ''))['named.json']);
    assert.equal(before.gameState, 'MENU');
    await waitForSavedData(page);
    const second = await play(page, origin, reloaded, 300);
    await page.screenshot({ path: join(kOut, 'page-reloaded.png') });
    const after = JSON.parse((await collect(page, ''))['reloaded.json']);
    const name = (dump) => (function find(nodes) {
      for (const node of nodes) {
        if (node.name === 'NameTxt') return node.text;
        const found = find(node.children || []);
        if (found) return found;
      }
      return undefined;
    })(dump.interface);
    assert.equal(name(after), 'TESTER', 'the name is kept');
    assert.equal(after.totals.COINS, before.totals.COINS);
    const figures = {
      firstLoadInteractiveMs: Math.round(first.interactiveMs),
      reloadInteractiveMs: Math.round(second.interactiveMs),
      download: downloadSizes(),
    };
    writeFileSync(join(kOut, 'figures-start.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log('[browser test] ' + JSON.stringify(figures));
  });
});

// Long on software WebGL (tens of minutes on a busy machine): run with BW_WEB_PLAY=1 (scripts/web --test).
test('a soap level and a glass level in the browser, kept over a reload',
  { timeout: 2 * kPlaySeconds * 1000, skip: !process.env.BW_WEB_PLAY && 'set BW_WEB_PLAY=1 to play the levels' },
  async () => {
    const played = readFileSync(join(kRoot, 'tests/web/play-soap-and-glass.txt'), 'utf8');
    const reloaded = readFileSync(join(kRoot, 'tests/web/gallery-after-reload.txt'), 'utf8');
    freshOut();
    await withBrowser(async (page, origin) => {
      const first = await play(page, origin, played, kPlaySeconds);
      const frames = await soapFrameTimes(page);
      const files = await collect(page, '');
      await page.screenshot({ path: join(kOut, 'page-played.png') });
      const playedDump = JSON.parse(files['played.json']);
      assert.equal(playedDump.gameState, 'MENU');
      assert.deepEqual(galleryNames(playedDump).sort(), ['DUCKY', 'TEAPOT']);
      assert.ok(playedDump.totals.COINS > 100, 'the levels paid coins');
      await waitForSavedData(page);

      const second = await play(page, origin, reloaded, 120);
      const after = await collect(page, '');
      await page.screenshot({ path: join(kOut, 'page-reloaded.png') });
      const reloadedDump = JSON.parse(after['reloaded.json']);
      assert.deepEqual(galleryNames(reloadedDump).sort(), ['DUCKY', 'TEAPOT'], 'the painted toys are still there');
      assert.equal(reloadedDump.totals.COINS, playedDump.totals.COINS, 'the coins are still there');
      assert.equal(reloadedDump.totals.BESTSCORE, playedDump.totals.BESTSCORE);
      const icons = await page.evaluate(() => FS.readdir('/data/Icons').filter((name) => name.endsWith('.png')));
      assert.equal(icons.length, 2, 'both toys kept their pictures');

      const figures = {
        firstLoadInteractiveMs: Math.round(first.interactiveMs),
        reloadInteractiveMs: Math.round(second.interactiveMs),
        soapLevelFrames: frames,
        download: downloadSizes(),
      };
      writeFileSync(join(kOut, 'figures-play.json'), JSON.stringify(figures, null, 2) + '\n');
      console.log('[browser test] ' + JSON.stringify(figures));
    });
  });
