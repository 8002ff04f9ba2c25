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
import { launchBrowser, openPage, pageReader } from './page_driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.LINEKIT_WEB_DIR || path.join(root, 'build-web/web');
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
  ({ server, browser, page, url } = await openPage(webDir, (page) => page.setViewport({ width: 1280, height: 900 })));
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
    // Stacked, the pictures come right under the terminal, the device file
    // after them; side by side, the device file stays under the terminal.
    const box = (sel) => page.$eval(sel, (e) => e.getBoundingClientRect().toJSON());
    const [screenBox, picturesBox, deviceBox] = [await box('main > .screen'), await box('#pictures-pane'),
                                                 await box('main > .device')];
    if (width < 1200) {
      assert.ok(picturesBox.top >= screenBox.bottom && deviceBox.top >= picturesBox.bottom,
                `${width} px: ${JSON.stringify([screenBox, picturesBox, deviceBox])}`);
    } else {
      assert.ok(deviceBox.top >= screenBox.bottom && deviceBox.top - screenBox.bottom < 30 &&
                deviceBox.right <= picturesBox.left, `${width} px: ${JSON.stringify([screenBox, picturesBox, deviceBox])}`);
    }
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
                (t) => /^(n= *)?3 .*gp/.test(t));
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

test('a link with the answers reaches the same screen; answers.txt replays natively to the same screen', async () => {
  assert.ok(design, 'needs the design made by clicks');
  // answers.txt: one answer a line.
  const text = await page.evaluate(async () => {
    const a = document.getElementById('download-answers');
    a.addEventListener('click', (e) => e.preventDefault(), { once: true });
    a.click();
    return (await fetch(a.href)).text();
  });
  assert.equal(text, design.answers.map((a) => a + '\n').join(''));

  await page.click('#copy-link');
  const link = await page.evaluate(() => location.href);
  assert.ok(link.endsWith('#answers=' + encodeURIComponent(design.answers.join('\n'))), link);
  const other = await browser.newPage();
  try {
    await other.setViewport({ width: 1280, height: 900 });
    await other.goto(link);
    const { screen: otherScreen, waitFor: wait } = pageReader(() => other);
    await wait('the same screen', otherScreen, (s) => s.replace(/\n+$/, '') === design.screen.join('\n'));
    assert.equal(await other.evaluate(() => window.workbench.prompt?.text),
                 'Do you want to do a two stage design (y or n)');
  } finally {
    await other.close();
  }

  // Natively, the screen after its last clear holds the same rows; the
  // piped script then ends at the waiting prompt.
  assert.ok(programsDir, 'no native programs: build them, or name them in LINEKIT_PROGRAMS_DIR');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'linekit-answers-'));
  let out;
  try {
    out = execFileSync(path.join(programsDir, 'linekit'), {
      cwd: dir, input: Buffer.from(text, 'latin1'), env: { ...process.env, LINEKIT_PRINTER: path.join(dir, 'prn') },
    });
  } catch (e) {
    out = e.stdout;  // "Input past end": exit status 1
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  const native = out.toString('latin1');
  const end = '\nInput past end in VARIDIZI\n';
  assert.ok(native.endsWith(end), native.slice(-200));
  const last = native.slice(native.lastIndexOf('\f') + 1, -end.length).split('\n').map((l) => l.trimEnd());
  assert.deepEqual(last.slice(-design.screen.length), design.screen);
});

test('a malformed link says so above the terminal and starts the launcher as usual', async () => {
  const other = await browser.newPage();
  try {
    await other.goto(url + '#answers=%E0%A4%A');
    const { onScreen: seen } = pageReader(() => other);
    await seen('LINEKITWORKSHOP');
    assert.match(await other.$eval('#notice', (n) => (n.hidden ? '' : n.textContent)), /could not be read/);
  } finally {
    await other.close();
  }
});

