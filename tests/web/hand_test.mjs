// The hand attack in a real browser: node hand_test.mjs HOMOPHON_HTML CASE HOMOPHON_CLI ORACLE
// opens the page from disk in headless Chromium and runs one case against what homophon-cli and
// the core natively (hand_oracle) say of the same ciphertext. Every case also checks that no
// request left the page and that no script error occurred.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BROWSER, onPage } from './browser.mjs';
import { encryptRoad, nextDownload, upload, value } from './page_steps.mjs';

const [htmlPath, caseName, cliPath, oraclePath] = process.argv.slice(2);

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
// A share as the catalogue's numbers write it: one place, and a share above none never "0,0 %".
const percent = (share) => `${Math.max(100 * share, share > 0 ? 0.1 : 0).toFixed(1).replace('.', ',')} %`;
const NONE = '-'.repeat(100);

// The core's results for a ciphertext and a work (letters and locks a character per code).
function oracle(cipher, letters = NONE, locks = '0'.repeat(100), selected = 0, key = undefined) {
  const args = [letters, locks, String(selected), ...(key === undefined ? [] : [key])];
  return JSON.parse(execFileSync(oraclePath, args, { input: cipher }).toString());
}

function stats(input, args = []) {
  return JSON.parse(execFileSync(cliPath, ['stats', '--json', ...args], { input }).toString());
}

