// KRT CONFIG in the browser. The page draws what the core (krt.wasm, through
// its Session) says and hands every choice back to it; the core holds every
// rule. This file opens and saves: it moves bytes between the card, the
// browser's storage and the core, and keeps the page still while it does.
import createKrt from './krt.js';
import * as card from './card.js';
import {convert, duration, placeOnCard} from './sound.js';
import {build, controlFor, ctx, update} from './form.js';
import {clearMessages, el, markField, showMessages} from './dom.js';
import {watchForUpdates} from './updates.js';

const params = new URLSearchParams(location.search);
const useOpfs = params.get('card') === 'opfs';
const STORED_MODEL = 'krt-config.model';
// The settings of the last save of each model, as the desktop keeps its backup copy.
const LAST_SAVED = 'krt-config.last-saved.';

const $ = (id) => document.getElementById(id);
let krt;
let session;
let root;           // the card's directory handle, once opened
let soundFileChosen; // the File behind the camera form's audio path
let entryShown = ''; // the model whose settings are shown

function ask(text) {
  // The browser's own modal box: keyboard and screen readers know it.
  return window.confirm(text);
}

function refresh() {
  ctx.state = session.state();
  showMessages(ctx.state.messages);
  update();
}

// ---- the last save, kept in this browser ------------------------------------

function lastSaved(fileName) {
  const kept = localStorage.getItem(LAST_SAVED + fileName);
  return kept === null ? undefined : Uint8Array.from(atob(kept), (c) => c.charCodeAt(0));
}

function keepSaved(fileName, bytes) {
  try {
    localStorage.setItem(LAST_SAVED + fileName, btoa(String.fromCharCode(...bytes)));
  } catch {
    // A full or refused storage keeps the download only.
  }
}

// ---- busy: one state beside Save, every control still -----------------------

function setBusy(text) {
  const busy = Boolean(text);
  $('busy').textContent = text || '';
  for (const id of ['model', 'open-card', 'save-card', 'open-settings'])
    $(id).disabled = busy || ((id === 'save-card' || id === 'open-settings') && !session);
  $('settings').inert = busy;
  document.body.toggleAttribute('data-busy', busy);
}

// ---- model and card ---------------------------------------------------------

function cardLine() {
  if (!session)
    return '';
  if (!card.canOpenFolders() && !useOpfs)
    return `Save downloads ${ctx.state.fileName}: copy it to the camera's card as ${ctx.state.cardPath}.`;
  return root ? `${ctx.state.cardPath} on the card “${root.name || 'private storage'}”.`
    : `No card open yet: “Open card” asks for the card's top folder and reads ${ctx.state.cardPath}.`;
}

/// A session of `entry` opened on `cardBytes` (undefined: no file), or on
/// the card's own file when `fromCard`.
async function startSession(entry, {cardBytes, fromCard = false, told = false} = {}) {
  session?.delete();
  session = new krt.Session(entry, ask);
  ctx.session = session;
  const bytes = fromCard && root ? await card.readFile(root, session.cardPath()) : cardBytes;
  session.open(bytes, lastSaved(session.fileName()));
  entryShown = entry;
  soundFileChosen = undefined;
  await new Promise((resolve) => setTimeout(resolve, 0));
  ctx.state = session.state();
  if (!told)
    clearMessages();
  $('status').textContent = '';
  // The card panel is told first: the form drawn beside it then stays put.
  showMessages(ctx.state.messages);
  showOpenLine(told || fromCard || cardBytes !== undefined);
  $('picture').src = `pictures/bitmap_${pictureOf(entry)}.svg`;
  $('picture').alt = entry;
  $('card-line').textContent = cardLine();
  await build();
  setBusy('');
}

/// What the open found, and the card's old file to keep when it could not be read.
function showOpenLine(opened) {
  const line = $('open-line');
  line.textContent = opened || ctx.state.openFromBrowser ? ctx.state.openLine : '';
  $('old-download')?.remove();
  if (ctx.state.unreadable) {
    const link = card.downloadLink(ctx.state.unreadable.bytes, ctx.state.fileName,
      `Download the old ${ctx.state.unreadable.path} (kept as it is)`);
    link.id = 'old-download';
    $('backup').hidden = false;
    $('backup').prepend(link);
  }
}

function pictureOf(entry) {
  const row = krt.models().find((m) => m.entry === entry);
  return row ? row.picture : krt.noSelectionPicture();
}

/// No model chosen: the page asks for one and shows no settings.
function showNoModel() {
  session?.delete();
  session = ctx.session = undefined;
  entryShown = '';
  $('settings').replaceChildren(el('p', {class: 'hint', id: 'choose-hint',
    text: 'Choose your camera in the list, or open its card: the page finds the camera\'s file on it.'}));
  $('picture').src = `pictures/bitmap_${krt.noSelectionPicture()}.svg`;
  $('picture').alt = '';
  $('card-line').textContent = '';
  setBusy('');
}