test('undo in RUDE: the question answered last asks again, and ADATA is as it was then', async () => {
  await page.evaluate(() => window.workbench.restart());
  await page.click('#terminal');
  await toVolume('V1');
  await dialogue([['TYPE THE LETTER OF A MODULE', 'A'], ['Strip width in mm.?', '1'], ['Strip thickness in mm.?', '.01'],
                  ['Substrate thickness in mm.?', '1'], ['Kappa and kappa Y?', '10,10'],
                  ['evaluate the attenuation (y or n)?', 'y'], ['Loss tangent?', '.0002']]);
  await atPrompt('Frequency in GHz.');
  const adata = () => page.evaluate(async () => {
    const a = [...document.querySelectorAll('#files a')].find((l) => l.download === 'ADATA');
    return a ? [...new Uint8Array(await (await fetch(a.href)).arrayBuffer())] : null;
  });
  const then = await adata();
  await page.keyboard.type('10');
  await enter();
  await atPrompt('Do you want a hard copy print out');
  await page.click('#undo');
  await atPrompt('Frequency in GHz.');
  assert.equal(await lastRow(), 'Frequency in GHz. ?');
  await waitFor('ADATA as it was', adata, (b) => JSON.stringify(b) === JSON.stringify(then));
  // F2 undoes too, and again.
  await page.keyboard.press('F2');
  await atPrompt('Loss tangent');
  assert.equal(await lastRow(), 'Loss tangent?');
  assert.equal((await page.evaluate(() => window.workbench.answers())).at(-1), 'y');
});

test('undo in VARIDIZI after the circles are printed: no printer line after that prompt', async () => {
  await page.evaluate(() => window.workbench.restart());
  await page.click('#terminal');
  await toVolume('V3');
  await dialogue(DEVICE);
  await atPrompt('Specify desired decrement.');
  const then = await page.evaluate(() => window.workbench.printerVisit());
  await page.keyboard.type('1');
  await enter();
  await atPrompt('Do you want to design for minimum noise figure');
  const later = await page.evaluate(() => window.workbench.printerVisit());
  assert.ok(later.length > then.length, 'the conjugate design is printed');
  await page.click('#undo');
  await atPrompt('Specify desired decrement.');
  assert.deepEqual(await page.evaluate(() => window.workbench.printerVisit()), then);
  await waitFor('the printer pane as then', printer, (p) => p.replace(/\n$/, '').endsWith(then.at(-1)));
});

test('at 1280 px the printer pane shows a VARIDIZI table line whole', async () => {
  await page.setViewport({ width: 1280, height: 900 });
  await waitFor('the pane without a sideways scroll', () => page.$eval('#printer', (p) => ({
    lines: p.textContent.split('\n').length, whole: p.scrollWidth <= p.clientWidth,
    tall: p.clientHeight / parseFloat(getComputedStyle(p).lineHeight) })), (f) => f.whole && f.tall >= 30);
  assert.ok((await printer()).includes('K>1,Transistor is absolutely stable. Gpmax= 46.88333       gpmax= 6.935404'));
});

test('the viewer opens a picture large and closes by Escape, its button or a click outside', async () => {
  const viewer = () => page.evaluate(() => {
    const d = document.getElementById('viewer');
    const svg = d.querySelector('svg');
    const r = svg?.getBoundingClientRect();
    return { open: d.open, size: r ? Math.max(r.width, r.height) : 0, side: Math.min(innerWidth, innerHeight) };
  });
  for (const close of ['Escape', 'button', 'outside']) {
    await page.click('#pictures figure button');
    const v = await viewer();
    assert.equal(v.open, true);
    assert.ok(v.size >= 0.9 * v.side, JSON.stringify(v));
    if (close === 'Escape') await page.keyboard.press('Escape');
    if (close === 'button') await page.click('#viewer-close');
    if (close === 'outside') await page.mouse.click(3, 3);
    assert.equal((await viewer()).open, false, `closed by ${close}`);
  }
});

test('axe-core finds nothing serious or critical on the page after a module run', async () => {
  await page.addScriptTag({ path: path.join(root, 'node_modules/axe-core/axe.min.js') });
  const found = await page.evaluate(async () => (await window.axe.run(document))
    .violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(found, []);
});

test('after a visit the page loads and reaches the title screen with no network', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor('the page under its service worker', () => page.evaluate(() => navigator.serviceWorker.controller !== null),
                (c) => c);
  await page.setOfflineMode(true);
  try {
    await page.goto(url);
    await onScreen('LINEKITWORKSHOP');
  } finally {
    await page.setOfflineMode(false);
  }
});
