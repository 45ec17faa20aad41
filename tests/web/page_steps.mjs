// The steps the browser tests take on the page as a user would: typing into a field, the
// encryption road, choosing a road, downloading and uploading files.
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const value = (page, selector) => page.$eval(selector, (e) => e.value);
export const setValue = (page, selector, text) =>
  page.$eval(selector, (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, text);

export async function encryptRoad(page, { text, seed = '' } = {}) {
  if (text !== undefined) await setValue(page, '#input', text);
  await setValue(page, '#seed', seed);
  for (const step of ['#clean', '#drawKey', '#check', '#run']) await page.click(step);
  return { key: await value(page, '#keyText'), cipher: await value(page, '#output') };
}

// The file that the page's next download writes, once it is whole: while a download runs,
// Chromium writes NAME.crdownload and Firefox an empty NAME beside NAME.part.
export async function nextDownload(session, click) {
  const before = new Set(readdirSync(session.downloads));
  await click();
  const partial = /\.(crdownload|part)$/;
  for (let i = 0; i < 100; ++i) {
    const files = readdirSync(session.downloads);
    const fresh = files.filter((f) => !before.has(f) && !partial.test(f));
    if (fresh.length && !files.some((f) => partial.test(f))) {
      return { name: fresh[0], bytes: readFileSync(join(session.downloads, fresh[0])) };
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('no download');
}

export async function upload(page, picker, name, bytes, shownIn = 'message') {
  const dir = mkdtempSync(join(tmpdir(), 'homophon-upload-'));
  const path = join(dir, name);
  writeFileSync(path, bytes);
  const input = await page.$(picker);
  await input.uploadFile(path);
  await page.waitForFunction((n, id) => document.getElementById(id).textContent.includes(n), {}, name, shownIn);
  rmSync(dir, { recursive: true, force: true });
}

// Answers the question about an unsaved key set with the button `id` ("unsavedDiscard", ...),
// once the page has done what the answer asks: the dialog's close comes a task later.
export async function answerUnsaved(page, id) {
  await page.click(`dialog#unsavedKey[open] #${id}`);
  await page.waitForFunction(() => !document.getElementById('unsavedKey'));
}

// Clicks `selector`, and answers "Verwerfen" if the click asks about an unsaved key set.
export async function clickLettingGo(page, selector) {
  await page.click(selector);
  if (await page.$('dialog#unsavedKey[open]')) await answerUnsaved(page, 'unsavedDiscard');
}

export async function chooseRoad(page, road) {
  await clickLettingGo(page, road === 'decrypt' ? '#dirDecrypt' : '#dirEncrypt');
}
