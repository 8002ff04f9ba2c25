// The device file and the report in a real browser: a VARIDIZI design whose
// device answers are typed from a Touchstone file gives the same screen,
// printer and report as the same answers typed by hand; the report prints
// every printer line whole on A4 and on Letter (Chromium's PDF read back
// with pdftotext), and report.html stands alone offline.
//   node --test tests/web/device_test.mjs     (after the web build)
// LINEKIT_WEB_DIR names the page's directory (default build-web/web).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, pageReader, serve } from './page_driver.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const webDir = process.env.LINEKIT_WEB_DIR || path.join(root, 'build-web/web');
const device = path.join(here, 'device_amp.s2p');
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'linekit-device-'));

let server;
let browser;
let page;
const read = pageReader(() => page);

before(async () => {
  server = await serve(webDir);
  browser = await launchBrowser();
  page = await browser.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  await read.onScreen('PRESS <ENTER>');
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The program waits at the prompt `text` after `k` answers of the visit.
const atStep = (k, text) => read.waitFor(`the prompt "${text}" after ${k} answers`,
  () => page.evaluate(() => [window.workbench.answers().length, window.workbench.prompt?.text || '']),
  ([n, t]) => n === k && t.includes(text));

const status = () => page.$eval('#device-status', (e) => e.textContent);
const typeEnabled = () => page.$eval('#device-type', (b) => !b.disabled);
const choose = (hz) => page.select('#device-frequency', hz);

// The design: the textbook transistor, conjugate matching, no low-noise or
// second stage. Device prompts carry what the file types at 4 GHz.
const DEVICE = 'device';
const design = [
  ['ENTER X TO END THE PROGRAM.', 'V3'], ['ENTER P TO RUN VARIDIZI', 'p'],
  ['PRESS <ENTER> TO CONTINUE.', ''], ['PRESS <ENTER> TO CONTINUE.', ''],
  ['S11 magnitude,angle', DEVICE, '0.72,-116'], ['S12 magnitude,angle', DEVICE, '0.030,57'],
  ['S21 magnitude,angle', DEVICE, '2.60,76'], ['S22 magnitude,angle', DEVICE, '0.73,-54'],
  ['Minimum noise figure Fm', DEVICE, '2.50034536'], ['Gamma-m (magnitude,angle)', DEVICE, '0.50,130'],
  ['Noise conductance GI', DEVICE, '0'], ['Noise resistance RN', DEVICE, '0.40'],
  ['Do you want to make another choice', 'n'], ['Specify desired decrement', '1'],
  ['design for minimum noise figure', 'n'], ['two stage design', 'n'],
  ['RETURN TO VOLUME 3 MENU', ''],
];

// Runs the design in a new visit, each device answer from the file or by
// hand; returns what the visit showed.
async function run(fromFile) {
  // The bytes written to the terminal, kept from the restart on.
  await page.evaluate(() => {
    const term = window.workbench.terminal;
    window.screenBytes = [];
    if (!term.keepsBytes) {
      const write = term.write.bind(term);
      term.write = (data, done) => {
        for (const b of typeof data === 'string' ? new TextEncoder().encode(data) : data) window.screenBytes.push(b);
        return write(data, done);
      };
      term.keepsBytes = true;
    }
    window.workbench.restart();
  });
  await read.dialogue([['LINEKITWORKSHOP', ''], ['consists of 16 software modules', '']]);
  for (const [i, [prompt, how, typed]] of design.entries()) {
    await atStep(2 + i, prompt);
    if (how === DEVICE && fromFile) {
      await read.waitFor(`"Type from device" at ${prompt}`, typeEnabled, (on) => on);
      const entered = await page.evaluate(() => window.workbench.answers().length);
      await page.click('#device-type');
      // Typed, not entered until ENTER.
      await read.onScreen('? ' + typed);
      assert.equal(await page.evaluate(() => window.workbench.answers().length), entered);
    } else {
      await page.keyboard.type(how === DEVICE ? typed : how);
    }
    await page.keyboard.press('Enter');
  }
  await read.onScreen('ENTER P TO RUN VARIDIZI, R TO RETURN TO MAIN MENU, OR X TO EXIT.');
  return page.evaluate(() => {
    // The terminal's every row, the scrolled-off ones too.
    const shown = () => {
      const b = window.workbench.terminal.buffer.active;
      return Array.from({ length: b.length }, (_, i) => b.getLine(i).translateToString(true)).join('\n');
    };
    return {
    screen: shown(),
    bytes: window.screenBytes.map((b) => String.fromCharCode(b)).join(''),
    printer: window.workbench.printerVisit(),
    answers: window.workbench.answers(),
    pictures: window.workbench.pictures().length,
    report: window.linekitReport.html(),
    };
  });
}

// The report without what differs between two visits by design: the date
// and which answers came from the device file.
const comparable = (html) => html.replace(/<dd class="date">[^<]*<\/dd>/, '')
  .replace(/<title>[^<]*<\/title>/, '')
  .replace(/<dt>Device file<\/dt><dd class="device">[^<]*<\/dd>\n?/, '')
  .replace(/ <span class="from">[^<]*<\/span>/g, '');

let byFile;

test('a device file is read, and its frequency list and status shown', async () => {
  await page.$('#device-file').then((input) => input.uploadFile(device));
  const s = await read.waitFor('the device status', status, (t) => t.includes('device_amp.s2p: 2 ports'));
  assert.equal(s, 'device_amp.s2p: 2 ports, 3 to 5 GHz, 3 frequencies, reference 50 ohms, ' +
                  'noise data at 2 frequencies');
  const options = await page.$$eval('#device-frequency option', (os) => os.map((o) => [o.value, o.textContent]));
  assert.deepEqual(options, [['3000000000', '3 GHz (noise data)'], ['4000000000', '4 GHz (noise data)'],
                             ['5000000000', '5 GHz']]);
  // At the title screen's pause the file has nothing to type.
  assert.equal(await typeEnabled(), false);
  await choose('4000000000');
});

test('a VARIDIZI design typed from the file equals the same answers typed by hand', async () => {
  byFile = await run(true);
  const byHand = await run(false);
  assert.deepEqual(byFile.answers, byHand.answers);
  assert.deepEqual(byFile.answers.slice(6, 14), design.slice(4, 12).map((d) => d[2]));
  assert.equal(byFile.screen, byHand.screen);
  assert.equal(byFile.bytes, byHand.bytes, 'the bytes written to the terminal');
  assert.deepEqual(byFile.printer, byHand.printer);
  assert.ok(byFile.printer.includes('S11= .72 <-116          S12= .03 < 57 '), byFile.printer.join('\n'));
  assert.ok(byFile.report.includes('(from device_amp.s2p, 4 GHz)'));
  assert.ok(byFile.report.includes('<dd class="device">device_amp.s2p at 4 GHz</dd>'));
  assert.equal(comparable(byFile.report), comparable(byHand.report));
});

test('at a frequency without noise data the noise questions are not typed, and the status says so', async () => {
  await page.evaluate(() => window.workbench.restart({ answers: ['', '', 'V3', 'p', '', '',
    '0.72,-116', '0.030,57', '2.60,76', '0.73,-54'] }));
  await read.atPrompt('Minimum noise figure Fm');
  await choose('5000000000');
  await read.waitFor('the reason', status, (t) => t.includes('Not typed here: no noise data at 5 GHz'));
  assert.equal(await typeEnabled(), false);
  await choose('4000000000');
  await read.waitFor('the button', typeEnabled, (on) => on);
});

test('a bad file types nothing, names its line, and the page goes on', async () => {
  const bad = path.join(tmp, 'broken.s2p');
  fs.writeFileSync(bad, '# GHz S MA R 50\n4 0.72 -116 2.6 76 0.03 57 0.73\n');
  await page.$('#device-file').then((input) => input.uploadFile(bad));
  await read.waitFor('the refusal', status, (t) => t.startsWith('broken.s2p'));
  assert.equal(await status(), 'broken.s2p: not read: line 2: 8 numbers where a two-port line takes 9 ' +
                               '(the frequency and four pairs)');
  assert.equal(await typeEnabled(), false);
  assert.equal(await page.$eval('#device-frequency', (s) => s.options.length), 0);
  await page.keyboard.type('1.6');
  await page.keyboard.press('Enter');
  await read.atPrompt('Gamma-m (magnitude,angle)');
});

// Chromium's PDF of a page on paper of `format`, read back with pdftotext.
async function printedText(p, name, format) {
  const pdf = path.join(tmp, `${name}.pdf`);
  await p.pdf({ path: pdf, format, preferCSSPageSize: false });
  return execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'latin1' });
}
// The printer lines that stand on no line of the text whole.
function notWhole(printed, text) {
  const squash = (s) => s.replace(/\s+/g, ' ').trim();
  const lines = new Set(text.split('\n').map(squash));
  return printed.filter((l) => squash(l) !== '' && !lines.has(squash(l)));
}

