// The frequency view: both bar charts on one scale, the figures beneath them, and the pairs as
// heat maps. The core counts (hp_frequencies); this file only draws.
/* exported Analysis */
const Analysis = (() => {
  let core = null;
  let timer = 0;
  const GERMAN_IC = 2.1;  // the normalised index of coincidence of German text
  const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ/.';

  const colourOf = (symbol) => (symbol < 0 ? '#999' : `hsl(${(symbol * 137) % 360} 65% 45%)`);
  const percent = (share) => (100 * share).toFixed(2).replace('.', ',') + ' %';
  const decimal = (value, digits) => value.toFixed(digits).replace('.', ',');

  function visible() { return !document.getElementById('viewAnalysis').hidden; }

  function sizeCanvas(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    const context = canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    return { context, width: box.width, height: box.height };
  }

  // Bars of shares up to `top`, labelled beneath; `expected` draws a tick at each bar's
  // expected share.
  function drawBars(canvas, bars, top, labelEvery) {
    const { context, width, height } = sizeCanvas(canvas);
    const left = 44, bottom = 18, plot = height - bottom - 4;
    context.clearRect(0, 0, width, height);
    context.font = '11px sans-serif';
    context.fillStyle = '#333';
    context.strokeStyle = '#ccc';
    for (let k = 0; k <= 4; ++k) {
      const y = 4 + plot - (plot * k) / 4;
      context.beginPath(); context.moveTo(left, y); context.lineTo(width, y); context.stroke();
      context.fillText(percent((top * k) / 4).replace(',00', ''), 0, y + 4);
    }
    const step = (width - left) / bars.length;
    bars.forEach((bar, i) => {
      const x = left + i * step;
      const h = top > 0 ? (plot * bar.share) / top : 0;
      context.fillStyle = bar.colour;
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
  }

  function figuresHtml(figures, members, noun, extra) {
    const where = (value) => Math.min(100, (100 * value) / 3);
    return `<div>Länge: ${figures.length}   verschieden: ${figures.distinct} von ${members} ${noun}${extra}</div>` +
      `<div>Koinzidenzindex normiert: ${decimal(figures.icNormalized, 3)} (roh ${decimal(figures.ic, 5)})</div>` +
      `<div class="scale" role="img" aria-label="Koinzidenzindex ${decimal(figures.icNormalized, 2)}; Deutsch ${decimal(GERMAN_IC, 1)}, flach 1,0">` +
      `<span style="left:${where(1)}%" title="flach"></span><span style="left:${where(GERMAN_IC)}%" title="Deutsch"></span>` +
      `<span class="value" style="left:${where(figures.icNormalized)}%"></span></div>` +
      `<div>Entropie: ${decimal(figures.entropyBits, 3)} bit von höchstens ${decimal(figures.entropyMaxBits, 3)} bit</div>`;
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

  function sides() {
    const encrypting = document.getElementById('dirEncrypt').checked;
    const input = document.getElementById('input').value;
    const output = document.getElementById('output').value;
    return encrypting ? { plain: input, cipher: output, clean: 1 } : { plain: output, cipher: input, clean: 0 };
  }

  // The same plaintext under the one-to-one substitution of the key set (the core's), its
  // code bars and figures; none while the contrast is off.
  function oneToOne(side) {
    const shown = document.getElementById('contrastBox').checked;
    document.getElementById('oneToOneFigure').hidden = !shown;
    document.getElementById('freqPanel').classList.toggle('contrast', shown);
    if (!shown) return null;
    const key = document.getElementById('keyText').value;
    core.call('one_to_one', [side.plain, key], [side.clean, document.getElementById('keepBlanks').checked ? 1 : 0,
      document.getElementById('keepPeriods').checked ? 1 : 0]);
    core.call('frequencies', ['', core.text(), key], [0, 1, 1]);
    const data = core.json().codes;
    const length = data.figures.length;
    let bars = data.counts.map((count, code) => ({
      label: String(code).padStart(2, '0'), share: length ? count / length : 0, colour: colourOf(-1) }));
    if (document.getElementById('sortSymbols').value === 'count') bars = [...bars].sort((a, b) => b.share - a.share);
    return { bars, figures: data.figures };
  }

  function render() {
    const side = sides();
    core.call('frequencies', [side.plain, side.cipher, document.getElementById('keyText').value], [
      side.clean, document.getElementById('keepBlanks').checked ? 1 : 0,
      document.getElementById('keepPeriods').checked ? 1 : 0]);
    const data = core.json();
    const symbolLength = data.symbols.figures.length;
    const codeLength = data.codes.figures.length;
    let symbols = data.symbols.counts.map((count, k) => ({
      label: ALPHABET[k], share: symbolLength ? count / symbolLength : 0, colour: colourOf(k) }));
    if (document.getElementById('sortSymbols').value === 'count') {
      symbols = [...symbols].sort((a, b) => b.share - a.share);
    }
    const codes = data.codes.counts.map((count, code) => ({
      label: String(code).padStart(2, '0'), share: codeLength ? count / codeLength : 0,
      colour: colourOf(data.codes.symbolOfCode[code]),
      expected: data.codes.symbolOfCode[code] >= 0 ? data.codes.expectedShare[code] : undefined }));
    const contrast = oneToOne(side);
    // One scale for all charts, so that the flattening by the homophones shows.
    const top = Math.max(0.01, ...symbols.map((b) => b.share), ...codes.map((b) => b.share),
      ...(contrast ? contrast.bars.map((b) => b.share) : []));
    if (!document.getElementById('freqPanel').hidden) {
      drawBars(document.getElementById('symbolChart'), symbols, top, 1);
      drawBars(document.getElementById('codeChart'), codes, top, 10);
      if (contrast) drawBars(document.getElementById('oneToOneChart'), contrast.bars, top, 10);
    }
    if (contrast) {
      document.getElementById('oneToOneFigures').innerHTML = figuresHtml(contrast.figures, 100, 'Codes', '') +
        '<div>Jedes Zeichen hat hier genau einen Code: die Häufigkeiten des Deutschen bleiben stehen.</div>';
    }
    document.getElementById('symbolFigures').innerHTML = figuresHtml(data.symbols.figures, 28, 'Symbolen', '');
    const others = data.codes.otherGroups > 0 ? `   andere Gruppen: ${data.codes.otherGroups}` : '';
    document.getElementById('codeFigures').innerHTML = figuresHtml(data.codes.figures, 100, 'Codes', others);
    if (!document.getElementById('pairsPanel').hidden) {
      drawHeat(document.getElementById('symbolPairs'), 28, (r, c) => data.symbols.pairs[r * 28 + c], ALPHABET.split(''));
      const order = [...Array(100).keys()].sort((a, b) => {
        const sa = data.codes.slotOfCode[a] < 0 ? 1000 + a : data.codes.slotOfCode[a];
        const sb = data.codes.slotOfCode[b] < 0 ? 1000 + b : data.codes.slotOfCode[b];
        return sa - sb;
      });
      drawHeat(document.getElementById('codePairs'), 100, (r, c) => data.codes.pairs[order[r] * 100 + order[c]]);
    }
    document.getElementById('viewAnalysis').dataset.rendered = String(Date.now());
  }

  return {
    init(theCore) {
      core = theCore;
      document.getElementById('sortSymbols').addEventListener('change', () => this.show());
      document.getElementById('contrastBox').addEventListener('change', () => this.show());
      window.addEventListener('resize', () => this.changed());
      for (const id of ['input', 'output', 'keyText']) {
        document.getElementById(id).addEventListener('input', () => this.changed());
      }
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
