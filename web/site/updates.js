// The offline copy and its updates: the service worker keeps this version's
// files; when it has fetched a new version whole, the page offers to
// reload into it (never a new krt.js with an old krt.wasm).
import {el} from './dom.js';

export function watchForUpdates() {
  if (!('serviceWorker' in navigator))
    return;
  // Registered once the page has loaded: on a first visit the worker then
  // fetches the files to keep without slowing the page's own.
  const loaded = document.readyState === 'complete' ? Promise.resolve()
    : new Promise((resolve) => window.addEventListener('load', resolve, {once: true}));
  loaded.then(() => navigator.serviceWorker.register('sw.js')).then((registration) => {
    const offer = (worker) => {
      if (!worker || !navigator.serviceWorker.controller)
        return; // the first visit: nothing older to replace
      const button = el('button', {type: 'button', id: 'reload', text: 'A new version is ready — reload'});
      button.addEventListener('click', () => worker.postMessage('activate'));
      document.getElementById('update').replaceChildren(button);
      document.getElementById('update').hidden = false;
    };
    if (registration.waiting)
      offer(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed')
          offer(worker);
      });
    });
  }).catch(() => {});
  // The page says which build it runs: the one the service worker keeps.
  navigator.serviceWorker.addEventListener('message', (event) => {
    if (event.data?.build)
      document.getElementById('version').dataset.build = event.data.build;
  });
  navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller?.postMessage('build'));
  navigator.serviceWorker.addEventListener('controllerchange', () => navigator.serviceWorker.controller?.postMessage('build'));
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    // Only a reload the user asked for; the first visit's claim changes nothing.
    if (reloading || !document.getElementById('update').hasChildNodes())
      return;
    reloading = true;
    location.reload();
  });
}
