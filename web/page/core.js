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
