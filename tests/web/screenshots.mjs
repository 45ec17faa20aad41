// The README's pictures of the browser edition: node screenshots.mjs HOMOPHON_HTML DOCS_DIR
// [PICTURE ...] (run from the build folder's tests/web, where the browser tests' npm packages
// are); with pictures named (main, english, steps, attack, hand, contrast) only those are taken
// again.
import { join } from 'node:path';
import { openPage } from './browser.mjs';

const [html, docs, ...wanted] = process.argv.slice(2);
const projector = { width: 1280, height: 720 };
const tablet = { width: 800, height: 1280, touch: true };

async function encrypted(size) {
  const session = await openPage(html, size);
  for (const step of ['#clean', '#drawKey', '#check', '#run']) await session.page.click(step);
  return session;
}

async function main() {
  const session = await encrypted(projector);
  await session.page.screenshot({ path: join(docs, 'web-1280x720.png') });
  await session.close();
  const upright = await encrypted(tablet);
  await upright.page.screenshot({ path: join(docs, 'web-tablet-800x1280.png') });
  await upright.close();
}

// The page in English, chosen with its selector, after encrypting the sample text.
async function english() {
  const session = await openPage(html, projector);
  await session.page.select('#language', 'en');
  for (const step of ['#clean', '#drawKey', '#check', '#run']) await session.page.click(step);
  await session.page.screenshot({ path: join(docs, 'web-en-1280x720.png') });
  await session.close();
}

async function attack() {
  const session = await encrypted(projector);
  const { page } = session;
  await page.click('#tabAttack');
  await page.$eval('#attackThreads', (e) => { e.value = '4'; });
  await page.click('#attackStart');
  await page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
  await page.screenshot({ path: join(docs, 'web-attack-1280x720.png') });
  await session.close();
}

// The hand attack after four tips, each locked, a code selected and the word hint asked for.
async function handAttack(size, name) {
  const session = await encrypted(size);
  const { page } = session;
  await page.click('#tabHand');
  await page.waitForSelector('#handTable tbody tr');
  for (let tip = 0; tip < 4; ++tip) {
    const before = await page.$eval('#viewHand', (v) => v.dataset.solved || '');
    await page.click('#handTip');
    await page.waitForFunction((b) => (document.getElementById('viewHand').dataset.solved || '') !== b,
      { timeout: 120000 }, before);
  }
  for (const box of await page.$$('#handTable tbody tr')) {
    if (await box.$eval('.hand-letter', (e) => e.value !== '')) await (await box.$('.hand-lock')).click();
  }
  await page.click('#handWord');
  await page.click('#handTable tbody tr:nth-child(3) td');
  await page.screenshot({ path: join(docs, name) });
  await session.close();
}

// The frequency view with the one-to-one substitution beside the homophonic ciphertext, the
// bars by frequency.
async function contrast(size, name) {
  const session = await encrypted(size);
  const { page } = session;
  await page.click('#tabAnalysis');
  await page.select('#sortBars', 'count');
  await page.click('#contrastBox');
  await page.waitForFunction(() => !document.getElementById('oneToOneFigure').hidden);
  await page.screenshot({ path: join(docs, name), fullPage: true });
  await session.close();
}

// "Schritt für Schritt" at step 14 of the sample's encryption, and the guide's lesson plan.
async function steps(size, name) {
  const session = await openPage(html, size);
  const { page } = session;
  for (const step of ['#clean', '#drawKey', '#check']) await page.click(step);
  await page.click('#tabSteps');
  for (let i = 0; i < 14; ++i) await page.click('#stepForward');
  await page.screenshot({ path: join(docs, name) });
  await session.close();
}

const pictures = {
  main,
  english,
  async steps() {
    await steps(projector, 'web-steps-1280x720.png');
    await steps(tablet, 'web-steps-tablet-800x1280.png');
  },
  attack,
  async hand() {
    await handAttack(projector, 'web-hand-1280x720.png');
    await handAttack(tablet, 'web-hand-tablet-800x1280.png');
  },
  async contrast() {
    await contrast(projector, 'web-contrast-1280x720.png');
    await contrast(tablet, 'web-contrast-tablet-800x1280.png');
  },
};
for (const name of wanted.length ? wanted : Object.keys(pictures)) await pictures[name]();
