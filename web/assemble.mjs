// Puts the page together: the template with its style, the compiled module's script and its
// WebAssembly (the built-in model inside it) as base64, the worker's script, the page's scripts,
// in one file.
// Usage: node web/assemble.mjs ROOT MODULE_JS OUTPUT_HTML (MODULE.wasm beside MODULE.js)
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [root, modulePath, outputPath] = process.argv.slice(2);
const page = (name) => readFileSync(join(root, 'web', 'page', name), 'utf8');

// Inside a <script> element nothing may close it early.
const scriptSafe = (text) => text.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');

const parts = {
  STYLE: page('style.css'),
  MODULE: scriptSafe(readFileSync(modulePath, 'utf8')),
  // Not script but data, which the HTML parser passes over: base64 holds no "<".
  WASM: readFileSync(modulePath.replace(/\.js$/, '.wasm')).toString('base64'),
  WORKER: scriptSafe(page('worker.js')),
  CORE: scriptSafe(page('core.js')),
  APP: scriptSafe(['texts.js', 'analysis.js', 'workers.js', 'attack.js', 'handattack.js', 'stepper.js', 'help.js', 'print.js', 'app.js'].map(page).join('\n')),
};

let html = page('homophon.html');
for (const [name, text] of Object.entries(parts)) {
  const marker = `/*@${name}@*/`;
  if (!html.includes(marker)) throw new Error(`the template lacks ${marker}`);
  html = html.replace(marker, () => text);
}
writeFileSync(outputPath, html);
const megabytes = Buffer.byteLength(html) / 1e6;
console.log(`${outputPath}: ${megabytes.toFixed(2)} MB`);
if (megabytes > 6) {
  console.error('the page is larger than 6 MB');
  process.exit(1);
}
