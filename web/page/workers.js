// The search workers that the attack view and the hand attack each keep a pool of: a worker
// from the page's own inlined script (a page opened from disk may load no other file), made
// from the page's one compiled module, holding the built-in model of one cleaning. A worker
// answers each request once; between, while it anneals, it may send its climb.
/* exported SearchWorkers */
/* global makeCore, coreModule, coreOptions */
let searchWorkerUrl = null;

function SearchWorkers(onClimb) {
  let pool = { workers: [], variant: '' };

  function newWorker(module) {
    if (!searchWorkerUrl) {
      const source = [document.getElementById('moduleSource').textContent, makeCore.toString(),
        coreOptions.toString(), document.getElementById('workerSource').textContent].join('\n');
      searchWorkerUrl = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    }
    const worker = new Worker(searchWorkerUrl);
    worker.postMessage({ type: 'module', module });
    worker.onmessage = (event) => {
      if (event.data.type === 'climb') {
        if (onClimb) onClimb(worker, JSON.parse(event.data.json));
      } else if (worker.pending) {
        worker.pending(event.data);
      }
    };
    return worker;
  }

  // The answer to `message`; while it is open, `worker.busy` holds it.
  function ask(worker, message, transfer) {
    worker.busy = new Promise((resolve) => {
      worker.pending = resolve;
      worker.postMessage(message, transfer || []);
    }).finally(() => { worker.busy = null; });
    return worker.busy;
  }

  // The first worker with no request open, once one has answered.
  async function freeWorker(workers) {
    for (;;) {
      const free = workers.find((w) => !w.busy);
      if (free) return free;
      await Promise.race(workers.map((w) => w.busy));
    }
  }

  // `count` workers with the model of this cleaning; another cleaning needs new ones. A worker
  // still loading from a search that ended meanwhile is waited for, not asked again: it answers
  // each request once.
  async function workersFor(count, keepBlanks, keepPeriods) {
    const variant = `${keepBlanks}${keepPeriods}`;
    if (pool.variant !== variant) {
      pool.workers.forEach((w) => w.terminate());
      pool = { workers: [], variant };
    }
    const module = await coreModule;
    while (pool.workers.length < count) pool.workers.push(newWorker(module));
    await Promise.all(pool.workers.slice(0, count).map((worker) => {
      if (!worker.loading) worker.loading = ask(worker, { type: 'load', keepBlanks, keepPeriods });
      return worker.loading;
    }));
    return pool.workers.slice(0, count);
  }

  // A worker still in a restart would answer the next search's first request with it, and a
  // restart cannot be interrupted: such a worker goes, the next search makes another.
  function dropBusy() {
    pool.workers.filter((w) => w.busy).forEach((w) => w.terminate());
    pool.workers = pool.workers.filter((w) => !w.busy);
  }

  return { ask, freeWorker, workersFor, dropBusy };
}