/// Another model's settings, once the user agreed to drop unsaved changes.
async function switchModel(entry, {fromCard = false} = {}) {
  if (session && !session.mayDiscard()) {
    refresh();
    $('model').value = entryShown;
    return false;
  }
  $('model').value = entry;
  localStorage.setItem(STORED_MODEL, entry);
  if (!fromCard)
    root = undefined;
  await startSession(entry, {fromCard});
  return true;
}

/// The other models whose files the card holds, with a way to switch to each.
function showCardModels(found) {
  const box = $('card-models');
  box.replaceChildren();
  if (!found.line)
    return;
  box.append(el('p', {text: found.line}));
  for (const other of found.models) {
    const button = el('button', {type: 'button', text: `Switch to ${other.entry}`});
    button.addEventListener('click', async () => {
      if (await switchModel(other.entry, {fromCard: true}))
        box.replaceChildren();
    });
    box.append(button);
  }
}

async function openCard() {
  clearMessages();
  if (!card.canOpenFolders() && !useOpfs) {
    $('card-file').click();
    return;
  }
  try {
    const chosen = await card.chooseCard(useOpfs);
    if (!chosen)
      return;
    if (session && !session.mayDiscard()) {
      refresh();
      return;
    }
    root = chosen;
    const found = krt.cardModels(entryShown, await card.listNames(root, 'GSM'));
    const entry = entryShown || found.choose;
    if (entry) {
      if (entry !== entryShown) {
        $('model').value = entry;
        localStorage.setItem(STORED_MODEL, entry);
      }
      await startSession(entry, {fromCard: true});
    }
    showCardModels(found);
  } catch (error) {
    showMessages([{icon: 'error', text: `The card could not be opened.`, detail: String(error)}]);
  } finally {
    // Counts the openings, so a script (the tests) can wait for one to end.
    document.body.dataset.opened = String(Number(document.body.dataset.opened || 0) + 1);
  }
}

async function saveToCard() {
  try {
    await saveAndPlace();
  } finally {
    setBusy('');
    document.body.dataset.saved = String(Number(document.body.dataset.saved || 0) + 1);
  }
}

/// The card to save onto when none was opened: asked for now, and its file
/// kept under the new one's keys (it is not loaded). False when the user
/// cancelled the choice.
async function chooseCardForSave() {
  if (root || (!card.canOpenFolders() && !useOpfs))
    return true;
  const chosen = await card.chooseCard(useOpfs);
  if (!chosen)
    return false;
  root = chosen;
  session.useCard(await card.readFile(root, ctx.state.cardPath));
  refresh();
  showOpenLine(false);
  $('card-line').textContent = cardLine();
  return true;
}

// The core's save, step by step: it asks, the page answers; it hands the
// bytes, the page writes them and says how it went. What the core says comes
// on screen once everything, the sound included, is done.
async function saveAndPlace() {
  clearMessages();
  $('status').textContent = '';
  const begun = performance.now();
  try {
    if (!await chooseCardForSave())
      return;
  } catch (error) {
    showMessages([{icon: 'error', text: 'The card could not be opened.', detail: String(error)}]);
    return;
  }
  setBusy('Saving…');
  let step = session.save();
  if (step.focus !== undefined) {
    ctx.state = session.state();
    update();
    setBusy('');
    markField(controlFor(step.focus), ctx.state.messages, step.invalid?.map(controlFor));
    return;
  }
  while (step.step !== 'done') {
    switch (step.step) {
      case 'ask':
        step = session.answer(ask(step.question));
        break;
      case 'writeBackup':
        offerBackup(step.bytes);
        keepSaved(ctx.state.fileName, step.bytes);
        step = session.written(true, '');
        break;
      case 'writeCard':
        if (root) {
          setBusy(`Saving… writing ${ctx.state.cardPath}`);
          try {
            await card.writeFile(root, ctx.state.cardPath, step.bytes);
            step = session.written(true, '');
          } catch (error) {
            step = session.written(false, `${error.name}: ${error.message}`);
          }
        } else {
          offerDownload(step.bytes, ctx.state.fileName, `Download ${ctx.state.fileName}`, 'card-download');
          step = session.downloaded();
        }
        document.body.dataset.saveMs = String(Math.round(performance.now() - begun));
        break;
      case 'placeSound':
        if (soundFileChosen)
          await placeSound(soundFileChosen);
        step = session.stepDone();
        break;
      default:
        step = {step: 'done'};
    }
  }
  refresh();
  showOpenLine(false);
}

function offerDownload(bytes, name, text, id) {
  const line = $('backup');
  line.hidden = false;
  line.querySelector(`#${id}`)?.remove();
  const link = card.downloadLink(bytes, name, text);
  link.id = id;
  line.append(link);
}

