/*
 * Turns a platform Message into a modal QMessageBox parented to the active window and returns the
 * user's answer. The icon, the buttons and the title are mapped from the message's fields. An
 * empty title falls back to the executable's base name. The title is read as UTF-8, while the text
 * and detail are read as the system's 8-bit encoding.
 */
#include "platform/gui/QtMessageService.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

MessageAnswer QtMessageService::show(const Message& message)
{
    // Information is the starting value, which also covers any icon value the switch does not
    // list.
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (message.icon) {
    case MessageIcon::Error:
        icon = QMessageBox::Critical;
        break;
    case MessageIcon::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageIcon::Information:
        icon = QMessageBox::Information;
        break;
    case MessageIcon::Question:
        icon = QMessageBox::Question;
        break;
    }
    // An untitled box carries the program's name, as a Windows message box does.
    const QString title = message.title.empty()
                              ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                              : QString::fromUtf8(message.title);
    // Only OkCancel adds a Cancel button; every other MessageButtons value gives OK alone.
    const QMessageBox::StandardButtons buttons = message.buttons == MessageButtons::OkCancel
                                                     ? QMessageBox::Ok | QMessageBox::Cancel
                                                     : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(icon, title, QString::fromLocal8Bit(message.text), buttons, QApplication::activeWindow());
    // Enter chooses OK.
    box.setDefaultButton(QMessageBox::Ok);
    // An empty detail adds no "Show Details" part to the box.
    if (!message.detail.empty())
        box.setDetailedText(QString::fromLocal8Bit(message.detail));
    // Any result other than Ok is reported as Cancel.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}
