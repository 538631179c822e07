/*
 * Binds a form's controls to the widgets of a Qt dialog by control id. The constructor finds the
 * widget for each control, connects that widget's user signal to the matching Events callback, and
 * then fills every widget once. Each handler passes the event to the form and then calls after(),
 * which shows the whole form again. While it does so, m_typing names the widget that sent the
 * event, so that widget's value is not written back over what the user is typing. showControl()
 * writes with the widget's signals blocked, so that filling a widget never starts a handler.
 */
#include "platform/gui/FormBinder.h"

#include "platform/gui/DialogControls.h"
#include "platform/gui/DialogText.h"
#include "platform/gui/LineEditText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

// Maps the form's check values to Qt states: kChecked gives Checked, kIndeterminate gives
// PartiallyChecked, and any other value gives Unchecked.
Qt::CheckState checkState(int value)
{
    switch (value) {
    case FormControl::kChecked:
        return Qt::Checked;
    case FormControl::kIndeterminate:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// Compares the items as 8-bit bytes, the same form the form keeps them in. showControl() clears
// and refills a list only when this returns false, so an unchanged list is not rebuilt on every
// show().
bool sameItems(const QComboBox* list, const std::vector<std::string>& items)
{
    if (list->count() != static_cast<int>(items.size()))
        return false;
    for (int i = 0; i < list->count(); ++i) {
        if (fromQt(list->itemText(i)) != items[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}

} // namespace

FormBinder::FormBinder(QWidget* dialog, Controls controls, Events events)
    : QObject(dialog), m_dialog(dialog), m_controls(std::move(controls)), m_events(std::move(events))
{
    // Controls that have no widget with their id in the dialog are skipped, both here and in
    // show().
    for (const FormControl& c : m_controls()) {
        if (QWidget* widget = control<QWidget>(m_dialog, c.ctrlId))
            connectWidget(c, widget);
    }
    // Fills the widgets before the user can touch them.
    show();
}

void FormBinder::connectWidget(const FormControl& c, QWidget* widget)
{
    const int id = c.ctrlId;
    // The order of the casts matters: QDateEdit is tested before QTimeEdit, and both before
    // QAbstractButton, so each widget gets the handler for its own kind.
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // A choice may be refused: the list shows what the form kept.
        connect(list, &QComboBox::activated, this, [this, id](int position) {
            m_events.choose(id, position);
            // Passing nullptr marks no widget as typing, so the list itself is reset to the index
            // the form kept.
            after(nullptr);
        });
        if (list->isEditable()) {
            connect(list, &QComboBox::editTextChanged, this, [this, id, list](const QString& text) {
                m_events.text(id, fromQt(text));
                // The list is passed as the typing widget, so its edit text stays as typed and its
                // current index is not reset.
                after(list);
            });
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id, edit] {
            // LineEditText::bytes() hands back the record bytes unchanged while the text is still
            // the one setBytes() showed.
            m_events.text(id, LineEditText::bytes(edit));
            after(edit);
        });
    } else if (auto* date = qobject_cast<QDateEdit*>(widget)) {
        connect(date, &QDateEdit::dateChanged, this, [this, id, date](const QDate& d) {
            // Dates go to the form as "yyyy-MM-dd" text, and times as "HH:mm:ss" (164).
            // showControl() parses the same two formats.
            m_events.text(id, fromQt(d.toString(QStringLiteral("yyyy-MM-dd"))));
            after(date);
        });
    } else if (auto* time = qobject_cast<QTimeEdit*>(widget)) {
        connect(time, &QTimeEdit::timeChanged, this, [this, id, time](const QTime& t) {
            m_events.text(id, fromQt(t.toString(QStringLiteral("HH:mm:ss"))));
            after(time);
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button of kind Label only shows text, so it gets no click handler.
        if (c.kind == FormControl::Kind::Label)
            return;
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            m_events.click(id);
            after(nullptr);
        });
    }
}

void FormBinder::after(QWidget* source)
{
    // The widget the user is typing in keeps what is typed; the rest shows
    // what the form made of it.
    m_typing = source;
    // m_typing is set only for the length of this show(); outside it every widget is written in
    // full.
    show();
    m_typing = nullptr;
}

void FormBinder::show()
{
    for (const FormControl& c : m_controls()) {
        if (QWidget* widget = control<QWidget>(m_dialog, c.ctrlId))
            showControl(c, widget);
    }
}

void FormBinder::showControl(const FormControl& c, QWidget* widget)
{
    const QSignalBlocker blocker(widget);
    // Visibility and enabled state are applied even to the widget the user is typing in.
    widget->setVisible(c.visible);
    widget->setEnabled(c.enabled);
    const bool typing = widget == m_typing;
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Only a control of kind List supplies items. A combo box bound to another kind keeps the
        // items it already has.
        if (c.kind == FormControl::Kind::List && !sameItems(list, c.items)) {
            list->clear();
            for (const std::string& item : c.items)
                list->addItem(toQt(item));
        }
        // The index comes from c.value.
        if (!typing && (c.kind != FormControl::Kind::Label))
            list->setCurrentIndex(c.value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setReadOnly(c.readOnly);
        // A positive maxLength limits the edit twice: in characters, and in 8-bit bytes through
        // the validator. With 8, the edit holds at most 8 characters and also at most 8 bytes, so
        // four two-byte characters fill it. A value of 0 or below leaves the earlier limits in
        // place.
        if (c.maxLength > 0) {
            edit->setMaxLength(c.maxLength);
            LineEditText::setMaxBytes(edit, c.maxLength);
        }
        // The text is written only when the bytes differ, so an equal value leaves the edit's text
        // untouched.
        if (!typing && LineEditText::bytes(edit) != c.text)
            LineEditText::setBytes(edit, c.text);
    } else if (auto* date = qobject_cast<QDateEdit*>(widget)) {
        const QDate first = QDate::fromString(toQt(c.minimum), QStringLiteral("yyyy-MM-dd"));
        const QDate last = QDate::fromString(toQt(c.maximum), QStringLiteral("yyyy-MM-dd"));
        // The range is set only when both limits parse. A minimum or maximum that is empty or
        // malformed leaves the old range.
        if (first.isValid() && last.isValid())
            date->setDateRange(first, last);
        const QDate d = QDate::fromString(toQt(c.text), QStringLiteral("yyyy-MM-dd"));
        // A date that does not parse leaves the date the widget already shows. Times work the same
        // way (226).
        if (!typing && d.isValid())
            date->setDate(d);
    } else if (auto* time = qobject_cast<QTimeEdit*>(widget)) {
        const QTime t = QTime::fromString(toQt(c.text), QStringLiteral("HH:mm:ss"));
        if (!typing && t.isValid())
            time->setTime(t);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(toQt(c.label));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A Label button shows c.label. Any other button shows c.text, and keeps its current
        // caption when that text is empty.
        if (c.kind == FormControl::Kind::Label)
            button->setText(toQt(c.label));
        else if (!c.text.empty())
            button->setText(toQt(c.text));
        // The tri-state value applies only to a QCheckBox of kind Check. A Radio button is checked
        // only when its value is kChecked.
        if (auto* box = qobject_cast<QCheckBox*>(button); box && c.kind == FormControl::Kind::Check) {
            box->setCheckState(checkState(c.value));
        } else if (c.kind == FormControl::Kind::Radio) {
            button->setChecked(c.value == FormControl::kChecked);
        }
    }
}
