// The page's tab switches on long ciphertexts: codes without a plaintext behind them in the
// input area of the decryption road (9,938 groups, about 2.7 MB and about 50 MB), then each tab
// chosen in turn, twice round, each timed from the click until the page has drawn the next
// frame. Usage (bench/web/tabs.sh sets it up):
//   node tabs.mjs HOMOPHON_HTML [GROUPS ...]
import { openPage } from './browser.mjs';

const [html, ...sizes] = process.argv.slice(2);
const groupCounts = sizes.length ? sizes.map(Number) : [9_938, 900_000, 16_900_000];
const tabs = ['tabMain', 'tabSteps', 'tabAnalysis', 'tabAttack', 'tabHand', 'tabHelp'];
const rounds = 2;

// The same noise as bench/window's, made in the page so that 50 MB need not cross the driver.
async function loadNoise(page, groups) {
  await page.click('#tabMain');
  await page.click('input[name="direction"][value="decrypt"]');
  return page.evaluate((count) => {
    const start = performance.now();
    const parts = new Array(count);
    let state = 7;
    for (let group = 0; group < count; ++group) {
      state = (state * 1103515245 + 12345) % 2147483648;
      const code = Math.floor(state / 65536) % 100;
      parts[group] = `${Math.floor(code / 10)}${code % 10} `;
    }
    const input = document.getElementById('input');
    input.value = parts.join('');
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return new Promise((done) => requestAnimationFrame(() => setTimeout(() => done(performance.now() - start))));
  }, groups);
}

// From the click on the tab until the frame after it is drawn.
function switchTo(page, id) {
  return page.evaluate((tab) => {
    const start = performance.now();
    document.getElementById(tab).click();
    return new Promise((done) => requestAnimationFrame(() => setTimeout(() => done(performance.now() - start))));
  }, id);
}

const session = await openPage(html);
const { page } = session;
page.setDefaultTimeout(600_000);
console.log(`| groups | load (ms) | ${tabs.map((id) => id.slice(3)).join(' | ')} |`);
console.log(`|---:|---:|${tabs.map(() => '---:').join('|')}|`);
for (const groups of groupCounts) {
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  const load = await loadNoise(page, groups);
  const worst = Object.fromEntries(tabs.map((id) => [id, []]));
  for (let round = 0; round < rounds; ++round) {
    for (const id of [...tabs.slice(1), tabs[0]]) worst[id].push(await switchTo(page, id));
  }
  const cells = tabs.map((id) => worst[id].map((ms) => ms.toFixed(0)).join(' / '));
  console.log(`| ${groups.toLocaleString('en')} | ${load.toFixed(0)} | ${cells.join(' | ')} |`);
}
await session.close();
