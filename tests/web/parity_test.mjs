// The parity table (tests/parity/workflow.json) on the page: node parity_test.mjs HOMOPHON_HTML
// TABLE LANGUAGE runs every scenario of the table from a fresh start of the page, clicking and
// typing as a user does, in the language chosen on the page's selector ("de" or "en"), and checks
// the switched controls, the status bar, the notice and the two-state captions against the
// table, which the lesson model and the window are held to as well.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { onPage } from './browser.mjs';

const [htmlPath, tablePath, language] = process.argv.slice(2);
const table = JSON.parse(readFileSync(tablePath, 'utf8'));

// Where the page shows each field of a scenario's "shows".
const fields = {
  road: '#stDirection', keySet: '#stKey', blanks: '#stBlanks', periods: '#stPeriods',
  notice: '#message', groups: '#groups', run: '#run',
};

let answer = null;  // the button of the question that the next action asks

async function act(page, action) {
  const [verb, id] = action.split(' ');
  if (verb === 'answer') {
    answer = id;
  } else if (verb === 'click') {
    await page.click(`#${id}`);
    if (answer) {
      await page.click(`dialog#unsavedKey[open] #${answer}`);
      // The dialog closes a task later, and the step goes on after it.
      await page.waitForFunction(() => !document.getElementById('unsavedKey'));
      answer = null;
    }
  } else if (verb === 'type') {
    await page.$eval(`#${id}`, (e) => { e.focus(); e.setSelectionRange(e.value.length, e.value.length); });
    await page.keyboard.type('x');
  } else {
    throw new Error(`no such action in the table: ${action}`);
  }
}

async function shown(page) {
  const enabled = await page.evaluate((ids) => ids.filter((id) => !document.getElementById(id).disabled),
    Object.keys(table.controls));
  const texts = {};
  for (const [field, selector] of Object.entries(fields)) {
    texts[field] = await page.$eval(selector, (e) => e.textContent);
  }
  return { enabled: enabled.sort().join(' '), texts };
}

async function main() {
  await onPage(htmlPath, {}, async ({ page }) => {
    // German on a first visit, whatever the browser's own language.
    assert.equal(await page.$eval('html', (e) => e.lang), 'de');
    assert.equal(await page.$eval('#stDirection', (e) => e.textContent), 'Verschlüsseln');
    // The selector chooses the language, and the browser keeps it for every fresh start after.
    await page.select('#language', language);
    const failures = [];
    for (const scenario of table.scenarios) {
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
      assert.equal(await page.$eval('html', (e) => e.lang), language, 'the kept language');
      try {
        for (const step of scenario.steps) await act(page, table.steps[step].page);
        const { enabled, texts } = await shown(page);
        assert.equal(enabled, [...scenario.enabled].sort().join(' '), 'enabled controls');
        for (const [field, key] of Object.entries(scenario.shows)) {
          assert.equal(texts[field], table.texts[key][language], field);
        }
      } catch (error) {
        failures.push(`${scenario.name}: ${error.message}`);
      }
    }
    assert.deepEqual(failures, [], 'scenarios that the page shows otherwise');
  });
  console.log(`parity-${language}: passed`);
}

await main();
