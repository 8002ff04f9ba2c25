// The page as a design workbench, in headless Chromium: the layout at a
// phone's, a small and a wide screen, the charts that answer VARIDIZI's
// questions, sessions handed on as a link and as answers.txt, undo of the
// last answer, the picture viewer, the page offline, and axe-core's check.
//   node --test tests/web/workbench_test.mjs     (after the web build)
// LINEKIT_WEB_DIR names the page's directory (default build-web/web),
// LINEKIT_PROGRAMS_DIR the native programs that replay answers.txt
// (default build, else build-web/node/programs), CHROMIUM the browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, pageReader, serve } from './page_driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = path.resolve(process.env.LINEKIT_WEB_DIR || path.join(root, 'build-web/web'));
const programsDir = process.env.LINEKIT_PROGRAMS_DIR ||
  [path.join(root, 'build'), path.join(root, 'build-web/node/programs')]
    .find((d) => fs.existsSync(path.join(d, 'linekit')));

let server;
let browser;
let page;
let url;
const { screen, printer, files, waitFor, onScreen, atPrompt, answer, dialogue, toVolume } =
  pageReader(() => page);

before(async () => {
  server = await serve(webDir);
  url = `http://127.0.0.1:${server.address().port}/index.html`;
  browser = await launchBrowser();
  page = await browser.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const prompt = () => page.evaluate(() => window.workbench.prompt);
// The screen's rows without the empty ones at the end.
const rows = async () => (await screen()).split('\n').join('\n').replace(/\n+$/, '').split('\n');
// The last row that holds anything: the waiting prompt and what is typed.
const lastRow = async () => (await rows()).at(-1);
const enter = () => page.keyboard.press('Enter');

// VARIDIZI's absolutely stable transistor, up to the choice of gp.
const DEVICE = [['ENTER P TO RUN VARIDIZI', 'p'], ['PRESS <ENTER> TO CONTINUE.', ''],
                ['The following input data will be requested', ''],
                ['S11 magnitude,angle?', '0.72,-116'], ['S12 magnitude,angle?', '0.03,57'],
                ['S21 magnitude,angle?', '2.6,76'], ['S22 magnitude,angle?', '0.73,-54'],
                ['Minimum noise figure Fm?', '2.5'], ['Gamma-m (magnitude,angle)?', '0.5,130'],
                ['Noise conductance GI?', '0'], ['Noise resistance RN?', '0.4'],
                ['Do you want to make another choice', 'n']];

// A point of the circle with data-answer `n` (of `kind`'s circles) where
// a click lands on it and on no other circle; in viewport coordinates.
async function circlePoint(kind, n) {
  const where = await page.evaluate((kind, n) => {
    const ring = document.querySelector(`#pictures [data-circles="${kind}"][data-answer="${n}"]`);
    ring.closest('figure').scrollIntoView({ block: 'center' });
    const ctm = ring.getScreenCTM();
    const [cx, cy, r] = ['cx', 'cy', 'r'].map((a) => Number(ring.getAttribute(a)));
    for (let k = 0; k < 72; k++) {
      const a = (k * 5 * Math.PI) / 180;
      const p = new DOMPoint(cx + r * Math.cos(a), cy + r * Math.sin(a)).matrixTransform(ctm);
      const hit = document.elementFromPoint(p.x, p.y);
      if (hit && hit.classList.contains('hit') && hit.ring === ring) return { x: p.x, y: p.y };
    }
    return null;
  }, kind, n);
  assert.ok(where, `no point of ${kind} circle ${n} can be clicked`);
  return where;
}

// The viewport point of reflection coefficient (re, im) in a plane.
const planePoint = (plane, re, im) => page.evaluate((plane, re, im) => {
  const g = document.querySelector(`#pictures [data-plane="${plane}"]`);
  g.closest('figure').scrollIntoView({ block: 'center' });
  const p = new DOMPoint(re, im).matrixTransform(g.getScreenCTM());
  return { x: p.x, y: p.y };
}, plane, re, im);

let design;  // the answers and the screen of the design made by clicks

test('at 360, 800 and 1280 px wide the page never scrolls sideways and the terminal shows its 80 columns', async () => {
  await onScreen('LINEKITWORKSHOP');
  for (const [width, height] of [[360, 740], [800, 600], [1280, 900]]) {
    await page.setViewport({ width, height });
    const fitted = await waitFor(`the terminal fitted at ${width} px`, () => page.evaluate(() => {
      const box = document.getElementById('terminal-box').getBoundingClientRect();
      const scr = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
      const rowsEl = document.querySelector('#terminal .xterm-rows').getBoundingClientRect();
      return { pageWidth: document.documentElement.scrollWidth, viewport: innerWidth,
               cols: window.workbench.terminal.cols, rows: window.workbench.terminal.rows,
               inBox: scr.left >= box.left - 0.5 && scr.right <= box.right + 0.5 && scr.right <= innerWidth,
               rowsFit: rowsEl.right <= scr.right + 0.5 && rowsEl.bottom <= scr.bottom + 0.5 };
    }), (f) => f.inBox && f.pageWidth <= f.viewport);
    assert.deepEqual(fitted, { pageWidth: width, viewport: width, cols: 80, rows: 25, inBox: true, rowsFit: true });
  }
});

test('a VARIDIZI design with a noise circle, a gain circle and an own Gamma-s chosen on the charts', async () => {
  await page.click('#terminal');
  await toVolume('V3');
  await dialogue([...DEVICE, ['Specify desired decrement.', '1']]);
  // A prompt that no chart answers: a click types nothing.
  await atPrompt('Do you want to design for minimum noise figure');
  const noise2 = await circlePoint('noise', 2);
  await page.mouse.click(noise2.x, noise2.y);
  assert.equal(await page.evaluate(() => document.querySelector('#viewer').open), true,
               'a click there opens the viewer instead');
  await page.keyboard.press('Escape');
  assert.equal(await lastRow(), 'Do you want to design for minimum noise figure (y or n)?');
  await page.click('#terminal');
  await page.keyboard.type('y');
  await enter();

  await atPrompt('constant noise figure');
  const noise = await circlePoint('noise', 2);
  await page.mouse.click(noise.x, noise.y);
  await waitFor('the noise circle typed', lastRow, (r) => r.endsWith('0,1,2,3,4 or 5).   2'));
  assert.ok((await prompt()) !== null, 'the click only types: ENTER is the user\'s');
  await enter();
  await atPrompt('Select number of gp=Constant circle');
  const gain3 = await circlePoint('gain', 3);
  // Hovering names the circle as the legend does.
  await page.mouse.move(gain3.x, gain3.y);
  await waitFor('the legend of gain circle 3', () => page.$eval('#readout', (r) => r.textContent),
                (t) => /^3 gp = \S+ dB/.test(t));
  await page.mouse.click(gain3.x, gain3.y);
  await waitFor('the gain circle typed', lastRow, (r) => r.endsWith('(1,2,3,4,or 5). 3'));
  await enter();
  await dialogue([['Select weights for M1 and M2', '1,1'], ['Do you want to use other weights', 'n'],
                  ['circle, y or n?', 'n'], ['Do you want to use the latest values', 'n']]);

  await atPrompt('Your choice for Gamma-s');
  const target = await planePoint('source', -0.3, 0.4);
  await page.mouse.move(target.x, target.y);
  const readout = await page.$eval('#readout', (r) => r.textContent);
  assert.match(readout, /^Gamma-s = -0\.\d{4} \+ j0\.\d{4}   z = /);
  await page.mouse.click(target.x, target.y);
  const typed = await waitFor('the point typed', lastRow, (r) => /\(Re\.,Imag\.\) -?\.\d+,-?\.\d+$/.test(r));
  const [re, im] = typed.slice(typed.lastIndexOf(' ') + 1).split(',').map(Number);
  assert.ok(Math.hypot(re + 0.3, im - 0.4) < 0.01, `typed ${re},${im} for -.3,.4`);
  await enter();
  await atPrompt('Select number of gp=Constant circle');
  const again = await circlePoint('gain', 3);
  await page.mouse.click(again.x, again.y);
  await enter();
  await dialogue([['Select weights for M1 and M2', '1,1'], ['Do you want to use another value for Gamma-s', 'n']]);
  await onScreen('Do you want to do a two stage design (y or n)?');
  const point = typed.slice(typed.lastIndexOf(' ') + 1);
  const answers = await page.evaluate(() => window.workbench.answers());
  assert.deepEqual(answers, ['', '', 'V3', ...DEVICE.map(([, a]) => a), '1', 'y', '2', '3', '1,1', 'n', 'n', 'n',
                             point, '3', '1,1', 'n']);
  assert.ok((await screen()).includes(`Gamma-s = ${point.split(',')[0]} +j`), await screen());
  design = { answers, screen: await rows() };
});
