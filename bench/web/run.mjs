// The page's figures, measured (not a test): its transfer size, the time
// from navigation to the title screen in headless Chromium, and a scripted
// VARIDIZI design typed into the page against the same script run natively.
//   node bench/web/run.mjs [NATIVE_BUILD_DIR] [WEB_BUILD_DIR]
// Prints a Markdown section for doc/performance.md.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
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

// Navigation to the title screen, each time in a fresh browser context
// (nothing cached).
const titles = [];
let bytes = 0;
for (let i = 0; i < 7; i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  server.bytesSent = 0;
  const start = performance.now();
  await page.goto(url);
  await waitFor(page, 'LINEKITWORKSHOP');
  titles.push(performance.now() - start);
  bytes = server.bytesSent;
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

const dirBytes = fs.readdirSync(webDir).reduce((n, f) => n + fs.statSync(path.join(webDir, f)).size, 0);
const page = median(designs);
const native = median(natives);
console.log(`## Web page

Measured by \`node bench/web/run.mjs\` (headless Chromium, page served from 127.0.0.1,
${os.cpus().length} cores, ${new Date().toISOString().slice(0, 10)}).

| Figure | Measured | Aim |
|---|---|---|
| Transfer size of the page (all files it loads, uncompressed) | ${(bytes / 1e6).toFixed(2)} MB (build-web/web: ${(dirBytes / 1e6).toFixed(2)} MB) | under 1.5 MB |
| Navigation to the title screen (median of ${titles.length}, nothing cached) | ${median(titles).toFixed(0)} ms | under 1 s |
| ${repeats} VARIDIZI designs (conjugate matching, textbook device), page | ${page.toFixed(0)} ms | |
| the same script, native \`linekit3\` with piped input | ${native.toFixed(0)} ms | |
| page / native | ${(page / native).toFixed(1)} | |
`);
