// What the browser test and the page benchmark share: a static server for
// the page on 127.0.0.1 and a headless Chromium with a fresh profile.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
};

// Serves the files of `dir` on a free port of 127.0.0.1; resolves to the
// listening server. Every response counts its bytes in server.bytesSent.
export function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    server.bytesSent += body.length;
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    res.end(body);
  });
  server.bytesSent = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function launchBrowser() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'linekit-chromium-')),
    defaultViewport: { width: 1400, height: 900 },
  });
}

// The page served from `dir` (a relative name from the current directory)
// in a fresh browser, errors of the page logged; `prepare(page)` runs
// before the page is opened.
export async function openPage(dir, prepare = async () => {}) {
  const server = await serve(path.resolve(dir));
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await launchBrowser();
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await prepare(page);
  await page.goto(url);
  return { server, browser, page, url };
}

// What a test reads of the page and how it answers prompts, for the page
// that `getPage()` returns.
export function pageReader(getPage) {
  const page = () => getPage();
  // The terminal's rows as text, from its buffer (the widget draws no rows
  // while it is scrolled out of view).
  const screen = () => page().evaluate(() => {
    const term = window.workbench.terminal;
    const buf = term.buffer.active;
    const out = [];
    for (let i = 0; i < term.rows; i++) out.push((buf.getLine(buf.viewportY + i)?.translateToString(true) ?? '').trimEnd());
    return out.join('\n');
  });
  const printer = () => page().$eval('#printer', (p) => p.textContent);
  const files = () => page().$$eval('#files a', (as) => as.map((a) => a.getAttribute('download')));
  // The pictures shown, by name, each with whether the browser drew it.
  const pictures = () => page().$$eval('#pictures figure', (figs) => figs.map((f) => ({
    name: f.dataset.name, drawn: (f.querySelector('svg')?.getBoundingClientRect().width || 0) > 0 })));
  const picturesDrawn = (names) => (shown) =>
    names.every((n) => shown.some((p) => p.name === n && p.drawn));
  const status = () => page().$eval('#status', (s) => s.textContent);

  async function waitFor(what, get, want, ms = 15000) {
    const end = Date.now() + ms;
    let last = '';
    while (Date.now() < end) {
      last = await get();
      if (want(last)) return last;
      await new Promise((r) => setTimeout(r, 25));
    }
    assert.fail(`waited for ${what}; last seen:\n${typeof last === 'string' ? last : JSON.stringify(last)}`);
  }
  const onScreen = (text) => waitFor(`"${text}" on the screen`, screen, (s) => s.includes(text));
  // The program waits at a prompt whose text holds `text`.
  const atPrompt = (text) => waitFor(`the prompt "${text}"`,
    () => page().evaluate(() => window.workbench.prompt?.text || ''), (t) => t.includes(text));

  // Waits for the prompt, then types the answer and ENTER.
  async function answer(prompt, text) {
    await onScreen(prompt);
    await page().keyboard.type(text);
    await page().keyboard.press('Enter');
  }
  async function dialogue(steps) {
    for (const [prompt, text] of steps) await answer(prompt, text);
  }
  async function toVolume(v) {
    await answer('LINEKITWORKSHOP', '');
    await answer('consists of 16 software modules', '');
    await answer('ENTER X TO END THE PROGRAM.', v);
  }
  return { screen, printer, files, pictures, picturesDrawn, status, waitFor, onScreen, atPrompt,
           answer, dialogue, toVolume };
}
