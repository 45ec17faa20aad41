// A search worker: its own instance of the core (made from the module that the page compiled),
// the built-in model's table for the attack's cleaning variant, and the solver's restarts for its
// worker number, one restart per message so that the page decides when to stop.
/* global createHomophon, makeCore, coreOptions */
let ready = null;

self.onmessage = async (event) => {
  const job = event.data;
  if (job.type === 'module') {  // the page's compiled module, the first message
    ready = createHomophon(coreOptions(job.module)).then(makeCore);
    return;
  }
  const core = await ready;
  if (job.type === 'load') {
    core.call('worker_load_model', [], [job.keepBlanks ? 1 : 0, job.keepPeriods ? 1 : 0]);
    self.postMessage({ type: 'loaded' });
  } else if (job.type === 'begin') {
    const groups = core.call('worker_begin', [job.ciphertext, job.fixed || ''], [job.seed >>> 0, job.worker, job.sample || 0, job.oneToOne ? 1 : 0]);
    self.postMessage({ type: 'begun', groups });
  } else if (job.type === 'complete') {
    core.call('worker_complete', [job.key], [job.sample]);
    self.postMessage({ type: 'complete', result: core.json() });
  } else if (job.type === 'restart') {
    core.call('worker_restart');
    self.postMessage({ type: 'restart', result: core.json() });
  }
};
