// The attack view: restarts in Web Workers, one a core, each with its own module instance and
// the solver's restarts for its number; the core's attack driver (lesson/attack_driver.h, through
// hp_attack_*) takes their results and decides everything else: the sample, the stop rule, the
// budget, the time limit, Stop, and the verdict with its sentence. The page only posts messages
// and draws.
/* exported Attack */
/* global ui, updateControls, SearchWorkers, Texts, t */
const Attack = (() => {
  const DRAW_EVERY_MS = 250;  // also the clock's tick, by which the driver sees its time limit
  const COLOURED_SYMBOLS = 4000;
  let core = null;
  const pool = SearchWorkers((worker, climb) => climbHeard(worker, climb));
  let run = null;         // the search in progress
  let lastDraw = 0;

  let limitsRead = null;

  const $ = (id) => document.getElementById(id);
  // The one table of limits that the window and the tool read too (lesson/attack_limits.h).
  function limits() {
    if (!limitsRead) {
      core.call('attack_limits');
      limitsRead = core.json();
    }
    return limitsRead;
  }
  // Without thousands' marks, as the tool prints a score, in the chosen language's decimal mark.
  const decimal = (value, digits) => value.toFixed(digits).replace('.', Texts.language() === 'en' ? '.' : ',');

  // The view redraws a few times a second; the run's first climb it draws at once, so that a
  // search shorter than that interval shows its key emerging too.
  function climbHeard(worker, climb) {
    if (!run || run.done || worker.chain === undefined) return;
    const first = !run.climbDrawn;
    run.climbs[worker.chain] = climb;
    run.climbDrawn = true;
    draw(first);
  }

  function source() {
    const encrypting = ui.road === 'encrypt';
    return {
      encrypting,
      text: (encrypting ? $('output') : $('input')).value,
    };
  }

  function numberField(id) {
    const text = $(id).value.trim();
    return text === '' ? null : Number(text);
  }

  // What the core says of the ciphertext: its refusal, or where it comes from, how reliable it
  // is and the cleaning its codes show beside the main view's, which the search takes.
  function checkSource(from) {
    core.call('attack_check', [from.text], [from.encrypting ? 0 : 1, from.encrypting ? 1 : 0,
      $('keepBlanks').checked ? 1 : 0, $('keepPeriods').checked ? 1 : 0]);
    const check = core.json();
    return check.refused ? { refused: check.refused } : { note: check.note };
  }

  async function start() {
    const from = source();
    const check = checkSource(from);
    if (check.refused) {
      $('attackSource').textContent = check.refused;
      return;
    }
    $('attackSource').textContent = check.note;
    const threads = Math.max(1, Math.min(limits().mostWorkers, numberField('attackThreads') || navigator.hardwareConcurrency || 1));
    const budget = Math.max(0, numberField('attackRestarts') || 0);
    const chosenSeed = numberField('attackSeed');
    const seed = chosenSeed === null ? crypto.getRandomValues(new Uint32Array(1))[0] : chosenSeed >>> 0;
    const keepBlanks = $('keepBlanks').checked;
    const keepPeriods = $('keepPeriods').checked;
    const truth = from.encrypting ? $('keyText').value : '';
    run = { from, truth, budget, threads, started: 0, done: false, timer: 0, climbs: [], workers: [] };
    const thisRun = run;
    core.call('attack_begin', [from.text], [threads, budget]);
    setRunning(true);
    $('attackState').value = t('attack.state.loading');
    const workers = await pool.workersFor(threads, keepBlanks, keepPeriods);
    if (run !== thisRun || run.done) return;
    run.workers = workers;
    $('attackState').value = t('attack.state.running');
    run.started = performance.now();
    // The driver's clock: it ends the search by its time limit, where there is one.
    run.timer = setInterval(() => {
      if (core.call('attack_tick', [], [(performance.now() - thisRun.started) / 1000])) finish();
    }, DRAW_EVERY_MS);
    workers.forEach((worker, chain) => drive(worker, chain, seed, thisRun));
  }

  // One worker's loop: one restart at a time while the driver wants one, each on the
  // sample the driver searches (a long ciphertext's beginning, longer each time the
  // restarts on it disagree), the worker's restarts begun afresh on every new sample.
  async function drive(worker, chain, seed, thisRun) {
    worker.chain = chain;
    let sample = 0;
    for (let done = 0; run === thisRun && !thisRun.done; ++done) {
      if (core.call('attack_sample') !== sample) {
        sample = core.call('attack_sample');
        done = 0;
        await pool.ask(worker, { type: 'begin', ciphertext: thisRun.from.text, seed, worker: chain, sample });
        if (run !== thisRun || thisRun.done) return;
      }
      if (!core.call('attack_wants_restart', [], [chain, done])) break;
      const reply = await pool.ask(worker, { type: 'restart' });
      if (run !== thisRun || thisRun.done) return;
      thisRun.climbs[chain] = null;  // its next restart starts afresh
      const r = reply.result;
      const seconds = (performance.now() - thisRun.started) / 1000;
      const finished = core.call('attack_report', [r.key],
                                 [chain, r.restart, r.cost, r.fresh ? 1 : 0, r.evaluations, sample, seconds]);
      draw(false);
      if (finished) {
        finish();
        return;
      }
    }
    if (run === thisRun && core.call('attack_worker_idle')) finish();
  }

  // Stop: the driver ends the search with the best key so far, a completion under way too.
  function stop() {
    if (!run) return;
    core.call('attack_stop');
    if (run.completing) {
      run.completing = false;
      conclude();
    } else {
      finish();
    }
  }

  // The end of a search, once the driver says it is over: a key found on a sample of a long
  // ciphertext is climbed over a beginning that holds every code, as the desktop solver does,
  // by the first worker free, where the driver wants it.
  function finish() {
    if (!run || run.done) return;
    run.done = true;
    clearInterval(run.timer);
    if (run.started && core.call('attack_wants_completion')) {
      complete(run).then((completed) => { if (completed) conclude(); });
    } else {
      conclude();
    }
  }

  async function complete(thisRun) {
    thisRun.completing = true;
    $('attackState').value = t('attack.state.completing');
    // Read before waiting: any call of the core meanwhile overwrites its answer.
    core.call('attack_state');
    const key = core.json().key;
    const sample = core.call('attack_sample');
    const worker = await pool.freeWorker(thisRun.workers);
    if (run !== thisRun || !thisRun.completing) return false;
    const reply = await pool.ask(worker, { type: 'complete', key, sample });
    if (run !== thisRun || !thisRun.completing) return false;
    thisRun.completing = false;
    if (reply.result.codes > 0) core.call('attack_complete', [reply.result.key], [reply.result.cost, reply.result.codes]);
    return true;
  }

  // The driver's verdict in the state line. Whatever ended the search, a worker still in a
  // restart, or still loading, would answer the next search's first request: it goes.
  function conclude() {
    if (run.started) draw(true);
    run.completing = false;
    pool.dropBusy();
    core.call('attack_state');
    const state = core.json();
    run.found = state.found;
    $('attackState').value = state.verdict;
    $('viewAttack').dataset.finished = state.reason;
    setRunning(false);
  }

  // The controls as the core allows them (lesson::attackControls), the window's rule.
  function showControls() {
    const running = Boolean(run && !run.done);
    const found = Boolean(run && run.done && run.found);
    core.call('attack_controls', [], [running ? 1 : 0, 0, found ? 1 : 0,
      run && !run.from.encrypting ? 1 : 0, ui.road === 'decrypt' ? 1 : 0]);
    const controls = core.json();
    $('attackStart').disabled = !controls.start;
    $('attackStop').disabled = !controls.stop;
    $('attackTake').disabled = !controls.takeOver;
  }

  function setRunning(running) {
    showControls();
    if (running) delete $('viewAttack').dataset.finished;
  }

  // The text, each run of right or wrong symbols in its colour. Only the start is coloured, as
  // much as the view shows and more, and while the search runs only that start is shown: laying
  // out ten thousand symbols several times a second would keep the page from answering.
  function drawPlain(text, marks, running) {
    const view = $('attackPlain');
    if (running && text.length > COLOURED_SYMBOLS) text = text.slice(0, COLOURED_SYMBOLS) + ' …';
    if (!marks) {
      view.textContent = text;
      return;
    }
    const coloured = Math.min(text.length, COLOURED_SYMBOLS);
    let html = '';
    for (let i = 0; i < coloured;) {
      let j = i;
      while (j < coloured && marks[j] === marks[i]) ++j;
      html += `<span class="${marks[i] === '1' ? 'right' : 'wrong'}">${text.slice(i, j)}</span>`;
      i = j;
    }
    view.innerHTML = html;
    if (coloured < text.length) view.append(text.slice(coloured));
  }

  function drawCurve(history) {
    const canvas = $('scoreChart');
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, box.width, box.height);
    g.font = '11px sans-serif';
    g.fillStyle = '#333';
    g.fillText(t('attack.chart.score'), 2, 10);
    g.fillText(t('attack.chart.seconds'), box.width - 56, box.height - 4);
    if (history.length === 0) return;
    const left = 60, bottom = 18, top = 14;
    const t1 = Math.max(0.5, history[history.length - 1][0] * 1.1);
    const lo = Math.min(...history.map((h) => h[1]));
    const hi = Math.max(...history.map((h) => h[1]));
    const span = Math.max(1, hi - lo);
    const x = (t) => left + ((box.width - left - 8) * t) / t1;
    const y = (v) => top + (box.height - top - bottom) * (1 - (v - lo) / span);
    g.fillText(decimal(hi, 0), 2, y(hi) + 4);
    g.fillText(decimal(lo, 0), 2, y(lo) + 4);
    g.strokeStyle = '#000080';
    g.lineWidth = 2;
    g.beginPath();
    history.forEach(([t, v], i) => {
      if (i > 0) g.lineTo(x(t), y(history[i - 1][1]));
      g[i === 0 ? 'moveTo' : 'lineTo'](x(t), y(v));
    });
    g.stroke();
    g.fillStyle = '#000080';
    for (const [t, v] of history) g.fillRect(x(t) - 2.5, y(v) - 2.5, 5, 5);
  }

  function draw(force) {
    const now = performance.now();
    if (!force && now - lastDraw < DRAW_EVERY_MS) return;
    lastDraw = now;
    core.call('attack_state');
    const state = core.json();
    const seconds = (now - run.started) / 1000;
    $('attackElapsed').value = t('attack.figure.seconds', decimal(seconds, 1));
    $('attackCount').value = String(state.restarts);
    $('attackRate').value = seconds > 0 ? decimal(state.restarts / seconds, 1) : '–';
    $('attackScore').value = state.found ? decimal(state.score, 1) : '–';
    $('attackAgreement').value = state.agreement;
    run.key = state.key;
    // While the search runs: the best restart still climbing, so that the key shows emerging
    // within a restart; at the end, the best finished key, the answer.
    const climbs = run.climbs.filter(Boolean);
    const climb = run.done || climbs.length === 0 ? null
      : climbs.reduce((best, c) => (c.cost < best.cost ? c : best));
    const shown = climb || { plaintext: state.plaintext, key: state.key };
    $('plainCaption').textContent = t(climb ? 'attack.caption.climb'
      : (run.done ? 'attack.caption.found' : 'attack.caption.best'));
    let marks = null;
    if (run.truth && (state.found || climb)) {
      core.call('attack_accuracy', [run.from.text, shown.key, run.truth]);
      const accuracy = core.json();
      if (accuracy.known) {
        marks = accuracy.marks;
        const share = accuracy.symbols ? (100 * accuracy.rightSymbols) / accuracy.symbols : 0;
        $('attackRight').value = t('attack.figure.right', decimal(share, 1), accuracy.rightSymbols,
          accuracy.symbols, accuracy.rightCodes, accuracy.codes);
      }
    } else if (!run.truth) {
      $('attackRight').value = t('attack.figure.noTruth');
    }
    drawPlain(shown.plaintext, marks, !run.done);
    drawCurve(state.history);
  }

  // What the view shows before any search: where the ciphertext comes from.
  function showSource() {
    $('attackSource').textContent = t(source().encrypting ? 'attack.source.truth' : 'attack.source.noTruth');
  }

  // Every sentence the script wrote, again in the language just chosen (the template's own
  // captions the page's texts fill); the core's sentences come in it too.
  function retranslate() {
    if (!run) {
      $('attackState').value = t('attack.state.notStarted');
      showSource();
      return;
    }
    const check = checkSource(run.from);
    $('attackSource').textContent = check.refused || check.note;
    if (run.completing || !run.done) {
      $('attackState').value = t(run.completing ? 'attack.state.completing'
        : (run.started ? 'attack.state.running' : 'attack.state.loading'));
      return;
    }
    if (run.started) draw(true);
    core.call('attack_state');
    const state = core.json();
    if (state.over) $('attackState').value = state.verdict;
  }

  return {
    init(theCore) {
      core = theCore;
      Texts.onChange(() => retranslate());
      $('attackThreads').value = String(navigator.hardwareConcurrency || 1);
      $('attackStart').addEventListener('click', () => start());
      $('attackStop').addEventListener('click', () => stop());
      $('attackTake').addEventListener('click', () => {
        if (!run || !run.key) return;
        $('keyText').value = run.key;
        ui.keyLoaded = false;
        updateControls();
        $('attackSource').textContent = t('attack.tookOver');
      });
    },
    show() {
      if (!run) showSource();
      showControls();
    },
  };
})();