// The report of the design typed from the file, printed by Chromium.
test('the report prints every printer line whole on A4 and on Letter, a page per picture', async () => {
  await page.$('#device-file').then((input) => input.uploadFile(device));
  await read.waitFor('the device', status, (t) => t.startsWith('device_amp.s2p: 2 ports'));
  await choose('4000000000');
  await run(true);
  await page.click('#report');
  const view = await page.$eval('#report-view', (v) => ({ hidden: v.hidden, text: v.innerText }));
  assert.equal(view.hidden, false);
  const printed = await page.evaluate(() => window.workbench.printerVisit());
  const pictures = await page.evaluate(() => window.workbench.pictures().map((p) => p.name));
  assert.ok(printed.length > 100 && pictures.length >= 2, `${printed.length} lines, ${pictures}`);
  assert.equal(await page.$$eval('#report-view figure.picture img', (i) => i.length), pictures.length);
  for (const format of ['A4', 'Letter']) {
    const text = await printedText(page, `report-${format}`, format);
    assert.deepEqual(notWhole(printed, text), [], `${format}: printer lines not whole on one line`);
    // The pages: the text, then one page per picture.
    const pdf = path.join(tmp, `report-${format}.pdf`);
    const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], { encoding: 'latin1' }))[1]);
    const textPages = text.split('\f').filter((p) => !pictures.some((n) => p.includes(n))).length - 1;
    assert.equal(pages, textPages + pictures.length, `${format}: ${pages} pages`);
    for (const n of pictures) assert.ok(text.includes(n), `${format}: the caption ${n}`);
    execFileSync('pdftoppm', ['-r', '40', '-png', pdf, path.join(tmp, `page-${format}`)]);
  }
  await page.click('#report-close');
  assert.equal(await page.$eval('#report-view', (v) => v.hidden), true);
});

