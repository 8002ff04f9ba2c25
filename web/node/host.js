// Runs a program of the suite's WebAssembly build under node, as the native
// program runs: the real file system and current directory, the caller's
// environment, standard input read one byte at a time (never ahead: a
// program started in place of this one gets the rest), exit status as
// native. Starting another program runs it in a fresh module instance.
'use strict';
const fs = require('fs');
const path = require('path');
const tty = require('tty');
const createLineKit = require('./linekit.js');

const wasm = new WebAssembly.Module(fs.readFileSync(path.join(__dirname, 'linekit.wasm')));
const one = Buffer.alloc(1);
const pause = new Int32Array(new SharedArrayBuffer(4));

// One byte of standard input, or -1 at its end. A pipe with nothing yet
// (EAGAIN) is waited for.
function readByte() {
  for (;;) {
    try {
      return fs.readSync(0, one, 0, 1, null) === 1 ? one[0] : -1;
    } catch (e) {
      if (e.code === 'EAGAIN') {
        Atomics.wait(pause, 0, 0, 2);
        continue;
      }
      if (e.code === 'EOF') return -1;
      throw e;
    }
  }
}

// On a terminal the line editor reads every key as it is typed and echoes
// it itself, as natively in raw mode; the terminal's mode is restored on
// the way out.
let rawTerminal = false;
function terminalRaw() {
  if (rawTerminal || !tty.isatty(0)) return;
  process.stdin.setRawMode(true);
  rawTerminal = true;
  process.on('exit', () => process.stdin.setRawMode(false));
}

function run(name, exe) {
  terminalRaw();
  const host = {
    isTerminal: (fd) => tty.isatty(fd),
    tryReadByte: readByte,
    readByte,
    startProgram: (next) => setImmediate(() => run(next, path.join(path.dirname(exe), next))),
    programEnded: (status) => process.exit(status),
  };
  createLineKit({
    thisProgram: name,
    lkHost: host,
    instantiateWasm(imports, receive) {
      const instance = new WebAssembly.Instance(wasm, imports);
      receive(instance, wasm);
      return instance.exports;
    },
    preRun: [(m) => {
      Object.assign(m.ENV, process.env);
      // The programs' directory is the launcher's, as /proc/self/exe is
      // the native program's.
      const readlink = m.FS.readlink;
      m.FS.readlink = (p) => (p === '/proc/self/exe' ? path.resolve(exe) : readlink(p));
    }],
    quit: (status, thrown) => { throw thrown; },
    onAbort: () => process.exit(134),
  });
}

module.exports = run;
