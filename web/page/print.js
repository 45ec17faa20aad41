// Printing through the browser: the key-set sheet (the key-set text, then the key as a table of
// each symbol's codes) and the output area 15 code groups a row, the sheets the desktop prints
// (lesson/printout.h), laid out in a part of the page that only the print shows.
/* exported Printing */
const Printing = (() => {
  const $ = (id) => document.getElementById(id);
  let core = null;

  function heading(text, newSheet) {
    const element = document.createElement('h2');
    element.textContent = text;
    if (newSheet) element.className = 'new-sheet';
    return element;
  }

  function textPart(part, newSheet) {
    const rows = document.createElement('pre');
    rows.textContent = part.rows.join('\n');
    return [heading(part.heading, newSheet), rows];
  }

  function tablePart(part) {
    const table = document.createElement('table');
    for (const [symbol, ...codes] of part.rows) {
      const row = table.insertRow();
      const head = document.createElement('th');
      head.textContent = symbol;
      row.appendChild(head);
      for (let k = 0; k < part.width; ++k) row.insertCell().textContent = codes[k] ?? '';
    }
    return [heading(part.heading, false), table];
  }

  // Lays the sheets out in the print-only part; each sheet after the first starts a new page.
  function layOut(keySet, output) {
    core.call('print_sheets', [$('keyText').value, $('output').value], [keySet ? 1 : 0, output ? 1 : 0]);
    const parts = core.json();
    const view = $('printView');
    view.replaceChildren();
    parts.forEach((part, index) => {
      const elements = part.kind === 'table' ? tablePart(part) : textPart(part, index > 0);
      view.append(...elements);
    });
  }

  function print(keySet, output) {
    $('printMenu').open = false;
    layOut(keySet, output);
    window.print();
  }

  return {
    init(theCore) {
      core = theCore;
      $('printKey').addEventListener('click', () => print(true, false));
      $('printCipher').addEventListener('click', () => print(false, true));
      $('printBoth').addEventListener('click', () => print(true, true));
      // The menu closes as a menu does: Escape, or a click anywhere else.
      document.addEventListener('click', (event) => {
        if (!$('printMenu').contains(event.target)) $('printMenu').open = false;
      });
      $('printMenu').addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
          $('printMenu').open = false;
          $('printMenu').querySelector('summary').focus();
        }
      });
    },
    layOut,
  };
})();
