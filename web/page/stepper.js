// "Schritt für Schritt" on the page: the main view's road one symbol or one code group at a
// time, from the lesson room's steps over the page's state record (web/stepper_api.cpp), as the
// window's stepper takes them over the form's. Every sentence, caption and enablement comes from
// the core; this draws the texts, the marks and the grid, and runs the tempo's clock.
/* exported Stepper */
/* global t, Texts, buildSlotGrid */
const Stepper = (() => {
  const $ = (id) => document.getElementById(id);
  const MOVES = { stepForward: 0, stepBack: 1, stepEnd: 2, stepStart: 3 };
  let core = null;
  let mainView = null;  // () => what the main view holds, for the core to read
  let cells = [];       // the grid's cell of every slot
  let timer = null;     // the clock of "Abspielen"
  let readFrom = null;  // the main view's state the steps were read from
  let pageShown = -1;   // the first step of the page the read view holds
  let view = null;

  function buildGrid() {
    buildSlotGrid(core, $('stepGrid'), (cell, slot) => { cells[slot] = cell; });
  }

  function showCells() {
    core.call('steps_cells');
    core.text().split('\0').forEach((text, slot) => { cells[slot].textContent = text; });
  }

  // The text of `element` with the characters from `at` on, `length` of them, marked and in view.
  function showMarked(element, text, mark) {
    if (!Array.isArray(mark)) {
      element.textContent = text;
      return;
    }
    const [at, length] = mark;
    const marked = document.createElement('mark');
    marked.textContent = text.slice(at, at + length);
    element.replaceChildren(text.slice(0, at), marked, text.slice(at + length));
    const top = marked.offsetTop - element.offsetTop;
    if (top < element.scrollTop || top + marked.offsetHeight > element.scrollTop + element.clientHeight) {
      element.scrollTop = Math.max(0, top - element.clientHeight / 2);
    }
  }

  function show(next) {
    view = next;
    $('stepExplanation').textContent = view.explanation;
    $('stepSource').textContent = view.source;
    $('stepInputCaption').textContent = view.inputCaption;
    $('stepOutputCaption').textContent = view.outputCaption;
    $('stepSentence').textContent = view.sentence;
    for (const [id, control] of [['stepForward', 'forward'], ['stepBack', 'back'], ['stepPlay', 'play'],
      ['stepPause', 'pause'], ['stepEnd', 'end'], ['stepStart', 'start']]) {
      $(id).disabled = !view.controls[control];
    }
    if (view.first !== pageShown) {
      pageShown = view.first;
      core.call('steps_page');
      $('stepInput').dataset.text = core.text();
    }
    showMarked($('stepInput'), $('stepInput').dataset.text, view.inputMark);
    showMarked($('stepOutput'), view.output, view.outputMark);
    document.querySelectorAll('#stepGrid .row-mark').forEach((r) => r.classList.remove('row-mark'));
    document.querySelectorAll('#stepGrid .cell-mark').forEach((c) => c.classList.remove('cell-mark'));
    if (view.row >= 0) $('stepGrid').rows[view.row].classList.add('row-mark');
    if (view.slot >= 0) cells[view.slot].classList.add('cell-mark');
    $('viewSteps').dataset.done = String(view.done);
  }

  function read() {
    pause(false);
    const main = mainView();
    readFrom = main;
    // Decrypting takes the input and the key set only: the output, which may be as long as the
    // input, need not cross into the core.
    const output = main.encrypting ? main.output : '';
    core.call('steps_read', [main.input, output, main.keyText], [
      main.encrypting ? 1 : 0, main.cleaned ? 1 : 0, main.keepBlanks ? 1 : 0, main.keepPeriods ? 1 : 0,
      main.keyDrawn ? 1 : 0, main.seed === null ? 0 : 1, main.seed === null ? 0 : main.seed]);
    pageShown = -1;
    show(core.json());
    showCells();
  }

  function move(name) {
    const moved = core.call('steps_move', [], [MOVES[name], timer ? 1 : 0]);
    show(core.json());
    return moved;
  }

  // The buttons' captions, without the window's access keys.
  function showCaptions() {
    const captions = { stepForward: 'steps.forward', stepBack: 'steps.back', stepPlay: 'steps.play',
      stepPause: 'steps.pause', stepEnd: 'steps.end', stepStart: 'steps.start', stepSpeedCaption: 'steps.speed' };
    for (const [id, phrase] of Object.entries(captions)) $(id).textContent = t(phrase).replace('&', '');
  }

  function interval() { return 1000 / Number($('stepSpeed').value); }

  function showSpeed() {
    core.call('steps_speed', [], [Number($('stepSpeed').value)]);
    $('stepSpeedText').textContent = core.text();
  }

  function play() {
    if (timer || !view || !view.controls.play) return;
    timer = setInterval(() => {
      if (!move('stepForward')) pause(true);
    }, interval());
    core.call('steps_view', [], [1]);
    show(core.json());
    $('stepPause').focus();
  }

  function pause(refocus) {
    const wasPlaying = timer !== null;
    clearInterval(timer);
    timer = null;
    if (view) {
      core.call('steps_view', [], [0]);
      show(core.json());
    }
    if (wasPlaying && refocus) $('stepPlay').focus();
  }

  return {
    // `main` gives the main view's texts and state: {encrypting, cleaned, keyDrawn, keepBlanks,
    // keepPeriods, seed, input, output, keyText}.
    init(theCore, main) {
      core = theCore;
      mainView = main;
      buildGrid();
      for (const name of Object.keys(MOVES)) {
        $(name).addEventListener('click', () => {
          if (name !== 'stepForward') pause(false);
          move(name);
        });
      }
      core.call('steps_tempo');
      const [slowest, fastest, start] = core.json();
      Object.assign($('stepSpeed'), { min: slowest, max: fastest, value: start });
      $('stepPlay').addEventListener('click', play);
      $('stepPause').addEventListener('click', () => pause(true));
      $('stepSpeed').addEventListener('input', () => {
        showSpeed();
        if (timer) {
          clearInterval(timer);
          timer = null;
          play();
        }
      });
      showSpeed();
      showCaptions();
      Texts.onChange(() => {
        showCaptions();
        showSpeed();
        if (view) {
          core.call('steps_view', [], [timer ? 1 : 0]);
          show(core.json());
        }
      });
    },
    // The tab is shown: the steps follow the main view, read again where it changed since.
    show() {
      // Field by field: a JSON of the main view would copy its texts, 50 MB, at every show.
      const main = mainView();
      if (!readFrom || Object.keys(main).some((key) => main[key] !== readFrom[key])) read();
    },
    hide() { pause(false); },
    // The steps as they stand, for the tests: the written text without its rows' breaks.
    written() { return view ? view.output.replace(/\n/g, '') : ''; },
  };
})();
