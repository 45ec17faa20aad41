// The main view: both roads over the core's one state record, the key grid with the code marks
// both ways, the files, and the status bar. Nothing here ciphers, cleans or counts: every such
// step is a call into the core.
/* global createHomophon, makeCore, coreModule, coreOptions, Texts, Analysis, Attack, HandAttack,
   Stepper, Guide, Printing */
const $ = (id) => document.getElementById(id);

const ui = {
  road: 'encrypt',
  cleaned: false,
  blocks: false,
  keyDrawn: false,
  checked: false,
  keyLoaded: false,
  markedSlot: -1,
};

const caption = { groupsOff: 'Fünfer-Gruppen schalten', groupsOn: 'Blocktext' };
const MARK_LIMIT = 400000;  // characters: longer texts are not marked, as drawing them would lag

function say(text) { $('message').textContent = text; }

// The "Startwert": a whole number or a word, read by the core's one rule (cipher/seed.h), so that
// a word gives the key set of the window and of `homophon-cli keyset --seed WORD`; null for none.
function seedOf(field) {
  const seed = core.call('seed_of', [field.value]);
  if (seed === -2) throw new Error(t('seed.invalid'));
  return seed < 0 ? null : seed;
}

function cipherArea() { return ui.road === 'encrypt' ? $('output') : $('input'); }
function options() { return [$('keepBlanks').checked ? 1 : 0, $('keepPeriods').checked ? 1 : 0]; }

function updateControls() {
  const encrypting = ui.road === 'encrypt';
  const hasInput = $('input').value !== '';
  $('clean').disabled = !encrypting || !hasInput;
  $('groups').disabled = !encrypting || !ui.cleaned;
  $('groups').textContent = ui.blocks ? caption.groupsOn : caption.groupsOff;
  $('drawKey').disabled = !encrypting || !ui.cleaned;
  $('check').disabled = !encrypting || !ui.keyDrawn;
  $('loadedKey').disabled = encrypting || $('keyText').value === '';
  $('run').textContent = encrypting ? 'Encrypt' : 'Decrypt';
  $('run').disabled = encrypting ? !ui.checked : !(ui.keyLoaded && hasInput);
  $('keepBlanks').disabled = !encrypting;
  $('keepPeriods').disabled = !encrypting;
  $('input').readOnly = encrypting && ui.cleaned;
  $('stDirection').textContent = encrypting ? 'Verschlüsseln' : 'Entschlüsseln';
  $('stBlanks').textContent = $('keepBlanks').checked ? 'JA' : 'NEIN';
  $('stPeriods').textContent = $('keepPeriods').checked ? 'JA' : 'NEIN';
  $('stKey').textContent = (encrypting ? ui.keyDrawn : ui.keyLoaded) ? 'JA' : 'NEIN';
  Analysis.changed();
}

// The counts were those of the text that went: emptied, as the window's are.
function clearCounts() {
  for (const id of ['rawCount', 'stRaw', 'cleanCount', 'stClean']) $(id).textContent = '';
}

function showCounts() {
  const raw = String(core.call('raw_length'));
  const clean = String(core.call('clean_length'));
  $('rawCount').value = raw; $('stRaw').textContent = raw;
  $('cleanCount').value = clean; $('stClean').textContent = clean;
}

// ---- the key grid ----

let gridCells = [];  // the button of every slot

function buildGrid() {
  core.call('homophone_table');
  const table = core.json();
  const widest = Math.max(...table.map(([, , count]) => count));
  const grid = $('keyGrid');
  gridCells = [];
  for (const [symbol, first, count] of table) {
    const row = grid.insertRow();
    const head = document.createElement('th');
    head.scope = 'row';
    head.textContent = symbol;
    row.appendChild(head);
    for (let k = 0; k < widest; ++k) {
      const cell = row.insertCell();
      if (k >= count) continue;
      const slot = first + k;
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = slot === 0 ? 0 : -1;
      button.dataset.slot = String(slot);
      button.dataset.symbol = symbol;
      cell.appendChild(button);
      gridCells[slot] = button;
    }
  }
  grid.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button) markSlot(Number(button.dataset.slot), true);
  });
  grid.addEventListener('keydown', moveInGrid);
}

function refreshGrid() {
  core.call('key_cells');
  const cells = core.json();
  cells.forEach((text, slot) => {
    const button = gridCells[slot];
    button.textContent = text;
    button.setAttribute('aria-label', `${button.dataset.symbol}: ${text || 'leer'}`);
  });
  markSlot(-1, false);
}

