// The main view: both roads over the core's one state record, the key grid with the code marks
// both ways, the files, and the status bar. Nothing here ciphers, cleans or counts, and nothing
// decides which step is offered: each step is told to the core's workflow (lesson/workflow.h),
// whose answer this view shows.
/* global createHomophon, makeCore, coreModule, coreOptions, buildSlotGrid, Texts, Analysis, Attack, HandAttack,
   Stepper, Guide, Printing */
const $ = (id) => document.getElementById(id);

// What the other views read of the main view: the road ('encrypt' or 'decrypt') and whether the
// input area shows its own cleaning, both as the workflow said last.
const ui = {
  controls: null,  // what the workflow showed last (hp_workflow_controls)
  road: 'encrypt',
  cleaned: false,
  keyDrawn: false,
  markedSlot: -1,
};

const MARK_LIMIT = 400000;  // characters: longer texts are not marked, as drawing them would lag

function say(text) { $('message').textContent = text; }

// The "Startwert": a whole number or a word, read by the core's one rule (cipher/seed.h), so that
// a word gives the key set of the window and of `homophon-cli keyset --seed WORD`; null for none.
function seedOf(field) {
  const seed = core.call('seed_of', [field.value]);
  if (seed === -2) throw new Error(t('seed.invalid'));
  return seed < 0 ? null : seed;
}

function encrypting() { return ui.road === 'encrypt'; }
function cipherArea() { return encrypting() ? $('output') : $('input'); }

const statusFields = {
  stDirection: 'road', stRaw: 'raw', stClean: 'clean', stPeriods: 'periods', stBlanks: 'blanks',
  stKey: 'keySet', message: 'notice',
};

// Shows the workflow's answer: every control's enabled state, the two-state captions, the
// status bar, the notice and the counts; the focus goes on where the workflow says.
function render(controls) {
  ui.controls = controls;
  ui.road = controls.road === 'encryption' ? 'encrypt' : 'decrypt';
  ui.cleaned = controls.inputCleaned;
  ui.keyDrawn = controls.keyDrawn;
  for (const [id, enabled] of Object.entries(controls.enabled)) $(id).disabled = !enabled;
  $('groups').textContent = controls.captions.groups;
  $('run').textContent = controls.captions.run;
  for (const [id, field] of Object.entries(statusFields)) $(id).textContent = controls.status[field];
  $('rawCount').value = controls.counts.raw;
  $('cleanCount').value = controls.counts.clean;
  document.body.dataset.road = ui.road;
  Analysis.changed();
}

// For the other views, after they wrote into an area of the main view.
function updateControls() { render(currentControls()); }

function focusNext(controls) {
  if (controls.focus) $(controls.focus).focus();
}

// Tells the workflow of `step`, does what it empties and resets, and shows its answer.
function tell(step, { keyText = '', unmatched = 0, on = false } = {}) {
  core.call('workflow_event', [step, keyText], [unmatched, on ? 1 : 0]);
  const { controls, effects } = core.json();
  for (const area of ['input', 'keyText', 'output']) {
    if (effects[area]) $(area).value = '';
  }
  if (effects.keyCells) refreshGrid();
  render(controls);
  focusNext(controls);
}

// The input's start, for the workflow's test of a ciphertext typed on the encryption road.
function inputEdited() {
  tell('inputEdited', { keyText: $('input').value.slice(0, 4096) });
}

// Asks about an unsaved key set before a step that empties it, with the window's question and
// its three answers; resolves to whether the step goes on (not after "Abbrechen" or Escape).
function settleUnsavedKey(step) {
  if (!ui.controls.keyUnsaved || $('keyText').value === '' || !ASKING.has(step)) {
    return Promise.resolve(true);
  }
  const dialog = document.createElement('dialog');
  dialog.id = 'unsavedKey';
  const question = document.createElement('p');
  question.textContent = t('form.unsavedKey');
  const answers = document.createElement('form');
  answers.method = 'dialog';
  for (const [value, id] of [['Save', 'form.question.save'], ['Discard', 'form.question.discard'],
    ['Cancel', 'form.question.cancel']]) {
    const button = document.createElement('button');
    button.id = `unsaved${value}`;
    button.value = value;
    button.textContent = t(id).replace('&', '');
    answers.append(button);
  }
  dialog.append(question, answers);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const choice = dialog.returnValue;
      dialog.remove();
      if (choice === 'Save') saveKeySet();
      resolve(choice === 'Save' || choice === 'Discard');
    });
    dialog.showModal();
    answers.querySelector('#unsavedSave').focus();
  });
}
const ASKING = new Set(['repeat', 'new', 'toDecryption', 'toEncryption']);

function saveKeySet() {
  saveArea($('keyText'), t('form.page.keyFileName'));
  tell('keySetSaved');
}

// A step that empties the areas, after the question about an unsaved key set.
async function emptyingStep(step) {
  if (await settleUnsavedKey(step)) {
    tell(step);
    return;
  }
  $(ui.road === 'encrypt' ? 'dirEncrypt' : 'dirDecrypt').checked = true;  // the road stays
}

function currentControls() {
  core.call('workflow_controls');
  return core.json().controls;
}

