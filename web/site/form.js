// The settings as a form: the main dialog's contacts, the network dialog's
// fields, the model's camera dialog and the game-call sound, built from what
// the core's session says and updated from it after every change. Nothing
// here decides: each choice goes to the session, which holds the rules.
import {accessKey, distinctNames, el, fieldset, nextId, plain, section, setVisible, textField} from './dom.js';

const $ = (id) => document.getElementById(id);
/// What the form draws from and hands choices to; app.js fills it in.
export const ctx = {krt: undefined, session: undefined, state: undefined, refresh: () => {}, soundPicked: () => {}};
// The controls the form treats apart, by role (the core's numbers).
let idCache;
const ids = () => (idCache ??= ctx.krt.Session.controlIds());
const controls = new Map(); // ctrlId -> element, for the camera form

// A drop list's items as one piece of markup: hundreds of lists' worth of
// options are parsed at once rather than made one call at a time. The first
// item (value `first`) is the empty choice, hidden.
const escapes = {'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'};
function setOptions(select, items, first) {
  select.innerHTML = items.map((text, i) => `<option value="${first + i}"${i === 0 ? ' hidden' : ''}>${
    String(text).replace(/[&<>"]/g, (c) => escapes[c])}</option>`).join('');
}

// Lets the browser breathe between the form's parts, so that no one task
// holds the page long at start; the scheduler's yield comes back at once,
// where a chain of timers waits 4 ms a step.
const pause = () => (globalThis.scheduler?.yield ? scheduler.yield() : new Promise((resolve) => setTimeout(resolve, 0)));

let builds = 0;
export async function build() {
  clockNote = undefined;
  const settings = $('settings');
  settings.replaceChildren();
  settings.setAttribute('aria-busy', 'true');
  controls.clear();
  const mine = ++builds;
  settings.append(buildContacts());
  await pause();
  if (mine !== builds)
    return; // another model's form was asked for meanwhile
  settings.append(buildNetwork());
  await pause();
  if (mine !== builds)
    return;
  await buildCamera(settings, mine);
  if (mine !== builds)
    return;
  settings.append(buildSound());
  await pause();
  if (mine !== builds)
    return;
  // Shown first: the names are given to what the model shows.
  update();
  await pause();
  if (mine !== builds)
    return;
  distinctNames(settings);
  settings.setAttribute('aria-busy', 'false');
}

// Contacts: the main dialog's customer fields.
let contactInputs = [];
let tieBox;
function buildContacts() {
  const s = section('Contacts', 'contacts');
  const group = fieldset(ctx.state.contactsGroup);
  contactInputs = ctx.state.contacts.map((field, index) => {
    const {row, input} = textField(field.label, field.text, (value) => {
      ctx.session.setCustomer(index, value);
      ctx.refresh();
    }, {attributes: {name: field.name, type: index < 4 ? 'tel' : 'email'}});
    if (index === 4) {
      // No focus moves on focus: a read-only field is still read by Tab.
      const id = nextId('tie');
      tieBox = el('input', {type: 'checkbox', id, 'aria-label': `${plain(field.label).replace(/[\s:]+$/, '')} = ${ctx.state.emailTieLabel.replace(/[\s:]+$/, '')}`});
      tieBox.addEventListener('click', () => {
        ctx.session.clickEmailTie();
        ctx.refresh();
      });
      row.append(el('span', {class: 'marker', 'aria-hidden': 'true', text: '*'}),
        el('label', {for: id, class: 'tie'}, tieBox, ` = ${ctx.state.emailTieLabel}`));
    }
    group.append(row);
    return input;
  });
  s.append(group);
  return s;
}

