// The WebAssembly solver in headless Chromium (or Firefox: HOMOPHON_BROWSER=firefox) against the
// native one (homophon-cli solve) on the same ciphertexts, and the page's load time. Usage
// (bench/web/run.sh sets it up):
//   node run.mjs HOMOPHON_HTML HOMOPHON_CLI [TRIALS] [LONG_TRIALS]
// Each trial: a passage of the sample text cut to the length, encrypted under a seed by the
// page and by the tool alike (byte-for-byte the same, as the browser tests check), then broken
// by both with the stop rule (no restart budget), on 1 and 4 workers or threads.
import { spawnSync } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { openPage } from './browser.mjs';

const [html, cli, trialsText] = process.argv.slice(2);
const trials = Number(trialsText || 3);  // 0: no table of lengths
// The whole sample text's ciphertext (several thousand groups, searched on samples): these
// many seeds.
const longTrials = Number(process.argv[5] ?? 1);
const lengths = [150, 200, 400, 1000];
const threadCounts = [1, 4];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The page's load, the browser already running: from the driver's reload to the page ready
// (module compiled and instantiated, grid built), and within the page from its navigation to
// the moment it marks itself ready (the driver's own round trips left out).
async function loadTimes(runs) {
  const session = await openPage(html);
  const { page } = session;
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      if (document.body?.dataset.ready !== 'true') return;
      window.readyAt = performance.now();
      observer.disconnect();
    }).observe(document, { attributes: true, childList: true, subtree: true });
  });
  const driver = [];
  const inPage = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    driver.push(performance.now() - start);
    inPage.push(await page.evaluate(() => window.readyAt));
  }
  await session.close();
  return { driver, inPage };
}

// On a freshly loaded page, from the first "Start" of the attack on `threads` workers to the
// search running: the workers made, their instances of the core and their model tables built.
async function firstStartTimes(runs, threads) {
  const session = await openPage(html);
  const { page } = session;
  const times = [];
  for (let i = 0; i < runs; ++i) {
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    for (const step of ['#clean', '#drawKey', '#check', '#run']) await page.click(step);
    await page.click('#tabAttack');
    await page.$eval('#attackThreads', (e, t) => { e.value = String(t); }, threads);
    const click = performance.now();
    await page.click('#attackStart');
    await page.waitForFunction(() => document.getElementById('attackState').value === 'Läuft ...',
      { polling: 'mutation' });
    times.push(performance.now() - click);
    await page.click('#attackStop');
  }
  await session.close();
  return times;
}

function sharedPrefix(a, b) {
  let right = 0;
  for (let i = 0; i < Math.min(a.length, b.length); ++i) right += a[i] === b[i] ? 1 : 0;
  return right / Math.max(1, b.length);
}

// `restarts` 0: the stop rule. The cleaning given, as the page's attack takes it from its main
// view: what the tool would detect on a short text may differ, and so would the model.
function nativeSolve(cipher, threads, seed, restarts = 0) {
  const args = ['solve', '--blanks', '--periods', '--threads', String(threads), '--seed', String(seed)];
  if (restarts) args.push('--restarts', String(restarts));
  const start = performance.now();
  const run = spawnSync(cli, args, { input: cipher });
  const seconds = (performance.now() - start) / 1000;
  const score = Number((run.stderr.toString().match(/score (-?[\d.]+)/) || [])[1]);
  return { seconds, plaintext: run.stdout.toString('latin1').trim(), score };
}

async function wasmSolve(page, threads, seed, restarts = 0) {
  await page.click('#tabAttack');
  await page.$eval('#attackThreads', (e, t) => { e.value = String(t); }, threads);
  await page.$eval('#attackRestarts', (e, r) => { e.value = r ? String(r) : ''; }, restarts);
  await page.$eval('#attackSeed', (e, s) => { e.value = String(s); }, seed);
  const start = performance.now();
  await page.click('#attackStart');
  await page.waitForSelector('#viewAttack[data-finished]', { timeout: 120000 });
  const seconds = (performance.now() - start) / 1000;
  const plaintext = await page.$eval('#attackPlain', (e) => e.textContent);
  const score = Number((await page.$eval('#attackScore', (e) => e.value)).replace(',', '.'));
  await page.click('#tabMain');
  return { seconds, plaintext, score };
}