// ---- the key grid ----

let gridCells = [];  // the button of every slot

function buildGrid() {
  const grid = $('keyGrid');
  gridCells = [];
  buildSlotGrid(core, grid, (cell, slot, symbol) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = slot === 0 ? 0 : -1;
    button.dataset.slot = String(slot);
    button.dataset.symbol = symbol;
    cell.appendChild(button);
    gridCells[slot] = button;
  });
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
    button.setAttribute('aria-label', `${button.dataset.symbol}: ${text || t('form.page.empty')}`);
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

// Each step's work on the areas and the core; the workflow then hears of it.
const steps = {
  clearInput() { tell('clearInput'); },
  clean() {
    const options = [$('keepBlanks').checked ? 1 : 0, $('keepPeriods').checked ? 1 : 0];
    if (core.call('workflow_clean', [$('input').value], options)) {
      core.call('work_text');
      $('input').value = core.text();
    }
    const controls = currentControls();
    render(controls);
    focusNext(controls);
  },
  groups() {
    core.call('workflow_groups');
    $('input').value = core.text();
    render(currentControls());
  },
  drawKey() {
    const seed = seedOf($('seed'));
    core.call('draw_key_set', [], seed === null ? [0, 0] : [1, seed]);
    $('keyText').value = core.text();
    refreshGrid();
    tell('drawKey');
  },
  check() { tell('check'); },
  run() {
    if (!ui.controls.runs) {
      tell('run');  // back to the cleaning, with the workflow's word why
      return;
    }
    let unmatched = 0;
    if (encrypting()) {
      const seed = seedOf($('seed'));
      core.call('encrypt', [], seed === null ? [0, 0] : [1, seed]);
      $('output').value = core.text();
    } else {
      core.call('decrypt', [$('input').value, $('keyText').value]);
      $('output').value = core.text();
      unmatched = core.call('unmatched_groups');
      refreshGrid();
    }
    markSlot(-1, false);
    tell('run', { unmatched });
  },
  loadedKey() {
    core.call('take_key_cells', [$('keyText').value]);
    refreshGrid();
    tell('loadedKey', { keyText: $('keyText').value });
  },
  repeat() { emptyingStep('repeat'); },
  newRun() { emptyingStep('new'); },
};

function runStep(name) {
  try {
    steps[name]();
  } catch (error) {
    say(error.message);
  }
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
  const loaded = t('form.page.fileLoaded', file.name);  // which a browser shows nowhere else
  // The next step of the decryption road stays named after the word that the file came.
  const next = ui.controls.status.notice === t('form.notice.nextLoadedKey') ? ` ${t('form.notice.nextLoadedKey')}` : '';
  if (area === $('input')) {
    inputEdited();
    // The workflow's notice (the cleaning to be done again) before the word that the file came.
    const notice = ui.controls.status.notice;
    if (notice === '' || notice === t('form.notice.nextLoadedKey')) say(loaded + next);
    return;
  }
  // A key file: what is wrong with it, in the window's words, or that it came.
  core.call('key_set_warning', [file.name, area.value]);
  say(core.text() || loaded + next);
}

function wireFiles() {
  $('saveKey').addEventListener('click', saveKeySet);
  $('saveOutput').addEventListener('click', () =>
    saveArea($('output'), t(encrypting() ? 'form.page.cipherFileName' : 'form.page.plainFileName')));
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
  return {
    encrypting: ui.road === 'encrypt', cleaned: ui.cleaned, keyDrawn: ui.keyDrawn,
    keepBlanks: $('keepBlanks').checked, keepPeriods: $('keepPeriods').checked, seed,
    input: $('input').value, output: $('output').value, keyText: $('keyText').value,
  };
}

// ---- start ----

let core = null;

async function start() {
  core = makeCore(await createHomophon(coreOptions(await coreModule)));
  Texts.init(core);
  $('language').value = Texts.language();
  $('language').addEventListener('change', () => Texts.use($('language').value));
  Texts.onChange(() => { render(currentControls()); refreshGrid(); });
  buildGrid();
  refreshGrid();
  core.call('sample_text');
  $('input').value = core.text();
  for (const name of Object.keys(steps)) {
    $(name).addEventListener('click', () => runStep(name));
  }
  for (const radio of document.querySelectorAll('input[name="direction"]')) {
    radio.addEventListener('change', () => emptyingStep(radio.value === 'decrypt' ? 'toDecryption' : 'toEncryption'));
  }
  for (const box of ['keepBlanks', 'keepPeriods']) {
    $(box).addEventListener('change', () => tell(box, { on: $(box).checked }));
  }
  for (const area of [$('input'), $('output')]) {
    for (const type of ['click', 'keyup', 'select']) area.addEventListener(type, markFromCursor);
    area.addEventListener('scroll', () => {
      area.parentElement.querySelector('.backdrop').scrollTop = area.scrollTop;
    });
  }
  $('input').addEventListener('input', () => { markSlot(-1, false); inputEdited(); });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && document.activeElement === $('input')) {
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
  render(currentControls());
  document.body.dataset.ready = 'true';
}

start();
