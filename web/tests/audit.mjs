// Lighthouse (mobile, performance and accessibility) and axe-core (WCAG 2.2
// AA rules) over the built site, served as a host that compresses serves it.
// Then the time to a usable page on a desktop (no throttling, a new visitor
// each run). Not a test: figures to read, and a gate when asked for one.
//   node tests/audit.mjs [--runs N] [--min-performance 95]
// KRT_SITE_DIR names the site (default build-web/site); Debian's chromium.
import {readFile} from 'node:fs/promises';
import {createRequire} from 'node:module';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import {serveSite, launchBrowser, openPage, chooseModel} from './support.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const runs = option('--runs', 3);
const minPerformance = option('--min-performance', 0);
const chromium = process.env.KRT_CHROMIUM || '/usr/bin/chromium';

const site = await serveSite({compress: true});
let failed = false;
try {
  // Lighthouse's default run is a mobile one (a mid-range phone, a slow 4G).
  const chrome = await chromeLauncher.launch({chromePath: chromium,
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage']});
  const results = [];
  try {
    // A first visit (no camera chosen yet) and a camera's whole form.
    for (const query of ['', '?model=TQ270']) for (let run = 0; run < runs; ++run) {
      const {lhr} = await lighthouse(site.url + query, {port: chrome.port, output: 'json', logLevel: 'error',
        onlyCategories: ['performance', 'accessibility']});
      const audit = (id) => lhr.audits[id];
      results.push({
        page: query || 'first visit',
        performance: Math.round(lhr.categories.performance.score * 100),
        accessibility: Math.round(lhr.categories.accessibility.score * 100),
        lcpMs: Math.round(audit('largest-contentful-paint').numericValue),
        tbtMs: Math.round(audit('total-blocking-time').numericValue),
        fcpMs: Math.round(audit('first-contentful-paint').numericValue),
        domSize: audit('dom-size').numericValue,
        longestTaskMs: Math.round(Math.max(0, ...(audit('long-tasks').details?.items ?? []).map((t) => t.duration))),
      });
      console.log(`lighthouse run ${run + 1}:`, JSON.stringify(results.at(-1)));
    }
  } finally {
    await chrome.kill();
  }
  for (const page of new Set(results.map((r) => r.page))) {
    const scores = results.filter((r) => r.page === page).map((r) => r.performance).sort((a, b) => a - b);
    const median = scores[scores.length >> 1];
    console.log(`lighthouse mobile performance, ${page}, median of ${runs}: ${median}`);
    if (median < minPerformance) {
      console.log(`below ${minPerformance}`);
      failed = true;
    }
  }

  // Page ready on a desktop: from the navigation to the page's own mark
  // that every control is drawn, for a visitor with nothing cached.
  {
    const browser = await launchBrowser();
    try {
      for (const query of ['', '?model=TQ270']) {
        const times = [];
        for (let run = 0; run < Math.max(runs, 5); ++run) {
          const context = await browser.createBrowserContext();
          const page = await context.newPage();
          await page.setViewport({width: 1366, height: 768});
          await page.goto(site.url + query);
          await page.waitForSelector('body[data-ready="true"]');
          times.push(Number(await page.evaluate(() => document.body.dataset.readyMs)));
          await context.close();
        }
        times.sort((a, b) => a - b);
        console.log(`page ready on a desktop, ${query || 'first visit'}: median ${times[times.length >> 1]} ms ` +
          `(${times.join(', ')})`);
      }
    } finally {
      await browser.close();
    }
  }

  // axe-core on the first visit and on a model's settings, wide and narrow.
  const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  const browser = await launchBrowser();
  try {
    for (const viewport of [{width: 1366, height: 768}, {width: 390, height: 844, isMobile: true, hasTouch: true}]) {
      for (const model of [undefined, 'TQ270', 'TQ240 SERIES']) {
        const page = await openPage(browser, site, {viewport});
        if (model)
          await chooseModel(page, model);
        // Through the debugger, as the page's own policy allows no inline script.
        await page.evaluate(axeSource);
        const report = await page.evaluate(() => window.axe.run(document,
          {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']}}));
        const violations = report.violations.map((v) => `${v.id} (${v.impact}, ${v.nodes.length}): ${v.help}`);
        console.log(`axe ${viewport.width} px ${model ?? 'first visit'}: ${violations.length} violations`);
        for (const line of violations)
          console.log(`  ${line}`);
        await page.close();
      }
    }
  } finally {
    await browser.close();
  }
} finally {
  await site.close();
}
process.exit(failed ? 1 : 0);
