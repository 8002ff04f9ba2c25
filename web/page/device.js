// The device file: a measured device (Touchstone .s1p/.s2p) chosen or
// dropped on the page types its values at the questions that ask for them,
// for the chosen frequency. The reading and the answers are the suite's own
// reader (device-reader.wasm); this file only shows them and types. Nothing
// is entered until the user presses ENTER.
//
// It also keeps what the report needs of the visit: each answer with the
// prompt it was given at, and which device file and frequency typed.
'use strict';
(function () {
  const wb = window.workbench;
  const MAX_SIZE = 10 * 1000 * 1000;
  const fileEl = document.getElementById('device-file');
  const statusEl = document.getElementById('device-status');
  const freqEl = document.getElementById('device-frequency');
  const typeEl = document.getElementById('device-type');

  // The reader module, loaded at the first file.
  let reader = null;
  function loadReader() {
    if (reader === null) reader = createDeviceReader();
    return reader;
  }
  function withString(m, s, fn) {
    const n = m.lengthBytesUTF8(s) + 1;
    const p = m._malloc(n);
    m.stringToUTF8(s, p, n);
    try { return fn(p); } finally { m._free(p); }
  }

  let module = null;  // the reader, once a device file is held
  let device = null;  // { name, summary }

  // ------------------------------------------------------------ the visit
  // Each answer with the prompt it answered, in order. An undo starts a new
  // visit that types the answers again: the steps are rebuilt, and a step
  // the device typed stays marked when the same answer comes back.
  let waiting = null;
  let steps = [];
  let uses = [];     // [{ step, answer, file, frequency }] typed from the device
  let carried = [];  // the uses of the visit before, while it is replayed
  let pendingType = null;
  wb.onPrompt((p) => {
    if (p !== null) waiting = p;
    update();
  });
  wb.onAnswer((answers) => {
    const k = answers.length - 1;
    const answer = answers[k];
    steps.length = Math.min(steps.length, k);
    while (steps.length < k) steps.push({ prompt: null, answer: answers[steps.length] });
    steps.push({ prompt: waiting, answer });
    uses = uses.filter((u) => u.step < k);
    const typed = pendingType !== null && pendingType.text === answer ? pendingType
      : carried.find((u) => u.step === k && u.answer === answer);
    if (typed) uses.push({ step: k, answer, file: typed.file, frequency: typed.frequency });
    pendingType = null;
    waiting = null;
  });
  wb.onVisit(() => {
    carried = uses;
    uses = [];
    steps = [];
    pendingType = null;
  });

  // RAVUDAD's matrix is typed only when the two port is described by S:
  // the last answer at its description question.
  function description() {
    for (let i = steps.length - 1; i >= 0; i--) {
      const p = steps[i].prompt;
      if (p && p.text.startsWith('Will you describe the two port')) return steps[i].answer.trim();
    }
    return '';
  }

  // ----------------------------------------------------------- the answer
  function current() {
    const p = wb.prompt;
    if (module === null || p === null || freqEl.value === '') return { kind: 'N' };
    const out = withString(module, p.text, (pp) => withString(module, freqEl.value, (hp) =>
      withString(module, description(), (dp) =>
        module.UTF8ToString(module._lk_device_answer(pp, hp, dp)))));
    const tab = out.indexOf('\t');
    return { kind: out.slice(0, tab), text: out.slice(tab + 1) };
  }

  function update() {
    if (device === null) return;
    const a = current();
    typeEl.disabled = a.kind !== 'T';
    typeEl.title = a.kind === 'T' ? 'Types ' + a.text : '';
    const line = device.name + ': ' + device.summary +
      (a.kind === 'R' ? '. Not typed here: ' + a.text + '.' : '');
    if (statusEl.textContent !== line) statusEl.textContent = line;  // said once
  }

  typeEl.addEventListener('click', () => {
    const a = current();
    if (a.kind !== 'T') return;
    pendingType = { text: a.text, file: device.name,
                    frequency: freqEl.options[freqEl.selectedIndex].textContent.replace(/ \(noise data\)$/, '') };
    wb.type(a.text);
    wb.focusTerminal();
  });
  freqEl.addEventListener('change', update);

  // ------------------------------------------------------------- the file
  function refuse(name, why) {
    module = null;
    device = null;
    freqEl.replaceChildren();
    freqEl.disabled = true;
    typeEl.disabled = true;
    statusEl.textContent = name + ': not read: ' + why;
  }

  async function take(file) {
    if (!file) return;
    if (file.size > MAX_SIZE) return refuse(file.name, 'the file is larger than 10 MB');
    if (file.size === 0) return refuse(file.name, 'the file is empty');
    let m;
    let bytes;
    try {
      [m, bytes] = await Promise.all([loadReader(), file.arrayBuffer()]);
    } catch (e) {
      return refuse(file.name, 'it could not be read (' + e.message + ')');
    }
    bytes = new Uint8Array(bytes);
    const p = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, p);
    const ok = withString(m, file.name, (np) => m._lk_device_read(p, bytes.length, np));
    m._free(p);
    const status = m.UTF8ToString(m._lk_device_status());
    if (!ok) return refuse(file.name, status);
    module = m;
    device = { name: file.name, summary: status };
    const options = [];
    for (let i = 0; i < m._lk_device_points(); i++) {
      const o = document.createElement('option');
      o.value = m.UTF8ToString(m._lk_device_hz(i));
      o.textContent = m.UTF8ToString(m._lk_device_label(i));
      options.push(o);
    }
    freqEl.replaceChildren(...options);
    freqEl.disabled = false;
    update();
  }

  fileEl.addEventListener('change', () => {
    take(fileEl.files[0]);
  });
  // A file dropped anywhere on the page.
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer && Array.from(e.dataTransfer.types).includes('Files')) e.preventDefault();
  });
  document.addEventListener('drop', (e) => {
    if (!e.dataTransfer || e.dataTransfer.files.length === 0) return;
    e.preventDefault();
    take(e.dataTransfer.files[0]);
  });

  // For the report.
  window.linekitVisit = {
    // [{ prompt: {text, kind, where} | null, answer }], in order
    steps: () => steps.slice(),
    // [{ step, file, frequency }]: the answers typed from a device file
    deviceUses: () => uses.map((u) => ({ step: u.step, file: u.file, frequency: u.frequency })),
  };
})();
