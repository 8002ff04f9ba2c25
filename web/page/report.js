// The report of a visit, to hand in: the suite and its version, the date,
// the modules run, the device file used, the answers typed in order, the
// printer lines of the visit and its pictures. Shown in the page
// (#report-view), printed alone (report.css), and saved as one
// self-contained report.html: its styles inline, the pictures as data, no
// script and no network address.
'use strict';
(function () {
  const wb = window.workbench;
  const viewEl = document.getElementById('report-view');
  const contentEl = document.getElementById('report-content');
  const openEl = document.getElementById('report');
  const downloadEl = document.getElementById('report-download');

  const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
  const esc = (s) => String(s).replace(/[&<>"]/g, (c) => ESCAPES[c]);

  function stamp(d) {
    const two = (n) => String(n).padStart(2, '0');
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + ' ' +
      two(d.getHours()) + ':' + two(d.getMinutes());
  }

  function base64(text) {
    const bytes = new TextEncoder().encode(text);
    let bin = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      bin += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(bin);
  }

  // A prompt as one line: the blanks that fill its screen rows folded.
  const promptLine = (p) => (p ? p.text.replace(/\s+/g, ' ').trim() : '');

  function answersTable() {
    const visit = window.linekitVisit;
    const steps = visit ? visit.steps() : [];
    const answers = wb.answers();
    const typed = new Map((visit ? visit.deviceUses() : []).map((u) => [u.step, u]));
    const rows = answers.map((a, i) => {
      const p = i < steps.length ? promptLine(steps[i].prompt) : '';
      const from = typed.get(i);
      return '<tr><td class="n">' + (i + 1) + '</td><td>' + esc(p) + '</td><td class="answer">' +
        (a === '' ? '<span class="enter">(ENTER)</span>' : esc(a)) +
        (from ? ' <span class="from">(from ' + esc(from.file) + ', ' + esc(from.frequency) + ')</span>' : '') +
        '</td></tr>';
    });
    if (rows.length === 0) return '<p>No answers typed.</p>';
    return '<table class="answers"><thead><tr><th>#</th><th>Prompt</th><th>Answer</th></tr></thead><tbody>' +
      rows.join('') + '</tbody></table>';
  }

  // The report's own markup (the same in the page and in report.html).
  function article(now) {
    const modules = wb.modules();
    // Each device file and frequency once, in the order first used.
    const uses = [];
    for (const u of window.linekitVisit ? window.linekitVisit.deviceUses() : []) {
      if (!uses.some((v) => v.file === u.file && v.frequency === u.frequency)) uses.push(u);
    }
    const printer = wb.printerVisit();
    const pictures = wb.pictures().slice().reverse();  // in the order drawn
    const cols = Math.max(80, ...printer.map((l) => l.length));
    const out = [];
    out.push('<article class="report">');
    out.push('<div class="report-head"><h1>LineKit Workshop ' + esc(wb.version) + '</h1>');
    out.push('<p>Design report</p></div>');
    out.push('<dl class="facts">');
    out.push('<dt>Date</dt><dd class="date">' + esc(stamp(now)) + '</dd>');
    out.push('<dt>Modules run</dt><dd>' + (modules.length ? esc(modules.join(', ')) : 'none') + '</dd>');
    if (uses.length > 0) {
      out.push('<dt>Device file</dt><dd class="device">' +
        uses.map((u) => esc(u.file) + ' at ' + esc(u.frequency)).join('; ') + '</dd>');
    }
    out.push('</dl>');
    out.push('<section><h2>Answers typed</h2>' + answersTable() + '</section>');
    out.push('<section><h2>Printer</h2>');
    out.push(printer.length === 0 ? '<p>Nothing printed.</p>'
      : '<pre class="printer" style="--cols: ' + cols + '">' + esc(printer.join('\n')) + '</pre>');
    out.push('</section>');
    for (const p of pictures) {
      out.push('<figure class="picture"><img alt="' + esc(p.name) + '" src="data:image/svg+xml;base64,' +
        base64(p.svg) + '"><figcaption>' + esc(p.name) + '</figcaption></figure>');
    }
    out.push('</article>');
    return out.join('\n');
  }

  // The rules of report.css, for the file's own style element.
  function reportCSS() {
    for (const sheet of document.styleSheets) {
      if (sheet.href && sheet.href.endsWith('/report.css')) {
        return Array.from(sheet.cssRules, (r) => r.cssText).join('\n');
      }
    }
    return '';
  }

  function standalone(now) {
    return '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
      '<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
      '<title>LineKit Workshop report ' + esc(stamp(now)) + '</title>\n<style>\n' + reportCSS() +
      '\n</style>\n</head>\n<body class="report-file">\n' + article(now) + '\n</body>\n</html>\n';
  }

  function show() {
    contentEl.innerHTML = article(new Date());
    viewEl.hidden = false;
    document.body.classList.add('report-open');
  }
  function close() {
    viewEl.hidden = true;
    document.body.classList.remove('report-open');
    openEl.focus();
  }

  openEl.addEventListener('click', () => {
    show();
    document.getElementById('report-close').focus();
  });
  document.getElementById('report-close').addEventListener('click', close);
  document.getElementById('report-print').addEventListener('click', () => window.print());
  viewEl.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') close();
  });
  // Printing the page prints the report of the visit as it is now.
  window.addEventListener('beforeprint', () => {
    contentEl.innerHTML = article(new Date());
  });

  let url = null;
  downloadEl.addEventListener('click', () => {
    if (url !== null) URL.revokeObjectURL(url);
    url = URL.createObjectURL(new Blob([standalone(new Date())], { type: 'text/html' }));
    downloadEl.href = url;
  });

  window.linekitReport = { html: () => standalone(new Date()) };
})();