// Arrow keys move between the cells, as in a table; Enter or Space marks a cell's code.
function moveInGrid(event) {
  const button = event.target.closest('button');
  if (!button) return;
  const cell = button.parentElement;
  const row = cell.parentElement;
  const steps = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
  const step = steps[event.key];
  if (!step) return;
  event.preventDefault();
  const rows = [...row.parentElement.rows];
  let r = rows.indexOf(row) + step[0];
  let c = cell.cellIndex + step[1];
  r = Math.max(0, Math.min(rows.length - 1, r));
  let target = rows[r].cells[c] && rows[r].cells[c].querySelector('button');
  while (!target && c > 1) target = rows[r].cells[--c].querySelector('button');
  if (target) {
    button.tabIndex = -1;
    target.tabIndex = 0;
    target.focus();
  }
}

function markSlot(slot, showInText) {
  gridCells.forEach((button) => button.parentElement.classList.remove('cell-mark'));
  document.querySelectorAll('#keyGrid tr.row-mark').forEach((r) => r.classList.remove('row-mark'));
  ui.markedSlot = slot;
  if (slot >= 0) {
    gridCells[slot].parentElement.classList.add('cell-mark');
    gridCells[slot].closest('tr').classList.add('row-mark');
  }
  drawTextMarks(showInText && slot >= 0 ? slot : -1);
}

function escapeHtml(text) {
  return text.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' }[c]));
}

// Every occurrence of the slot's code in the ciphertext area, marked on the layer behind it.
function drawTextMarks(slot) {
  for (const area of [$('input'), $('output')]) {
    const layer = area.parentElement.querySelector('.backdrop > div');
    if (area !== cipherArea() || slot < 0 || area.value.length > MARK_LIMIT) {
      layer.textContent = '';
      continue;
    }
    core.call('marks_of_slot', [area.value], [slot]);
    const starts = core.json();
    let html = '';
    let at = 0;
    for (const start of starts) {
      html += escapeHtml(area.value.slice(at, start)) +
        '<mark>' + escapeHtml(area.value.slice(start, start + 2)) + '</mark>';
      at = start + 2;
    }
    layer.innerHTML = html + escapeHtml(area.value.slice(at)) + '\n';
    layer.parentElement.scrollTop = area.scrollTop;
  }
}

// The code group under the ciphertext area's cursor marks its cell and its symbol's row.
function markFromCursor(event) {
  const area = event.target;
  if (area !== cipherArea()) return;
  const slot = core.call('slot_at_cursor', [area.value, area.value.slice(0, area.selectionStart)]);
  markSlot(slot, false);
}

// ---- the two roads ----

const steps = {
  clearInput() {
    $('input').value = '';
    ui.cleaned = ui.blocks = ui.keyDrawn = ui.checked = false;
    say('');
  },
  clean() {
    core.call('clean', [$('input').value], options());
    const text = core.text();
    if (text !== '') $('input').value = text;  // an empty input leaves the area alone
    ui.cleaned = true;
    ui.blocks = false;
    showCounts();
    say('');
  },
  groups() {
    core.call(ui.blocks ? 'work_text' : 'five_letter_blocks');
    $('input').value = core.text();
    ui.blocks = !ui.blocks;
  },
  drawKey() {
    const seed = seedOf($('seed'));
    core.call('draw_key_set', [], seed === null ? [0, 0] : [1, seed]);
    $('keyText').value = core.text();
    ui.keyDrawn = true;
    ui.checked = false;
    refreshGrid();
  },
  check() {
    ui.checked = true;
    say(`Bereit: ${$('cleanCount').value} Zeichen werden mit dem gezogenen Keysatz verschlüsselt.`);
  },
  run() {
    if (ui.road === 'encrypt') {
      const seed = seedOf($('seed'));
      core.call('encrypt', [], seed === null ? [0, 0] : [1, seed]);
      $('output').value = core.text();
      say('');
    } else {
      core.call('decrypt', [$('input').value, $('keyText').value]);
      $('output').value = core.text();
      const unmatched = core.call('unmatched_groups');
      const groups = unmatched === 1 ? '1 Codegruppe passt' : `${unmatched} Codegruppen passen`;
      say(unmatched > 0 ? `${groups} zu keinem Eintrag des Keysatzes („?“).` : '');
      refreshGrid();
    }
    markSlot(-1, false);
  },
  loadedKey() {
    core.call('take_key_cells', [$('keyText').value]);
    ui.keyLoaded = true;
    refreshGrid();
  },
  repeat() {
    $('output').value = '';
    ui.cleaned = ui.blocks = ui.keyDrawn = ui.checked = ui.keyLoaded = false;
    if (ui.road === 'encrypt') $('keyText').value = '';
    core.call('reset_key_cells');
    refreshGrid();
    clearCounts();
    say('');
  },
};

function runStep(name) {
  try {
    steps[name]();
  } catch (error) {
    say(error.message);
  }
  updateControls();
}

function switchRoad(road) {
  ui.road = road;
  document.body.dataset.road = road;
  steps.repeat();
  if (road === 'decrypt') {
    $('input').value = '';
  }
  updateControls();
}

// ---- files ----

