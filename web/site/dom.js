// The page's building blocks: elements, labelled fields and groups. Nothing
// here knows the tool; app.js puts them together from what the core says.

// "Default Setting (&D)", "Change Setting (C)": the desktop's keyboard
// mnemonics mean nothing on a page and are dropped.
export function plain(text) {
  return text.replace(/\s*\(&?[A-Za-z0-9]\)\s*$/, '').replace(/&(.)/, '$1');
}
export function accessKey() {
  return undefined;
}

// Labels the dialogs repeat ("PORT :" twice, "Start Time :" for the hour
// and the minute) read the same to a screen reader: each control whose
// name another shares gets its group's title added to it.
export function distinctNames(root) {
  const nameOf = (control) => {
    const ids = control.getAttribute('aria-labelledby');
    const text = ids ? ids.split(' ').map((id) => document.getElementById(id)?.textContent ?? '').join(' ')
      : [...(control.labels || [])].map((l) => l.textContent).join(' ');
    return text.replace(/\s+/g, ' ').replace(/[\s:=]+$/, '').replace(/^[\s:=]+/, '').trim();
  };
  // A hidden control is read by no one and must not make a shown one look shared.
  const controls = [...root.querySelectorAll('input:not([type="file"]), select')].filter((c) => !c.closest('[hidden]'));
  const counts = new Map();
  const names = controls.map((control) => {
    const name = control.getAttribute('aria-label') || nameOf(control);
    counts.set(name, (counts.get(name) || 0) + 1);
    return name;
  });
  const rename = (control, name) => {
    // aria-labelledby would win over the new name.
    control.removeAttribute('aria-labelledby');
    control.setAttribute('aria-label', name);
  };
  controls.forEach((control, index) => {
    const name = names[index];
    if (counts.get(name) < 2 && name.length > 2)
      return;
    const legend = control.closest('fieldset')?.querySelector('legend')?.textContent.trim();
    if (legend && !name.includes(legend))
      rename(control, `${name} (${legend})`);
  });
  // Still the same after the group's title: the two lists of one time, or parts.
  // (A control's labels are read once: looking them up walks the page.)
  const same = new Map();
  controls.forEach((control, index) => {
    const name = control.getAttribute('aria-label') || names[index];
    same.set(name, [...(same.get(name) || []), control]);
  });
  for (const [name, group] of same) {
    if (group.length < 2)
      continue;
    const parts = group.length === 2 ? ['hours', 'minutes'] : group.map((_, i) => `${i + 1} of ${group.length}`);
    group.forEach((control, i) => rename(control, `${name}, ${['date', 'time'].includes(control.type) ? control.type : parts[i]}`));
  }
}

export function el(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (value === undefined || value === false)
      continue;
    if (key === 'text')
      node.textContent = value;
    else if (key.startsWith('on'))
      node.addEventListener(key.slice(2), value);
    else
      node.setAttribute(key, value === true ? '' : value);
  }
  node.append(...children);
  return node;
}

let uid = 0;
export const nextId = (prefix) => `${prefix}-${++uid}`;

export function section(title, id) {
  const heading = el('h2', {id: `${id}-heading`, text: title});
  return el('section', {class: 'settings-section', id, 'aria-labelledby': heading.id}, heading);
}

export function fieldset(legend, cls = '') {
  return el('fieldset', {class: `group ${cls}`}, el('legend', {text: legend.trim()}));
}

export function textField(labelText, value, onchange, extra = {}) {
  const id = nextId('f');
  const input = el('input', {id, type: extra.password ? 'password' : 'text', autocomplete: 'off',
    spellcheck: 'false', ...extra.attributes});
  input.value = value;
  input.addEventListener('change', () => onchange(input.value));
  const label = el('label', {for: id, class: 'label', text: labelText});
  return {row: el('div', {class: 'field'}, label, input), input, label};
}

export function setVisible(node, visible) {
  node.hidden = !visible;
}

// The core's messages: information goes to the status line, warnings and
// errors to the alert region, each with its cause when it has one.
export function showMessages(messages) {
  for (const message of messages) {
    const line = message.detail ? `${message.text} (${message.detail})` : message.text;
    if (message.icon === 'information') {
      document.getElementById('status').textContent = line;
    } else {
      const item = el('p', {class: `message ${message.icon}`}, line);
      document.getElementById('alerts').append(item);
    }
  }
}

export function clearMessages() {
  document.getElementById('alerts').replaceChildren();
  clearFieldMessages();
}

// A refusal shown where it applies: beside the field that gets the focus,
// and the other fields it names marked; the alert region says it too.
let marked = [];
export function clearFieldMessages() {
  for (const node of marked) {
    if (node.classList.contains('field-message'))
      node.remove();
    else {
      node.removeAttribute('aria-invalid');
      node.removeAttribute('aria-describedby');
    }
  }
  marked = [];
}

export function markField(input, messages, others = []) {
  showMessages(messages);
  clearFieldMessages();
  if (!input)
    return;
  const text = messages.filter((m) => m.icon !== 'information').map((m) => m.text).join('\n');
  for (const other of [input, ...others].filter(Boolean)) {
    other.setAttribute('aria-invalid', 'true');
    marked.push(other);
    other.addEventListener('change', () => {
      other.removeAttribute('aria-invalid');
      if (other === input)
        clearFieldMessages();
    }, {once: true});
  }
  if (text) {
    const note = el('p', {class: 'field-message', id: nextId('why'), text});
    (input.closest('.field') || input).after(note);
    input.setAttribute('aria-describedby', note.id);
    marked.push(note);
  }
  input.focus();
  input.scrollIntoView({block: 'center'});
}
