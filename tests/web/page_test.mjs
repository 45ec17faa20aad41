// The browser edition in a real browser: node page_test.mjs HOMOPHON_HTML CASE [HOMOPHON_CLI]
// opens the page from disk in headless Chromium (or Firefox, HOMOPHON_BROWSER=firefox) and runs
// one case. Every case also checks that no request left the page and that no script error
// occurred.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { onPage } from './browser.mjs';
import { answerUnsaved, chooseRoad, clickLettingGo, encryptRoad, nextDownload, setValue, upload, value } from './page_steps.mjs';

const [htmlPath, caseName, cliPath] = process.argv.slice(2);

// 190 symbols of the sample under seed 3.
async function shortCiphertext(page) {
  const sample = await value(page, '#input');
  return (await encryptRoad(page, { text: sample.slice(0, 190), seed: '3' })).cipher;
}

// The attack on the open attack view with seed 11 and the row's workers and restart budget ends
// on the score of homophon-cli solve with the same seed, threads and budget.
async function attackEndsOnNativeScore(page, cipher, row) {
  const native = spawnSync(cliPath, ['solve', '--blanks', '--periods', '--threads', row.threads,
    '--restarts', row.restarts, '--seed', '11'], { input: cipher });
  const nativeScore = (native.stderr.toString().match(/score (-?[\d.]+)/) || [])[1];
  assert.ok(nativeScore, native.stderr.toString());
  await setValue(page, '#attackThreads', row.threads);
  await setValue(page, '#attackRestarts', row.restarts);
  await setValue(page, '#attackSeed', '11');
  await page.click('#attackStart');
  await page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
  assert.equal(await value(page, '#attackCount'), row.restarts);
  assert.equal(await value(page, '#attackScore'), nativeScore.replace('.', ','), JSON.stringify(row));
}

// The main window's areas as a parity scenario has them, by the user's own steps.
async function takeTheRoad(page, scenario, texts) {
  if (scenario.road === 'encrypt') {
    await setValue(page, '#input', scenario.plain);
    for (const [id, on] of [['#keepBlanks', scenario.keepBlanks], ['#keepPeriods', scenario.keepPeriods]]) {
      if (await page.$eval(id, (e) => e.checked) !== on) await page.click(id);
    }
    return;
  }
  await chooseRoad(page, 'decrypt');
  await setValue(page, '#input', texts.cipher);
  await setValue(page, '#keyText', texts.keySet);
  if (scenario.decrypt) {
    await page.click('#loadedKey');
    await page.click('#run');
    assert.equal((await value(page, '#output')).replace(/\n/g, ''), texts.decrypted);
  }
}

// What the frequency view shows, as the parity table holds it: the headline, and per chart the
// lines beneath it, its scales' texts and the tips of its first bars under the pointer.
async function shownOnPage(page) {
  const column = async (chart, figures) => {
    if (await page.$eval(chart, (c) => c.closest('figure').hidden)) return null;
    const texts = await page.$eval(figures, (f) => ({
      lines: [...f.children].filter((e) => !e.classList.contains('scale')).map((e) => e.textContent),
      scales: [...f.querySelectorAll('.scale-text')].map((e) => e.textContent),
    }));
    const bars = [];
    for (let i = 0; i < 3; ++i) {
      const box = await (await page.$(chart)).boundingBox();
      const { left, step } = await page.$eval(chart, (c) => c.layout);
      await page.mouse.move(box.x + left + (i + 0.5) * step, box.y + box.height / 2);
      bars.push(await page.$eval(chart, (c) => c.title));
    }
    return { lines: texts.lines, ic: texts.scales[0], entropy: texts.scales[1], bars };
  };
  return {
    headline: {
      rows: await page.$$eval('#headlineRows .scale-text', (rows) => rows.map((r) => r.textContent)),
      sentence: await page.$eval('#headlineSentence', (p) => p.textContent),
    },
    symbols: await column('#symbolChart', '#symbolFigures'),
    codes: await column('#codeChart', '#codeFigures'),
    oneToOne: await column('#oneToOneChart', '#oneToOneFigures'),
  };
}

