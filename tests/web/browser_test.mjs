// The page in a real browser: headless Chromium driven through
// puppeteer-core, the page served from 127.0.0.1. A user's keys go to the
// terminal; the test reads the terminal's text and the printer and files
// panes.
//   node --test tests/web/browser_test.mjs     (after the web build)
// LINEKIT_WEB_DIR names the page's directory (default build-web/web),
// CHROMIUM the browser (default /usr/bin/chromium).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { openPage, pageReader } from './page_driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.LINEKIT_WEB_DIR || path.join(root, 'build-web/web');

let server;
let browser;
let page;

before(async () => {
  // Every byte the programs send to the terminal widget, kept for the test.
  ({ server, browser, page } = await openPage(webDir, (page) => page.evaluateOnNewDocument(() => {
    let widget;
    window.screenBytes = [];
    Object.defineProperty(globalThis, 'Terminal', {
      configurable: true,
      get: () => widget,
      set(cls) {
        const write = cls.prototype.write;
        cls.prototype.write = function (data, ...rest) {
          window.screenBytes.push(...(typeof data === 'string' ? new TextEncoder().encode(data) : data));
          return write.call(this, data, ...rest);
        };
        widget = cls;
      },
    });
  })));
});

after(async () => {
  await browser?.close();
  server?.close();
});

const { screen, printer, files, pictures, picturesDrawn, status, waitFor, onScreen, answer, dialogue,
        toVolume } = pageReader(() => page);
const sent = () => page.evaluate(() => String.fromCharCode(...window.screenBytes));

test('a RUDE session with a hard copy: the screen, the report file and the printer', async () => {
  await page.click('#terminal');
  await toVolume('V1');
  await answer('TYPE THE LETTER OF A MODULE', 'A');
  // An editing key: 10, Backspace, ENTER answers 1.
  await onScreen('Strip width in mm.?');
  await page.keyboard.type('10');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  await dialogue([['Strip thickness in mm.?', '.01'], ['Substrate thickness in mm.?', '1'],
                  ['Kappa and kappa Y?', '10,10'], ['evaluate the attenuation (y or n)?', 'y'],
                  ['Loss tangent?', '.0002'], ['Frequency in GHz. ?', '10']]);
  await onScreen('Do you want a hard copy print out (y or n)?');
  const s = await screen();
  assert.ok(s.includes(['Kappa and kappa Y? 10,10',
                        'W = 1         T = .01       H = 1         Kappa = 10    Kappa Y = 10',
                        'Do you want to evaluate the attenuation (y or n)? y',
                        'Loss tangent? .0002',
                        'Frequency in GHz. ? 10',
                        'Freq.= 10     Loss tangent = .0002',
                        'Dielectric attenuation = 4.470249E-03 dB./cm.',
                        'Conductor attenuation = 2.951054E-02 dB./cm.',
                        'Total attenuation = 3.398079E-02 dB./cm.',
                        'Ke= 6.742631  Zc= 48.05909',
                        'Do you want a hard copy print out (y or n)?'].join('\n')), s);
  await answer('Do you want a hard copy print out (y or n)?', 'y');
  // A terminal's screen: cleared with ESC [ H ESC [ 2 J, never a form feed.
  const bytes = await sent();
  assert.ok(bytes.startsWith('\x1b[H\x1b[2J     ****'), JSON.stringify(bytes.slice(0, 40)));
  assert.ok(!bytes.includes('\f'));
  const p = await waitFor('the hard copy', printer, (t) => t.includes('Ke= 6.742631  Zc= 48.05909'));
  assert.equal(p, ['MICROSTRIP LINE PARAMETERS', '',
                   'W = 1 mm.     T = .01 mm.   H = 1 mm.     Kappa = 10    Kappa Y = 10',
                   'Freq.= 10 GHz.              Loss tangent = .0002',
                   'Dielectric attenuation = 4.470249E-03 dB./cm.',
                   'Conductor attenuation = 2.951054E-02 dB./cm.',
                   'Total attenuation = 3.398079E-02 dB./cm.',
                   'Ke= 6.742631  Zc= 48.05909', ''].join('\n'));
  const names = await waitFor('the files', files, (f) => f.includes('ADATA') && f.includes('linekit.prn'));
  assert.deepEqual(names.sort(), ['ADATA', 'linekit.prn']);
  // The module's cross-section is in the pictures pane, drawn.
  await waitFor('the cross-section', pictures, picturesDrawn(['A-section.svg']));
  // X at the menu ends the program: the page says so outside the terminal.
  await answer('TYPE THE LETTER OF A MODULE', 'X');
  await waitFor('the end of the program', status, (t) => t.includes('linekit1 ended'));
  assert.equal(await page.$eval('#restart', (b) => b.hidden), false);
});