const session = await openPage(html);
const { page } = session;
const sample = await page.$eval('#input', (e) => e.value);
const rows = [];
const fixed = [];
for (const length of lengths) {
  for (let trial = 0; trial < trials; ++trial) {
    // Enough raw text for `length` symbols, from a different place each trial.
    const from = Math.floor((trial * sample.length) / (trials + 1));
    const text = sample.slice(from, from + Math.ceil(length * 1.1));
    const seed = 1000 * length + trial;
    await page.click('#repeat');
    await page.$eval('#input', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, text);
    await page.click('#clean');
    // Cut to the length exactly: the cleaned text, then cleaned again (a no-op on symbols).
    const cleaned = (await page.$eval('#input', (e) => e.value)).slice(0, length);
    await page.click('#repeat');
    await page.$eval('#input', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, cleaned);
    await page.$eval('#seed', (e, s) => { e.value = String(s); }, seed);
    for (const step of ['#clean', '#drawKey', '#check', '#run']) await page.click(step);
    const cipher = await page.$eval('#output', (e) => e.value);
    for (const threads of threadCounts) {
      const native = nativeSolve(cipher, threads, seed);
      const wasm = await wasmSolve(page, threads, seed);
      rows.push({ length, trial, threads,
        nativeSeconds: native.seconds, nativeAccuracy: sharedPrefix(native.plaintext, cleaned),
        wasmSeconds: wasm.seconds, wasmAccuracy: sharedPrefix(wasm.plaintext, cleaned) });
      console.error(JSON.stringify(rows[rows.length - 1]));
      if (trial === 0) {
        // The same restarts on both: a budget of 4 a thread under the same seed.
        const budget = 4 * threads;
        const n = nativeSolve(cipher, threads, seed, budget);
        const w = await wasmSolve(page, threads, seed, budget);
        fixed.push({ length, threads, budget, nativeSeconds: n.seconds, wasmSeconds: w.seconds,
          nativeScore: n.score, wasmScore: w.score });
        console.error(JSON.stringify(fixed[fixed.length - 1]));
      }
    }
  }
}
// The whole sample text, encrypted under a seed a trial, broken by both on 4 workers or threads
// with the stop rule.
const long = [];
for (let trial = 0; trial < longTrials; ++trial) {
  const seed = 77 + trial;
  await page.click('#repeat');
  await page.$eval('#input', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, sample);
  await page.$eval('#seed', (e, s) => { e.value = String(s); }, seed);
  for (const step of ['#clean', '#drawKey', '#check', '#run']) await page.click(step);
  const cleaned = await page.$eval('#input', (e) => e.value);
  const cipher = await page.$eval('#output', (e) => e.value);
  const native = nativeSolve(cipher, 4, seed);
  const wasm = await wasmSolve(page, 4, seed);
  long.push({ groups: cipher.length / 3, nativeSeconds: native.seconds, wasmSeconds: wasm.seconds,
    nativeAccuracy: sharedPrefix(native.plaintext, cleaned), wasmAccuracy: sharedPrefix(wasm.plaintext, cleaned) });
  console.error(JSON.stringify(long[long.length - 1]));
}
await session.close();

if (long.length > 0) {
  console.log('| groups | threads | native accuracy | wasm accuracy | native s | wasm s | wasm / native |');
  console.log('|---:|---:|---:|---:|---:|---:|---:|');
  for (const l of long) {
    console.log(`| ${l.groups} | 4 | ${(100 * l.nativeAccuracy).toFixed(1)} % | ${(100 * l.wasmAccuracy).toFixed(1)} % | ` +
      `${l.nativeSeconds.toFixed(2)} | ${l.wasmSeconds.toFixed(2)} | ${(l.wasmSeconds / l.nativeSeconds).toFixed(2)} |`);
  }
}
if (trials > 0) {
  console.log('| groups | threads | native accuracy (median) | wasm accuracy (median) | native s (median) | wasm s (median) | wasm / native |');
  console.log('|---:|---:|---:|---:|---:|---:|---:|');
  for (const length of lengths) {
    for (const threads of threadCounts) {
      const set = rows.filter((r) => r.length === length && r.threads === threads);
      const na = median(set.map((r) => r.nativeAccuracy)), wa = median(set.map((r) => r.wasmAccuracy));
      const ns = median(set.map((r) => r.nativeSeconds)), ws = median(set.map((r) => r.wasmSeconds));
      console.log(`| ${length} | ${threads} | ${(100 * na).toFixed(1)} % | ${(100 * wa).toFixed(1)} % | ${ns.toFixed(2)} | ${ws.toFixed(2)} | ${(ws / ns).toFixed(2)} |`);
    }
  }
  console.log('\n| groups | threads | restarts | native s | wasm s | wasm / native | native score | wasm score |');
  console.log('|---:|---:|---:|---:|---:|---:|---:|---:|');
  for (const f of fixed) {
    console.log(`| ${f.length} | ${f.threads} | ${f.budget} | ${f.nativeSeconds.toFixed(2)} | ${f.wasmSeconds.toFixed(2)} | ` +
      `${(f.wasmSeconds / f.nativeSeconds).toFixed(2)} | ${f.nativeScore.toFixed(1)} | ${f.wasmScore.toFixed(1)} |`);
  }
}
const spread = (xs) => `median ${median(xs).toFixed(0)} ms, min ${Math.min(...xs).toFixed(0)} ms, ` +
  `max ${Math.max(...xs).toFixed(0)} ms`;
const loads = await loadTimes(10);
console.log(`\npage load (file://), 10 runs: reload to ready ${spread(loads.driver)}; ` +
  `in the page, navigation to ready ${spread(loads.inPage)}`);
for (const threads of threadCounts) {
  console.log(`first Start on ${threads} worker(s) to the search running, 10 runs: ` +
    `${spread(await firstStartTimes(10, threads))}`);
}