// Network: country and operator presets, the network dialog's fields.
let net = {};
function buildNetwork() {
  const s = section('Network', 'network');
  const n = ctx.state.network;
  const lists = fieldset(n.group);
  const country = el('select', {id: 'country'});
  const operator = el('select', {id: 'operator'});
  country.addEventListener('change', () => {
    ctx.session.selectCountry(country.selectedIndex - 1);
    ctx.refresh();
  });
  operator.addEventListener('change', () => {
    ctx.session.selectOperator(operator.selectedIndex - 1);
    ctx.refresh();
  });
  lists.append(el('div', {class: 'field'}, el('label', {for: 'country', class: 'label', text: n.countryLabel}), country),
    el('div', {class: 'field'}, el('label', {for: 'operator', class: 'label', text: n.operatorLabel}), operator));
  const topLine = el('p', {class: 'top-line'});
  s.append(lists, topLine, el('p', {class: 'hint', id: 'required-note'},
    el('span', {class: 'marker', 'aria-hidden': 'true', text: '* '}),
    'Items with the red sign are needed to send pictures by e-mail: the save asks for all four once one is changed.'));

  const fields = new Map();
  const groups = new Map();
  const ip = [];
  for (const field of n.fields) {
    if (!groups.has(field.group))
      groups.set(field.group, fieldset(field.group));
    const group = groups.get(field.group);
    if (field.ctrlId === ids().ipAddress) {
      // The address control: four numbers between dots.
      const labelId = nextId('ip');
      const row = el('div', {class: 'field ip', role: 'group', 'aria-labelledby': labelId},
        el('span', {id: labelId, class: 'label', text: field.label}));
      for (let part = 0; part < 4; ++part) {
        const input = el('input', {type: 'text', inputmode: 'numeric', maxlength: '3', size: '3',
          'aria-labelledby': labelId, pattern: '[0-9]*', autocomplete: 'off'});
        input.addEventListener('change', () => {
          ctx.session.setIpPart(part, input.value);
          ctx.refresh();
        });
        if (part > 0)
          row.append(el('span', {'aria-hidden': 'true', text: '.'}));
        row.append(input);
        ip.push(input);
      }
      group.append(row);
      continue;
    }
    const {row, input} = textField(field.label, field.text, (value) => {
      ctx.session.setNetworkField(field.index, value);
      ctx.refresh();
    }, {password: field.password, attributes: {name: field.name}});
    if (field.ctrlId === ids().sendAddress)
      input.placeholder = n.placeholder;
    if (field.required) {
      input.setAttribute('aria-required', 'true');
      row.append(el('span', {class: 'marker', 'aria-hidden': 'true', text: '*'}));
    }
    fields.set(field.ctrlId, input);
    group.append(row);
  }
  const clear = el('button', {type: 'button', text: plain(n.clearLabel), accesskey: accessKey(n.clearLabel)});
  clear.addEventListener('click', () => {
    ctx.session.clearWap();
    ctx.refresh();
  });
  const wap = [...groups.values()];
  wap[0].append(clear);
  const columns = el('div', {class: 'columns'}, ...wap);
  s.append(columns);

  let security;
  if (ctx.state.hasSmtpSecurity) {
    const box = fieldset(n.securityGroup, 'stack');
    const encryptionId = nextId('enc');
    const encryption = el('input', {type: 'checkbox', id: encryptionId, accesskey: accessKey(n.encryptionLabel)});
    encryption.addEventListener('click', () => {
      ctx.session.setEncryption(encryption.checked);
      ctx.refresh();
    });
    box.append(el('label', {for: encryptionId, class: 'choice'}, encryption, ` ${plain(n.encryptionLabel)}`));
    const radios = n.securityLabels.map((text, index) => {
      const id = nextId('sec');
      const radio = el('input', {type: 'radio', id, name: 'security'});
      radio.addEventListener('click', () => {
        ctx.session.setSecurityOption(index + 1);
        ctx.refresh();
      });
      box.append(el('label', {for: id, class: 'choice'}, radio, ` ${plain(text)}`));
      return radio;
    });
    s.append(box);
    security = {encryption, radios};
  }

  let ftp = [];
  if (ctx.state.hasFtp) {
    const box = fieldset(n.ftpGroup);
    box.id = 'ftp-settings';
    ftp = n.ftp.map((field, index) => {
      const {row, input} = textField(field.label, field.text, (value) => {
        ctx.session.setFtpField(index, value);
        ctx.refresh();
      }, {password: field.password});
      box.append(row);
      return input;
    });
    s.append(box);
  }
  net = {country, operator, topLine, fields, ip, clear, security, ftp};
  return s;
}

