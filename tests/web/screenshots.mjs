// The README's pictures of the browser edition: node screenshots.mjs HOMOPHON_HTML DOCS_DIR
// (run from the build folder's tests/web, where the browser tests' npm packages are).
import { join } from 'node:path';
import { openPage } from './browser.mjs';

const [html, docs] = process.argv.slice(2);

async function encrypted(size) {
  const session = await openPage(html, size);
  for (const step of ['#clean', '#drawKey', '#check', '#run']) await session.page.click(step);
  return session;
}

const projector = await encrypted({ width: 1280, height: 720 });
await projector.page.screenshot({ path: join(docs, 'web-1280x720.png') });
await projector.page.click('#tabAttack');
await projector.page.$eval('#attackThreads', (e) => { e.value = '4'; });
await projector.page.click('#attackStart');
await projector.page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
await projector.page.screenshot({ path: join(docs, 'web-attack-1280x720.png') });
await projector.close();

const tablet = await encrypted({ width: 800, height: 1280, touch: true });
await tablet.page.screenshot({ path: join(docs, 'web-tablet-800x1280.png') });
await tablet.close();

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

await handAttack({ width: 1280, height: 720 }, 'web-hand-1280x720.png');
await handAttack({ width: 800, height: 1280, touch: true }, 'web-hand-tablet-800x1280.png');
