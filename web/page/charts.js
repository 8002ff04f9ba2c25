// The charts answer prompts. At a prompt that asks for a circle by its
// number (VARIDIZI's gain and noise circles), a click on a numbered circle
// types its number; at a prompt that asks for a reflection coefficient
// (VARIDIZI's own Gamma-s), a click in that plane types the point as real
// and imaginary parts. A click only types: the user presses ENTER. A
// marker follows the pointer over a plane with its Gamma and normalized
// impedance in #readout.
//
// In a picture put in the page, a numbered circle (a `circle.locus` whose
// title is "gain circle N" or "noise circle N") carries data-answer="N" and
// data-circles="gain" or "noise"; the reflection plane (`g.plane`) of a
// source- or load-plane chart carries data-plane="source" or "load".
'use strict';
(function () {
  const wb = window.workbench;
  const readout = document.getElementById('readout');
  const SVG = 'http://www.w3.org/2000/svg';

  // What the waiting prompt lets the charts type: { circles } or { plane }.
  function wanted(p) {
    if (p === null) return null;
    if (p.kind === 'number' && /noise\s+figure\s+circle/.test(p.text)) return { circles: 'noise' };
    // "Select number of gp=Constant circle to search", and the second
    // stage's "Select a gp constant gain circle number (n)" and "Enter your
    // choice for the gp=Const. circle number".
    if (p.kind === 'number' && /\bgp\b/.test(p.text) && /circle/.test(p.text)) return { circles: 'gain' };
    const own = /Your choice for Gamma-([sL])\b/.exec(p.text);
    if (own && p.kind === 'pair') return { plane: own[1] === 's' ? 'source' : 'load' };
    return null;
  }
  let want = null;
  const charts = new Set();  // the SVG elements in the page

  // A number as the suite writes it, to 4 decimals: no leading zero, no
  // trailing zeros (-.2891, .5, 0).
  function numberText(v) {
    const r = Math.round(v * 1e4) / 1e4;
    if (r === 0) return '0';
    return String(r).replace(/^(-?)0\./, '$1.');
  }
  const signed = (v) => (v < 0 ? ' - j' : ' + j') + Math.abs(v).toFixed(4);

  // The legend's line for circle n of a kind: the line that starts with n
  // (or "n= 3", "m= 2") under the heading that names the kind's circles.
  function legendOf(svg, kind, n) {
    let inKind = false;
    for (const t of svg.querySelectorAll('text')) {
      const s = t.textContent.trim();
      if (t.getAttribute('font-weight') === 'bold' && /circles/i.test(s)) {
        inKind = new RegExp('^' + kind, 'i').test(s);
      } else if (inKind && new RegExp('^(?:[A-Za-z]+=\\s*)?' + n + '\\s').test(s)) {
        return s.replace(/\s+/g, ' ');
      }
    }
    return '';
  }

  function decorate(svg, name) {
    const plane = svg.querySelector('g.plane');
    if (plane === null) return;
    const m = /-(source|load)-plane\.svg$/.exec(name);
    if (m) plane.dataset.plane = m[1];
    for (const c of plane.querySelectorAll('circle.locus')) {
      const t = /^(gain|noise) circle (\d+)$/.exec(c.querySelector('title')?.textContent.trim() || '');
      if (!t) continue;
      c.dataset.answer = t[2];
      c.dataset.circles = t[1];
      // A wider, unseen ring over the circle takes the pointer.
      const hit = document.createElementNS(SVG, 'circle');
      for (const a of ['cx', 'cy', 'r']) hit.setAttribute(a, c.getAttribute(a));
      hit.setAttribute('fill', 'none');
      hit.setAttribute('stroke', 'transparent');
      hit.setAttribute('stroke-width', '0.035');
      hit.setAttribute('pointer-events', 'stroke');
      hit.classList.add('hit');
      hit.ring = c;
      c.after(hit);
    }
    charts.add(svg);
    show(svg);
    svg.addEventListener('pointermove', (e) => point(svg, e));
    svg.addEventListener('pointerleave', () => {
      unlight(svg);
      marker(svg, null);
      readout.textContent = '';
    });
    svg.addEventListener('click', (e) => click(svg, e));
  }

  function ringAt(e) {
    const el = e.target;
    if (el.classList?.contains('hit')) return el.ring;
    return el.dataset?.answer !== undefined ? el : null;
  }

  // The plane's reflection coefficient under the pointer; null outside
  // the unit circle.
  function gammaAt(plane, e) {
    const ctm = plane.getScreenCTM();
    if (!ctm) return null;
    const p = new DOMPoint(e.clientX, e.clientY).matrixTransform(ctm.inverse());
    return Math.hypot(p.x, p.y) <= 1 ? { re: p.x, im: p.y } : null;
  }

  function unlight(svg) {
    for (const c of svg.querySelectorAll('.lit')) c.classList.remove('lit');
  }

  function marker(svg, g) {
    let mk = svg.querySelector('circle.marker');
    if (g === null) {
      mk?.remove();
      return;
    }
    if (mk === null) {
      mk = document.createElementNS(SVG, 'circle');
      mk.classList.add('marker');
      mk.setAttribute('r', '0.02');
      mk.setAttribute('fill', 'none');
      mk.setAttribute('stroke', '#c2410c');
      mk.setAttribute('stroke-width', '0.008');
      svg.querySelector('g.plane').append(mk);
    }
    mk.setAttribute('cx', g.re);
    mk.setAttribute('cy', g.im);
  }

  function point(svg, e) {
    unlight(svg);
    const ring = ringAt(e);
    if (ring !== null) {
      ring.classList.add('lit');
      const kind = ring.dataset.circles;
      readout.textContent = legendOf(svg, kind, ring.dataset.answer) ||
        ring.querySelector('title').textContent;
      return;
    }
    const plane = svg.querySelector('g.plane');
    const g = gammaAt(plane, e);
    marker(svg, g);
    if (g === null) {
      readout.textContent = '';
      return;
    }
    // z = (1 + Gamma) / (1 - Gamma)
    const dr = 1 - g.re;
    const d = dr * dr + g.im * g.im;
    const zr = (1 - g.re * g.re - g.im * g.im) / d;
    const zi = 2 * g.im / d;
    const which = plane.dataset.plane === 'source' ? 'Gamma-s' : plane.dataset.plane === 'load' ? 'Gamma-L' : 'Gamma';
    readout.textContent = `${which} = ${g.re.toFixed(4)}${signed(g.im)}   z = ` +
      (d < 1e-12 ? 'infinite' : zr.toFixed(4) + signed(zi));
  }

  // The terminal may be out of view: the read-out says what was typed.
  function typed(text) {
    if (wb.type(text)) readout.textContent = `Typed ${text}: ENTER answers with it.`;
  }

  function click(svg, e) {
    if (want === null) return;
    const ring = ringAt(e);
    if (want.circles && ring !== null && ring.dataset.circles === want.circles) {
      e.preventDefault();
      typed(ring.dataset.answer);
      return;
    }
    const plane = svg.querySelector('g.plane');
    if (want.plane && plane.dataset.plane === want.plane) {
      e.preventDefault();
      const g = gammaAt(plane, e);
      if (g !== null) typed(numberText(g.re) + ',' + numberText(g.im));
    }
  }

  // A chart that answers the waiting prompt says so by its class.
  function show(svg) {
    const plane = svg.querySelector('g.plane');
    const on = want !== null && (want.plane ? plane.dataset.plane === want.plane
      : svg.querySelector(`[data-circles="${want.circles}"]`) !== null);
    svg.classList.toggle('answers', on);
  }

  wb.onPicture(decorate);
  wb.onPrompt((p) => {
    want = wanted(p);
    for (const svg of [...charts]) {
      if (!svg.isConnected) charts.delete(svg);
      else show(svg);
    }
  });
})();
