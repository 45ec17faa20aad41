// Debian's Chromium, headless, with a fresh profile, driven by puppeteer-core: the page is
// opened from disk as a teacher's USB stick would serve it, and every request that would
// leave the page is recorded.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.HOMOPHON_CHROMIUM || '/usr/bin/chromium';

export async function openPage(htmlPath, { width = 1280, height = 720, touch = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'homophon-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, args, headless: true });
  const page = await browser.newPage();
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
  const downloads = mkdtempSync(join(tmpdir(), 'homophon-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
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
