// The frequency view: both bar charts on one scale, the figures beneath them, and the pairs as
// heat maps. The core counts (hp_frequencies); this file only draws.
/* exported Analysis */
/* global ui */
const Analysis = (() => {
  let core = null;
  let timer = 0;
  const GERMAN_IC = 2.1;  // the normalised index of coincidence of German text
  const FLAT_IC = 1;
  const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ/.';
  const GAP = ALPHABET.indexOf('/');

  const colourOf = (symbol) => (symbol < 0 ? '#999' : `hsl(${(symbol * 137) % 360} 65% 45%)`);
  const percent = (share) => (100 * share).toFixed(2).replace('.', ',') + ' %';
  const decimal = (value, digits) => value.toFixed(digits).replace('.', ',');
  // A count with a dot between thousands, as the desktop window writes it.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  const codeName = (code) => String(code).padStart(2, '0');
  const checked = (id) => document.getElementById(id).checked;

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

  // A scale as the desktop window draws it: its text above, the bar filled up to the value, and
  // a mark for each reference value, named beneath it but never beyond the scale's edges.
  function scaleHtml(top, value, text, marks) {
    const where = (v) => Math.min(100, Math.max(0, (100 * v) / top));
    const lines = marks.map((m) => `<span class="mark" style="left:${where(m.value)}%"></span>`).join('');
    const names = marks.map((m) => {
      const at = where(m.value);
      const shift = at < 15 ? '0' : at > 85 ? '-100%' : '-50%';
      return `<span style="left:${at}%;transform:translateX(${shift})">${m.label}</span>`;
    }).join('');
    const spoken = marks.map((m) => `${m.label} ${decimal(m.value, 1)}`).join(', ');
    return `<div class="scale" role="img" aria-label="${text}; Marken: ${spoken}">` +
      `<div class="scale-text" aria-hidden="true">${text}</div>` +
      `<div class="scale-bar"><div class="scale-value" style="width:${where(value)}%"></div>${lines}</div>` +
      `<div class="scale-names" aria-hidden="true">${names}</div></div>`;
  }

  // The coincidence marks that hold for a side: over the 28 symbols German text, over the 100
  // codes a one-to-one substitution of it (the same raw index, 2,1 / 28 * 100 normalised), and a
  // flat text on both.
  function icScale(figures, members) {
    const codes = members === 100;
    const german = codes ? (GERMAN_IC / 28) * 100 : GERMAN_IC;
    return scaleHtml(Math.max(german * 1.15, figures.icNormalized * 1.1), figures.icNormalized,
      `Koinzidenzindex normiert: ${decimal(figures.icNormalized, 3)} (roh ${decimal(figures.ic, 5)})`,
      [{ value: FLAT_IC, label: 'flach' }, { value: german, label: codes ? 'einfache Ersetzung' : 'Deutsch' }]);
  }

  function entropyScale(figures) {
    return scaleHtml(figures.entropyMaxBits, figures.entropyBits,
      `Entropie: ${decimal(figures.entropyBits, 3)} bit von höchstens ${decimal(figures.entropyMaxBits, 3)} bit`,
      [{ value: figures.entropyMaxBits, label: 'Maximum' }]);
  }

  // The figures as the desktop window shows them: the counts, what the two indices mean (with
  // what this side says `before` and `after` that), then the scales.
  function figuresHtml(figures, members, noun, { before = [], after = [] } = {}) {
    const line = (text) => `<div>${text}</div>`;
    return line(`Länge: ${count(figures.length)}   verschieden: ${figures.distinct} von ${members} ${noun}`) +
      before.map(line).join('') +
      line(`Roh ${decimal(figures.ic, 4)}: so wahrscheinlich zeigen zwei zufällig gewählte Stellen dasselbe Zeichen.`) +
      line(`Normiert ${decimal(figures.icNormalized, 2)}: roh mal ${members}; 1 hieße, alle ${members} kämen gleich oft vor.`) +
      after.map(line).join('') + icScale(figures, members) + entropyScale(figures);
  }

  // Names the codes of "/" for what they are: the most frequent symbol on only two codes (their
  // share of the whole text, with or without the switch).
  function gapSentence(codes) {
    const gaps = codes.symbolOfCode.flatMap((symbol, code) => (symbol === GAP ? [code] : []));
    if (gaps.length !== 2) return [];
    const share = codes.figures.length ? (codes.counts[gaps[0]] + codes.counts[gaps[1]]) / codes.figures.length : 0;
    const [a, b] = gaps.map(codeName);
    return [`Die Codes ${a} und ${b} sind die Wortlücke „/“: ${percent(share)} des Textes auf nur 2 Codes, darum ragen sie heraus.`];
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

  // The plaintext side is cleaned with the options unless it is cleaned already: cleaning the
  // five-letter blocks again would count their blanks as word gaps.
  function sides() {
    const encrypting = document.getElementById('dirEncrypt').checked;
    const input = document.getElementById('input').value;
    const output = document.getElementById('output').value;
    return encrypting ? { plain: input, cipher: output, clean: ui.cleaned ? 0 : 1 } : { plain: output, cipher: input, clean: 0 };
  }

  // A side's counts and figures, or those with the word gap left out while the switch is on.
  const shown = (side) => (checked('noGapsBox') ? side.withoutGaps : side);

  // The bars in table order, or by count with the most frequent first (ties in table order).
  function ordered(bars) {
    return document.getElementById('sortBars').value === 'count' ? [...bars].sort((a, b) => b.share - a.share) : bars;
  }

  function codeBars(counts, length, barOf) {
    return counts.map((count, code) => ({ label: codeName(code), share: length ? count / length : 0, ...barOf(code) }));
  }

  // The same plaintext under the one-to-one substitution of the key set (the core's): its code
  // bars and figures; none while the contrast is off.
  function oneToOne(side) {
    const on = checked('contrastBox');
    document.getElementById('oneToOneFigure').hidden = !on;
    document.getElementById('freqPanel').classList.toggle('contrast', on);
    if (!on) return null;
    core.call('one_to_one_frequencies', [side.plain, document.getElementById('keyText').value],
      [side.clean, checked('keepBlanks') ? 1 : 0, checked('keepPeriods') ? 1 : 0]);
    const { counts, figures } = shown(core.json().codes);
    return { bars: ordered(codeBars(counts, figures.length, () => ({ colour: colourOf(-1) }))), figures };
  }

  // Every chart's bars on one scale, so that the flattening by the homophones shows; the
  // scale is named to a screen reader too.
  function drawCharts(charts) {
    const top = Math.max(0.01, ...charts.flatMap(({ bars }) => bars.map((b) => b.share)));
    for (const { id, bars, labelEvery, name } of charts) {
      const canvas = document.getElementById(id);
      canvas.setAttribute('aria-label', `Balkendiagramm ${name}, Skala 0 bis ${percent(top)}`);
      drawBars(canvas, bars, top, labelEvery);
    }
  }

  function render() {
    const side = sides();
    core.call('frequencies', [side.plain, side.cipher, document.getElementById('keyText').value], [
      side.clean, checked('keepBlanks') ? 1 : 0, checked('keepPeriods') ? 1 : 0]);
    const data = core.json();
    const symbolSide = shown(data.symbols);
    const codeSide = shown(data.codes);
    const symbols = ordered(symbolSide.counts.map((count, k) => ({
      label: ALPHABET[k], share: symbolSide.figures.length ? count / symbolSide.figures.length : 0, colour: colourOf(k) })));
    const codes = ordered(codeBars(codeSide.counts, codeSide.figures.length, (code) => ({
      colour: colourOf(data.codes.symbolOfCode[code]),
      expected: data.codes.symbolOfCode[code] >= 0 ? data.codes.expectedShare[code] : undefined })));
    const contrast = oneToOne(side);
    if (!document.getElementById('freqPanel').hidden) {
      drawCharts([
        { id: 'symbolChart', bars: symbols, labelEvery: 1, name: 'der Symbole' },
        { id: 'codeChart', bars: codes, labelEvery: 5, name: 'der Codes' },
        ...(contrast ? [{ id: 'oneToOneChart', bars: contrast.bars, labelEvery: 10, name: 'der einfachen Ersetzung' }] : []),
      ]);
    }
    if (contrast) {
      document.getElementById('oneToOneFigures').innerHTML = figuresHtml(contrast.figures, 100, 'Codes',
        { before: ['Jedes Zeichen hat hier genau einen Code: die Häufigkeiten des Deutschen bleiben stehen.'] });
    }
    document.getElementById('symbolFigures').innerHTML = figuresHtml(symbolSide.figures, 28, 'Symbolen');
    const others = data.codes.otherGroups > 0 ? `   andere Gruppen: ${data.codes.otherGroups}` : '';
    document.getElementById('codeFigures').innerHTML = figuresHtml(codeSide.figures, 100, 'Codes' + others,
      { after: gapSentence(data.codes) });
    if (!document.getElementById('pairsPanel').hidden) {
      drawHeat(document.getElementById('symbolPairs'), 28, (r, c) => data.symbols.pairs[r * 28 + c], ALPHABET.split(''));
      const order = [...Array(100).keys()].sort((a, b) => {
        const sa = data.codes.slotOfCode[a] < 0 ? 1000 + a : data.codes.slotOfCode[a];
        const sb = data.codes.slotOfCode[b] < 0 ? 1000 + b : data.codes.slotOfCode[b];
        return sa - sb;
      });
      drawHeat(document.getElementById('codePairs'), 100, (r, c) => data.codes.pairs[order[r] * 100 + order[c]]);
    }
    const view = document.getElementById('viewAnalysis');
    view.dataset.rendered = String(Number(view.dataset.rendered || 0) + 1);  // for the tests to wait on
  }

  return {
    init(theCore) {
      core = theCore;
      for (const id of ['sortBars', 'contrastBox', 'noGapsBox']) {
        document.getElementById(id).addEventListener('change', () => this.show());
      }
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
