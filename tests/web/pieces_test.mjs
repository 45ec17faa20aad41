// The page's teaching pieces in a real browser: node pieces_test.mjs HOMOPHON_HTML CASE
// HOMOPHON_CLI STEPS_ORACLE. "Schritt für Schritt" is held to the lesson room's steps computed
// natively (steps_oracle, the model the window's stepper shows too) and to homophon-cli; the
// guide to its lesson plan; the prints to the key set and the ciphertext in their rows. Every
// case also checks that no request left the page and that no script error occurred.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BROWSER, onPage } from './browser.mjs';
import { chooseRoad, clickLettingGo, encryptRoad, setValue, value } from './page_steps.mjs';

const [htmlPath, caseName, cliPath, oraclePath] = process.argv.slice(2);
const SEED = '7';
const PLAIN = 'Der Hund bellt. Die Katze nicht.\nÖl und Äpfel!';

function oracle(args, input) {
  return JSON.parse(execFileSync(oraclePath, args, { input }).toString());
}

const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const written = (page) => page.evaluate(() => Stepper.written());

// Every step's sentence on the page, `count` clicks of "Schritt", against the model's.
async function stepsSayWhatTheModelSays(page, expected, count) {
  for (let i = 0; i < count; ++i) {
    await page.click('#stepForward');
    assert.equal(await text(page, 'stepSentence'), expected.sentences[i], `step ${i + 1}`);
  }
}

// The step's marks: its unit in the read text, its code in the written text, its cell.
async function marks(page) {
  return page.evaluate(() => ({
    read: document.querySelector('#stepInput mark')?.textContent,
    written: document.querySelector('#stepOutput mark')?.textContent,
    cell: document.querySelector('#stepGrid td.cell-mark')?.textContent,
    row: document.querySelector('#stepGrid tr.row-mark th')?.textContent,
  }));
}