const cases = {
  // The sample text through cleaning, key drawing and encryption: a code group per symbol of
  // the cleaned text, 300 characters of key set with every code once, and the grid showing it.
  async encryption({ page }) {
    const { key, cipher } = await encryptRoad(page);
    const cleaned = await value(page, '#input');
    assert.match(cleaned, /^[A-Z/.]+$/);
    assert.equal(Number(await value(page, '#cleanCount')), cleaned.length);
    assert.equal(cipher.length, 3 * cleaned.length);
    assert.match(cipher, /^(\d\d )+$/);
    assert.equal(key.length, 300);
    assert.deepEqual(new Set(key.trim().split(' ')).size, 100);
    const gridCodes = await page.$$eval('#keyGrid button', (b) => b.map((x) => x.textContent));
    assert.deepEqual(gridCodes, key.trim().split(' '));
    // Five-letter groups and back.
    await page.click('#groups');
    assert.equal((await value(page, '#input')).slice(0, 11), `${cleaned.slice(0, 5)} ${cleaned.slice(5, 10)}`);
    await page.click('#groups');
    assert.equal(await value(page, '#input'), cleaned);
    // The code marks both ways: the cursor on the third group marks its cell; a cell marks its
    // code's every group in the ciphertext.
    await page.$eval('#output', (e) => { e.focus(); e.setSelectionRange(7, 7); e.click(); });
    const code = cipher.slice(6, 8);
    assert.equal(await page.$eval('#keyGrid td.cell-mark button', (b) => b.textContent), code);
    assert.equal(await page.$eval('#keyGrid tr.row-mark th', (t) => t.textContent), cleaned[2]);
    await page.click(`#keyGrid button[data-slot="${key.indexOf(code) / 3}"]`);
    const marks = await page.$$eval('#outputMarks mark', (m) => m.map((x) => x.textContent));
    assert.equal(marks.length, cipher.split(' ').filter((c) => c === code).length);
    assert.ok(marks.every((m) => m === code));
    // The grid by keyboard: the arrows move between cells, past a short row's empty ones.
    await page.focus('#keyGrid button[data-slot="0"]');
    const focused = () => page.evaluate(() => document.activeElement.dataset.slot);
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), '1');
    await page.keyboard.press('ArrowDown');  // B: slots 6 to 8
    assert.equal(await focused(), '7');
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), '8');
  },

  // The frequency view shows the figures that homophon-cli stats computes for the same texts.
  async analysis(session) {
    const { page } = session;
    const raw = await value(page, '#input');
    const { cipher } = await encryptRoad(page);
    await page.click('#tabAnalysis');
    await page.waitForSelector('#viewAnalysis[data-rendered]');
    const expected = (args, input) => JSON.parse(execFileSync(cliPath, ['stats', '--json', ...args], { input }).toString());
    const shown = (id) => page.$eval(id, (e) => e.textContent);
    const decimal = (x) => x.toFixed(3).replace('.', ',');
    for (const [id, stats, members] of [['#symbolFigures', expected([], raw), 28], ['#codeFigures', expected(['--codes'], cipher), 100]]) {
      const text = await shown(id);
      assert.ok(text.includes(`Länge: ${stats.length.toLocaleString('de-DE')}   verschieden: ${stats.distinct} von ${members}`), text);
      assert.ok(text.includes(`normiert an ${members} ${members === 28 ? 'Symbolen' : 'Codes'}: ${decimal(stats.ic_normalized)}`), text);
      assert.ok(text.includes(`Entropie: ${decimal(stats.entropy_bits)} bit von höchstens ${decimal(stats.entropy_max_bits)} bit`), text);
    }
    // The numbers as a German spreadsheet opens them, from the core's model as in the window.
    const csv = await nextDownload(session, () => page.click('#symbolCsv'));
    assert.equal(csv.name, 'symbole.csv');
    assert.deepEqual([...csv.bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
    const rows = csv.bytes.subarray(3).toString('utf8').split('\n');
    assert.equal(rows[0], 'Symbol;Anzahl;Anteil (%)');
    assert.equal(rows[30], `Länge;${expected([], raw).length}`);
    // Both charts drawn, and the pairs on their tab.
    await page.click('#tabPairs');
    await page.waitForFunction(() => document.getElementById('codePairs').width > 0);
    assert.equal(await page.$eval('#freqPanel', (e) => e.hidden), true);
  },

  // The frequency view on both sides: every scenario of the parity table (which the window's
  // tests hold the model and the window to) shows the same figures and sentences on the page.
  async analysisParity({ page }) {
    const table = JSON.parse(readFileSync(new URL('./analysis-parity.json', import.meta.url)));
    for (const scenario of table.scenarios) {
      await page.goto(page.url());
      await page.waitForSelector('body[data-ready="true"]');
      await page.evaluate((tag) => Texts.use(tag), scenario.language);
      await takeTheRoad(page, scenario, table.texts[scenario.text]);
      await page.click('#tabAnalysis');
      await page.waitForSelector('#viewAnalysis[data-rendered]');
      const { byCount, contrast, withoutGaps } = scenario.options;
      await page.select('#sortBars', byCount ? 'count' : 'table');
      for (const [id, on] of [['#contrastBox', contrast], ['#noGapsBox', withoutGaps]]) {
        if (await page.$eval(id, (e) => e.checked) !== on) await page.click(id);
      }
      const shown = await shownOnPage(page);
      for (const key of ['headline', 'symbols', 'codes', 'oneToOne']) {
        assert.deepEqual(shown[key], scenario.expect[key], `${scenario.name}: ${key}`);
      }
    }
  },

  // "Wiederholen", "Neu" and the switch of direction ask about a drawn key set never saved, with
  // the window's three answers; "Abbrechen" keeps everything, "Verwerfen" empties it, and the
  // decryption road then names its next step. A ciphertext typed on the encryption road is told.
  async unsavedKeySet({ page }) {
    const { key } = await encryptRoad(page);
    const question = 'dialog#unsavedKey[open]';
    for (const step of ['#repeat', '#dirDecrypt']) {
      await page.click(step);
      assert.deepEqual(await page.$$eval(`${question} button`, (all) => all.map((b) => b.textContent)),
        ['Speichern', 'Verwerfen', 'Abbrechen'], step);
      await answerUnsaved(page, 'unsavedCancel');
      assert.equal(await value(page, '#keyText'), key, step);
      assert.equal(await page.$eval('#dirEncrypt', (e) => e.checked), true, step);
    }
    await page.click('#dirDecrypt');
    await answerUnsaved(page, 'unsavedDiscard');
    assert.equal(await value(page, '#keyText'), '');
    assert.equal(await page.$eval('#dirDecrypt', (e) => e.checked), true);
    assert.equal(await page.$eval('#message', (e) => e.textContent),
      'Nächster Schritt: Ciphertext und Keysatz laden, dann „Keysatz von Datei geladen“');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'loadedKey');
    await page.click('#dirEncrypt');  // nothing unsaved: no question
    assert.equal(await page.$(question), null);
    await setValue(page, '#input', '05 17 93 41 00 88');
    assert.equal(await page.$eval('#message', (e) => e.textContent),
      'Die Eingabe sieht wie ein Ciphertext aus: zum Entschlüsseln oben „Decrypt“ wählen');
  },

  // The decryption road from files: a key-set file and a ciphertext file, saved by the page
  // itself, loaded back; the page's downloads are the areas' exact bytes.
  async decryption(session) {
    const { page } = session;
    const { key, cipher } = await encryptRoad(page);
    const cleaned = await value(page, '#input');
    const keyFile = await nextDownload(session, () => page.click('#saveKey'));
    const cipherFile = await nextDownload(session, () => page.click('#saveOutput'));
    assert.deepEqual([keyFile.name, cipherFile.name], ['keysatz.txt', 'ciphertext.txt']);
    assert.equal(keyFile.bytes.toString('latin1'), key);
    assert.equal(cipherFile.bytes.toString('latin1'), cipher);
    await chooseRoad(page, 'decrypt');
    assert.equal(await value(page, '#input'), '');
    // The counts were the encryption's: the other road empties them, as the window's does.
    for (const id of ['#rawCount', '#cleanCount', '#stRaw', '#stClean']) {
      assert.equal(await page.$eval(id, (e) => e.textContent), '', id);
    }
    // The drawn key set went with the areas: a loaded one is offered at once, and named next.
    assert.equal(await page.$eval('#loadedKey', (e) => e.disabled), false);
    await upload(page, '#inputFile', 'cipher.txt', cipherFile.bytes);
    await upload(page, '#keyFile', 'key.txt', keyFile.bytes);
    await page.click('#loadedKey');
    await page.click('#run');
    assert.equal(await value(page, '#output'), cleaned);
    const plainFile = await nextDownload(session, () => page.click('#saveOutput'));
    assert.equal(plainFile.name, 'klartext.txt');
    assert.equal(plainFile.bytes.toString('latin1'), cleaned);
    // A ciphertext of homophon-cli ends in a blank and a line break, which is no group: the
    // page reads the groups that the tool reads, and decrypts what the tool decrypts.
    const dir = mkdtempSync(join(tmpdir(), 'homophon-cli-'));
    const keyPath = join(dir, 'key.txt');
    writeFileSync(keyPath, execFileSync(cliPath, ['keyset', '--seed', '5']));
    const toolCipher = execFileSync(cliPath, ['encrypt', '--key', keyPath, '--seed', '6'],
      { input: 'Der Ball ist rund.' });
    const toolPlain = execFileSync(cliPath, ['decrypt', '--key', keyPath], { input: toolCipher });
    assert.match(toolCipher.toString(), / \n$/);
    await upload(page, '#inputFile', 'tool.txt', toolCipher);
    await upload(page, '#keyFile', 'toolkey.txt', readFileSync(keyPath));
    rmSync(dir, { recursive: true, force: true });
    await page.click('#loadedKey');
    await page.click('#run');
    assert.equal(await value(page, '#output') + '\n', toolPlain.toString());
    assert.equal(await page.$eval('#message', (e) => e.textContent), '');
  },

  // Files in and out as the desktop program reads and writes them: an input file that is not
  // UTF-8 is Windows-1252, one that is UTF-8 (with a byte order mark) is UTF-8; a saved area is
  // Windows-1252 with CR LF; a code group that no key cell holds decrypts to "?".
  async files(session) {
    const { page } = session;
    await chooseRoad(page, 'decrypt');
    const euro1252 = Buffer.from([0x80, 0x20, 0xd6, 0x6c, 0x0d, 0x0a, 0x41]);  // "€ Öl\r\nA"
    await upload(page, '#inputFile', 'w1252.txt', euro1252);
    assert.equal(await value(page, '#input'), '€ Öl\nA');
    await upload(page, '#inputFile', 'utf8.txt', Buffer.from('\ufeffGrüße\r\n€', 'utf8'));
    assert.equal(await value(page, '#input'), 'Grüße\n€');
    await setValue(page, '#keyText', 'Grüße\nÖl €');
    const saved = await nextDownload(session, () => page.click('#saveKey'));
    assert.deepEqual([...saved.bytes], [0x47, 0x72, 0xfc, 0xdf, 0x65, 0x0d, 0x0a, 0xd6, 0x6c, 0x20, 0x80]);
    // A key set read by position: its first cell "05", every other "99"; "05 77" gives "A?".
    await setValue(page, '#keyText', '05 ' + '99 '.repeat(99));
    await setValue(page, '#input', '05 77');
    await page.click('#loadedKey');
    await page.click('#run');
    assert.equal(await value(page, '#output'), 'A?');
    const message = () => page.$eval('#message', (e) => e.textContent);
    assert.equal(await message(), '1 Codegruppe passt zu keinem Eintrag des Keysatzes („?“).');
    await setValue(page, '#input', '05 77 78');
    await page.click('#loadedKey');  // as in the window: the key set is taken again for a new text
    await page.click('#run');
    assert.match(await message(), /^2 Codegruppen passen zu keinem Eintrag/);
    // A key file that is no whole key set is loaded with the window's warning; a NUL in it
    // crosses into the grid like any other character, and decryption goes on with it.
    const whole = '05 ' + Array.from({ length: 100 }, (_, c) => String(c).padStart(2, '0'))
      .filter((c) => c !== '05').join(' ') + ' ';
    const withNul = Buffer.concat([Buffer.from('0'), Buffer.from([0]), Buffer.from(whole.slice(2))]);
    const warning = (name, faults) => `Die Datei ${name} ist kein vollständiger Keysatz:\n` +
      `${faults.join('\n')}\nSie ist trotzdem geladen; Codes, die ihr fehlen, werden als „?“ entschlüsselt.`;
    await upload(page, '#keyFile', 'nul.txt', withNul);
    assert.equal(await message(), warning('nul.txt',
      ['In Eintrag 1 steht kein zweistelliger Code.', 'Es fehlen die Codes 05.']));
    await page.click('#loadedKey');
    await setValue(page, '#input', '00 05');
    await page.click('#run');
    const firstCell = (await value(page, '#keyText')).slice(0, 2);
    assert.equal(await page.$eval('#keyGrid button[data-slot="0"]', (b) => b.textContent), firstCell);
    assert.equal(await page.$eval('#keyGrid button[data-slot="1"]', (b) => b.textContent), '00');
    assert.equal(await value(page, '#output'), 'A?');
    for (const [name, bytes, faults] of [
      ['kurz.txt', Buffer.from(whole.slice(0, 297)), ['Er hat 297 Zeichen statt 300.', 'Es fehlen die Codes 99.']],
      ['lang.txt', Buffer.from(whole + '00 01 \n'), ['Er hat 306 Zeichen statt 300.']],
      ['doppelt.txt', Buffer.from(whole.replace('01', '00')), ['Es fehlen die Codes 01.', 'Mehrfach stehen die Codes 00.']],
    ]) {
      await upload(page, '#keyFile', name, bytes);
      assert.equal(await message(), warning(name, faults));
    }
    await upload(page, '#keyFile', 'ganz.txt', Buffer.from(whole + '\r\n'));
    assert.equal(await message(), 'Datei „ganz.txt“ geladen.');
  },

  // The same seed gives the same key set and ciphertext as homophon-cli, byte for byte: short
  // texts, umlauts and a line break, options off, a word for a seed, and a text past the first 65,536 symbols,
  // where the tool's second segment begins.
  async seeds({ page }) {
    const sample = await value(page, '#input');
    const table = [
      { text: 'Der Ball ist rund.', seed: '0' },
      { text: 'Grüße aus Köln\nÖl & Straße 5.', seed: '42' },
      { text: 'Raumfahrt 5.\nÖl', seed: '4294967295', noBlanks: true, noPeriods: true },
      { text: 'Der Ball ist rund.', seed: 'Lahnbrücke' },  // a word said aloud
      { text: Array(8).fill(sample).join('\n'), seed: '7' },
    ];
    for (const row of table) {
      const cliKey = execFileSync(cliPath, ['keyset', '--seed', row.seed]).toString('latin1');
      const dir = mkdtempSync(join(tmpdir(), 'homophon-seed-'));
      writeFileSync(join(dir, 'key.txt'), cliKey);
      const options = [...(row.noBlanks ? ['--no-blanks'] : []), ...(row.noPeriods ? ['--no-periods'] : [])];
      const cliCipher = execFileSync(cliPath, ['encrypt', '--key', join(dir, 'key.txt'), '--seed', row.seed, ...options],
        { input: row.text, maxBuffer: 1 << 26 }).toString('latin1');
      rmSync(dir, { recursive: true, force: true });
      await clickLettingGo(page, '#repeat');
      await page.$eval('#keepBlanks', (e, on) => { e.checked = on; }, !row.noBlanks);
      await page.$eval('#keepPeriods', (e, on) => { e.checked = on; }, !row.noPeriods);
      const { key, cipher } = await encryptRoad(page, { text: row.text, seed: row.seed });
      // The tool ends its output with a newline, the area holds none; one final line break of
      // the tool's input would end it, so the texts have none.
      assert.equal(key + '\n', cliKey, `key set, seed ${row.seed}`);
      assert.ok(cipher + '\n' === cliCipher,
        `ciphertext, seed ${row.seed}: ${cipher.length + 1} against ${cliCipher.length} characters`);
    }
  },

  // The workers run the solver's own restarts and the page its own stop rule: with a seed and a
  // restart budget the page ends on the score of homophon-cli under the same seed and budget, on
  // one worker and on several (whose results come in any order). The text is short enough that
  // restarts under another seed end elsewhere.
  async sameScore({ page }) {
    const cipher = await shortCiphertext(page);
    await page.click('#tabAttack');
    for (const row of [{ threads: '1', restarts: '2' }, { threads: '3', restarts: '5' }]) {
      await attackEndsOnNativeScore(page, cipher, row);
    }
  },

  // A browser without Uint8Array.fromBase64 (Safari before 18.2, say) decodes the page's
  // WebAssembly with atob: the page starts, and a worker's search from that module, the model
  // inside it, ends on the tool's score.
  async withoutFromBase64({ page }) {
    assert.equal(await page.evaluate(() => typeof Uint8Array.fromBase64), 'undefined');
    const cipher = await shortCiphertext(page);
    await page.click('#tabAttack');
    await attackEndsOnNativeScore(page, cipher, { threads: '1', restarts: '1' });
  },

  // A ciphertext of several thousand groups is searched on the desktop solver's samples: a
  // beginning of 1,000 codes, then a climb over one that holds every code. With a seed and a
  // budget the page ends on the key and score of homophon-cli under the same seed and budget,
  // and "Übernehmen" puts that key into the key-set area.
  async longCiphertext(session) {
    const { page } = session;
    const { cipher } = await encryptRoad(page, { seed: '5' });
    assert.ok(cipher.length / 3 > 5000);
    const dir = mkdtempSync(join(tmpdir(), 'homophon-long-'));
    const native = spawnSync(cliPath, ['solve', '--blanks', '--periods', '--threads', '2', '--restarts', '2',
      '--seed', '11', '--key-out', join(dir, 'key.txt')], { input: cipher, maxBuffer: 1 << 26 });
    const nativeKey = readFileSync(join(dir, 'key.txt')).toString('latin1').trim();
    rmSync(dir, { recursive: true, force: true });
    const summary = native.stderr.toString();
    assert.match(summary, /searched on the first [\d,]+ groups/, summary);
    const nativeScore = summary.match(/score (-?[\d.]+)/)[1];
    await chooseRoad(page, 'decrypt');
    await setValue(page, '#input', cipher);
    await page.click('#tabAttack');
    await setValue(page, '#attackThreads', '2');
    await setValue(page, '#attackRestarts', '2');
    await setValue(page, '#attackSeed', '11');
    await page.click('#attackStart');
    await page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
    assert.equal(await value(page, '#attackScore'), nativeScore.replace('.', ','));
    await page.click('#attackTake');
    assert.equal((await value(page, '#keyText')).trim(), nativeKey);
  },

  // The attack breaks the sample's ciphertext in the workers, showing the climbs live and at the
  // end every symbol right, and Stop ends a run without a budget at once, leaving the page ready
  // for the next.
  async attack({ page }) {
    await encryptRoad(page, { seed: '5' });
    await page.click('#tabAttack');
    await setValue(page, '#attackThreads', '2');
    const restarts = '2';
    await setValue(page, '#attackRestarts', restarts);
    await setValue(page, '#attackSeed', '1');
    // Within a restart the key shows emerging: the workers send their climbs as they anneal. That
    // view lasts a moment only, so an observer notes it whenever it is drawn.
    await page.evaluate(() => {
      window.climbShown = false;
      new MutationObserver(() => {
        window.climbShown ||=
          document.getElementById('plainCaption').textContent === 'Klartext des besten laufenden Neustarts:' &&
          document.getElementById('attackPlain').textContent.length > 0;
      }).observe(document.getElementById('viewAttack'), { subtree: true, childList: true, characterData: true });
    });
    await page.click('#attackStart');
    // The view reports the cleaning the ciphertext shows, as the tool does.
    assert.match(await page.$eval('#attackSource', (e) => e.textContent),
      /Am Ciphertext erkannt: mit Leerzeichen \(99,9 % sicher\), mit Punkten \([\d,]+ % sicher\)\./);
    // While the workers search, the page answers: the tabs still switch.
    await page.click('#tabMain');
    assert.equal(await page.$eval('#viewMain', (v) => v.hidden), false);
    await page.click('#tabAttack');
    await page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
    assert.ok(await page.evaluate(() => window.climbShown), 'no climb was shown while the search ran');
    assert.equal(await page.$eval('#viewAttack', (v) => v.dataset.finished), 'budget');
    assert.equal(await value(page, '#attackCount'), restarts);
    const right = await value(page, '#attackRight');
    const share = Number(right.split(' %')[0].replace(',', '.'));
    assert.ok(share >= 99, right);
    assert.ok(await page.$$eval('#attackPlain .right', (s) => s.length) > 0);
    const history = await page.$eval('#scoreChart', (c) => c.width > 0);
    assert.ok(history);
    await setValue(page, '#attackRestarts', '');
    await page.click('#attackStart');
    await page.waitForFunction(() => document.getElementById('attackState').value === 'Läuft ...');
    await page.click('#attackStop');
    assert.equal(await page.$eval('#viewAttack', (v) => v.dataset.finished), 'stopped');
    assert.equal(await page.$eval('#attackStart', (b) => b.disabled), false);
  },

  // A search ends however it ends, and the next starts at once on workers that answer it: Stop
  // while the first run's workers still load the model, a run ended by the time limit while
  // restarts were still running (on codes without a plaintext, whose restarts never agree), then
  // Start again straight away with a budget, which ends after its restarts.
  async startAgainAtOnce({ page }) {
    let state = 7;
    const noise = Array.from({ length: 3000 }, () => {
      state = (state * 1103515245 + 12345) % 2147483648;
      return String(Math.floor(state / 65536) % 100).padStart(2, '0');
    }).join(' ');
    await chooseRoad(page, 'decrypt');
    await setValue(page, '#input', noise);
    await page.click('#tabAttack');
    await setValue(page, '#attackThreads', '2');
    await setValue(page, '#attackRestarts', '');
    await setValue(page, '#attackSeed', '1');
    await page.evaluate(() => {
      document.getElementById('attackStart').click();
      document.getElementById('attackStop').click();
    });
    assert.equal(await page.$eval('#viewAttack', (v) => v.dataset.finished), 'stopped');
    assert.equal(await value(page, '#attackState'), 'Angehalten, bevor ein Neustart fertig war.');
    assert.equal(await page.$eval('#attackStart', (b) => b.disabled), false);
    await page.click('#attackStart');
    await setValue(page, '#attackRestarts', '2');
    // The next run starts in the same moment as the view shows the end.
    const first = await page.waitForFunction(() => {
      const ended = document.getElementById('viewAttack').dataset.finished;
      if (ended) document.getElementById('attackStart').click();
      return ended;
    }, { polling: 'mutation', timeout: 120000 });
    assert.equal(await first.jsonValue(), 'time');
    await page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
    assert.equal(await page.$eval('#viewAttack', (v) => v.dataset.finished), 'budget');
    assert.equal(await value(page, '#attackCount'), '2');
  },
};

