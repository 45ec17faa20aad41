// The attack's part of the parity between the editions, on the page: node attack_parity.mjs
// HOMOPHON_HTML SCENARIO VERDICTS [LANGUAGE] runs one scenario of the table VERDICTS
// (tests/lesson/parity/attack_verdicts.tsv) on the attack view, in German or (LANGUAGE "en") in
// English, and holds the view's state line to the row's sentence in that language, which the
// window and the model are held to as well.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { onPage } from './browser.mjs';
import { chooseRoad, encryptRoad, setValue, value } from './page_steps.mjs';

const [htmlPath, scenario, verdictsPath, language = 'de'] = process.argv.slice(2);

// The table's rows: scenario -> { german, english }.
function verdicts() {
  const rows = {};
  for (const line of readFileSync(verdictsPath, 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [name, german, english] = line.split('\t');
    rows[name] = { german, english };
  }
  return rows;
}

// Codes without a plaintext behind them, the same on every run: their restarts never agree.
function noise(groups) {
  let state = 7;
  return Array.from({ length: groups }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return String(Math.floor(state / 65536) % 100).padStart(2, '0');
  }).join(' ');
}

async function attackNoise(page) {
  await chooseRoad(page, 'decrypt');
  await setValue(page, '#input', noise(1000));  // short: a restart ends in well under the limit
  await page.click('#tabAttack');
  await setValue(page, '#attackThreads', '2');
  await setValue(page, '#attackRestarts', '');
  await setValue(page, '#attackSeed', '1');
  await page.click('#attackStart');
}

const ended = (page) => page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });

const scenarios = {
  // Stop as soon as a restart has ended and the agreement shows a value, long before three agree.
  async stoppedEarly(page) {
    await attackNoise(page);
    await page.waitForFunction(() => Number(document.getElementById('attackCount').value) >= 1,
      { timeout: 120000 });
    await page.click('#attackStop');
    await ended(page);
  },
  // The stop rule without a budget on codes whose restarts never agree: the time limit ends it.
  async timeLimit(page) {
    await attackNoise(page);
    await ended(page);
  },
  // A text of German prose encrypted on the page, broken by the stop rule.
  async solved(page) {
    const sample = await value(page, '#input');
    await encryptRoad(page, { text: sample.slice(0, 640), seed: '5' });
    await page.click('#tabAttack');
    await setValue(page, '#attackThreads', '2');
    await setValue(page, '#attackRestarts', '');
    await setValue(page, '#attackSeed', '7');
    await page.click('#attackStart');
    await ended(page);
  },
};

async function main() {
  const row = verdicts()[scenario];
  if (!row || !scenarios[scenario]) throw new Error(`no scenario ${scenario}`);
  await onPage(htmlPath, {}, async ({ page }) => {
    await page.evaluate((tag) => Texts.use(tag), language);
    await scenarios[scenario](page);
    assert.equal(await value(page, '#attackState'), language === 'en' ? row.english : row.german);
  });
  console.log(`${scenario} (${language}): passed`);
}

await main();
