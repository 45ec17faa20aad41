// The frequency view: the headline of the three raw indices on one scale, the bar charts on one
// share scale, the figures beneath them, and the pairs as heat maps. The core's model
// (lesson/frequency_view.h, through hp_frequency_view) gives every figure and sentence; this
// file only draws them.
/* exported Analysis */
/* global ui, t, Texts, download */
const Analysis = (() => {
  let core = null;
  let timer = 0;
  let view = null;  // the model's view last drawn
  let computedFrom = [];  // the texts and choices `view` was computed from

  const colourOf = (symbol) => (symbol < 0 ? '#999' : `hsl(${(symbol * 137) % 360} 65% 45%)`);
  const checked = (id) => document.getElementById(id).checked;
  const $ = (id) => document.getElementById(id);
  // A caption of the catalogue without the window's mnemonic mark.
  const caption = (id) => t(id).replace('&', '');
  const escaped = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

  function visible() { return !$('viewAnalysis').hidden; }

  function sizeCanvas(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    const context = canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    return { context, width: box.width, height: box.height };
  }

  // Bars of shares up to `top`, labelled beneath; a bar with an expected share gets a tick there.
  // Returns where each bar stands, for its tip.
  function drawBars(canvas, bars, top, ticks, labelEvery) {
    const { context, width, height } = sizeCanvas(canvas);
    const left = 44, bottom = 18, plot = height - bottom - 4;
    context.clearRect(0, 0, width, height);
    context.font = '11px sans-serif';
    context.fillStyle = '#333';
    context.strokeStyle = '#ccc';
    const quarters = ticks.length - 1;
    for (let k = 0; k <= quarters; ++k) {
      const y = 4 + plot - (plot * k) / quarters;
      context.beginPath(); context.moveTo(left, y); context.lineTo(width, y); context.stroke();
      context.fillText(ticks[k], 0, y + 4);
    }
    const step = (width - left) / bars.length;
    bars.forEach((bar, i) => {
      const x = left + i * step;
      const h = top > 0 ? (plot * bar.share) / top : 0;
      context.fillStyle = colourOf(bar.symbol);
      context.fillRect(x + 1, 4 + plot - h, Math.max(1, step - 2), h);
      if (bar.expected !== undefined && top > 0) {
        const y = 4 + plot - (plot * bar.expected) / top;
        context.fillStyle = '#000';
        context.fillRect(x, y - 1, step, 2);
      }
      if (i % labelEvery === 0) {
        context.fillStyle = '#333';
        context.fillText(bar.label, x + 1, height - 4);
      }
    });
    return { left, step };
  }

  // A scale as the desktop window draws it: its text above, the bar filled up to the value, and
  // a mark for each reference value, named beneath it but never beyond the scale's edges.
  function scaleHtml(scale) {
    const where = (v) => Math.min(100, Math.max(0, (100 * v) / scale.top));
    const lines = scale.marks.map((m) => `<span class="mark" style="left:${where(m.value)}%"></span>`).join('');
    const names = scale.marks.map((m) => {
      const at = where(m.value);
      const shift = at < 15 ? '0' : at > 85 ? '-100%' : '-50%';
      return `<span style="left:${at}%;transform:translateX(${shift})">${escaped(m.label)}</span>`;
    }).join('');
    return `<div class="scale" role="img" aria-label="${escaped(scale.spoken)}">` +
      `<div class="scale-text" aria-hidden="true">${escaped(scale.text)}</div>` +
      `<div class="scale-bar"><div class="scale-value" style="width:${where(scale.value)}%"></div>${lines}</div>` +
      `<div class="scale-names" aria-hidden="true">${names}</div></div>`;
  }

  // The lines beneath a chart, then its two scales.
  function figuresHtml(column) {
    return column.lines.map((line) => `<div>${escaped(line)}</div>`).join('') +
      scaleHtml(column.ic) + scaleHtml(column.entropy);
  }

  // A square of size x size cells, as large as the canvas allows, with the labels (if any) of
  // the rows on the left and of the columns on top.
  function drawHeat(canvas, size, valueAt, labels) {
    const { context, width, height } = sizeCanvas(canvas);
    const pad = labels ? 14 : 0;
    const cell = Math.max(0, Math.min(width - pad, height - pad) / size);
    let top = 0;
    for (let r = 0; r < size; ++r) for (let c = 0; c < size; ++c) top = Math.max(top, valueAt(r, c));
    context.clearRect(0, 0, width, height);
    for (let r = 0; r < size; ++r) {
      for (let c = 0; c < size; ++c) {
        const v = top > 0 ? Math.sqrt(valueAt(r, c) / top) : 0;
        context.fillStyle = `rgb(${255 - 200 * v}, ${255 - 170 * v}, ${255 - 60 * v})`;
        context.fillRect(pad + c * cell, pad + r * cell, Math.ceil(cell), Math.ceil(cell));
      }
    }
    if (labels) {
      context.fillStyle = '#333';
      context.font = `${Math.min(12, Math.floor(cell * 0.8))}px monospace`;
      labels.forEach((label, i) => {
        context.fillText(label, pad + i * cell + cell / 4, 11);
        context.fillText(label, 2, pad + (i + 1) * cell - cell / 4);
      });
    }
  }

  const charts = [
    { key: 'symbols', id: 'symbolChart', title: 'symbolTitle', figures: 'symbolFigures', labelEvery: 1, name: 'analysis.chart.symbols.name' },
    { key: 'codes', id: 'codeChart', title: 'codeTitle', figures: 'codeFigures', labelEvery: 5, name: 'analysis.chart.codes.name' },
    { key: 'oneToOne', id: 'oneToOneChart', title: 'oneToOneTitle', figures: 'oneToOneFigures', labelEvery: 10, name: 'analysis.chart.oneToOne.name' },
  ];

  function showHeadline(headline) {
    $('headlineTitle').textContent = headline.title;
    $('headlineRows').innerHTML = headline.rows.map(scaleHtml).join('');
    $('headlineSentence').textContent = headline.sentence;
  }

  // Every chart's bars on the model's one scale, so that the flattening by the homophones shows;
  // the scale is named to a screen reader too, and a bar's tip shows under the pointer.
  function showColumns() {
    const contrast = Boolean(view.oneToOne);
    $('oneToOneFigure').hidden = !contrast;
    $('freqPanel').classList.toggle('contrast', contrast);
    const drawn = !$('freqPanel').hidden;
    for (const chart of charts) {
      const column = view[chart.key];
      if (!column) continue;
      $(chart.title).textContent = column.title;
      $(chart.figures).innerHTML = figuresHtml(column);
      const canvas = $(chart.id);
      canvas.setAttribute('aria-label', t(chart.name, view.shareTopText));
      if (drawn) canvas.layout = { bars: column.bars, ...drawBars(canvas, column.bars, view.shareTop, view.shareTicks, chart.labelEvery) };
    }
  }

  function showPairs() {
    drawHeat($('symbolPairs'), 28, (r, c) => view.symbolPairs.shares[r * 28 + c], view.symbolPairs.labels);
    drawHeat($('codePairs'), 100, (r, c) => view.codePairs.shares[r * 100 + c]);
  }

  function render() {
    const pairs = !$('pairsPanel').hidden;
    // Which area is which side the core decides; the input counts as cleaned once it is (the
    // five-letter blocks cleaned again would count their blanks as word gaps).
    const texts = [$('input').value, $('output').value, $('keyText').value, Texts.language()];
    const choices = [
      checked('dirEncrypt') ? 1 : 0, ui.cleaned ? 1 : 0, checked('keepBlanks') ? 1 : 0, checked('keepPeriods') ? 1 : 0,
      $('sortBars').value === 'count' ? 1 : 0, checked('contrastBox') ? 1 : 0, checked('noGapsBox') ? 1 : 0,
      pairs ? 1 : 0];
    // Counted again only on a change: a tab switch on 50 MB would count them for nothing.
    const from = [...texts, ...choices];
    if (from.some((value, i) => value !== computedFrom[i])) {
      core.call('frequency_view', texts, choices);
      view = core.json();
      computedFrom = from;
    }
    showHeadline(view.headline);
    showColumns();
    if (pairs) showPairs();
    const section = $('viewAnalysis');
    section.dataset.rendered = String(Number(section.dataset.rendered || 0) + 1);  // for the tests to wait on
  }

  // The tip of the bar under the pointer, as the window shows it on hovering.
  function showTip(event) {
    const canvas = event.currentTarget;
    const layout = canvas.layout;
    if (!layout) return;
    const i = Math.floor((event.offsetX - layout.left) / layout.step);
    canvas.title = i >= 0 && i < layout.bars.length ? layout.bars[i].tip : '';
  }

  // The numbers of a chart as a spreadsheet of the chosen language opens them, with a byte-order
  // mark so that it reads the umlauts as UTF-8.
  function saveCsv(codes) {
    core.call('frequency_csv', [Texts.language()], [codes ? 1 : 0]);
    const text = new TextEncoder().encode(core.text());
    const bytes = new Uint8Array(text.length + 3);
    bytes.set([0xEF, 0xBB, 0xBF]);
    bytes.set(text, 3);
    download(bytes, t(codes ? 'analysis.csv.file.codes' : 'analysis.csv.file.symbols'));
  }

  function fillCaptions() {
    for (const element of document.querySelectorAll('#viewAnalysis [data-caption]')) {
      element.textContent = caption(element.dataset.caption);
    }
  }

  return {
    init(theCore) {
      core = theCore;
      for (const id of ['sortBars', 'contrastBox', 'noGapsBox']) {
        $(id).addEventListener('change', () => this.show());
      }
      window.addEventListener('resize', () => this.changed());
      for (const id of ['input', 'output', 'keyText']) {
        $(id).addEventListener('input', () => this.changed());
      }
      for (const chart of charts) $(chart.id).addEventListener('mousemove', showTip);
      $('symbolCsv').addEventListener('click', () => saveCsv(false));
      $('codeCsv').addEventListener('click', () => saveCsv(true));
      fillCaptions();
      Texts.onChange(() => { fillCaptions(); this.show(); });
    },
    show() { if (visible()) render(); },
    // Computes a moment after the last change, so that typing never waits for it.
    changed() {
      if (!core || !visible()) return;
      clearTimeout(timer);
      timer = setTimeout(render, 250);
    },
  };
})();
