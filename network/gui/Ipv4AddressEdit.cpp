/*
 * Draws a frame holding four QLineEdits separated by dot labels, each taking up to three digits,
 * with keys moving the focus between them. Typing a third digit jumps to the next field. The event
 * filter makes a dot jump forward from a non-empty field and makes Backspace in an empty field
 * jump back, and it swallows both keys. setParts, parts, clear and isBlank read or write all four
 * fields together.
 */
#include "network/gui/Ipv4AddressEdit.h"

#include "platform/gui/LineEditText.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

Ipv4AddressEdit::Ipv4AddressEdit(QWidget* parent) : QFrame(parent)
{
    // Drawn like one edit field holding four numbers.
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setBackgroundRole(QPalette::Base);
            layout->addWidget(dot);
        }
        auto* edit = new QLineEdit(this);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(3);
        edit->setValidator(new QIntValidator(0, 255, edit));
        edit->installEventFilter(this);
        // i is captured by value, so each lambda knows its own field. The last field has no next
        // field to jump to.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (text.size() == 3 && i + 1 < m_fields.size())
                focusField(i + 1);
        });
        layout->addWidget(edit, 1);
        m_fields[i] = edit;
    }
    // Focus given to the frame lands in the first field.
    setFocusProxy(m_fields[0]);
    LineEditText::makeSingleLine(this);
}

void Ipv4AddressEdit::setParts(const NetworkDialogRules::Ipv4Parts& parts)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(QString::number(parts[i]));
}

NetworkDialogRules::Ipv4Parts Ipv4AddressEdit::parts() const
{
    NetworkDialogRules::Ipv4Parts parts{};
    // toInt gives 0 for a blank or non-numeric field, and the clamp keeps each part in 0..255,
    // e.g. "300" gives 255.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        parts[i] = std::clamp(m_fields[i]->text().toInt(), 0, 255);
    return parts;
}

void Ipv4AddressEdit::clear()
{
    for (QLineEdit* edit : m_fields)
        edit->clear();
}

bool Ipv4AddressEdit::isBlank() const
{
    return std::all_of(m_fields.begin(), m_fields.end(),
                       [](const QLineEdit* e) { return e->text().isEmpty(); });
}

void Ipv4AddressEdit::focusField(std::size_t index)
{
    m_fields[index]->setFocus();
    // Selecting the text lets the next keystrokes replace the field's old number.
    m_fields[index]->selectAll();
}

bool Ipv4AddressEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (watched != m_fields[i])
                continue;
            if (key->key() == Qt::Key_Period) {
                if (i + 1 < m_fields.size() && !m_fields[i]->text().isEmpty())
                    focusField(i + 1);
                // A dot is never inserted into a field, even when the focus cannot move on.
                return true;
            }
            // Backspace jumps back only from an empty field; in a non-empty field it deletes as
            // usual.
            if (key->key() == Qt::Key_Backspace && m_fields[i]->text().isEmpty() && i > 0) {
                focusField(i - 1);
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}
