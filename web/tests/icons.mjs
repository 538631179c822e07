// Renders the app's PNG icons from the tool's own icon drawing (not a test):
//   node web/tests/icons.mjs
// writes web/site/icons/icon-192.png, icon-512.png and icon-maskable-512.png
// (the drawing inside the safe circle on the banner's green).
import {readFile} from 'node:fs/promises';
import path from 'node:path';
import {launchBrowser, repo} from './support.mjs';

const svg = await readFile(path.join(repo, 'res', 'pictures', 'icon_128.svg'), 'utf8');
const out = path.join(repo, 'web', 'site', 'icons');
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  for (const [name, size, inner, background] of [['icon-192.png', 192, 192, 'transparent'],
    ['icon-512.png', 512, 512, 'transparent'], ['icon-maskable-512.png', 512, 360, '#2f5d3a']]) {
    await page.setViewport({width: size, height: size});
    const data = `data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}`;
    await page.setContent(`<body style="margin:0;background:${background};display:grid;place-items:center;height:${size}px">
      <img src="${data}" width="${inner}" height="${inner}"></body>`);
    await page.screenshot({path: path.join(out, name), omitBackground: background === 'transparent'});
  }
} finally {
  await browser.close();
}
