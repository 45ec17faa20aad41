// The hand attack view ("Von Hand brechen"): the class breaks the ciphertext code by code. The
// core makes the table, the partial plaintext, the hints, the check, the work's file, the key
// set and every sentence the view shows, the desktop window's own (hp_hand_*); "Tipp" and "Rest
// ergänzen" run the solver's restarts in workers of this view's own, with the locked codes
// fixed. This file only keeps the letters typed in and draws.
/* exported HandAttack */
/* global ui, updateControls, download, SearchWorkers, Texts, t */
const HandAttack = (() => {
  const MOST_MARKS = 20000;  // the desktop window's limit too
  const TICK_MS = 250;      // the clock by which the core's attack driver sees its time limit
  const HINTS = [['handGap', 0], ['handNeighbours', 1], ['handShort', 2], ['handWord', 3]];
  let core = null;
  let symbols = '';
  let letters = Array(100).fill('-');
  let locks = Array(100).fill(false);
  let wrong = new Set();  // codes "Welche sind falsch?" marked, until their letter changes
  let rows = [];          // the table's codes: { code, count, share }
  let sort = { key: 'count', descending: true };
  let selected = -1;
  let known = false;
  let search = null;      // the solver's run in progress
  let readFrom = [];      // what the last reading read: the texts, the choices, the language
  const workers = SearchWorkers();

  const $ = (id) => document.getElementById(id);
  const letterText = () => letters.join('');
  const lockText = () => locks.map((on) => (on ? '1' : '0')).join('');

  function hint(sentence) {
    $('handHint').textContent = t('hand.hintShown', sentence);
  }

  // ---- reading the ciphertext ----

  // Reads the table and the plaintext from the main view; `always` false: only if what it
  // reads from changed since the last reading (50 MB read and drawn again take seconds).
  function read(always = true) {
    const encrypting = ui.road === 'encrypt';
    const oneToOne = $('handOneToOne').checked && encrypting;
    const text = oneToOne ? $('input').value : (encrypting ? $('output') : $('input')).value;
    const texts = [text, encrypting ? $('keyText').value : ''];
    const flags = [oneToOne ? 1 : 0, ui.cleaned ? 0 : 1, $('keepBlanks').checked ? 1 : 0,
      $('keepPeriods').checked ? 1 : 0, encrypting ? 1 : 0];
    const from = [...texts, ...flags, Texts.language()];
    if (!always && from.every((value, i) => value === readFrom[i])) return;
    readFrom = from;
    core.call('hand_read', texts, flags);
    const result = core.json();
    known = result.known;
    rows = result.codes;
    $('handSource').textContent = result.shownPart ? `${result.source} ${result.shownPart}` : result.source;
    $('handOneToOne').disabled = !known;
    $('handCheckButton').disabled = !known;
    $('handShowWrong').disabled = !known;
    $('handCheck').textContent = result.checkNote;
    wrong = new Set();
    if (!rows.some((row) => Number(row.code) === selected)) selected = -1;
    drawTable();
    drawText();
  }

  // ---- the code table ----

  function sortedRows() {
    const key = (row) => (sort.key === 'count' ? row.count : Number(row.code));
    const order = sort.descending ? -1 : 1;
    // Equal counts keep the codes' order, as a stable sort of the desktop table does.
    return [...rows].sort((a, b) => order * (key(a) - key(b)) || Number(a.code) - Number(b.code));
  }

  function drawTable() {
    const body = $('handTable').tBodies[0];
    body.textContent = '';
    for (const row of sortedRows()) {
      const code = Number(row.code);
      const line = body.insertRow();
      line.dataset.code = row.code;
      line.insertCell().textContent = row.code;
      line.insertCell().textContent = String(row.count);
      line.insertCell().textContent = row.share;
      const letter = document.createElement('input');
      letter.type = 'text';
      letter.maxLength = 1;
      letter.className = 'hand-letter';
      letter.setAttribute('aria-label', t('hand.page.letterOf', row.code));
      letter.autocapitalize = 'characters';
      letter.spellcheck = false;
      line.insertCell().appendChild(letter);
      const lock = document.createElement('input');
      lock.type = 'checkbox';
      lock.className = 'hand-lock';
      lock.setAttribute('aria-label', t('hand.page.lockOf', row.code));
      line.insertCell().appendChild(lock);
      showRow(line, code);
    }
    for (const head of $('handTable').querySelectorAll('th[data-sort]')) {
      const on = head.dataset.sort === sort.key;
      head.setAttribute('aria-sort', on ? (sort.descending ? 'descending' : 'ascending') : 'none');
    }
  }

  function showRow(line, code) {
    const letter = line.querySelector('.hand-letter');
    letter.value = letters[code] === '-' ? '' : letters[code];
    letter.readOnly = locks[code];
    letter.classList.toggle('wrong', wrong.has(code));
    line.querySelector('.hand-lock').checked = locks[code];
    line.classList.toggle('selected', code === selected);
    line.setAttribute('aria-selected', String(code === selected));
  }

  function showWork() {
    for (const line of $('handTable').tBodies[0].rows) showRow(line, Number(line.dataset.code));
    drawText();
  }

  function rowOf(code) {
    return $('handTable').querySelector(`tr[data-code="${String(code).padStart(2, '0')}"]`);
  }

  function select(code, scroll) {
    selected = code;
    for (const line of $('handTable').tBodies[0].rows) {
      const on = Number(line.dataset.code) === code;
      line.classList.toggle('selected', on);
      line.setAttribute('aria-selected', String(on));
      if (on && scroll) line.scrollIntoView({ block: 'nearest' });
    }
    drawMarks();
  }

  function typed(input) {
    const code = Number(input.closest('tr').dataset.code);
    if (locks[code]) return;
    const text = input.value.trim().toUpperCase();
    if (text !== '' && !symbols.includes(text)) {
      core.call('hand_not_a_symbol', [text]);
      hint(core.text());
      showWork();
      return;
    }
    letters[code] = text === '' ? '-' : text;
    wrong.delete(code);
    showWork();
  }

  function locked(box) {
    const code = Number(box.closest('tr').dataset.code);
    locks[code] = box.checked && letters[code] !== '-';
    showWork();
  }

  // ---- the partial plaintext and its marks ----

  function drawText() {
    core.call('hand_plaintext', [letterText()]);
    const area = $('handPlain');
    const at = area.selectionStart;
    area.value = core.text();
    area.setSelectionRange(at, at);
    drawMarks();
  }

  function drawMarks() {
    const area = $('handPlain');
    const layer = area.parentElement.querySelector('.backdrop > div');
    if (selected < 0) {
      layer.textContent = '';
      return;
    }
    core.call('hand_positions', [], [selected]);
    const positions = core.json().slice(0, MOST_MARKS);
    const text = area.value;
    const parts = [];
    let from = 0;
    for (const at of positions) {
      parts.push(document.createTextNode(text.slice(from, at)));
      const mark = document.createElement('mark');
      mark.textContent = text[at];
      parts.push(mark);
      from = at + 1;
    }
    parts.push(document.createTextNode(text.slice(from) + '\n'));
    layer.replaceChildren(...parts);
    layer.parentElement.scrollTop = area.scrollTop;
  }

  function clickedText() {
    const code = core.call('hand_code_at', [], [$('handPlain').selectionStart]);
    if (code >= 0 && code !== selected) select(code, true);
  }

  // ---- the solver's help ----

  async function solve(complete) {
    if (search) return;
    // One worker a core, as many as the core's limits let the hand attack have.
    const cores = navigator.hardwareConcurrency || 1;
    const keepBlanks = $('keepBlanks').checked;
    const keepPeriods = $('keepPeriods').checked;
    core.call('hand_solve_begin', [letterText(), lockText()],
      [cores, complete ? 1 : 0, keepBlanks ? 1 : 0, keepPeriods ? 1 : 0]);
    const begun = core.json();
    if (begun.error) {
      hint(begun.error);
      return;
    }
    const threads = begun.workers;
    const run = { done: false, timer: 0, started: performance.now() };
    search = run;
    setRunning(true);
    hint(begun.text);
    const chosen = await workers.workersFor(threads, keepBlanks, keepPeriods);
    if (run.done) return;
    run.started = performance.now();
    run.timer = setInterval(() => {
      if (core.call('hand_solve_tick', [], [(performance.now() - run.started) / 1000])) finish(run);
    }, TICK_MS);
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    chosen.forEach((worker, chain) => drive(run, worker, chain, seed, begun));
  }

  async function drive(run, worker, chain, seed, begun) {
    const reply = await workers.ask(worker, { type: 'begin', ciphertext: begun.ciphertext, fixed: begun.fixed, oneToOne: begun.oneToOne, seed, worker: chain });
    if (reply.groups < 0) {
      core.call('hand_cleaned_away');
      finish(run, core.text());
      return;
    }
    for (let done = 0; !run.done; ++done) {
      if (!core.call('hand_solve_wants_restart', [], [chain, done])) break;
      const r = (await workers.ask(worker, { type: 'restart' })).result;
      if (run.done) return;
      const seconds = (performance.now() - run.started) / 1000;
      if (core.call('hand_solve_report', [r.key], [chain, r.restart, r.cost, r.fresh ? 1 : 0, r.evaluations, seconds])) {
        finish(run);
        return;
      }
    }
    if (!run.done && core.call('hand_solve_idle')) finish(run);
  }

  // The search's end: by its rule, its time limit or Stop the best key so far answers; a
  // fault says why there is none.
  function finish(run, fault) {
    if (run.done) return;
    run.done = true;
    clearInterval(run.timer);
    search = null;
    workers.dropBusy();
    setRunning(false);
    if (fault) {
      hint(fault);
      return;
    }
    core.call('hand_solve_answer', [letterText(), lockText()]);
    const answer = core.json();
    if (answer.letters) letters = [...answer.letters];
    hint(answer.text);
    showWork();
    $('viewHand').dataset.solved = String(Date.now());
  }

  function setRunning(running) {
    $('handTip').disabled = running;
    $('handComplete').disabled = running;
    $('handStop').disabled = !running;
  }

  // ---- checking, the file, the key set ----

  function check(showWrong) {
    core.call('hand_check', [letterText()], [showWrong ? 1 : 0]);
    const result = core.json();
    if (!result.text) return;
    $('handCheck').textContent = result.text;
    if (showWrong) {
      wrong = new Set(result.wrong);
      showWork();
    }
  }

  async function open(file) {
    core.call('hand_open_file', [new Uint8Array(await file.arrayBuffer()), file.name]);
    const result = core.json();
    if (result.error) {
      $('handCheck').textContent = result.error;
      return;
    }
    letters = [...result.letters];
    locks = [...result.locks].map((c) => c === '1');
    wrong = new Set();
    $('handCheck').textContent = result.text;
    showWork();
  }

  function takeOver() {
    core.call('hand_key_set', [letterText()]);
    $('keyText').value = core.text();
    ui.keyLoaded = false;
    updateControls();
  }

  function wire() {
    for (const [id, kind] of HINTS) {
      $(id).addEventListener('click', () => {
        core.call('hand_hint', [letterText()], [kind, selected]);
        hint(core.text());
      });
    }
    $('handTip').addEventListener('click', () => solve(false));
    $('handComplete').addEventListener('click', () => solve(true));
    $('handStop').addEventListener('click', () => {
      if (!search) return;
      core.call('hand_solve_stop');
      finish(search);
    });
    $('handCheckButton').addEventListener('click', () => check(false));
    $('handShowWrong').addEventListener('click', () => check(true));
    $('handRead').addEventListener('click', read);
    $('handSave').addEventListener('click', () => {
      core.call('hand_file', [letterText(), lockText()]);
      download(core.bytes(), t('hand.page.fileName'));
    });
    $('handOpen').addEventListener('click', () => $('handFile').click());
    $('handFile').addEventListener('change', async () => {
      const file = $('handFile').files[0];
      $('handFile').value = '';
      if (file) await open(file);
    });
    $('handTake').addEventListener('click', takeOver);
    $('handOneToOne').addEventListener('change', () => {
      letters = Array(100).fill('-');
      locks = Array(100).fill(false);
      read();
    });
    const table = $('handTable');
    table.addEventListener('input', (event) => {
      if (event.target.classList.contains('hand-letter')) typed(event.target);
    });
    table.addEventListener('change', (event) => {
      if (event.target.classList.contains('hand-lock')) locked(event.target);
    });
    table.addEventListener('focusin', (event) => {
      const line = event.target.closest('tbody tr');
      if (line) select(Number(line.dataset.code), false);
    });
    table.addEventListener('click', (event) => {
      const head = event.target.closest('th[data-sort]');
      if (head) {
        const key = head.dataset.sort;
        sort = { key, descending: sort.key === key ? !sort.descending : key === 'count' };
        drawTable();
        return;
      }
      const line = event.target.closest('tbody tr');
      if (line) select(Number(line.dataset.code), false);
    });
    const area = $('handPlain');
    for (const type of ['click', 'keyup']) area.addEventListener(type, clickedText);
    area.addEventListener('scroll', () => {
      area.parentElement.querySelector('.backdrop').scrollTop = area.scrollTop;
    });
  }

  return {
    init(theCore) {
      core = theCore;
      core.call('homophone_table');
      symbols = core.json().map(([symbol]) => symbol).join('');
      wire();
      $('handHint').textContent = t('hand.hintNone');
      // The core's sentences of the last hint and check are in the old language; like the
      // window, the view reads its text anew and says what it says at its start.
      Texts.onChange(() => {
        if (search) return;
        $('handHint').textContent = t('hand.hintNone');
        if (!$('viewHand').hidden) read();
      });
    },
    // Shown: reads the main view's text again if it changed, as the desktop window reads it
    // when it is opened.
    show() { read(false); },
  };
})();
