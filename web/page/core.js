// The page's handle on the C++ core compiled to WebAssembly: arguments go into the module's
// buffers as UTF-8 (or as the bytes of a file), results come back as text, JSON or bytes. Used
// in the page and in every worker, each with its own module instance.
function makeCore(module) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder('utf-8');

  function put(index, value) {
    const bytes = typeof value === 'string' ? encoder.encode(value) : value;
    const at = module._hp_argument(index, bytes.length);
    module.HEAPU8.set(bytes, at);
  }

  function resultBytes() {
    const at = module._hp_result_data();
    return module.HEAPU8.subarray(at, at + module._hp_result_size());
  }

  return {
    // Calls hp_<name> with the texts or byte arrays `args` in its argument buffers and the
    // numbers `numbers` as its parameters; returns what the function returns.
    call(name, args = [], numbers = []) {
      args.forEach((value, index) => put(index, value));
      return module['_hp_' + name](...numbers);
    },
    text() { return decoder.decode(resultBytes()); },
    json() { return JSON.parse(decoder.decode(resultBytes())); },
    bytes() { return resultBytes().slice(); },
  };
}

// The core's WebAssembly, compiled once, from the page's own base64 text, in the background while
// the page goes on. Uint8Array.fromBase64 decodes it natively; where a browser lacks it, atob and
// a loop do, some milliseconds slower. (A data: URL fetched and compiled as a stream was slower
// than either: the URL of 3 MB is copied and parsed before a byte is decoded.) The page's instance
// and every worker's are made from this one module, so that a worker neither decodes nor compiles.
const coreModule = (() => {
  const base64 = document.getElementById('wasmSource').textContent.trim();
  if (Uint8Array.fromBase64) return WebAssembly.compile(Uint8Array.fromBase64(base64));
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return WebAssembly.compile(bytes);
})();

// The options that make an instance of the core from the compiled `module`, in the page or in
// a worker, instead of the module script's own loading of its WebAssembly.
function coreOptions(module) {
  return {
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(module, imports).then((instance) => done(instance, module));
      return {};  // the exports come through `done`
    },
  };
}

// Fills `grid` (a <table>) with a row per symbol of the homophone table: the symbol as the row's
// head, then a cell per slot of its run, empty cells to the widest run. `onSlot(cell, slot,
// symbol)` is called for every cell that stands for a slot. The main view's grid and the steps'
// grid are both made so.
function buildSlotGrid(core, grid, onSlot) {
  core.call('homophone_table');
  const table = core.json();
  const widest = Math.max(...table.map(([, , count]) => count));
  for (const [symbol, first, count] of table) {
    const row = grid.insertRow();
    const head = document.createElement('th');
    head.scope = 'row';
    head.textContent = symbol;
    row.appendChild(head);
    for (let k = 0; k < widest; ++k) {
      const cell = row.insertCell();
      if (k < count) onSlot(cell, first + k, symbol);
    }
  }
}