test('report.html stands alone: no network address, the same text offline from a file', async () => {
  // The download link's file, fetched as the browser saves it.
  const html = await page.evaluate(async () => {
    const a = document.getElementById('report-download');
    a.addEventListener('click', (e) => e.preventDefault(), { once: true });
    a.click();
    return (await fetch(a.href)).text();
  });
  assert.equal(/https?:/.test(html), false, 'report.html names a network address');
  assert.equal(/<script/i.test(html), false);
  const file = path.join(tmp, 'report.html');
  fs.writeFileSync(file, html);
  await page.click('#report');
  const inPage = await page.$eval('#report-content', (c) => c.innerText);
  const offline = await browser.newPage();
  await offline.setOfflineMode(true);
  await offline.setRequestInterception(true);
  const asked = [];
  offline.on('request', (r) => {
    if (/^(file|data):/.test(r.url())) return r.continue();
    asked.push(r.url());
    return r.abort();
  });
  await offline.goto('file://' + file);
  const text = await offline.$eval('body', (b) => b.innerText);
  const images = await offline.$$eval('img', (is) => is.map((i) => i.complete && i.naturalWidth > 0));
  // Printed from the file, as from the page.
  const printed = await page.evaluate(() => window.workbench.printerVisit());
  assert.deepEqual(notWhole(printed, await printedText(offline, 'report-file', 'A4')), []);
  await offline.close();
  assert.deepEqual(asked, []);
  assert.equal(text.replace(/\d{4}-\d\d-\d\d \d\d:\d\d/, 'DATE'), inPage.replace(/\d{4}-\d\d-\d\d \d\d:\d\d/, 'DATE'));
  assert.ok(images.length >= 2 && images.every((drawn) => drawn), 'the pictures are drawn offline');
  await page.click('#report-close');
});