function download(bytes, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function saveArea(area, name) {
  core.call('file_bytes', [area.value]);
  download(core.bytes(), name);
}

async function readInto(file, reader, area) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  core.call(reader, [bytes]);
  area.value = core.text();
  let warning = '';
  if (area === $('input')) {
    ui.cleaned = ui.blocks = ui.keyDrawn = ui.checked = false;
  } else {
    ui.keyLoaded = false;
    core.call('key_set_warning', [file.name, area.value]);
    warning = core.text();
  }
  say(warning || `Datei „${file.name}“ geladen.`);
  updateControls();
}

function wireFiles() {
  $('saveKey').addEventListener('click', () => saveArea($('keyText'), 'keysatz.txt'));
  $('saveOutput').addEventListener('click', () =>
    saveArea($('output'), ui.road === 'encrypt' ? 'ciphertext.txt' : 'klartext.txt'));
  $('openKey').addEventListener('click', () => $('keyFile').click());
  $('openInput').addEventListener('click', () => $('inputFile').click());
  const loaders = [['keyFile', 'read_key_file', 'keyText'], ['inputFile', 'read_text_file', 'input']];
  for (const [picker, reader, area] of loaders) {
    $(picker).addEventListener('change', async () => {
      const file = $(picker).files[0];
      $(picker).value = '';
      if (file) await readInto(file, reader, $(area));
    });
    $(area).addEventListener('dragover', (event) => event.preventDefault());
    $(area).addEventListener('drop', async (event) => {
      event.preventDefault();
      const file = event.dataTransfer.files[0];
      if (file) await readInto(file, reader, $(area));
    });
  }
}

// ---- the tabs ----

function wireTabs(list, onShow) {
  const tabs = [...list.querySelectorAll('[role="tab"]')];
  const select = (tab) => {
    for (const other of tabs) {
      const chosen = other === tab;
      other.setAttribute('aria-selected', String(chosen));
      other.tabIndex = chosen ? 0 : -1;
      $(other.getAttribute('aria-controls')).hidden = !chosen;
    }
    if (onShow) onShow(tab.id);
  };
  list.addEventListener('click', (event) => {
    const tab = event.target.closest('[role="tab"]');
    if (tab) select(tab);
  });
  list.addEventListener('keydown', (event) => {
    const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
    if (!step) return;
    const next = tabs[(tabs.indexOf(document.activeElement) + step + tabs.length) % tabs.length];
    next.focus();
    select(next);
  });
}

// What "Schritt für Schritt" reads of the main view: what "Encrypt" or "Decrypt" would take.
function stepperReads() {
  let seed = null;
  try { seed = seedOf($('seed')); } catch { /* "Encrypt" refuses it and says why */ }
  const [keepBlanks, keepPeriods] = options();
  return {
    encrypting: ui.road === 'encrypt', cleaned: ui.cleaned, keyDrawn: ui.keyDrawn,
    keepBlanks: keepBlanks === 1, keepPeriods: keepPeriods === 1, seed,
    input: $('input').value, output: $('output').value, keyText: $('keyText').value,
  };
}

// ---- start ----

let core = null;

async function start() {
  core = makeCore(await createHomophon(coreOptions(await coreModule)));
  Texts.init(core);
  buildGrid();
  refreshGrid();
  core.call('sample_text');
  $('input').value = core.text();
  for (const name of Object.keys(steps)) {
    $(name).addEventListener('click', () => runStep(name));
  }
  for (const radio of document.querySelectorAll('input[name="direction"]')) {
    radio.addEventListener('change', () => switchRoad(radio.value));
  }
  for (const box of ['keepBlanks', 'keepPeriods']) {
    $(box).addEventListener('change', updateControls);
  }
  for (const area of [$('input'), $('output')]) {
    for (const type of ['click', 'keyup', 'select']) area.addEventListener(type, markFromCursor);
    area.addEventListener('scroll', () => {
      area.parentElement.querySelector('.backdrop').scrollTop = area.scrollTop;
    });
  }
  $('input').addEventListener('input', () => { markSlot(-1, false); updateControls(); });
  $('keyText').addEventListener('input', () => { ui.keyLoaded = false; updateControls(); });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && document.activeElement === $('input') && !$('clearInput').disabled) {
      runStep('clearInput');
    }
  });
  wireFiles();
  wireTabs(document.querySelector('.bar .tabs'), (id) => {
    if (id === 'tabSteps') Stepper.show(); else Stepper.hide();
    if (id === 'tabHelp') Guide.show();
    if (id === 'tabAnalysis') Analysis.show();
    if (id === 'tabAttack') Attack.show();
    if (id === 'tabHand') HandAttack.show();
  });
  wireTabs(document.querySelector('.analysis-bar .tabs'), () => Analysis.show());
  Analysis.init(core);
  Attack.init(core);
  HandAttack.init(core);
  Stepper.init(core, stepperReads);
  Guide.init(core);
  Printing.init(core);
  updateControls();
  document.body.dataset.ready = 'true';
}

start();
