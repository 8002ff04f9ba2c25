// The page's host for the suite's WebAssembly module: the terminal, the
// keyboard, the files kept in the browser, and the printer, files and
// pictures panes. One module instance runs one program; starting another
// program (V1 at the launcher, R in a volume) gives it a fresh instance with
// the files and the keys typed ahead, as the native exec does.
'use strict';
(function () {
  const HOME = '/linekit';                 // the current directory: the files kept
  const PICTURES = HOME + '/pictures';     // LINEKIT_PICTURES
  const BIN = '/opt/linekit/bin';          // the programs' directory
  const PRINTER = HOME + '/linekit.prn';
  const PROGRAMS = ['linekit', 'linekit1', 'linekit2', 'linekit3', 'linekit4'];

  const root = document.documentElement;
  const $ = (id) => document.getElementById(id);
  const statusEl = $('status');
  const restartEl = $('restart');
  const printerEl = $('printer');
  const filesEl = $('files');
  const picturesEl = $('pictures');

  // A terminal's output processing turns a line end into CR LF; the
  // programs write the same bytes as on a native terminal.
  const term = new Terminal({ cols: 80, rows: 25, convertEol: true, scrollback: 2000,
                              fontFamily: 'monospace', fontSize: 15 });
  term.open($('terminal'));

  // ------------------------------------------------------------ fitting
  // The terminal's font is the largest that shows all 80 columns in the
  // width there is; the printer's likewise for its 80-column lines.
  const terminalBox = $('terminal-box');
  function fitTerminal() {
    const screenEl = terminalBox.querySelector('.xterm-screen');
    if (!screenEl) return;
    const room = terminalBox.clientWidth - 8;  // the terminal's padding
    let size = term.options.fontSize;
    for (let i = 0; i < 3; i++) {
      const width = screenEl.getBoundingClientRect().width;
      if (width <= 0) return;
      const next = Math.max(4, Math.min(17, Math.floor(size * room / width * 4) / 4));
      if (next === size) break;
      size = next;
      term.options.fontSize = size;
    }
    while (size > 4 && screenEl.getBoundingClientRect().width > room) {
      size -= 0.25;
      term.options.fontSize = size;
    }
  }
  const measure = document.createElement('canvas').getContext('2d');
  function fitPrinter() {
    measure.font = '100px monospace';
    const perChar = measure.measureText('0'.repeat(80)).width / 8000;  // em per character
    const room = printerEl.clientWidth - 10;
    const size = Math.max(5, Math.min(13, Math.floor(room / (80 * perChar) * 10) / 10));
    printerEl.style.fontSize = size + 'px';
    const wide = window.matchMedia('(min-width: 1200px)').matches;
    printerEl.style.height = Math.round((wide ? 32 : 20) * size * 1.25 + 8) + 'px';
  }
  function fit() {
    fitTerminal();
    fitPrinter();
  }
  new ResizeObserver(fit).observe(document.querySelector('main'));
  document.fonts?.ready.then(fit);

  // After the first visit the page runs with no network.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy of the page', e));
  }

  const wasm = WebAssembly.compileStreaming(fetch('linekit.wasm')).catch(
    () => fetch('linekit.wasm').then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b)));

  // The keyboard: bytes typed and not yet read. They stay when one program
  // gives way to another.
  const keys = [];
  // Whether anything was typed at the waiting prompt (or ahead of it): the
  // line there may hold text that type() replaces.
  let typedAtPrompt = false;
  let waiting = null;  // the running program's pending read
  let current = null;  // { name, FS } of the running program, null once it ended
  const encoder = new TextEncoder();
  function sendKeys(data) {
    if (current === null) return;
    typedAtPrompt = true;
    for (const b of encoder.encode(data)) keys.push(b);
    if (waiting !== null) {
      const resume = waiting;
      waiting = null;
      resume(keys.shift());
    }
  }
  term.onData(sendKeys);

  // The screen, written out whenever the program pauses. While answers are
  // replayed the screen is held back and only what follows its last clear
  // is written once the replay is done: a long session replays without
  // drawing every screen in between.
  let screen = [];
  let replaying = false;
  function screenByte(b) {
    if (b === null) return;
    screen.push(b);
    if (screen.length === 1 && !replaying) queueMicrotask(flushScreen);
  }
  function flushScreen() {
    if (screen.length === 0 || replaying) return;
    term.write(new Uint8Array(screen));
    screen = [];
  }
  const CLEAR = [0x1b, 0x5b, 0x48, 0x1b, 0x5b, 0x32, 0x4a];  // ESC [ H ESC [ 2 J
  function endReplay() {
    if (!replaying) return;
    replaying = false;
    let from = -1;
    for (let i = screen.length - CLEAR.length; i >= 0 && from < 0; i--) {
      if (CLEAR.every((b, j) => screen[i + j] === b)) from = i;
    }
    if (from > 0) screen = screen.slice(from);
    flushScreen();
  }

  // Answers typed ahead, each with ENTER, replayed without drawing. An
  // answer holds the bytes the program read, one character each.
  function typeAhead(answers) {
    if (answers.length === 0) return;
    replaying = true;
    for (const a of answers) {
      for (let i = 0; i < a.length; i++) keys.push(a.charCodeAt(i) & 0xff);
      keys.push(13);
    }
  }

  // ---------------------------------------------------------------- visit
  // A visit runs from the launcher's start by the page (its load, "Start
  // the launcher again", a link with answers, an undo) to the next such
  // start. It keeps the answers read, the modules run, the printer's length
  // and the pictures' times when it started, and the files as they were
  // then (for an undo).
  const visit = { answers: [], modules: [], where: '', moduleStart: 0, printerStart: 0,
                  pictureTimes: new Map(), files: [] };
  const listeners = { prompt: [], answer: [], picture: [], visit: [] };
  function notify(kind, ...args) {
    for (const fn of listeners[kind]) {
      try { fn(...args); } catch (e) { console.error(e); }
    }
  }
  function setPrompt(p) {
    workbench.prompt = p;
    notify('prompt', p);
  }
  function beginVisit(FS) {
    visit.answers = [];
    visit.modules = [];
    visit.where = '';
    visit.moduleStart = Date.now();
    visit.files = snapshot(FS, HOME, []);
    visit.printerStart = isFile(FS, PRINTER) ? FS.stat(PRINTER).size : 0;
    visit.pictureTimes = new Map(pictureFiles(FS).map((f) => [f.name, f.time]));
    notify('visit');
  }
  function liveFS() { return current !== null && current.FS !== null ? current.FS : lastFS; }
  function pictureFiles(FS) {
    const out = [];
    for (const name of listDir(FS, PICTURES)) {
      const path = PICTURES + '/' + name;
      if (name.endsWith('.svg') && isFile(FS, path)) out.push({ name, path, time: FS.stat(path).mtime.getTime() });
    }
    return out.sort((a, b) => b.time - a.time || a.name.localeCompare(b.name));
  }
  const latin1 = new TextDecoder('latin1');

  // The page's interface for its other parts (the charts, the sessions,
  // the device file, the report).
  //
  // A prompt is { text, kind, where }: `text` the prompt as the program
  // stores it (without the "? " that a question adds; a long prompt holds
  // the blanks that fill its rows to 80 columns), `kind` the answer it
  // scans: 'number' (one number), 'pair' (two numbers, a comma between) or
  // 'text' (a word or a line: the y or n questions, the menus, the pauses);
  // `where` the module's name in capitals (VARIDIZI), else the program's
  // name (linekit3). `prompt` is null while no program waits for a line.
  const workbench = {
    prompt: null,
    onPrompt(fn) { listeners.prompt.push(fn); },
    // Types `text` in place of what is typed at the waiting prompt (End
    // and Ctrl-U first when something was typed there, so that on an empty
    // line the screen gets the bytes of the text alone, as when it is typed
    // by hand): nothing is entered until ENTER, which the terminal then
    // takes (focused where it is, the page not scrolled).
    type(text) {
      if (workbench.prompt === null) return false;
      sendKeys((typedAtPrompt ? '\x05\x15' : '') + text);
      term.textarea?.focus({ preventScroll: true });
      return true;
    },
    answers: () => visit.answers.slice(),
    onAnswer(fn) { listeners.answer.push(fn); },
    printerVisit() {
      const FS = liveFS();
      if (!FS || !isFile(FS, PRINTER)) return [];
      const lines = latin1.decode(FS.readFile(PRINTER).subarray(visit.printerStart)).split('\n')
        .map((l) => l.replace(/\r$/, ''));
      if (lines[lines.length - 1] === '') lines.pop();
      return lines;
    },
    pictures() {
      const FS = liveFS();
      if (!FS) return [];
      return pictureFiles(FS).filter((f) => visit.pictureTimes.get(f.name) !== f.time).map((f) => ({
        name: f.name, svg: new TextDecoder().decode(FS.readFile(f.path)), time: f.time }));
    },
    modules: () => visit.modules.slice(),
    version: document.querySelector('meta[name="linekit-version"]')?.content || '',

    // For the page's own parts. fn(svg, name) for every picture put in the
    // page (the pane or the viewer), to make its elements answer prompts.
    onPicture(fn) { listeners.picture.push(fn); },
    // fn() when a visit starts.
    onVisit(fn) { listeners.visit.push(fn); },
    // Starts the launcher afresh as a new visit and types `answers` ahead
    // (each with ENTER); `restore` puts the files back as they were when
    // the current visit started (an undo).
    restart({ answers = [], restore = false } = {}) {
      const FS = liveFS();
      carried = restore ? visit.files : (FS ? snapshot(FS, HOME, []) : null);
      abandon();
      keys.length = 0;
      term.reset();
      typeAhead(answers);
      launch('linekit', true);
      term.focus();
    },
    focusTerminal: () => term.focus(),
    terminal: term,
  };
  window.workbench = workbench;

  // What changed in the files, shown and kept once the program pauses.
  const dirty = { printer: false, files: false, keep: false };
  let updateQueued = false;
  function changed(what) {
    for (const w of what) dirty[w] = true;
    if (!updateQueued) {
      updateQueued = true;
      queueMicrotask(update);
    }
  }
  function update() {
    updateQueued = false;
    if (replaying) return;  // shown once the replay is done
    const FS = liveFS();
    if (!FS) return;  // a program still starting: its files come with it
    if (dirty.printer) showPrinter(FS);
    if (dirty.files) {
      showFiles(FS);
      showPictures(FS);
    }
    if (dirty.keep) keep(FS);
    dirty.printer = dirty.files = dirty.keep = false;
  }

  // IndexedDB keeps the files: one store for every instance, written in
  // turn so that a later state never precedes an earlier one.
  // A write that fails (a file renamed while it was being read, say) is
  // tried again. While a write is pending the page's root element carries
  // data-files-saved="no", "yes" once every change is in the store.
  let keeping = Promise.resolve();
  let pendingKeeps = 0;
  function keep(FS) {
    pendingKeeps++;
    root.dataset.filesSaved = 'no';
    keeping = keeping.then(() => new Promise((done) => FS.syncfs(false, (err) => {
      pendingKeeps--;
      if (err) {
        console.warn('keeping the files failed; trying again', err);
        setTimeout(() => changed(['keep']), 50);
      } else if (pendingKeeps === 0) {
        root.dataset.filesSaved = 'yes';
      }
      done();
    })));
  }

  function isFile(FS, path) {
    try { return FS.isFile(FS.stat(path).mode); } catch (e) { return false; }
  }
  function listDir(FS, dir) {
    try { return FS.readdir(dir).filter((n) => n !== '.' && n !== '..').sort(); } catch (e) { return []; }
  }

  // The printer pane follows the newest line unless the reader has
  // scrolled up.
  const printerLink = $('printer-download');
  function showPrinter(FS) {
    let bytes = new Uint8Array(0);
    if (isFile(FS, PRINTER)) bytes = FS.readFile(PRINTER);
    const atEnd = printerEl.scrollTop + printerEl.clientHeight >= printerEl.scrollHeight - 4;
    printerEl.textContent = latin1.decode(bytes).replace(/\r/g, '');
    if (atEnd) printerEl.scrollTop = printerEl.scrollHeight;
    dropURLs('printer');
    printerLink.href = fileURL('printer', bytes, 'text/plain');
  }

  const urls = { files: [], pictures: [], printer: [] };
  function fileURL(kind, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    urls[kind].push(url);
    return url;
  }
  function dropURLs(kind) {
    for (const u of urls[kind]) URL.revokeObjectURL(u);
    urls[kind] = [];
  }

  function showFiles(FS) {
    dropURLs('files');
    filesEl.replaceChildren();
    for (const name of listDir(FS, HOME)) {
      const path = HOME + '/' + name;
      if (!isFile(FS, path)) continue;
      const bytes = FS.readFile(path);
      const li = document.createElement('li');
      const a = document.createElement('a');
      a.download = name;
      a.href = fileURL('files', bytes, 'application/octet-stream');
      a.textContent = name;
      li.append(a, ' (' + bytes.length + ' bytes)');
      filesEl.append(li);
    }
  }

  // ------------------------------------------------------------ pictures
  // Each picture inline, so that its elements can answer prompts. The
  // running module's come first, then the others newest first. A picture
  // is parsed again only when its file changed.
  const shown = new Map();  // name -> { time, size, figure, text }
  let serial = 0;

  // The SVG element of a picture file: scripts and event attributes are
  // dropped, and its ids made its own so that two pictures in the page
  // never share one.
  function inlineSVG(text) {
    const prefix = 'p' + (++serial) + '-';
    const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
    const svg = doc.documentElement;
    if (svg.nodeName !== 'svg' || doc.querySelector('parsererror')) return null;
    for (const s of svg.querySelectorAll('script, foreignObject')) s.remove();
    for (const el of [svg, ...svg.querySelectorAll('*')]) {
      for (const attr of [...el.attributes]) {
        if (/^on/i.test(attr.name) || (/href$/i.test(attr.name) && !attr.value.startsWith('#'))) {
          el.removeAttribute(attr.name);
        } else if (attr.name === 'id') {
          el.id = prefix + attr.value;
        } else if (attr.value.includes('url(#') || (/href$/i.test(attr.name))) {
          el.setAttribute(attr.name, attr.value.replace(/url\(#/g, 'url(#' + prefix).replace(/^#/, '#' + prefix));
        }
      }
    }
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    return document.importNode(svg, true);
  }

  function pictureFigure(name, text, bytes) {
    const fig = document.createElement('figure');
    fig.dataset.name = name;
    const box = document.createElement('div');
    box.className = 'picture';
    const svg = inlineSVG(text);
    if (svg !== null) {
      svg.setAttribute('role', 'img');
      svg.setAttribute('aria-label', name);
      box.append(svg);
      notify('picture', svg, name);
    }
    box.addEventListener('click', (e) => {
      if (!e.defaultPrevented) openViewer(name);
    });
    const cap = document.createElement('figcaption');
    const label = document.createElement('span');
    label.textContent = name;
    const open = document.createElement('button');
    open.type = 'button';
    open.textContent = 'Enlarge';
    open.setAttribute('aria-label', 'Enlarge ' + name);
    open.addEventListener('click', () => openViewer(name));
    const a = document.createElement('a');
    a.download = name;
    a.href = fileURL('pictures', bytes, 'image/svg+xml');
    a.textContent = 'Download ' + name;
    cap.append(label, open, a);
    fig.append(box, cap);
    return fig;
  }

  function showPictures(FS) {
    const files = pictureFiles(FS);
    const names = new Set(files.map((f) => f.name));
    for (const [name, s] of shown) {
      if (!names.has(name)) {
        URL.revokeObjectURL(s.figure.querySelector('a[download]').href);
        s.figure.remove();
        shown.delete(name);
      }
    }
    const running = files.filter((f) => f.time >= visit.moduleStart);
    const older = files.filter((f) => f.time < visit.moduleStart);
    running.sort((a, b) => a.name.localeCompare(b.name));
    for (const f of [...running, ...older]) {
      let s = shown.get(f.name);
      const size = FS.stat(f.path).size;
      if (!s || s.time !== f.time || s.size !== size) {
        const bytes = FS.readFile(f.path);
        const text = new TextDecoder().decode(bytes);
        const figure = pictureFigure(f.name, text, bytes);
        if (s) {
          URL.revokeObjectURL(s.figure.querySelector('a[download]').href);
          s.figure.replaceWith(figure);
        }
        s = { time: f.time, size, figure, text };
        shown.set(f.name, s);
      }
      s.figure.classList.toggle('older', f.time < visit.moduleStart);
      picturesEl.append(s.figure);  // in order
    }
  }

  // ------------------------------------------------------------- viewer
  // A picture large, in a dialog: the wheel or a pinch zooms, a drag pans;
  // Escape, the close button or a click outside the picture closes it.
  const viewer = $('viewer');
  const readoutEl = $('readout');  // the charts' read-out, in the viewer while it is open
  const stage = $('viewer-stage');
  const content = $('viewer-content');
  let view = { x: 0, y: 0, scale: 1 };
  function placeView() {
    content.style.transform = `translate(${view.x}px, ${view.y}px) scale(${view.scale})`;
  }
  function openViewer(name) {
    const s = shown.get(name);
    if (!s) return;
    const svg = inlineSVG(s.text);
    if (svg === null) return;
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', name);
    content.replaceChildren(svg);
    $('viewer-title').textContent = name;
    const link = $('viewer-download');
    link.download = name;
    link.href = s.figure.querySelector('a[download]').href;
    link.textContent = 'Download ' + name;
    viewer.querySelector('.viewer-bar').append(readoutEl);
    viewer.showModal();
    // The picture fitted to the stage, centred.
    const vb = svg.viewBox.baseVal;
    const w = vb && vb.width ? vb.width : 900;
    const h = vb && vb.height ? vb.height : 640;
    const k = Math.min(stage.clientWidth / w, stage.clientHeight / h);
    content.style.width = w * k + 'px';
    content.style.height = h * k + 'px';
    view = { x: (stage.clientWidth - w * k) / 2, y: (stage.clientHeight - h * k) / 2, scale: 1 };
    placeView();
    notify('picture', svg, name);
    $('viewer-close').focus();
  }
  function closeViewer() {
    if (viewer.open) viewer.close();
  }
  viewer.addEventListener('close', () => {
    content.replaceChildren();
    picturesEl.before(readoutEl);
    term.focus();
  });
  $('viewer-close').addEventListener('click', closeViewer);
  viewer.addEventListener('click', (e) => {
    // The dialog itself is hit only outside its box (on the backdrop).
    if (e.target === viewer) closeViewer();
  });
  function zoomAt(cx, cy, factor) {
    const r = stage.getBoundingClientRect();
    const px = cx - r.left;
    const py = cy - r.top;
    const scale = Math.max(0.5, Math.min(20, view.scale * factor));
    const f = scale / view.scale;
    view = { x: px - (px - view.x) * f, y: py - (py - view.y) * f, scale };
    placeView();
  }
  stage.addEventListener('wheel', (e) => {
    e.preventDefault();
    zoomAt(e.clientX, e.clientY, Math.exp(-e.deltaY / 300));
  }, { passive: false });
  const pointers = new Map();
  let dragged = 0;
  stage.addEventListener('pointerdown', (e) => {
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (pointers.size === 1) dragged = 0;
    stage.setPointerCapture(e.pointerId);
  });
  stage.addEventListener('pointermove', (e) => {
    const before = pointers.get(e.pointerId);
    if (!before) return;
    if (pointers.size === 1) {
      view.x += e.clientX - before.x;
      view.y += e.clientY - before.y;
      dragged += Math.abs(e.clientX - before.x) + Math.abs(e.clientY - before.y);
      placeView();
    } else if (pointers.size === 2) {
      const other = [...pointers.entries()].find(([id]) => id !== e.pointerId)[1];
      const d0 = Math.hypot(before.x - other.x, before.y - other.y);
      const d1 = Math.hypot(e.clientX - other.x, e.clientY - other.y);
      if (d0 > 0) zoomAt((e.clientX + other.x) / 2, (e.clientY + other.y) / 2, d1 / d0);
      dragged += 10;
    }
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  });
  const release = (e) => pointers.delete(e.pointerId);
  stage.addEventListener('pointerup', release);
  stage.addEventListener('pointercancel', release);
  // A drag or a pinch is no click on the chart.
  stage.addEventListener('click', (e) => {
    if (dragged > 5) e.stopPropagation();
  }, true);
  // Keys zoom and pan too.
  viewer.addEventListener('keydown', (e) => {
    const r = stage.getBoundingClientRect();
    const step = { ArrowLeft: [40, 0], ArrowRight: [-40, 0], ArrowUp: [0, 40], ArrowDown: [0, -40] }[e.key];
    if (step) {
      view.x += step[0];
      view.y += step[1];
      placeView();
      e.preventDefault();
    } else if (e.key === '+' || e.key === '=' || e.key === '-') {
      zoomAt(r.left + r.width / 2, r.top + r.height / 2, e.key === '-' ? 1 / 1.25 : 1.25);
      e.preventDefault();
    }
  });

  // The files of one instance, for the next.
  function snapshot(FS, dir, out) {
    for (const name of listDir(FS, dir)) {
      const path = dir + '/' + name;
      const st = FS.stat(path);
      if (FS.isDir(st.mode)) {
        out.push({ path, dir: true });
        snapshot(FS, path, out);
      } else if (FS.isFile(st.mode)) {
        out.push({ path, data: FS.readFile(path), mode: st.mode, time: st.mtime.getTime() });
      }
    }
    return out;
  }
  function restore(FS, files) {
    for (const f of files) {
      if (f.dir) {
        FS.mkdirTree(f.path);
      } else {
        FS.writeFile(f.path, f.data);
        FS.chmod(f.path, f.mode & 0o777);
        FS.utime(f.path, f.time, f.time);
      }
    }
  }

  // Every write to the printer and every closed file is shown and kept.
  function watch(FS) {
    const write = FS.write;
    FS.write = function (stream, ...rest) {
      const n = write.call(FS, stream, ...rest);
      if (stream.path === PRINTER) changed(['printer', 'keep']);
      return n;
    };
    const close = FS.close;
    FS.close = function (stream) {
      const r = close.call(FS, stream);
      if (stream.path && stream.path.startsWith(HOME + '/')) changed(['files', 'keep']);
      return r;
    };
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const r = rename.call(FS, from, to);
      changed(['files', 'keep']);
      return r;
    };
  }

  let carried = null;  // the files handed from one program to the next
  let lastFS = null;   // the file system of the program that ended

  function launch(name, newVisit = false) {
    const files = carried;
    carried = null;
    statusEl.textContent = '';
    restartEl.hidden = true;
    const me = { name, FS: null };
    current = me;
    const host = {
      isTerminal: (fd) => fd <= 2,
      tryReadByte: () => (keys.length > 0 ? keys.shift() : -2),
      readByte: () => new Promise((resume) => {
        // The program waits for a key: a replay is done, and the screen and
        // the panes are brought up to date.
        if (current !== me) return;
        endReplay();
        flushScreen();
        changed(['printer', 'files']);
        waiting = resume;
      }),
      startProgram: (next) => {
        if (current !== me) return;
        carried = snapshot(me.FS, HOME, []);
        flushScreen();
        setTimeout(() => launch(next), 0);
      },
      promptWaiting: (text, kind, where) => {
        if (current !== me) return;
        typedAtPrompt = keys.length > 0;
        if (where !== visit.where) {
          visit.where = where;
          if (!PROGRAMS.includes(where)) {
            visit.modules.push(where);
            visit.moduleStart = Date.now();
          }
        }
        setPrompt({ text, kind, where });
      },
      answerRead: (line) => {
        if (current !== me) return;
        visit.answers.push(line);
        setPrompt(null);
        notify('answer', visit.answers.slice());
      },
      programEnded: (status) => ended(me, status === 0 ? 'ended' : 'ended with exit status ' + status),
    };
    createLineKit({
      thisProgram: name,
      lkHost: host,
      stdin: () => null,
      stdout: (b) => { if (current === me) screenByte(b); },
      stderr: (b) => { if (current === me) screenByte(b); },
      instantiateWasm(imports, receive) {
        wasm.then((module) => WebAssembly.instantiate(module, imports))
          .then((instance) => receive(instance, null));
        return {};
      },
      preRun: [(m) => {
        const FS = m.FS;
        me.FS = FS;
        FS.mkdirTree(BIN);
        for (const p of PROGRAMS) {
          FS.writeFile(BIN + '/' + p, '');
          FS.chmod(BIN + '/' + p, 0o755);
        }
        const readlink = FS.readlink;
        FS.readlink = (p) => (p === '/proc/self/exe' ? BIN + '/' + name : readlink(p));
        FS.mkdir(HOME);
        FS.mount(FS.filesystems.IDBFS, {}, HOME);
        m.ENV.LINEKIT_PICTURES = PICTURES;
        m.ENV.PWD = HOME;
        FS.chdir(HOME);
        if (files !== null) {
          restore(FS, files);
        } else {
          m.addRunDependency('files');
          FS.syncfs(true, (err) => {
            if (err) console.warn('reading the kept files failed', err);
            m.removeRunDependency('files');
          });
        }
        watch(FS);
      }],
      onRuntimeInitialized() {
        try { me.FS.mkdir(PICTURES); } catch (e) { /* kept from before */ }
        if (newVisit) beginVisit(me.FS);
        changed(['printer', 'files', 'keep']);
      },
      quit: (status, thrown) => { throw thrown; },
      onAbort: () => ended(me, 'stopped on an internal error'),
    });
  }

  // The running program is given up (an undo): its instance never goes on.
  function abandon() {
    if (current !== null && current.FS !== null) lastFS = current.FS;
    current = null;
    waiting = null;
    screen = [];
    setPrompt(null);
  }

  function ended(me, how) {
    if (current !== me) return;
    endReplay();
    flushScreen();
    current = null;
    lastFS = me.FS;
    waiting = null;
    keys.length = 0;
    setPrompt(null);
    statusEl.textContent = 'The program ' + me.name + ' ' + how + '.';
    restartEl.hidden = false;
    changed(['printer', 'files', 'keep']);
  }

  restartEl.addEventListener('click', () => {
    term.write('\r\n');
    workbench.restart();
  });

  // "Clear files" names what it removes and asks first.
  const confirmClear = $('confirm-clear');
  $('clear-files').addEventListener('click', () => {
    const FS = liveFS();
    if (!FS) return;
    const n = snapshot(FS, HOME, []).filter((f) => !f.dir).length;
    $('confirm-clear-text').textContent = n === 0 ? 'There are no files to remove.'
      : 'Remove ' + (n === 1 ? 'the 1 file' : 'all ' + n + ' files') +
        ' (report files, printer output and pictures) from this browser?';
    $('confirm-clear-yes').hidden = n === 0;
    confirmClear.returnValue = '';
    confirmClear.showModal();
  });
  confirmClear.addEventListener('close', () => {
    if (confirmClear.returnValue === 'clear') clearFiles();
    term.focus();
  });
  function clearFiles() {
    const FS = liveFS();
    if (!FS) return;
    for (const f of snapshot(FS, HOME, []).reverse()) {
      if (f.path === PICTURES) continue;
      try { f.dir ? FS.rmdir(f.path) : FS.unlink(f.path); } catch (e) { /* in use */ }
    }
    visit.printerStart = 0;
    visit.pictureTimes = new Map();
    changed(['printer', 'files', 'keep']);
  }

  // The first visit is started by the page's session part (session.js),
  // with the answers of a link when it was opened from one.
  workbench.start = (answers = []) => {
    if (current !== null || lastFS !== null) return;
    typeAhead(answers);
    launch('linekit', true);
    term.focus();
    fit();
  };
})();
