// The attack view: restarts in Web Workers, one a core, each with its own module instance and
// the solver's restarts for its number; the core's coordinator on the page hands their results
// to the solver's judge, which keeps the best key and decides when the search is done
// (hp_attack_*). The page only posts messages and draws.
/* exported Attack */
/* global ui, updateControls, SearchWorkers */
const Attack = (() => {
  const TIME_LIMIT_SECONDS = 10;  // the desktop attack's limit when no number of restarts is set
  const DRAW_EVERY_MS = 250;
  const COLOURED_SYMBOLS = 4000;
  let core = null;
  const pool = SearchWorkers((worker, climb) => climbHeard(worker, climb));
  let run = null;         // the search in progress
  let lastDraw = 0;

  const $ = (id) => document.getElementById(id);
  const decimal = (value, digits) => value.toFixed(digits).replace('.', ',');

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
      where: encrypting ? 'Ausgabefeld (Verschlüsseln)' : 'Eingabefeld (Entschlüsseln)',
    };
  }

  function numberField(id) {
    const text = $(id).value.trim();
    return text === '' ? null : Number(text);
  }

  // The cleaning the ciphertext shows, as the desktop tool reports it; the search itself takes
  // the cleaning set on the main view. Without word gaps full stops cannot be told apart.
  function cleaningNote(detected) {
    const sure = (p) => `${decimal(Math.min(p * 100, 99.9), 1)} % sicher`;
    const yesNo = (kept) => (kept ? 'ja' : 'nein');
    const periods = detected.blanks
      ? `Punkte ${yesNo(detected.periods)} (${sure(detected.periodsSureness)})`
      : 'Punkte ohne Leerzeichen nicht erkennbar';
    return `Erkannte Bereinigung: Leerzeichen ${yesNo(detected.blanks)} (${sure(detected.blanksSureness)}), ${periods}.`;
  }

  function checkSource(from) {
    core.call('attack_check', [from.text]);
    const check = core.json();
    if (check.groups === 0) return { refused: `Im ${from.where} steht kein Ciphertext.` };
    if (check.verdict === 0) {
      return { refused: `Zu kurz: nur ${check.groups} Codegruppen. Der Angriff braucht mindestens ${check.minimum}, denn so kurze Ciphertexte passen zu vielen Klartexten.` };
    }
    let note = `Ciphertext aus dem ${from.where}: ${check.groups} Codegruppen.`;
    if (check.verdict === 1) {
      note += ` Warnung: nur ${check.groups} Codegruppen. Unter ${check.reliable} kann der gefundene Klartext teilweise falsch sein.`;
    }
    note += ` ${cleaningNote(check.detected)}`;
    if (check.skipped === 1) note += ` Die Gruppe „${check.firstSkipped}“ ist kein zweistelliger Code und wird übersprungen.`;
    if (check.skipped > 1) note += ` ${check.skipped} Gruppen sind keine zweistelligen Codes und werden übersprungen, die erste „${check.firstSkipped}“.`;
    return { note };
  }

  async function start() {
    const from = source();
    const check = checkSource(from);
    if (check.refused) {
      $('attackSource').textContent = check.refused;
      return;
    }
    $('attackSource').textContent = check.note;
    const threads = Math.max(1, Math.min(64, numberField('attackThreads') || navigator.hardwareConcurrency || 1));
    const budget = Math.max(0, numberField('attackRestarts') || 0);
    const chosenSeed = numberField('attackSeed');
    const seed = chosenSeed === null ? crypto.getRandomValues(new Uint32Array(1))[0] : chosenSeed >>> 0;
    const keepBlanks = $('keepBlanks').checked;
    const keepPeriods = $('keepPeriods').checked;
    const truth = from.encrypting ? $('keyText').value : '';
    run = { from, truth, budget, threads, started: 0, idle: 0, done: false, timer: 0, climbs: [], workers: [] };
    const thisRun = run;
    setRunning(true);
    $('attackState').value = 'Lädt das Sprachmodell ...';
    const workers = await pool.workersFor(threads, keepBlanks, keepPeriods);
    if (run !== thisRun || run.done) return;
    run.workers = workers;
    core.call('attack_begin', [from.text], [threads, budget]);
    $('attackState').value = 'Läuft ...';
    run.started = performance.now();
    if (!budget) run.timer = setTimeout(() => finish('time'), TIME_LIMIT_SECONDS * 1000);
    workers.forEach((worker, chain) => drive(worker, chain, seed, thisRun));
  }

  // One worker's loop: one restart at a time while the coordinator wants one, each on the
  // sample the coordinator searches (a long ciphertext's beginning, longer each time the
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
        finish(thisRun.budget ? 'budget' : 'agreement');
        return;
      }
    }
    if (run === thisRun && ++thisRun.idle === thisRun.threads) finish('budget');
  }

  // The end of a search: a key found on a sample of a long ciphertext is climbed over a
  // beginning that holds every code, as the desktop solver does, by the first worker free;
  // Stop meanwhile ends the search with the sample's key. Stop while the workers still load
  // ends a search that has nothing to show yet.
  function finish(reason) {
    if (!run || (run.done && !(run.completing && reason === 'stopped'))) return;
    run.done = true;
    clearTimeout(run.timer);
    if (!run.started) {
      endRun('stopped', 'Angehalten, bevor die Suche begann.');
    } else if (reason !== 'stopped' && core.call('attack_wants_completion')) {
      complete(run).then((completed) => { if (completed) conclude(reason); });
    } else {
      conclude(reason);
    }
  }

  async function complete(thisRun) {
    thisRun.completing = true;
    $('attackState').value = 'Setzt die Codes ein, die die Stichprobe nicht enthält ...';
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

  function conclude(reason) {
    const texts = {
      agreement: 'Fertig: mehrere Neustarts fanden denselben Klartext.',
      budget: 'Fertig: alle Neustarts sind gelaufen.',
      time: `Fertig: das Zeitlimit von ${TIME_LIMIT_SECONDS} s ist erreicht.`,
      stopped: 'Angehalten: gezeigt ist der beste Stand bis dahin.',
    };
    draw(true);
    endRun(reason, texts[reason]);
  }

  // Whatever ended the search, a worker still in a restart, or still loading, would answer the
  // next search's first request: it goes.
  function endRun(reason, text) {
    run.completing = false;
    pool.dropBusy();
    $('attackState').value = text;
    $('viewAttack').dataset.finished = reason;
    setRunning(false);
  }

  function setRunning(running) {
    $('attackStart').disabled = running;
    $('attackStop').disabled = !running;
    $('attackTake').disabled = running || !run || ui.road !== 'decrypt';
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
    g.fillText('Wert', 2, 10);
    g.fillText('Sekunden', box.width - 56, box.height - 4);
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
    $('attackElapsed').value = `${decimal(seconds, 1)} s`;
    $('attackCount').value = String(state.restarts);
    $('attackRate').value = seconds > 0 ? decimal(state.restarts / seconds, 1) : '–';
    $('attackScore').value = state.found ? decimal(state.score, 1) : '–';
    $('attackAgreement').value = `${state.agreement} von ${state.agreementNeeded} nötigen`;
    run.key = state.key;
    // While the search runs: the best restart still climbing, so that the key shows emerging
    // within a restart; at the end, the best finished key, the answer.
    const climbs = run.climbs.filter(Boolean);
    const climb = run.done || climbs.length === 0 ? null
      : climbs.reduce((best, c) => (c.cost < best.cost ? c : best));
    const shown = climb || { plaintext: state.plaintext, key: state.key };
    $('plainCaption').textContent = climb ? 'Klartext des besten laufenden Neustarts:'
      : (run.done ? 'Gefundener Klartext' : 'Bester Klartext bisher:');
    let marks = null;
    if (run.truth && (state.found || climb)) {
      core.call('attack_accuracy', [run.from.text, shown.key, run.truth]);
      const accuracy = core.json();
      if (accuracy.known) {
        marks = accuracy.marks;
        const share = accuracy.symbols ? (100 * accuracy.rightSymbols) / accuracy.symbols : 0;
        $('attackRight').value = `${decimal(share, 1)} % der Zeichen (${accuracy.rightSymbols} von ${accuracy.symbols}), ${accuracy.rightCodes} von ${accuracy.codes} Codes`;
      }
    } else if (!run.truth) {
      $('attackRight').value = '– (kein wahrer Keysatz bekannt)';
    }
    drawPlain(shown.plaintext, marks, !run.done);
    drawCurve(state.history);
  }

  return {
    init(theCore) {
      core = theCore;
      $('attackThreads').value = String(navigator.hardwareConcurrency || 1);
      $('attackStart').addEventListener('click', () => start());
      $('attackStop').addEventListener('click', () => finish('stopped'));
      $('attackTake').addEventListener('click', () => {
        if (!run || !run.key) return;
        $('keyText').value = run.key;
        ui.keyLoaded = false;
        updateControls();
        $('attackSource').textContent = 'Der gefundene Keysatz steht jetzt im Keysatzfeld: weiter mit „Keysatz von Datei geladen“ und „Decrypt“.';
      });
    },
    show() {
      const from = source();
      if (!run) {
        $('attackSource').textContent = from.encrypting
          ? 'Der wahre Keysatz steht im Keysatzfeld: jedes Zeichen zeigt grün (richtig) oder rot (falsch).'
          : 'Ohne wahren Keysatz zeigt nur der Wert den Fortschritt.';
      }
      $('attackTake').disabled = !run || (run && !run.done) || ui.road !== 'decrypt';
    },
  };
})();
