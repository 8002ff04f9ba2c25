// Sessions that can be handed on: the answers of a visit in the page's
// address (#answers= and the answers joined by line ends, URI-encoded) and
// as answers.txt (one answer a line, as `linekit < answers.txt` reads
// them); undo of the last answer; the terminal's screen-reader mode.
'use strict';
(function () {
  const wb = window.workbench;
  const $ = (id) => document.getElementById(id);
  const notice = $('notice');
  const PREFIX = '#answers=';

  function say(text) {
    notice.textContent = text;
    notice.hidden = text === '';
  }

  // The answers of the page's address: [] when it holds none, null when
  // it cannot be read. A line of the suite holds no control character and
  // at most 255 characters.
  function linkAnswers(hash) {
    if (hash === '' || hash === '#') return [];
    if (!hash.startsWith(PREFIX)) return null;
    let text;
    try {
      text = decodeURIComponent(hash.slice(PREFIX.length));
    } catch (e) {
      return null;
    }
    if (text === '') return [];
    const answers = text.split('\n');
    if (answers.some((a) => a.length > 255 || /[\x00-\x1f\x7f]/.test(a))) return null;
    return answers;
  }

  function linkOf(answers) {
    return PREFIX + encodeURIComponent(answers.join('\n'));
  }
  // The address follows the answers once it holds them.
  function followAnswers(answers) {
    if (location.hash.startsWith(PREFIX)) history.replaceState(null, '', linkOf(answers));
    $('undo').disabled = answers.length === 0;
  }
  wb.onAnswer(followAnswers);
  wb.onVisit(() => followAnswers(wb.answers()));

  $('copy-link').addEventListener('click', async () => {
    history.replaceState(null, '', linkOf(wb.answers()));
    try {
      await navigator.clipboard.writeText(location.href);
      say('');
    } catch (e) {
      say('The link is in the address bar (the clipboard could not be written).');
    }
    wb.focusTerminal();
  });

  // answers.txt: the bytes the program read, each answer ended by a line end.
  const download = $('download-answers');
  let downloadURL = null;
  download.addEventListener('click', () => {
    const text = wb.answers().map((a) => a + '\n').join('');
    const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
    if (downloadURL !== null) URL.revokeObjectURL(downloadURL);
    downloadURL = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    download.href = downloadURL;
  });

  // Undo: the launcher again on the files of the visit's start, with every
  // answer but the last typed ahead. F2 is no key of the dialogue.
  function undo() {
    const answers = wb.answers();
    if (answers.length === 0) return;
    wb.restart({ answers: answers.slice(0, -1), restore: true });
  }
  $('undo').addEventListener('click', undo);
  window.addEventListener('keydown', (e) => {
    if (e.key !== 'F2' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    e.stopPropagation();
    undo();
  }, true);

  const reader = $('screen-reader');
  reader.addEventListener('click', () => {
    const on = reader.getAttribute('aria-pressed') !== 'true';
    wb.terminal.options.screenReaderMode = on;
    reader.setAttribute('aria-pressed', String(on));
  });

  const answers = linkAnswers(location.hash);
  if (answers === null) {
    say('The answers in this link could not be read; the launcher starts as usual.');
    history.replaceState(null, '', location.pathname + location.search);
  }
  wb.start(answers || []);
})();
