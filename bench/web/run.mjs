// The page's figures, measured (not a test): its transfer size, the time
// from navigation to the title screen in headless Chromium, and a scripted
// VARIDIZI design typed into the page against the same script run natively.
//   node bench/web/run.mjs [NATIVE_BUILD_DIR] [WEB_BUILD_DIR]
// Prints a Markdown section for doc/performance.md.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serve } from '../../tests/web/page_driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const nativeDir = path.resolve(root, process.argv[2] || 'build');
const webDir = path.resolve(root, process.argv[3] || 'build-web', 'web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// One conjugate-matching design of the textbook device, from the Volume 3
// menu back to it; repeated, then X.
const design = ['p', '', '', '0.72,-116', '0.03,57', '2.6,76', '0.73,-54', '2.5', '0.5,130', '0', '0.4',
                'n', '1', 'n', 'n', ''];
const repeats = 20;
const script = Array(repeats).fill(design).flat().concat(['x']);

const server = await serve(webDir);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launchBrowser();

// Pastes text into the terminal, as a user pastes a script: every line end
// is an ENTER.
const paste = (page, text) => page.evaluate((t) => {
  const data = new DataTransfer();
  data.setData('text/plain', t);
  document.querySelector('#terminal textarea').dispatchEvent(
    new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
}, text);
const screenText = (page) => page.$eval('#terminal .xterm-rows', (r) => r.textContent);
async function waitFor(page, text, ms = 60000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if ((await screenText(page)).includes(text)) return;
    await new Promise((r) => setTimeout(r, 2));
  }
  throw new Error(`no "${text}" on the screen`);
}

// Navigation to the title screen: cold, each time in a fresh browser
// context (nothing cached); then warm, the same page opened again once its
// service worker holds every file.
const titles = [];
const warmTitles = [];
let bytes = 0;
for (let i = 0; i < 7; i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const start = performance.now();
  await page.goto(url);
  await waitFor(page, 'LINEKITWORKSHOP');
  titles.push(performance.now() - start);
  // What the page itself loaded (its service worker then fetches every
  // file once more for its cache, which the server's count would include).
  bytes = await page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource')).reduce((n, e) => n + e.decodedBodySize, 0));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const again = performance.now();
  await page.goto(url);
  await waitFor(page, 'LINEKITWORKSHOP');
  warmTitles.push(performance.now() - again);
  await context.close();
}

// The design in the page: Volume 3 started from the launcher, then the
// whole script pasted at once at its menu, up to the end of the program.
const designs = [];
for (let i = 0; i < 3; i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.click('#terminal');
  await paste(page, '\n\nV3\n');
  await waitFor(page, 'ENTER P TO RUN VARIDIZI');
  const start = performance.now();
  await paste(page, script.join('\n') + '\n');
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('ended'),
                             { timeout: 120000, polling: 5 });
  designs.push(performance.now() - start);
  await context.close();
}
await browser.close();
server.close();

// The same script natively, piped into linekit3.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'linekit-bench-'));
const natives = [];
for (let i = 0; i < 7; i++) {
  const start = performance.now();
  execFileSync(path.join(nativeDir, 'linekit3'), { cwd: work, input: script.join('\n') + '\n',
                                                   stdio: ['pipe', 'ignore', 'ignore'] });
  natives.push(performance.now() - start);
}
fs.rmSync(work, { recursive: true });

// The page's files (all of them, as its service worker keeps them), as
// they are and each compressed with gzip -9.
const pageFiles = fs.readdirSync(webDir).map((f) => path.join(webDir, f)).filter((f) => fs.statSync(f).isFile());
const sizes = pageFiles.map((f) => ({ name: path.basename(f), bytes: fs.statSync(f).size,
                                      gzip: zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length }))
  .sort((a, b) => b.bytes - a.bytes || a.name.localeCompare(b.name));
const dirBytes = sizes.reduce((n, f) => n + f.bytes, 0);
const gzipBytes = sizes.reduce((n, f) => n + f.gzip, 0);
const wasmBytes = fs.statSync(path.join(webDir, 'linekit.wasm')).size;
const page = median(designs);
const native = median(natives);
console.log(`## Web page

Measured by \`node bench/web/run.mjs\` (headless Chromium, page served from 127.0.0.1,
${os.cpus().length} cores, ${new Date().toISOString().slice(0, 10)}).

| Figure | Measured | Aim |
|---|---|---|
| The page's files, uncompressed (build-web/web, all of them) | ${(dirBytes / 1e6).toFixed(2)} MB (the suite's module ${(wasmBytes / 1e6).toFixed(2)} MB) | at most 1.2 MB |
| The same, each with gzip -9 | ${(gzipBytes / 1e3).toFixed(0)} KB | at most 450 KB |
| Loaded before the title screen on a first visit | ${(bytes / 1e6).toFixed(2)} MB | |
| Navigation to the title screen, cold (median of ${titles.length}, nothing cached) | ${median(titles).toFixed(0)} ms | at most 400 ms |
| Navigation to the title screen, warm (median of ${warmTitles.length}, service worker) | ${median(warmTitles).toFixed(0)} ms | at most 150 ms |
| ${repeats} VARIDIZI designs (conjugate matching, textbook device), page | ${page.toFixed(0)} ms | |
| the same script, native \`linekit3\` with piped input | ${native.toFixed(0)} ms | |
| page / native | ${(page / native).toFixed(1)} | |

| File | Bytes | With gzip -9 |
|---|---:|---:|
${sizes.map((f) => `| ${f.name} | ${f.bytes} | ${f.gzip} |`).join('\n')}
`);
