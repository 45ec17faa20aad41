// A browser, headless, with a fresh profile, driven by puppeteer-core: Debian's Chromium over
// the DevTools protocol, or Debian's Firefox ESR over WebDriver BiDi (HOMOPHON_BROWSER=firefox).
// The page is opened from disk as a teacher's USB stick would serve it, and every request that
// would leave the page is recorded.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const BROWSER = process.env.HOMOPHON_BROWSER || 'chromium';
export const CHROMIUM = process.env.HOMOPHON_CHROMIUM || '/usr/bin/chromium';
export const FIREFOX = process.env.HOMOPHON_FIREFOX || '/usr/bin/firefox-esr';

// Chromium takes its download folder from the DevTools protocol, once the page is open.
async function launchChromium(profile, downloads, width, height) {
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, args, headless: true });
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  return { browser, page };
}

// Firefox takes it from its preferences: saved without asking, into the folder; and it may
// call no service of Mozilla's while the tests run.
async function launchFirefox(profile, downloads, width, height) {
  const extraPrefsFirefox = {
    'browser.download.folderList': 2,
    'browser.download.dir': downloads,
    'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false,
    'browser.download.start_downloads_in_tmp_dir': false,
    'browser.download.alwaysOpenPanel': false,
    'browser.helperApps.neverAsk.saveToDisk': 'text/plain,application/octet-stream',
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
  };
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir: profile,
    args: [`--width=${width}`, `--height=${height}`], extraPrefsFirefox,
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  return { browser, page };
}

// `prepare`, if given, runs in the page before the page's own scripts.
export async function openPage(htmlPath, { width = 1280, height = 720, touch = false, prepare } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `homophon-${BROWSER}-`));
  const downloads = mkdtempSync(join(tmpdir(), 'homophon-downloads-'));
  const launch = BROWSER === 'firefox' ? launchFirefox : launchChromium;
  const { browser, page } = await launch(profile, downloads, width, height);
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  const outside = [];
  const errors = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!/^(file|data|blob):/.test(url)) outside.push(url);
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(pathToFileURL(htmlPath).href);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return {
    browser, page, outside, errors, downloads,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
      rmSync(downloads, { recursive: true, force: true });
    },
  };
}

// Runs `body` on the page opened with `options`, then checks that no request left the page and
// that no script error occurred, and closes it whatever happened.
export async function onPage(htmlPath, options, body) {
  const session = await openPage(htmlPath, options);
  try {
    await body(session);
    assert.deepEqual(session.outside, [], 'requests left the page');
    assert.deepEqual(session.errors, [], 'script errors');
  } finally {
    await session.close();
  }
}
