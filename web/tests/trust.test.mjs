// What a camera owner relies on: the page says what an open found, asks
// before it replaces what it could not read, names the camera the card
// belongs to, keeps edits from being dropped unasked, keeps the last save
// for the next card, and stays still while a save runs.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {
  serveSite, launchBrowser, openPage, setCard, cardFile, cardNames, byLabel, chooseModel, click, save, openCard,
  textOf, expectedDir, makeSound,
} from './support.mjs';

let site;
let browser;
let scratch;
let desktop; // a TQ270 card file the desktop flow wrote, with contacts and an old clock

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
  scratch = await mkdtemp(path.join(tmpdir(), 'krt-web-trust-'));
  desktop = await readFile(path.join(expectedDir, 'edited', 'TQ270.TXT'));
});

after(async () => {
  await browser?.close();
  await site?.close();
  await rm(scratch, {recursive: true, force: true});
});

const phone2 = async (page) => (await byLabel(page, 'Phone Number 2 :', 'textbox')).evaluate((e) => e.value);

async function typeInto(page, name, text) {
  const input = await byLabel(page, name, 'textbox');
  await input.click({clickCount: 3});
  await input.type(text);
  await input.press('Tab');
}

test('the open says what it found; a file it could not read is offered for keeping and replaced only when the user agrees',
  async () => {
    const page = await openPage(browser, site, {answers: [false]});
    await chooseModel(page, 'TQ270');
    for (const [files, line] of [
      [{'GSM/TQ270.TXT': desktop}, 'GSM\\TQ270.TXT read.'],
      [{}, 'No parameter file on this card: the defaults are shown.'],
    ]) {
      await setCard(page, files);
      await openCard(page);
      assert.equal(await textOf(page, '#open-line'), line);
    }

    // The user's real settings behind a byte-order mark: not the camera's file.
    const bom = Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), desktop]);
    await setCard(page, {'GSM/TQ270.TXT': bom});
    await openCard(page);
    assert.match(await textOf(page, '#open-line'),
      /^GSM\\TQ270\.TXT could not be read: .+\. The defaults are shown; saving will replace the file\.$/);
    const old = await page.evaluate(async () => {
      const link = document.getElementById('old-download');
      return {text: link.textContent, bytes: [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())]};
    });
    assert.match(old.text, /Download the old GSM\\TQ270\.TXT/);
    assert.deepEqual(Buffer.from(old.bytes), bom, 'the old file, byte for byte');

    // Declined: nothing is written, nothing is said to be saved.
    page.questions.length = 0;
    assert.equal(await save(page), '');
    assert.equal(page.questions.length, 1);
    assert.match(page.questions[0], /^Saving replaces GSM\\TQ270\.TXT, which could not be read: /);
    assert.deepEqual(await cardFile(page, 'GSM/TQ270.TXT'), bom);

    // Agreed: the core's own question follows, then the file is replaced.
    page.questions.length = 0;
    assert.equal(await save(page), 'OK,All parameters have been saved success !');
    assert.equal(page.questions.length, 2);
    assert.equal(page.questions[1], 'Sava all parameters to "GSM\\TQ270.TXT" ?');
    assert.match((await cardFile(page, 'GSM/TQ270.TXT')).toString('latin1'), /^\[KRTFileMark\]/);
    // Once replaced, the next save asks no more.
    page.questions.length = 0;
    await save(page);
    assert.deepEqual(page.questions, ['Sava all parameters to "GSM\\TQ270.TXT" ?']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('a first visit names no camera; the card tells which camera it belongs to, and another model\'s file is offered',
  async () => {
    const page = await openPage(browser, site);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    const model = await byLabel(page, 'Camera model', 'combobox');
    assert.equal(await model.evaluate((e) => e.selectedOptions[0].textContent), 'Choose your camera');
    assert.equal(await page.evaluate(() => document.getElementById('save-card').disabled), true);
    assert.match(await textOf(page, '#settings'), /Choose your camera/);

    // The card holds TQ270's file: that is the camera.
    await setCard(page, {'GSM/TQ270.TXT': desktop});
    await openCard(page);
    await page.waitForFunction(() => document.title === 'KRT CONFIG : For TQ270');
    assert.equal(await phone2(page), '+491705550123');
    assert.match(await textOf(page, '#card-models'), /This card holds the file of TQ270 \(GSM\\TQ270\.TXT\)/);

    // Another model chosen, the card holding TQ270's file: said, and a switch offered.
    await chooseModel(page, 'RV731Q-40K');
    await openCard(page);
    assert.match(await textOf(page, '#card-models'),
      /This card also holds the file of TQ270 \(GSM\\TQ270\.TXT\): is your camera that model\?/);
    await click(page, 'Switch to TQ270');
    await page.waitForFunction(() => document.title === 'KRT CONFIG : For TQ270');
    await page.waitForFunction(() => document.getElementById('open-line').textContent === 'GSM\\TQ270.TXT read.');
    assert.equal(await phone2(page), '+491705550123');
    assert.equal(await model.evaluate((e) => e.value), 'TQ270');
    // The save goes to TQ270's file; nothing of the other model is written.
    await save(page);
    assert.deepEqual(await cardNames(page, 'GSM'), ['TQ270.TXT']);
    assert.deepEqual(page.errors, []);
    await page.close();

    // Without folder access (Firefox, Safari) the chosen file's name names the camera.
    const chooserOnly = await browser.newPage();
    chooserOnly.errors = [];
    chooserOnly.on('pageerror', (error) => chooserOnly.errors.push(String(error)));
    await chooserOnly.evaluateOnNewDocument(() => {
      delete window.showDirectoryPicker;
      localStorage.clear();
    });
    await chooserOnly.goto(site.url);
    await chooserOnly.waitForSelector('body[data-ready="true"]');
    const file = path.join(scratch, 'TQ270.TXT');
    await writeFile(file, desktop);
    const [chooser] = await Promise.all([chooserOnly.waitForFileChooser(), click(chooserOnly, 'Open card')]);
    await chooser.accept([file]);
    await chooserOnly.waitForFunction(() => document.title === 'KRT CONFIG : For TQ270');
    assert.equal(await phone2(chooserOnly), '+491705550123');
    assert.deepEqual(chooserOnly.errors, []);
    await chooserOnly.close();
  });

test('edits are not dropped unasked: a model change asks, and leaving the page is held while edited', async () => {
  const page = await openPage(browser, site, {answers: [false, true]});
  await chooseModel(page, 'TQ270');
  await typeInto(page, 'Phone Number 2 :', '+4912345');
  page.questions.length = 0;
  // Declined: the model and the edit stay.
  await (await byLabel(page, 'Camera model', 'combobox')).select('TQ355');
  assert.deepEqual(page.questions, ['Your changes are not saved on the card. Drop them?']);
  assert.equal(await page.evaluate(() => document.title), 'KRT CONFIG : For TQ270');
  assert.equal(await (await byLabel(page, 'Camera model', 'combobox')).evaluate((e) => e.value), 'TQ270');
  assert.equal(await phone2(page), '+4912345');
  // Agreed: the other model's settings.
  await chooseModel(page, 'TQ355');
  assert.equal(page.questions.length, 2);

  // Leaving the page with an edit is held by the browser's own question.
  await typeInto(page, 'Phone Number 2 :', '+4954321');
  await page.close({runBeforeUnload: true});
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(page.dialogTypes.filter((t) => t === 'beforeunload'), ['beforeunload']);

  // Nothing edited: no question.
  const calm = await openPage(browser, site);
  await chooseModel(calm, 'TQ270');
  await chooseModel(calm, 'TQ355');
  assert.deepEqual(calm.questions, []);
  await calm.close({runBeforeUnload: true});
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.deepEqual(calm.dialogTypes, []);
});

test('a card without a valid file starts from the last save in this browser; a settings file can be opened', async () => {
  const page = await openPage(browser, site);
  await chooseModel(page, 'TQ270');
  await setCard(page, {});
  await openCard(page);
  await typeInto(page, 'Phone Number 2 :', '+4911122233');
  assert.equal(await save(page), 'OK,All parameters have been saved success !');

  // The second camera's card: empty.
  await setCard(page, {});
  await openCard(page);
  assert.equal(await phone2(page), '+4911122233');
  assert.equal(await textOf(page, '#open-line'), 'The settings of the last save (kept in this browser) are shown.');
  // Another model keeps its own.
  await chooseModel(page, 'TQ355');
  await openCard(page);
  assert.equal(await phone2(page), '');

  // "Open settings file…": a backup copy kept on the computer.
  await chooseModel(page, 'TQ270');
  const file = path.join(scratch, 'TQ270.TXT');
  await writeFile(file, desktop);
  const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, 'Open settings file…')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => document.querySelector('[role="status"]').textContent.includes('TQ270.TXT'));
  assert.equal(await phone2(page), '+491705550123');
  assert.equal(await textOf(page, '[role="status"]'), 'The settings of TQ270.TXT are shown: save to put them on the card.');
  // Another model's file is refused with the reason, and nothing changes.
  await writeFile(file, desktop.toString('latin1').replace('Model=TQ270', 'Model=TQ355'), 'latin1');
  const [again] = await Promise.all([page.waitForFileChooser(), click(page, 'Open settings file…')]);
  await again.accept([file]);
  await page.waitForFunction(() => document.querySelector('[role="alert"]').textContent.includes('could not be read'));
  assert.equal(await phone2(page), '+491705550123');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a date typed into the clock is kept as typed, an emptied one is refused at save, and an old clock is told',
  async () => {
    const page = await openPage(browser, site);
    await chooseModel(page, 'TQ270');
    await setCard(page, {'GSM/TQ270.TXT': desktop});
    await openCard(page);
    // The card's clock (March 2024) is far from now: told, with the way out.
    assert.match(await textOf(page, '#clock-note'), /The camera clock on this card says 2024-03-05 14:07, about \d+ (months|years?) ago\./);

    // Typed segment by segment, as a user does; the clock's timer must not reset it.
    const date = await page.$('input[type="date"]');
    await date.focus();
    await page.keyboard.type('01022027');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await date.evaluate((e) => e.value), '2027-01-02');
    await page.keyboard.press('Tab');
    await save(page);
    const text = (await cardFile(page, 'GSM/TQ270.TXT')).toString('latin1');
    assert.match(text, /Clock Year=2027\r\nClock Month=1\r\nClock Day=2\r\n/);

    // Emptied: refused beside the field, the card keeps its file.
    const before = await cardFile(page, 'GSM/TQ270.TXT');
    await date.evaluate((e) => {
      e.value = '';
      e.dispatchEvent(new Event('change'));
    });
    assert.equal(await save(page), '');
    assert.match(await textOf(page, '[role="alert"]'), /Enter the camera clock's date and time before saving/);
    assert.equal(await date.evaluate((e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.type), 'date');
    assert.match(await textOf(page, '.field-message'), /Enter the camera clock's date/);
    assert.deepEqual(await cardFile(page, 'GSM/TQ270.TXT'), before);

    // A date far back, then "Set from this computer": the clock is stamped at the save, the note goes.
    await date.evaluate((e) => {
      e.value = '2020-05-06';
      e.dispatchEvent(new Event('change'));
    });
    assert.match(await textOf(page, '#clock-note'), /says 2020-05-06 .*, about \d+ years ago\./);
    await click(page, 'Set from this computer');
    assert.equal(await page.$('#clock-note'), null);
    // Ticked, the pickers follow this computer's clock second by second.
    const time = await page.$('input[type="time"]');
    const shown = await time.evaluate((e) => e.value);
    await page.waitForFunction((first) => document.querySelector('input[type="time"]').value !== first, {timeout: 5000}, shown);
    assert.equal(await date.evaluate((e) => e.value), await page.evaluate(() => {
      const now = new Date();
      return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
    }));
    assert.equal(await save(page), 'OK,All parameters have been saved success !');
    const year = new Date().getFullYear();
    assert.match((await cardFile(page, 'GSM/TQ270.TXT')).toString('latin1'), new RegExp(`Clock Year=${year}\\r\\n`));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('a refused save marks every field it names, beside the field, and the marks go once the field is changed', async () => {
  const page = await openPage(browser, site);
  await chooseModel(page, 'TQ270');
  await setCard(page, {});
  await openCard(page);
  await typeInto(page, 'SEND EMAIL PWD :', 'secret');
  await save(page);
  const invalid = await page.evaluate(() => [...document.querySelectorAll('[aria-invalid="true"]')].map((e) => e.name));
  assert.equal(invalid.length, 3, `the address, the server and the port: ${invalid}`);
  assert.match(await textOf(page, '.field-message'), /you must complete the highlighted 4 items/);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-invalid')), 'true');
  await typeInto(page, 'SEND EMAIL ADDR :', 'me@gmail.com');
  assert.equal(await page.$('.field-message'), null);
  assert.deepEqual(page.errors, []);
  await page.close();
});

async function pickSound(page, file) {
  const before = await page.evaluate(() => Number(document.body.dataset.soundChecked || 0));
  const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, 'Add Audio')]);
  await chooser.accept([file]);
  await page.waitForFunction((n) => Number(document.body.dataset.soundChecked || 0) > n, {}, before);
}

test('a sound is checked when chosen, and the save stays one locked, busy step until the sound is on the card',
  async () => {
    const page = await openPage(browser, site);
    await chooseModel(page, 'TQ270');
    await setCard(page, {});
    await openCard(page);
    await (await byLabel(page, 'Game Call', 'combobox')).select('1');

    const notSound = path.join(scratch, 'call.mp3');
    await writeFile(notSound, 'this is text, not a sound');
    await pickSound(page, notSound);
    assert.match(await textOf(page, '[role="alert"]'), /"call\.mp3" is not a sound/);
    assert.notEqual(await page.evaluate(() => document.getElementById('sound-path').value), 'call.mp3');

    const wav = makeSound(scratch, 'two.wav', ['-i', 'sine=frequency=440:duration=2', '-ar', '48000']);
    await pickSound(page, wav);
    assert.equal(await page.evaluate(() => document.getElementById('sound-path').value), 'two.wav');
    assert.equal(await textOf(page, '#sound-info'), '2.0 s; \\DCIM\\100KRTIM\\ADUI0001.WAV takes 44 KB on the card.');

    // Every change of the busy line, with what the page offered at that moment.
    await page.evaluate(() => {
      window.busyLog = [];
      new MutationObserver(() => window.busyLog.push({
        busy: document.getElementById('busy').textContent,
        status: document.querySelector('[role="status"]').textContent,
        locked: ['model', 'open-card', 'save-card'].every((id) => document.getElementById(id).disabled) &&
          document.getElementById('settings').inert,
      })).observe(document.getElementById('busy'), {childList: true, characterData: true, subtree: true});
    });
    assert.equal(await save(page), 'OK,All parameters have been saved success !');
    const log = await page.evaluate(() => window.busyLog);
    const busy = log.filter((entry) => entry.busy);
    assert.ok(busy.some((entry) => /^Saving… converting the sound \d+ %$/.test(entry.busy)), JSON.stringify(log));
    assert.ok(busy.every((entry) => entry.locked), 'everything locked while busy');
    assert.ok(busy.every((entry) => entry.status === ''), 'no outcome before the sound is on the card');
    assert.equal(log.at(-1).busy, '');
    assert.deepEqual(await cardNames(page, 'DCIM/100KRTIM'), ['ADUI0001.WAV']);
    assert.equal(await page.evaluate(() => document.getElementById('model').disabled), false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('the keyboard moves freely: no field sends the focus elsewhere, and tabbing past one raises nothing', async () => {
  const page = await openPage(browser, site);
  await chooseModel(page, 'TQ270');
  await setCard(page, {});
  await openCard(page);
  await (await byLabel(page, 'Receive Email 2 :', 'textbox')).focus();
  const seen = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    seen.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label') ||
      document.activeElement.labels?.[0]?.textContent));
  }
  assert.equal(new Set(seen).size, 3, `three different controls: ${seen}`);
  // Through the sending account with Tab: no message, nothing moves the focus back.
  await (await byLabel(page, 'SEND EMAIL ADDR :', 'textbox')).focus();
  for (let i = 0; i < 4; ++i)
    await page.keyboard.press('Tab');
  assert.equal(await textOf(page, '[role="alert"]'), '');
  assert.deepEqual(page.questions, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});