test('Volume 3 from the launcher: the device data is printed before the first circle question', async () => {
  await page.click('#restart');
  await toVolume('V3');
  await dialogue([['ENTER P TO RUN VARIDIZI', 'p'], ['PRESS <ENTER> TO CONTINUE.', ''],
                  ['The following input data will be requested', ''],
                  ['S11 magnitude,angle?', '0.72,-116'], ['S12 magnitude,angle?', '0.03,57'],
                  ['S21 magnitude,angle?', '2.6,76'], ['S22 magnitude,angle?', '0.73,-54'],
                  ['Minimum noise figure Fm?', '2.5'], ['Gamma-m (magnitude,angle)?', '0.5,130'],
                  ['Noise conductance GI?', '0'], ['Noise resistance RN?', '0.4']]);
  await onScreen('Do you want to make another choice');
  const p = await printer();
  for (const line of ['MICROWAVE AMPLIFIER DESIGN DATA',
                      'S11= .72 <-116          S12= .03 < 57',
                      'K= 1.194761      Figure of merit gain |S21/S12| = 86.66666',
                      'K>1,Transistor is absolutely stable. Gpmax= 46.88333       gpmax= 6.935404']) {
    assert.ok(p.includes(line), `printer lacks "${line}":\n${p}`);
  }
  // The two Smith charts are there while the circle questions are asked.
  await waitFor('the Smith charts', pictures, picturesDrawn(['P-source-plane.svg', 'P-load-plane.svg']));
  // The hard copy of the RUDE session is still there, before the record.
  assert.ok(p.startsWith('MICROSTRIP LINE PARAMETERS\n'));
  assert.equal(await page.$eval('#printer', (e) => e.scrollTop + e.clientHeight >= e.scrollHeight - 1), true,
               'the newest printed line is in view');
});

test('the files are still there after a reload', async () => {
  // Once the page says every change is kept, a reload loses nothing.
  await waitFor('the files kept', () => page.evaluate(() => document.documentElement.dataset.filesSaved),
                (v) => v === 'yes');
  await page.reload();
  const names = await waitFor('the kept files', files, (f) => f.includes('ADATA'));
  assert.deepEqual(names.sort(), ['ADATA', 'linekit.prn']);
  assert.ok((await printer()).includes('MICROWAVE AMPLIFIER DESIGN DATA'));
});

test('keys typed ahead reach the next program; Volume 4 prints the manual; Ctrl-C gives Break', async () => {
  await page.click('#terminal');
  await onScreen('PRESS <ENTER> TO CONTINUE.');
  // All typed before the launcher has read its first line: V4 starts
  // linekit4 in a fresh instance, which takes the W.
  for (const keys of ['', '', 'V4', 'W']) {
    await page.keyboard.type(keys);
    await page.keyboard.press('Enter');
  }
  await waitFor('the manual on the printer', printer, (t) => t.includes('LINEKIT WORKSHOP  -  USER MANUAL'));
  await onScreen('(W)-PRINT MANUAL');
  await page.keyboard.type('ab');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await onScreen('Break in linekit4');
  await waitFor('the end of the program', status, (t) => t.includes('linekit4 ended with exit status 1'));
});

test('clear files asks first, naming how many files go, then empties the files and the printer panes', async () => {
  const before = (await files()).length + (await pictures()).length;
  await page.click('#clear-files');
  const question = await page.$eval('#confirm-clear-text', (p) => p.textContent);
  assert.ok(question.includes(`all ${before} files`), question);
  await page.keyboard.press('Escape');
  assert.equal((await files()).length + (await pictures()).length, before, 'Escape keeps the files');
  await page.click('#clear-files');
  await page.click('#confirm-clear-yes');
  await waitFor('no files', files, (f) => f.length === 0);
  assert.equal(await printer(), '');
});