// The page fits: no sideways scrolling, the four panels apart from each other, and at a
// projector's size every control of the main view on screen without scrolling at all.
async function checkLayout({ page }, { wholeView }) {
  const box = await page.evaluate(() => {
    const rect = (id) => document.querySelector(id).getBoundingClientRect().toJSON();
    return {
      width: window.innerWidth, height: window.innerHeight,
      scrollWidth: document.scrollingElement.scrollWidth,
      panels: ['.input-side', '.controls', '.grid-side', '.output-side'].map(rect),
      controls: [...document.querySelectorAll('#viewMain button, #viewMain input, #viewMain textarea')]
        .filter((e) => e.offsetParent !== null).map((e) => e.getBoundingClientRect().toJSON()),
    };
  });
  assert.ok(box.scrollWidth <= box.width, `scrolls sideways: ${box.scrollWidth} > ${box.width}`);
  for (let a = 0; a < box.panels.length; ++a) {
    for (let b = a + 1; b < box.panels.length; ++b) {
      const p = box.panels[a], q = box.panels[b];
      const overlap = p.left < q.right - 1 && q.left < p.right - 1 && p.top < q.bottom - 1 && q.top < p.bottom - 1;
      assert.ok(!overlap, `panels ${a} and ${b} overlap`);
    }
  }
  if (wholeView) {
    for (const c of box.controls) {
      assert.ok(c.bottom <= box.height && c.right <= box.width, `control off screen at ${JSON.stringify(c)}`);
    }
  }
  // The layer behind each area, where the marks are drawn, as wide and as high as the area's
  // text, so that its lines are the area's.
  const layers = await page.evaluate(() => ['input', 'output'].map((id) => {
    const area = document.getElementById(id);
    const layer = area.parentElement.querySelector('.backdrop');
    return { id, area: [area.clientWidth, area.clientHeight], layer: [layer.clientWidth, layer.clientHeight] };
  }));
  for (const { id, area, layer } of layers) assert.deepEqual(layer, area, `the layer behind #${id}`);
  // The ciphertext's lines break between its code groups, never inside one: measured on the
  // layer, which holds the same text once a cell is marked.
  await page.click('#keyGrid button[data-slot="0"]');
  const split = await page.evaluate(() => {
    const layer = document.getElementById('outputMarks');
    const walker = document.createTreeWalker(layer, NodeFilter.SHOW_TEXT);
    const broken = [];
    for (let node = walker.nextNode(), groups = 0; node && groups < 400; node = walker.nextNode()) {
      for (const group of node.textContent.matchAll(/\d\d/g)) {
        const range = document.createRange();
        range.setStart(node, group.index);
        range.setEnd(node, group.index + 2);
        if (range.getClientRects().length > 1) broken.push(group[0]);
        ++groups;
      }
    }
    return broken;
  });
  assert.deepEqual(split, [], 'code groups broken across lines');
  // Every control has a name for a screen reader.
  const nameless = await page.evaluate(() => [...document.querySelectorAll('button, input, textarea, select, canvas')]
    .filter((e) => e.type !== 'file')
    .filter((e) => !(e.getAttribute('aria-label') || e.textContent.trim() || (e.labels && e.labels.length)))
    .map((e) => e.outerHTML.slice(0, 80)));
  assert.deepEqual(nameless, []);
}

// What a case changes in the page before the page's scripts run.
const preparations = {
  withoutFromBase64: () => { delete Uint8Array.fromBase64; },
};

const layouts = {
  'layout-projector': { width: 1280, height: 720, wholeView: true },
  'layout-laptop': { width: 1366, height: 768, wholeView: true },
  'layout-tablet-portrait': { width: 800, height: 1280, touch: true },
  'layout-tablet-landscape': { width: 1280, height: 800, touch: true, wholeView: true },
};

async function main() {
  const layout = layouts[caseName];
  if (!layout && !cases[caseName]) throw new Error(`no case ${caseName}`);
  await onPage(htmlPath, { ...layout, prepare: preparations[caseName] }, async (session) => {
    if (layout) {
      await encryptRoad(session.page);
      await checkLayout(session, layout);
    } else {
      await cases[caseName](session);
    }
  });
  console.log(`${caseName}: passed`);
}

await main();
