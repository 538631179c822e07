// The page where cameras are: on a network that stalls, the page the
// service worker keeps opens at once; a new build is fetched whole in the
// background and offered, never mixed with the old one.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createServer} from 'node:net';
import {serveSite, launchBrowser, openPage, setCard, cardNames, chooseModel, click, save, openCard} from './support.mjs';

async function controlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
}

/// Accepts every connection on `port` and never answers: a stalled network.
async function stall(port) {
  const sockets = new Set();
  const server = createServer((socket) => {
    sockets.add(socket);
    socket.on('error', () => {});
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return () => new Promise((resolve) => {
    for (const socket of sockets)
      socket.destroy();
    server.close(resolve);
  });
}

test('on a network that accepts and never answers, the kept page is ready at once and saves', async () => {
  let site = await serveSite();
  const browser = await launchBrowser();
  let unstall;
  try {
    const page = await openPage(browser, site);
    await controlled(page);
    const {port} = site;
    await site.close();
    site = undefined;
    unstall = await stall(port);
    const begun = Date.now();
    await page.reload({waitUntil: 'domcontentloaded', timeout: 10000});
    await page.waitForSelector('body[data-ready="true"]', {timeout: 5000});
    const took = Date.now() - begun;
    console.log(`# ready on a stalled network in ${took} ms`);
    assert.ok(took < 5000, `${took} ms`);
    await chooseModel(page, 'TQ355');
    await setCard(page, {});
    await openCard(page);
    assert.equal(await save(page), 'OK,All parameters have been saved success !');
    assert.deepEqual(await cardNames(page, 'GSM'), ['TQ355.TXT']);
    await page.close();
  } finally {
    await unstall?.();
    await site?.close();
    await browser.close();
  }
});

test('a new build is offered once fetched whole, and the reload takes it', async () => {
  const site = await serveSite();
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser, site);
    await controlled(page);
    const build = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('krt-config')));
    assert.equal(build.length, 1);
    assert.equal(await page.$('#reload'), null, 'nothing offered on the first visit');

    // The host now serves another build: its service worker names another cache.
    site.rewrite.fn = (file, body) => (file === '/sw.js'
      ? Buffer.from(body.toString().replace(/const BUILD = '([^']+)'/, "const BUILD = '$1-next'")) : body);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForSelector('#reload', {timeout: 15000});
    assert.equal(await page.evaluate(() => document.getElementById('reload').textContent), 'A new version is ready — reload');
    // Until the user says so, the page runs on its own build.
    assert.deepEqual(await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('krt-config')).length), 2);

    await Promise.all([page.waitForNavigation(), click(page, 'A new version is ready — reload')]);
    await page.waitForSelector('body[data-ready="true"]');
    // The page names the build it runs.
    await page.waitForFunction((build) => document.getElementById('version').dataset.build === build, {},
      `${build[0].replace('krt-config-', '')}-next`);
    const after = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('krt-config')));
    assert.deepEqual(after, [`${build[0]}-next`], 'the old build is gone, whole');
    assert.equal(await page.$('#reload'), null);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await site.close();
    await browser.close();
  }
});