// Camera: the model's camera settings dialog, group box by group box.
async function buildCamera(parent, mine) {
  const s = section('Camera', 'camera');
  parent.append(s);
  const hint = el('p', {class: 'hint', text: ctx.state.cameraHint});
  const defaults = el('button', {type: 'button', text: plain(ctx.state.defaultLabel), accesskey: accessKey(ctx.state.defaultLabel)});
  defaults.addEventListener('click', () => {
    ctx.session.defaultSetting();
    ctx.refresh();
  });
  s.append(el('div', {class: 'defaults'}, hint, defaults));

  const groups = new Map();
  let lastRow;
  let lastLabel;
  let lastKind;
  const boxes = el('div', {class: 'camera-groups'});
  s.append(boxes);
  let slice = performance.now();
  for (const control of ctx.state.camera) {
    if (performance.now() - slice > 8) {
      await pause();
      if (mine !== builds)
        return;
      slice = performance.now();
    }
    if (control.ctrlId === ids().addAudio || control.ctrlId === ids().audioPath)
      continue; // the sound's controls stand under their own heading
    if (!groups.has(control.group)) {
      const box = fieldset(control.group, control.kind === 'radio' ? 'radios' : '');
      groups.set(control.group, box);
      boxes.append(box);
      lastRow = undefined;
    }
    const box = groups.get(control.group);
    const id = `c${control.ctrlId}`;
    let input;
    let row;
    if (control.kind === 'list') {
      input = el('select', {id, name: control.name});
      setOptions(input, ['', ...control.items], -1);
      input.addEventListener('change', () => {
        ctx.session.cameraChoose(control.ctrlId, Number(input.value));
        ctx.refresh();
      });
    } else if (control.kind === 'radio' || control.kind === 'check') {
      input = el('input', {id, type: control.kind === 'radio' ? 'radio' : 'checkbox', name: control.kind === 'radio' ? `g-${control.group}` : control.name});
      input.addEventListener('click', () => {
        // The core decides what is checked; ctx.refresh() shows it.
        ctx.session.cameraClick(control.ctrlId);
        ctx.refresh();
        if (control.ftpRadio)
          $('ftp-settings')?.scrollIntoView({block: 'center'});
      });
      row = el('div', {class: 'field choice-row'}, el('label', {for: id, class: 'choice'}, input, ` ${plain(control.label.trim())}`));
      if (control.ctrlId === ids().setClock)
        row.append(el('span', {class: 'hint', text: 'ticked: set from this computer when saved'}));
    } else if (control.kind === 'edit') {
      input = el('input', {id, type: 'text', name: control.name, maxlength: control.maxLength || undefined, autocomplete: 'off'});
      input.addEventListener('change', () => {
        ctx.session.cameraText(control.ctrlId, input.value);
        ctx.refresh();
      });
    } else if (control.kind === 'date' || control.kind === 'time') {
      input = el('input', {id, type: control.kind, step: control.kind === 'time' ? '1' : undefined});
      input.addEventListener('change', () => {
        ctx.session.cameraText(control.ctrlId, input.value);
        ctx.refresh();
      });
    } else {
      continue;
    }
    if (!row) {
      // A field that shares the label before it stands beside it, after ":".
      const pair = (control.kind === 'list' && lastKind === 'list') || (control.kind === 'time' && lastKind === 'date');
      if (lastRow && pair && lastLabel === control.label && lastRow.dataset.group === control.group) {
        const sep = el('span', {id: nextId('sep'), class: 'sep', text: control.kind === 'list' ? ':' : '', 'aria-hidden': 'true'});
        if (control.kind === 'list')
          lastRow.classList.add('pair');
        input.setAttribute('aria-labelledby', `${lastRow.dataset.labelId} ${sep.id}`);
        lastRow.append(sep, input);
        controls.set(control.ctrlId, {control, input, row: lastRow, own: false, sep});
        continue;
      }
      const labelId = nextId('l');
      row = el('div', {class: 'field'}, el('label', {for: id, id: labelId, class: 'label', text: control.label}), input);
      row.dataset.labelId = labelId;
      row.dataset.group = control.group;
      lastRow = row;
      lastLabel = control.label;
      lastKind = control.kind;
    } else {
      lastRow = undefined;
    }
    box.append(row);
    controls.set(control.ctrlId, {control, input, row, own: true});
  }
}

// Game-call sound: "Add Audio" picks the file; SAVE converts and places it.
let sound = {};
function buildSound() {
  const s = section('Game-call sound', 'sound');
  const button = ctx.state.camera.find((c) => c.ctrlId === ids().addAudio);
  if (!button || !ctx.state.hasGameCallAudio) {
    s.append(el('p', {class: 'hint', text: `${ctx.state.title.replace('KRT CONFIG : For ', '')} plays no game-call sound.`}));
    sound = {};
    return s;
  }
  const picker = el('input', {type: 'file', id: 'sound-file', accept: '.mp3,.wav,.aac,audio/mpeg,audio/wav,audio/aac', hidden: true});
  const add = el('button', {type: 'button', id: 'add-audio', text: plain(button.label)});
  const path = el('output', {id: 'sound-path', for: 'add-audio', class: 'sound-path'});
  add.addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    const file = picker.files[0];
    picker.value = '';
    ctx.soundPicked(file);
  });
  picker.addEventListener('cancel', () => {
    ctx.session.chooseSound(undefined);
    ctx.refresh();
  });
  const info = el('p', {class: 'hint', id: 'sound-info'});
  const placed = el('p', {class: 'hint', id: 'sound-placed'});
  s.append(el('div', {class: 'field'}, add, path), info, placed);
  sound = {add, path, info, placed, picker};
  return s;
}

