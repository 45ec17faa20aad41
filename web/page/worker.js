// A search worker: its own instance of the core, the built-in model's table for the attack's
// cleaning variant, and the solver's restarts for its worker number, one restart per message so
// that the page decides when to stop.
/* global createHomophon, makeCore */
const ready = createHomophon().then(makeCore);

self.onmessage = async (event) => {
  const core = await ready;
  const job = event.data;
  if (job.type === 'load') {
    core.call('worker_load_model', [], [job.keepBlanks ? 1 : 0, job.keepPeriods ? 1 : 0]);
    self.postMessage({ type: 'loaded' });
  } else if (job.type === 'begin') {
    const groups = core.call('worker_begin', [job.ciphertext], [job.seed >>> 0, job.worker, job.sample]);
    self.postMessage({ type: 'begun', groups });
  } else if (job.type === 'complete') {
    core.call('worker_complete', [job.key]);
    self.postMessage({ type: 'complete', result: core.json() });
  } else if (job.type === 'restart') {
    core.call('worker_restart');
    self.postMessage({ type: 'restart', result: core.json() });
  }
};
