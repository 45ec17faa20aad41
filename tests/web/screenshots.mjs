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