const cases = {
  // The encryption road with a "Startwert": the steps before "Encrypt" draw what it then writes
  // (homophon-cli encrypt --seed), each sentence and mark as the model says; after it, the same
  // steps again, now named as the last "Encrypt"'s; back and on again gives the same codes.
  async 'steps-encryption'({ page }) {
    const expected = oracle(['encrypt', SEED, '20', 'de'], PLAIN);
    await setValue(page, '#input', PLAIN);
    await setValue(page, '#seed', SEED);
    for (const step of ['#clean', '#drawKey', '#check']) await page.click(step);
    assert.equal(await value(page, '#keyText'), expected.key);
    await page.click('#tabSteps');
    assert.match(await text(page, 'stepSource'), /als Nächstes/);
    assert.equal(await text(page, 'stepSentence'), 'Noch kein Schritt: „Schritt“ liest das erste.');
    assert.equal(await page.$eval('#stepBack', (b) => b.disabled), true);
    await stepsSayWhatTheModelSays(page, expected, 20);
    const step20 = await marks(page);
    const codes = await written(page);
    assert.equal(step20.written, codes.slice(-3, -1));
    assert.equal(step20.cell, step20.written);
    assert.equal(step20.read, step20.row === '/' ? '/' : step20.row);
    await page.click('#stepBack');
    await page.click('#stepForward');
    assert.equal(await written(page), codes, 'back and on again draws the same code');
    await page.click('#stepEnd');
    assert.equal(await text(page, 'stepSentence'), expected.last);
    assert.equal(await written(page), expected.output);
    assert.equal(await page.$eval('#stepForward', (b) => b.disabled), true);
    // "Encrypt" writes what the steps drew, which is homophon-cli's ciphertext.
    const dir = mkdtempSync(join(tmpdir(), 'homophon-steps-'));
    writeFileSync(join(dir, 'key.txt'), expected.key);
    const native = execFileSync(cliPath, ['encrypt', '--key', join(dir, 'key.txt'), '--seed', SEED],
      { input: PLAIN }).toString().trim();
    rmSync(dir, { recursive: true, force: true });
    await page.click('#tabMain');
    await page.click('#run');
    const cipher = await value(page, '#output');
    assert.equal(cipher.replace(/\s+/g, ' ').trim(), native.replace(/\s+/g, ' '));
    assert.equal(expected.output.trim(), cipher.replace(/\s+/g, ' ').trim());
    await page.click('#tabSteps');
    assert.match(await text(page, 'stepSource'), /im Ausgabefeld/);
    assert.equal(await page.$eval('#viewSteps', (v) => v.dataset.done), '0');
    await stepsSayWhatTheModelSays(page, expected, 3);
  },

  // The decryption road: each group, its cell and its symbol, "?" for a group in no cell, as
  // "Decrypt" reads them; the same sentences in English once English is chosen.
  async 'steps-decryption'({ page }) {
    const { key, cipher } = await encryptRoad(page, { text: PLAIN, seed: SEED });
    const ciphertext = `${cipher.slice(0, 30)}ZZ ${cipher.slice(30)}`;
    const dir = mkdtempSync(join(tmpdir(), 'homophon-steps-'));
    writeFileSync(join(dir, 'key.txt'), key);
    const expected = oracle(['decrypt', join(dir, 'key.txt'), '12', 'de'], ciphertext);
    const english = oracle(['decrypt', join(dir, 'key.txt'), '12', 'en'], ciphertext);
    rmSync(dir, { recursive: true, force: true });
    await chooseRoad(page, 'decrypt');
    await clickLettingGo(page, '#repeat');  // as in the window: after a key set was drawn, a loaded one again
    await setValue(page, '#input', ciphertext);
    await setValue(page, '#keyText', key);
    await page.click('#tabSteps');
    assert.equal(await text(page, 'stepInputCaption'), 'Ciphertext (Zweiergruppen):');
    await stepsSayWhatTheModelSays(page, expected, 12);
    assert.match(expected.sentences[10], /ZZ steht in keinem Feld/);
    const step = await marks(page);
    assert.equal(step.read, expected.sentences[11].match(/Gruppe (\d\d)/)[1]);
    assert.equal(step.cell, step.read);
    await page.click('#stepStart');
    await page.evaluate(() => Texts.use('en'));
    assert.equal(await text(page, 'stepForward'), 'Step');
    assert.equal(await text(page, 'stepInputCaption'), 'Ciphertext (pairs of digits):');
    await stepsSayWhatTheModelSays(page, english, 12);
    await page.click('#stepEnd');
    assert.equal(await written(page), english.output);
    await page.click('#tabMain');
    await page.click('#loadedKey');
    await page.click('#run');
    assert.equal((await value(page, '#output')).replace(/\n/g, ''), english.output);
  },

  // "Abspielen" walks on at the tempo, "Pause" stops it, the other buttons stop it too; a long
  // text is shown a page of 12,000 steps at a time, the captions naming the page.
  async 'steps-play'({ page }) {
    const sample = await value(page, '#input');
    await setValue(page, '#input', sample.repeat(2));
    for (const step of ['#clean', '#drawKey', '#check']) await page.click(step);
    await page.click('#tabSteps');
    await page.$eval('#stepSpeed', (e) => { e.value = '50'; e.dispatchEvent(new Event('input')); });
    assert.equal(await text(page, 'stepSpeedText'), '50 Schritte/s');
    await page.click('#stepPlay');
    assert.equal(await page.$eval('#stepPause', (b) => b.disabled), false);
    assert.equal(await page.$eval('#stepPlay', (b) => b.disabled), true);
    await page.waitForFunction(() => Number(document.getElementById('viewSteps').dataset.done) >= 5);
    await page.click('#stepPause');
    const paused = await page.$eval('#viewSteps', (v) => Number(v.dataset.done));
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.equal(await page.$eval('#viewSteps', (v) => Number(v.dataset.done)), paused, 'Pause stops');
    assert.equal(await page.$eval('#stepPlay', (b) => b.disabled), false);
    await page.click('#stepEnd');
    const count = Number((await value(page, '#cleanCount')).replace(/\./g, ''));
    assert.ok(count > 12000, `${count} steps`);
    const first = Math.floor((count - 1) / 12000) * 12000 + 1;
    const shown = (n) => n.toLocaleString('de-DE');
    assert.equal(await text(page, 'stepInputCaption'),
      `Klartext (bereinigt), Schritte ${shown(first)} bis ${shown(count)} von ${shown(count)}:`);
    const pageText = await page.$eval('#stepInput', (e) => e.textContent.replace(/\n/g, ''));
    assert.equal(pageText.length, count - first + 1, 'the read view holds the last page only');
    await page.click('#stepStart');
    assert.match(await text(page, 'stepInputCaption'), /Schritte 1 bis 12\.000 von/);
  },

  // "Anleitung": the window's guide with the lesson plan, in either language.
  async guide({ page }) {
    await page.click('#tabHelp');
    assert.match(await text(page, 'guideText'), /Unterrichtsentwurf: 45 Minuten/);
    assert.equal(await page.$$eval('#guideText tr', (rows) => rows.length), 8);
    assert.match(await text(page, 'guideText'), /Sicherung/);
    await page.evaluate(() => Texts.use('en'));
    assert.match(await text(page, 'guideText'), /Lesson plan: 45 minutes/);
    assert.equal(await text(page, 'tabHelp'), 'Guide');
  },

  // The print buttons lay out the sheets the desktop prints and hand them to the browser's
  // printing: the key set in rows of 10 codes and its table, the ciphertext 15 groups a row, on
  // pages of their own; in print only the sheets show.
  async print(session) {
    const { page } = session;
    const { key, cipher } = await encryptRoad(page, { seed: SEED });
    await page.evaluate(() => {
      window.printed = [];
      window.print = () => window.printed.push(document.getElementById('printView').innerText);
    });
    for (const button of ['#printKey', '#printCipher', '#printBoth']) {
      await page.click('#printMenu summary');
      await page.click(button);
      assert.equal(await page.$eval('#printMenu', (m) => m.open), false, 'the menu closes');
    }
    const printed = await page.evaluate(() => window.printed);
    assert.equal(printed.length, 3, 'each button prints');
    const sheet = await page.evaluate(() => {
      const view = document.getElementById('printView');
      return {
        headings: [...view.querySelectorAll('h2')].map((h) => [h.textContent, h.className]),
        rows: [...view.querySelectorAll('pre')].map((p) => p.textContent.split('\n')),
        table: [...view.querySelectorAll('tr')].map((r) => [...r.cells].map((c) => c.textContent)),
      };
    });
    assert.deepEqual(sheet.headings, [['Keysatz vollständig von 00 bis 99', ''], ['Keyzuordnung', ''],
      ['Ausgabeseite', 'new-sheet']]);
    const codes = key.trim().split(' ');
    assert.equal(sheet.rows[0].length, 10);
    assert.equal(sheet.rows[0][0], codes.slice(0, 10).join(' '));
    assert.equal(sheet.table.length, 28);
    assert.deepEqual(sheet.table[0], ['A', ...codes.slice(0, 6), '', '']);
    assert.deepEqual(sheet.table[4], ['E', ...codes.slice(18, 26)]);
    const groups = cipher.trim().split(/\s+/);
    const rows = sheet.rows[1];
    assert.equal(rows.length, Math.ceil(groups.length / 15));
    assert.equal(rows[0], groups.slice(0, 15).join(' '));
    assert.deepEqual(rows.join(' ').split(/\s+/).filter(Boolean), groups);
    // In print only the sheets show, and the key set's sheet ends before the ciphertext's:
    // Chromium's print media, then each browser's own print of the page (Firefox's through
    // WebDriver BiDi's print) as the sheets' text on two pages at least.
    if (BROWSER === 'chromium') {
      await page.emulateMediaType('print');
      const shown = await page.evaluate(() => ({
        main: getComputedStyle(document.querySelector('main')).display,
        bar: getComputedStyle(document.querySelector('.bar')).display,
        sheets: getComputedStyle(document.getElementById('printView')).display,
        breakBefore: getComputedStyle(document.querySelector('#printView h2.new-sheet')).breakBefore,
      }));
      assert.deepEqual(shown, { main: 'none', bar: 'none', sheets: 'block', breakBefore: 'page' });
      await page.emulateMediaType(null);
    }
    const pdf = await page.pdf({ format: 'A4' });
    const dir = mkdtempSync(join(tmpdir(), 'homophon-print-'));
    writeFileSync(join(dir, 'print.pdf'), pdf);
    const printedText = execFileSync('pdftotext', ['-layout', join(dir, 'print.pdf'), '-']).toString();
    const pages = printedText.split('\f').filter((p) => p.trim() !== '');
    rmSync(dir, { recursive: true, force: true });
    assert.ok(pages.length >= 2, `${pages.length} pages`);
    assert.match(pages[0], /Keysatz vollständig von 00 bis 99/);
    assert.ok(!pages[0].includes('Ausgabeseite'), 'the ciphertext starts a page of its own');
    assert.ok(printedText.includes(groups.slice(0, 15).join(' ')), 'the first row of 15 groups');
    assert.ok(!printedText.includes('Eingabetext Bereinigen'), 'no control printed');
  },
};

async function main() {
  if (!cases[caseName]) throw new Error(`no case ${caseName}`);
  await onPage(htmlPath, {}, (session) => cases[caseName](session));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
