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

  const statusEl = document.getElementById('status');
  const restartEl = document.getElementById('restart');
  const printerEl = document.getElementById('printer');
  const filesEl = document.getElementById('files');
  const picturesEl = document.getElementById('pictures');

  // A terminal's output processing turns a line end into CR LF; the
  // programs write the same bytes as on a native terminal.
  const term = new Terminal({ cols: 80, rows: 25, convertEol: true, scrollback: 2000,
                              fontFamily: 'monospace', fontSize: 15 });
  term.open(document.getElementById('terminal'));

  const wasm = WebAssembly.compileStreaming(fetch('linekit.wasm')).catch(
    () => fetch('linekit.wasm').then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b)));

  // The keyboard: bytes typed and not yet read. They stay when one program
  // gives way to another.
  const keys = [];
  let waiting = null;  // the running program's pending read
  let current = null;  // { name, FS } of the running program, null once it ended
  const encoder = new TextEncoder();
  function sendKeys(data) {
    if (current === null) return;
    for (const b of encoder.encode(data)) keys.push(b);
    if (waiting !== null) {
      const resume = waiting;
      waiting = null;
      resume(keys.shift());
    }
  }
  term.onData(sendKeys);

  // ---------------------------------------------------------------- visit
  // A visit runs from the launcher's start by the page (its load, "Start
  // the launcher again", a link with answers, an undo) to the next such
  // start. It keeps the answers read, the modules run, the printer's length
  // and the pictures' times when it started, and the files as they were
  // then (for an undo).
  const visit = { answers: [], modules: [], where: '', printerStart: 0, pictureTimes: new Map(), files: [] };
  const promptListeners = [];
  const answerListeners = [];
  function notify(listeners, value) {
    for (const fn of listeners) {
      try { fn(value); } catch (e) { console.error(e); }
    }
  }
  function setPrompt(p) {
    workbench.prompt = p;
    notify(promptListeners, p);
  }
  function beginVisit(FS) {
    visit.answers = [];
    visit.modules = [];
    visit.where = '';
    visit.files = snapshot(FS, HOME, []);
    visit.printerStart = isFile(FS, PRINTER) ? FS.stat(PRINTER).size : 0;
    visit.pictureTimes = new Map(pictureFiles(FS).map((f) => [f.name, f.time]));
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

  // The page's interface for its other parts (the device file, the report).
  // A prompt is { text, kind, where }: `text` the prompt as the program
  // stores it (without the "? " that a question adds), `kind` the answer it
  // scans: 'number' (one number), 'pair' (two numbers, comma between) or
  // 'text' (a word or line: the y or n questions, the menus, the pauses);
  // `where` the module's name in capitals (VARIDIZI), else the program's
  // name (linekit3).
  const workbench = {
    prompt: null,
    onPrompt(fn) { promptListeners.push(fn); },
    // Types `text` in place of what is typed at the waiting prompt (End,
    // Ctrl-U, then the text): nothing is entered until ENTER.
    type(text) {
      if (workbench.prompt === null) return false;
      sendKeys('\x05\x15' + text);
      term.focus();
      return true;
    },
    answers: () => visit.answers.slice(),
    onAnswer(fn) { answerListeners.push(fn); },
    printerVisit() {
      const FS = liveFS();
      if (!FS || !isFile(FS, PRINTER)) return [];
      const text = new TextDecoder('latin1').decode(FS.readFile(PRINTER).subarray(visit.printerStart));
      const lines = text.split('\n').map((l) => l.replace(/\r$/, ''));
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
  };
  window.workbench = workbench;

  // The screen, written out whenever the program pauses.
  let screen = [];
  function screenByte(b) {
    if (b === null) return;
    screen.push(b);
    if (screen.length === 1) queueMicrotask(flushScreen);
  }
  function flushScreen() {
    if (screen.length === 0) return;
    term.write(new Uint8Array(screen));
    screen = [];
  }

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
    const FS = current !== null ? current.FS : lastFS;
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
  const root = document.documentElement;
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

  function showPrinter(FS) {
    let text = '';
    if (isFile(FS, PRINTER)) {
      text = new TextDecoder('latin1').decode(FS.readFile(PRINTER)).replace(/\r/g, '');
    }
    printerEl.textContent = text;
    printerEl.scrollTop = printerEl.scrollHeight;
  }

  const urls = { files: [], pictures: [] };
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

  function showPictures(FS) {
    dropURLs('pictures');
    picturesEl.replaceChildren();
    for (const name of listDir(FS, PICTURES)) {
      const path = PICTURES + '/' + name;
      if (!name.endsWith('.svg') || !isFile(FS, path)) continue;
      const fig = document.createElement('figure');
      const img = document.createElement('img');
      img.alt = name;
      img.src = fileURL('pictures', FS.readFile(path), 'image/svg+xml');
      const cap = document.createElement('figcaption');
      cap.textContent = name;
      fig.append(img, cap);
      picturesEl.append(fig);
    }
  }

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
        // The program waits for a key: the screen and the panes are brought
        // up to date.
        flushScreen();
        changed(['files']);
        waiting = resume;
      }),
      startProgram: (next) => {
        carried = snapshot(me.FS, HOME, []);
        flushScreen();
        setTimeout(() => launch(next), 0);
      },
      promptWaiting: (text, kind, where) => {
        if (where !== visit.where) {
          visit.where = where;
          if (!PROGRAMS.includes(where)) visit.modules.push(where);
        }
        setPrompt({ text, kind, where });
      },
      answerRead: (line) => {
        visit.answers.push(line);
        setPrompt(null);
        notify(answerListeners, visit.answers.slice());
      },
      programEnded: (status) => ended(me, status === 0 ? 'ended' : 'ended with exit status ' + status),
    };
    createLineKit({
      thisProgram: name,
      lkHost: host,
      stdin: () => null,
      stdout: screenByte,
      stderr: screenByte,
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
        changed(['printer', 'files']);
      },
      quit: (status, thrown) => { throw thrown; },
      onAbort: () => ended(me, 'stopped on an internal error'),
    });
  }

  function ended(me, how) {
    if (current !== me) return;
    flushScreen();
    current = null;
    lastFS = me.FS;
    waiting = null;
    setPrompt(null);
    keys.length = 0;
    statusEl.textContent = 'The program ' + me.name + ' ' + how + '.';
    restartEl.hidden = false;
    changed(['printer', 'files', 'keep']);
  }

  restartEl.addEventListener('click', () => {
    carried = lastFS !== null ? snapshot(lastFS, HOME, []) : null;
    term.write('\r\n');
    launch('linekit', true);
    term.focus();
  });

  document.getElementById('clear-files').addEventListener('click', () => {
    const FS = current !== null ? current.FS : lastFS;
    if (FS === null) return;
    for (const f of snapshot(FS, HOME, []).reverse()) {
      if (f.path === PICTURES) continue;
      try { f.dir ? FS.rmdir(f.path) : FS.unlink(f.path); } catch (e) { /* in use */ }
    }
    visit.printerStart = 0;
    changed(['printer', 'files', 'keep']);
    term.focus();
  });

  launch('linekit', true);
  term.focus();
})();