// The cleaned text under the one-to-one substitution of a key set, as homophon-cli makes it.
function oneToOneCipher(cleaned, key) {
  const dir = mkdtempSync(join(tmpdir(), 'homophon-one-'));
  try {
    writeFileSync(join(dir, 'key.txt'), key);
    return execFileSync(cliPath, ['encrypt', '--one-to-one', '--key', join(dir, 'key.txt')], { input: cleaned }).toString('latin1');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The true letter of every code under a key-set text, as the core reads it.
const trueLetters = (key) => [...oracle('', NONE, '0'.repeat(100), 0, key).truth];

async function openHand(page) {
  await page.click('#tabHand');
  await page.waitForFunction(() => document.querySelectorAll('#handTable tbody tr').length > 0);
}

const rowCodes = (page) => page.$$eval('#handTable tbody tr', (rows) => rows.map((r) => r.dataset.code));

// Types `letter` into the code's cell as a student would (an empty string clears it).
async function give(page, code, letter) {
  const cell = `#handTable tr[data-code="${code}"] .hand-letter`;
  await page.$eval(cell, (e) => { e.value = ''; });
  await page.focus(cell);
  if (letter) await page.keyboard.type(letter);
  else await page.$eval(cell, (e) => e.dispatchEvent(new Event('input', { bubbles: true })));
}

async function shownLetters(page) {
  const letters = Array(100).fill('-');
  for (const [code, letter] of await page.$$eval('#handTable tbody tr', (rows) =>
    rows.map((r) => [r.dataset.code, r.querySelector('.hand-letter').value]))) {
    if (letter) letters[Number(code)] = letter;
  }
  return letters;
}

async function hintFor(page, button) {
  await page.click(button);
  return text(page, '#handHint');
}

async function solved(page, button) {
  const before = await page.$eval('#viewHand', (v) => v.dataset.solved || '');
  await page.click(button);
  await page.waitForFunction((b) => (document.getElementById('viewHand').dataset.solved || '') !== b,
    { timeout: 120000 }, before);
}

const cases = {
  // The table holds the counts homophon-cli stats gives, in both sort orders; the partial
  // plaintext and the four hints hold the core's results for the same work; a position
  // clicked in the plaintext selects its code, whose positions are marked.
  async 'table-hints'({ page }) {
    const { key, cipher } = await encryptRoad(page, { seed: '5' });
    await openHand(page);
    const codeStats = stats(cipher, ['--codes']);
    const groups = cipher.trim().split(' ').length;
    // (Keys "00" to "09" are no array indices: an object lists them after "10" to "99".)
    const occurring = Object.entries(codeStats.counts).filter(([, n]) => n > 0).sort(([a], [b]) => a - b);
    const rows = await page.$$eval('#handTable tbody tr', (r) => r.map((x) => [...x.cells].slice(0, 3).map((c) => c.textContent)));
    const byCount = [...occurring].sort(([a, m], [b, n]) => n - m || Number(a) - Number(b));
    assert.deepEqual(rows, byCount.map(([code, n]) => [code, String(n), percent(n / groups)]));
    await page.click('#handTable th[data-sort="code"] button');
    assert.deepEqual(await rowCodes(page), occurring.map(([code]) => code));
    await page.click('#handTable th[data-sort="code"] button');
    assert.deepEqual(await rowCodes(page), occurring.map(([code]) => code).reverse());
    await page.click('#handTable th[data-sort="count"] button');
    assert.deepEqual(await rowCodes(page), byCount.map(([code]) => code));

    // The gap hint before any letter, then the gap codes and the true letters of a few codes.
    const none = oracle(cipher);
    const [g0, g1] = none.gaps;
    assert.equal(await hintFor(page, '#handGap'),
      `Hinweis: Die Codes ${g0.code} (${percent(g0.share)}) und ${g1.code} (${percent(g1.share)}) sind die häufigsten, ` +
      `die kaum je zwei Stellen nach sich selbst stehen, im Mittel alle ${g0.meanSpacing.toFixed(1).replace('.', ',')} und ` +
      `${g1.meanSpacing.toFixed(1).replace('.', ',')} Gruppen: so verhält sich die Wortlücke „/“, 15 % des Textes auf nur 2 Codes. ` +
      'Geben Sie beiden „/“.');
    const truth = trueLetters(key);
    const given = [g0.code, g1.code, ...byCount.slice(2, 12).map(([code]) => code)];
    for (const code of given) await give(page, code, truth[Number(code)]);
    const letters = Array(100).fill('-');
    for (const code of given) letters[Number(code)] = truth[Number(code)];
    assert.deepEqual(await shownLetters(page), letters);

    // The code at the plaintext's twentieth position, chosen there.
    const at = 19;
    const selected = cipher.trim().split(' ')[at];
    await page.$eval('#handPlain', (e, a) => { e.focus(); e.setSelectionRange(a, a); e.click(); }, at);
    assert.equal(await page.$eval('#handTable tr.selected', (r) => r.dataset.code), selected);
    const core = oracle(cipher, letters.join(''), '0'.repeat(100), Number(selected));
    assert.equal(await value(page, '#handPlain'), core.plaintext);
    assert.equal(await page.$$eval('.hand-plain mark', (m) => m.length), codeStats.counts[selected]);
    const list = (side) => side.map(([code, n]) => `${code} (${n}-mal)`).join(', ');
    assert.equal(await hintFor(page, '#handNeighbours'),
      `Hinweis: Vor ${selected} steht am häufigsten ${list(core.before)}, danach ${list(core.after)}: ` +
      'wer die Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).');
    const short = core.short.slice(0, 4).map(([s, n, of]) => `${s} hat ${n} von ${of}`).join(', ');
    assert.equal(await hintFor(page, '#handShort'),
      `Hinweis: ${short} Codes: die Tabelle gibt häufigen Buchstaben mehr Codes, also fehlen dort noch die meisten.`);
    const word = core.completion;
    assert.ok(word, 'a dozen right codes make some code sure');
    assert.equal(await hintFor(page, '#handWord'),
      `Hinweis: Wäre ${word.code} ein ${word.letter}, stünde an ${word.places} Stellen „${word.pattern}“, ` +
      `und auch wie oft der Code vorkommt und seine übrigen Nachbarn passen zu ${word.letter} (zu ${word.sure} % sicher).`);
    // A character outside the alphabet is refused and changes nothing.
    await give(page, byCount[20][0], '7');
    assert.equal(await text(page, '#handHint'), 'Hinweis: „7“ ist kein Zeichen des Alphabets: erlaubt sind A–Z, / und .');
    assert.deepEqual(await shownLetters(page), letters);
  },

  // "Rest ergänzen" keeps every locked code, even a wrong one, and fills every other code; a
  // locked cell cannot be typed over. "Tipp" gives one code more, its letter the one it names.
  async complete({ page }) {
    const { key, cipher } = await encryptRoad(page, { seed: '9' });
    await openHand(page);
    const truth = trueLetters(key);
    const codes = await rowCodes(page);
    // Two frequent codes of different letters given each other's letter: wrong, and locked.
    const a = codes[2];
    const b = codes.slice(3).find((code) => truth[Number(code)] !== truth[Number(a)]);
    const locked = { [a]: truth[Number(b)], [b]: truth[Number(a)] };
    for (const [code, letter] of Object.entries(locked)) {
      await give(page, code, letter);
      await page.click(`#handTable tr[data-code="${code}"] .hand-lock`);
    }
    await page.focus(`#handTable tr[data-code="${a}"] .hand-letter`);
    await page.keyboard.type('X');
    assert.equal(await page.$eval(`#handTable tr[data-code="${a}"] .hand-letter`, (e) => e.value), locked[a]);
    await solved(page, '#handTip');
    const tip = (await text(page, '#handHint')).match(/^Hinweis: Tipp: (\d\d) ist ein (.)\.$/);
    assert.ok(tip, await text(page, '#handHint'));
    const afterTip = await shownLetters(page);
    assert.equal(afterTip[Number(tip[1])], tip[2]);
    assert.equal(afterTip.filter((l) => l !== '-').length, 3);
    await solved(page, '#handComplete');
    assert.equal(await text(page, '#handHint'), 'Hinweis: Der Rechner hat alle Codes ergänzt, die nicht fest sind.');
    const filled = await shownLetters(page);
    for (const [code, letter] of Object.entries(locked)) assert.equal(filled[Number(code)], letter, `locked ${code}`);
    for (const code of codes) assert.notEqual(filled[Number(code)], '-', `code ${code} filled`);
    // Most of the rest is right, around the two wrong locks.
    await page.click('#handCheckButton');
    const [right, assigned] = (await text(page, '#handCheck')).match(/^(\d+) von (\d+) vergebenen/).slice(1).map(Number);
    assert.equal(assigned, codes.length);
    assert.ok(right >= assigned - 10, await text(page, '#handCheck'));
    await page.click('#handShowWrong');
    const red = await page.$$eval('#handTable .hand-letter.wrong', (e) => e.map((x) => x.closest('tr').dataset.code));
    assert.equal(red.length, assigned - right);
    for (const code of Object.keys(locked)) assert.ok(red.includes(code));
    // Stop ends a search at once and leaves the view ready for the next.
    await page.click('#handComplete');
    assert.equal(await page.$eval('#handTip', (b) => b.disabled), true);
    await page.click('#handStop');
    assert.deepEqual(await page.$$eval('#handTip, #handComplete, #handStop', (b) => b.map((x) => x.disabled)), [false, false, true]);
  },

  // The work's file is the desktop's: the page saves the bytes the core writes, opens a file the
  // core wrote, refuses one that is none, and "Übernehmen" writes the key set the core makes.
  async file(session) {
    const { page } = session;
    const { key, cipher } = await encryptRoad(page, { seed: '2' });
    await openHand(page);
    const codes = await rowCodes(page);
    const truth = trueLetters(key);
    const letters = Array(100).fill('-');
    const locks = Array(100).fill('0');
    for (const code of codes.slice(0, 5)) {
      letters[Number(code)] = truth[Number(code)];
      await give(page, code, truth[Number(code)]);
    }
    locks[Number(codes[1])] = '1';
    await page.click(`#handTable tr[data-code="${codes[1]}"] .hand-lock`);
    const saved = await nextDownload(session, () => page.click('#handSave'));
    assert.equal(saved.bytes.toString('latin1'), oracle(cipher, letters.join(''), locks.join('')).file);

    // A file the core wrote for another work, with CR LF as an editor on Windows may leave it.
    const other = Array(100).fill('-');
    const otherLocks = Array(100).fill('0');
    for (const code of codes.slice(3, 9)) other[Number(code)] = truth[Number(code)];
    otherLocks[Number(codes[4])] = '1';
    const desktop = oracle(cipher, other.join(''), otherLocks.join(''));
    await upload(page, '#handFile', 'handarbeit.txt', Buffer.from(desktop.file.replace(/\n/g, '\r\n'), 'latin1'), 'handCheck');
    assert.deepEqual(await shownLetters(page), other);
    const lockedNow = await page.$$eval('#handTable tbody tr', (r) => r.filter((x) => x.querySelector('.hand-lock').checked).map((x) => x.dataset.code));
    assert.deepEqual(lockedNow, [codes[4]]);
    await page.click('#handTake');
    assert.equal(await value(page, '#keyText'), desktop.keySet);

    await upload(page, '#handFile', 'kaputt.txt', Buffer.from('Homophon Handarbeit 1\n07 E\n7 N\n'), 'handCheck');
    assert.equal(await text(page, '#handCheck'),
      'kaputt.txt ist keine Handarbeit von Homophon: Zeile 3 ist nicht „Homophon Handarbeit 1“ oder „07 E“ („07 E fest“ für einen festen Code).');
    assert.deepEqual(await shownLetters(page), other);
  },

  // The frequency view beside the one-to-one substitution, as homophon-cli counts each text:
  // all three charts on one y-scale, each side's coincidence marks, the word gap's two codes
  // named, and with "Ohne Wortlücken" the figures of the texts with their gaps taken out; the
  // plaintext in five-letter blocks counts as the cleaned text.
  async contrast({ page }) {
    const { key, cipher } = await encryptRoad(page, { seed: '4' });
    const cleaned = await value(page, '#input');
    const oneToOne = oneToOneCipher(cleaned, key);
    const truth = trueLetters(key);
    const gapCodes = truth.flatMap((letter, code) => (letter === '/' ? [String(code).padStart(2, '0')] : []));
    assert.equal(gapCodes.length, 2);
    const withoutGaps = (codes) => `${codes.trim().split(/\s+/).filter((c) => !gapCodes.includes(c)).join(' ')} `;
    const sides = (gaps) => [
      ['#symbolFigures', stats(gaps ? cleaned : cleaned.replaceAll('/', '')), 28, 'Deutsch 2,1'],
      ['#codeFigures', stats(gaps ? cipher : withoutGaps(cipher), ['--codes']), 100, 'einfache Ersetzung 7,5'],
      ['#oneToOneFigures', stats(gaps ? oneToOne : withoutGaps(oneToOne), ['--codes']), 100, 'einfache Ersetzung 7,5'],
    ];
    // In five-letter blocks, whose blanks are no word gaps.
    await page.click('#groups');
    assert.ok(!cleaned.includes(' ') && (await value(page, '#input')).includes(' '));
    const renders = () => page.$eval('#viewAnalysis', (v) => v.dataset.rendered);
    const toggle = async (box) => {
      const before = await renders();
      await page.click(box);
      await page.waitForFunction((b) => document.getElementById('viewAnalysis').dataset.rendered !== b, {}, before);
    };
    // The charts on show, each with its label and height.
    const charts = () => page.$$eval('#freqPanel canvas', (c) => c.filter((x) => x.offsetParent !== null)
      .map((x) => [x.getAttribute('aria-label'), x.getBoundingClientRect().height]));
    const tall = (shown) => shown.every(([, height]) => height > 100 && height === shown[0][1]);
    await page.click('#tabAnalysis');
    await page.waitForSelector('#viewAnalysis[data-rendered]');
    const before = await charts();
    assert.ok(before.length === 2 && tall(before), JSON.stringify(before));
    await toggle('#contrastBox');
    const gapShare = (() => {
      const all = stats(cipher, ['--codes']);
      return (all.counts[gapCodes[0]] + all.counts[gapCodes[1]]) / all.length;
    })();
    for (const gaps of [true, false]) {
      if (!gaps) await toggle('#noGapsBox');
      const [symbols] = sides(gaps);
      const top = Math.max(...Object.values(symbols[1].counts)) / symbols[1].length;
      const drawn = await charts();
      assert.deepEqual(drawn.map(([label]) => label.replace(/^Balkendiagramm der .*?, /, '')),
        Array(3).fill(`Skala 0 bis ${(100 * top).toFixed(2).replace('.', ',')} %`), `gaps ${gaps}`);
      assert.ok(tall(drawn), JSON.stringify(drawn));
      for (const [id, side, members, mark] of sides(gaps)) {
        const shown = await text(page, id);
        const ic = (digits) => side.ic.toFixed(digits).replace('.', ',');
        const normalised = (digits) => side.ic_normalized.toFixed(digits).replace('.', ',');
        assert.ok(shown.includes(`Länge: ${side.length.toLocaleString('de-DE')}   verschieden: ${side.distinct} von ${members}`), `${id}: ${shown}`);
        assert.ok(shown.includes(`Roh ${ic(4)}: so wahrscheinlich zeigen zwei zufällig gewählte Stellen dasselbe Zeichen.`), shown);
        assert.ok(shown.includes(`Normiert ${normalised(2)}: roh mal ${members}; 1 hieße, alle ${members} kämen gleich oft vor.`), shown);
        const scales = await page.$$eval(`${id} .scale`, (s) => s.map((x) => x.getAttribute('aria-label')));
        assert.deepEqual(scales, [
          `Koinzidenzindex normiert an ${members} ${members === 28 ? 'Symbolen' : 'Codes'}: ${normalised(3)}; Marken: flach 1,0, ${mark}`,
          `Entropie: ${side.entropy_bits.toFixed(3).replace('.', ',')} bit von höchstens ` +
            `${side.entropy_max_bits.toFixed(3).replace('.', ',')} bit; Marken: Maximum ${side.entropy_max_bits.toFixed(1).replace('.', ',')}`,
        ]);
      }
      // Only a text with word gaps has the sentence about them.
      assert.equal((await text(page, '#codeFigures')).includes(`Die Codes ${gapCodes[0]} und ${gapCodes[1]} sind die Wortlücke „/“: ` +
        `${(100 * gapShare).toFixed(2).replace('.', ',')} % des Textes auf nur 2 Codes, darum ragen sie heraus.`), gaps);
      assert.equal((await text(page, '#codeFigures')).includes('Wortlücke'), gaps);
    }
  },

  // The one-to-one substitution broken by hand: its table holds the counts homophon-cli gives
  // its ciphertext, and the letters of the key set's codes give back the cleaned text.
  async 'one-to-one'({ page }) {
    const { key } = await encryptRoad(page, { seed: '4' });
    const cleaned = await value(page, '#input');
    const { counts: cliCounts } = stats(oneToOneCipher(cleaned, key), ['--codes']);
    await openHand(page);
    await page.click('#handOneToOne');
    await page.waitForFunction(() => document.getElementById('handSource').textContent.includes('einfach ersetzt'));
    const codes = await rowCodes(page);
    const counts = await page.$$eval('#handTable tbody tr', (r) => r.map((x) => Number(x.cells[1].textContent)));
    assert.deepEqual(codes.map((c, i) => [c, counts[i]]).sort(),
      Object.entries(cliCounts).filter(([, n]) => n > 0).sort());
    const truth = trueLetters(key);
    // The word gap's one code, named with the rank it truly has in the table by count.
    const gap = (await hintFor(page, '#handGap'))
      .match(/^Hinweis: Der Code (\d\d) \([\d,]+ %\) ist der (\S+) Code .*auf einem einzigen Code\. Geben Sie ihm „\/“\.$/);
    assert.ok(gap, await text(page, '#handHint'));
    assert.equal(truth[Number(gap[1])], '/');
    const ranks = ['häufigste', 'zweithäufigste', 'dritthäufigste', 'vierthäufigste'];
    const byCount = Object.entries(cliCounts).filter(([, n]) => n > 0)
      .sort(([a, m], [b, n]) => n - m || Number(a) - Number(b)).map(([code]) => code);
    assert.equal(gap[2], ranks[byCount.indexOf(gap[1])]);
    // "Tipp" on a fresh table names a right letter; "Rest ergänzen" then makes the text right.
    await solved(page, '#handTip');
    const tip = (await text(page, '#handHint')).match(/^Hinweis: Tipp: (\d\d) ist ein (.)\.$/);
    assert.ok(tip, await text(page, '#handHint'));
    assert.equal(tip[2], truth[Number(tip[1])]);
    await solved(page, '#handComplete');
    assert.equal(await value(page, '#handPlain'), cleaned);
    for (const code of codes) await give(page, code, truth[Number(code)]);
    assert.equal(await value(page, '#handPlain'), cleaned);
    await page.click('#handCheckButton');
    assert.equal(await text(page, '#handCheck'), `${codes.length} von ${codes.length} vergebenen Codes sind richtig.`);
  },

  // In English as chosen on the page: every caption, name and sentence of the view from the
  // catalogue and none German, the numbers written the English way; German again on switching back.
  async english({ page }) {
    const { cipher } = await encryptRoad(page, { seed: '5' });
    await page.evaluate(() => Texts.use('en'));
    await openHand(page);
    assert.equal(await text(page, '#tabHand'), 'Break by hand');
    assert.equal(await text(page, '#handComplete'), 'Complete the rest');
    assert.equal(await text(page, '#handHint'), 'Hint: none yet.');
    const groups = cipher.trim().split(' ').length;
    assert.ok((await text(page, '#handSource')).startsWith(
      `Ciphertext from the output field: ${groups.toLocaleString('en-US')} code groups, `), await text(page, '#handSource'));
    const [g0, g1] = oracle(cipher).gaps;
    const share = (s) => `${(100 * s).toFixed(1)}%`;
    assert.ok((await hintFor(page, '#handGap')).startsWith(
      `Hint: The codes ${g0.code} (${share(g0.share)}) and ${g1.code} (${share(g1.share)}) are the most frequent`),
    await text(page, '#handHint'));
    const first = (await rowCodes(page))[0];
    assert.equal(await page.$eval(`#handTable tr[data-code="${first}"] .hand-letter`, (e) => e.getAttribute('aria-label')),
      `Letter for code ${first}`);
    await give(page, first, '7');
    assert.equal(await text(page, '#handHint'), 'Hint: “7” is no symbol of the alphabet: allowed are A–Z, / and .');
    await hintFor(page, '#handNeighbours');
    await page.click('#handCheckButton');
    assert.match(await text(page, '#handCheck'), /^\d+ of \d+ given codes are right\.$/);
    const shown = await page.$eval('#viewHand', (view) => [view.innerText,
      ...[...view.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label'))].join('\n'));
    assert.doesNotMatch(shown, /[äöüÄÖÜß„]|Hinweis|Codegruppen/, shown);
    await page.evaluate(() => Texts.use('de'));
    assert.equal(await text(page, '#handHint'), 'Hinweis: noch keiner.');
    assert.equal(await text(page, '#handComplete'), 'Rest ergänzen');
    assert.ok((await text(page, '#handSource')).startsWith('Ciphertext aus dem Ausgabefeld: '));
  },

  // The view fits a projector, a laptop and a tablet held both ways without sideways
  // scrolling, every button on screen where the whole view must be; by keyboard alone the
  // student reaches a letter cell with Tab and types; by touch a cell takes a letter.
  async layout() {
    const sizes = [
      { width: 1280, height: 720, whole: true }, { width: 1366, height: 768, whole: true },
      { width: 800, height: 1280, touch: true }, { width: 1280, height: 800, touch: true, whole: true },
    ];
    for (const size of sizes) {
      // onPage checks that no request left the page and that no script error occurred.
      await onPage(htmlPath, size, async ({ page }) => {
        await encryptRoad(page, { seed: '1' });
        await openHand(page);
        const box = await page.evaluate(() => ({
          width: window.innerWidth, height: window.innerHeight,
          scrollWidth: document.scrollingElement.scrollWidth,
          buttons: [...document.querySelectorAll('#viewHand button, #handPlain, .hand-table')]
            .map((e) => e.getBoundingClientRect().toJSON()),
        }));
        const where = JSON.stringify(size);
        assert.ok(box.scrollWidth <= box.width, `scrolls sideways at ${where}`);
        if (size.whole) {
          for (const b of box.buttons) assert.ok(b.bottom <= box.height && b.right <= box.width, `off screen at ${where}: ${JSON.stringify(b)}`);
        }
        const first = (await rowCodes(page))[0];
        if (size.touch) {
          // Firefox's WebDriver BiDi here cannot synthesize a touch: a click there.
          const cell = `#handTable tr[data-code="${first}"] .hand-letter`;
          await (BROWSER === 'firefox' ? page.click(cell) : page.tap(cell));
          await page.keyboard.type('e');
        } else {
          // The two headers, then the first cell; Firefox stops on the scrolling table first.
          await page.focus('#handOneToOne');
          const stops = [];
          while (stops.length < 4 && stops.at(-1) !== `Buchstabe für Code ${first}`) {
            await page.keyboard.press('Tab');
            stops.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label')));
          }
          assert.equal(stops.at(-1), `Buchstabe für Code ${first}`, JSON.stringify(stops));
          await page.keyboard.type('e');
        }
        assert.equal((await shownLetters(page))[Number(first)], 'E', where);
      });
    }
  },
};

async function main() {
  if (!cases[caseName]) throw new Error(`no case ${caseName}`);
  if (caseName === 'layout') {
    await cases.layout();
  } else {
    await onPage(htmlPath, {}, cases[caseName]);
  }
  console.log(`${caseName}: passed`);
}

await main();