export function update() {
  document.title = ctx.state.title;
  // Contacts.
  ctx.state.contacts.forEach((field, index) => {
    const input = contactInputs[index];
    if (input && document.activeElement !== input)
      input.value = field.text;
    if (input)
      input.readOnly = field.readOnly;
  });
  if (tieBox)
    tieBox.checked = ctx.state.emailTied;

  // Network.
  const n = ctx.state.network;
  const fillList = (select, items, selected) => {
    const wanted = ['', ...items];
    if (select.options.length !== wanted.length || [...select.options].some((o, i) => o.text !== wanted[i]))
      setOptions(select, wanted, -1);
    select.selectedIndex = selected + 1;
  };
  fillList(net.country, n.countries, n.country);
  fillList(net.operator, n.operators, n.operator);
  net.operator.disabled = n.operators.length === 0;
  net.topLine.textContent = n.topLine;
  for (const field of n.fields) {
    const input = net.fields.get(field.ctrlId);
    if (!input)
      continue;
    if (document.activeElement !== input)
      input.value = field.text;
    input.disabled = !field.enabled;
  }
  const ipEnabled = n.fields.find((field) => field.ctrlId === ids().ipAddress)?.enabled ?? false;
  net.ip.forEach((input, part) => {
    if (document.activeElement !== input)
      input.value = n.ip[part];
    input.disabled = !ipEnabled;
  });
  net.clear.disabled = !n.clearEnabled;
  if (net.security) {
    net.security.encryption.checked = n.encryption;
    net.security.radios.forEach((radio, index) => {
      radio.checked = n.encryption && n.security === index + 1;
      radio.disabled = !n.encryption;
    });
  }
  net.ftp.forEach((input, index) => {
    if (document.activeElement !== input)
      input.value = n.ftp[index].text;
  });

  // Camera.
  for (const control of ctx.state.camera) {
    const entry = controls.get(control.ctrlId);
    if (!entry)
      continue;
    const {input, row, own, sep} = entry;
    if (input.tagName === 'SELECT')
      input.value = String(control.value);
    else if (input.type === 'radio' || input.type === 'checkbox') {
      input.checked = control.value === 1;
      input.indeterminate = control.value === 2;
    } else if (document.activeElement !== input)
      input.value = control.text;
    input.disabled = !control.enabled;
    if (own) {
      setVisible(row, control.visible);
    } else {
      setVisible(input, control.visible);
      setVisible(sep, control.visible);
    }
  }
  // Groups whose every control is hidden are hidden too.
  for (const box of document.querySelectorAll('#camera fieldset')) {
    box.hidden = false;
    const shown = [...box.querySelectorAll('select, input')].some((i) => !i.closest('[hidden]'));
    box.hidden = !shown;
  }

  // Sound.
  if (sound.add) {
    const button = ctx.state.camera.find((c) => c.ctrlId === ids().addAudio);
    const path = ctx.state.camera.find((c) => c.ctrlId === ids().audioPath);
    sound.add.disabled = !button.enabled;
    sound.path.value = path.text;
    sound.info.textContent = ctx.state.soundInfo || '';
  }
  showClockNote();
}

// A stored clock far from now is told beside the clock, with the way to
// take this computer's.
let clockNote;
function showClockNote() {
  const date = controls.get(ids().clockDate);
  if (!ctx.state.clockNote || !date) {
    clockNote?.remove();
    clockNote = undefined;
    return;
  }
  if (!clockNote) {
    const button = el('button', {type: 'button', id: 'set-clock-now', text: 'Set from this computer'});
    button.addEventListener('click', () => {
      ctx.session.setClockFromComputer();
      ctx.refresh();
    });
    clockNote = el('div', {class: 'field-note', id: 'clock-note'}, el('span', {class: 'note-text'}), button);
  }
  if (clockNote.previousElementSibling !== date.row)
    date.row.after(clockNote);
  clockNote.querySelector('.note-text').textContent = ctx.state.clockNote;
}

export function controlFor(ctrlId) {
  if (net.fields.has(ctrlId))
    return net.fields.get(ctrlId);
  if (ctrlId === ids().encryption)
    return net.security?.encryption;
  const ftpIds = ids().ftp;
  if (ftpIds.includes(ctrlId))
    return net.ftp[ftpIds.indexOf(ctrlId)];
  return controls.get(ctrlId)?.input;
}