function offerBackup(bytes) {
  offerDownload(bytes, ctx.state.fileName, `Download the backup copy (${ctx.state.fileName}) — keep it on this computer`, 'backup-download');
}

async function placeSound(file) {
  const begun = performance.now();
  let wav;
  setBusy('Saving… converting the sound 0 %');
  try {
    const samples = await convert(file, (fraction) => setBusy(`Saving… converting the sound ${Math.round(fraction * 100)} %`));
    wav = session.soundFile(samples);
  } catch (error) {
    session.soundConversionFailed(`${error.name}: ${error.message}`);
  }
  document.body.dataset.soundMs = String(Math.round(performance.now() - begun));
  if (!wav)
    return;
  const places = krt.Session.soundPlaces();
  const placed = $('sound-placed');
  if (!root) {
    offerDownload(wav, 'ADUI0001.WAV', 'Download ADUI0001.WAV', 'sound-download');
    placed.textContent = `Copy ADUI0001.WAV to the camera's card as ${places.sound.slice(1)}.`;
    return;
  }
  setBusy('Saving… placing the sound on the card');
  if (await placeOnCard(session, root, places, wav))
    placed.textContent = `${places.sound.slice(1)}: ${wav.length} bytes.`;
}

/// A sound picked: decoded at once, so that a file that is none is said now.
async function soundPicked(file) {
  if (!file) {
    session.chooseSound(undefined);
    refresh();
    return;
  }
  try {
    const seconds = await duration(file);
    soundFileChosen = file;
    session.chooseSound(file.name);
    session.soundChecked(file.name, seconds);
  } catch {
    session.soundRejected(file.name);
  }
  refresh();
  document.body.dataset.soundChecked = String(Number(document.body.dataset.soundChecked || 0) + 1);
}

async function openSettingsFile() {
  const file = $('settings-file').files[0];
  $('settings-file').value = '';
  if (!file || !session)
    return;
  clearMessages();
  session.loadSettings(new Uint8Array(await file.arrayBuffer()), file.name);
  refresh();
}

async function main() {
  watchForUpdates();
  krt = await createKrt();
  // The core's start and the page's first drawing are two tasks, not one long one.
  await new Promise((resolve) => setTimeout(resolve, 0));
  ctx.krt = krt;
  ctx.refresh = refresh;
  ctx.soundPicked = soundPicked;
  $('version').textContent = `KRT CONFIG for the web, version ${krt.version()}`;
  const select = $('model');
  const models = krt.models();
  for (const model of models)
    select.append(el('option', {value: model.entry, text: model.entry}));
  // A first visit chooses nothing: the camera is the owner's to name.
  // A link may name the camera (?model=TQ270), else the one chosen last.
  const remembered = params.get('model') || localStorage.getItem(STORED_MODEL);
  select.value = models.some((m) => m.entry === remembered) ? remembered : '';
  select.addEventListener('change', () => switchModel(select.value));
  $('open-card').addEventListener('click', openCard);
  $('save-card').addEventListener('click', saveToCard);
  $('open-settings').addEventListener('click', () => $('settings-file').click());
  $('settings-file').addEventListener('change', openSettingsFile);
  $('card-file').addEventListener('change', async () => {
    const file = $('card-file').files[0];
    $('card-file').value = '';
    if (!file || (session && !session.mayDiscard()))
      return;
    // No camera named yet: the file's name may name it.
    const found = krt.cardModels(entryShown, [file.name]);
    const entry = entryShown || found.choose;
    if (entry) {
      if (entry !== entryShown) {
        select.value = entry;
        localStorage.setItem(STORED_MODEL, entry);
      }
      await startSession(entry, {cardBytes: new Uint8Array(await file.arrayBuffer())});
    }
    showCardModels(entryShown ? {line: ''} : found);
  });
  window.addEventListener('beforeunload', (event) => {
    if (session?.edited())
      event.preventDefault();
  });
  if (select.value)
    await startSession(select.value);
  else
    showNoModel();
  // The camera dialog's clock timer.
  setInterval(() => {
    if (!session || document.body.hasAttribute('data-busy'))
      return;
    const ids = krt.Session.controlIds();
    const date = controlFor(ids.clockDate);
    const time = controlFor(ids.clockTime);
    if (!date || !time || !date.disabled)
      return;
    const now = session.tick();
    date.value = now.date;
    time.value = now.time;
  }, krt.clockTickMs);
  // From the start of the page's load (navigation) to a usable page.
  document.body.dataset.readyMs = String(Math.round(performance.now()));
  document.body.dataset.ready = 'true';
}

main().catch((error) => {
  $('settings').textContent = `KRT CONFIG could not start: ${error}`;
});
