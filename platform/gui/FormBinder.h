#pragma once

#include "platform/FormControl.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QWidget;

/// Shows a form's controls in a Qt dialog, by control id, and hands the
/// widgets' events back to the form: the one view every dialog of the tool
/// uses over its form. Items, selection, check state, text, date and time,
/// enabled and visible are set with the widgets' signals blocked; texts
/// pass as the file's 8-bit bytes, limits counted in bytes, and the bytes
/// of a field the user leaves alone come back untouched (`LineEditText`).
/// After each event the form is shown again, except the widget the user is
/// typing in.
class FormBinder : public QObject
{
    Q_OBJECT

public:
    /// What the form does with an event; each is followed by show().
    struct Events
    {
        std::function<void(int ctrlId, int position)> choose;
        std::function<void(int ctrlId)> click;
        std::function<void(int ctrlId, const std::string& text)> text;
    };

    using Controls = std::function<const std::vector<FormControl>&()>;

    /// Binds the widgets of `dialog` that carry the controls' ids.
    FormBinder(QWidget* dialog, Controls controls, Events events);

    /// Puts the form's state into the widgets.
    void show();

private:
    void connectWidget(const FormControl& control, QWidget* widget);
    void showControl(const FormControl& control, QWidget* widget);
    void after(QWidget* source);

    QWidget* m_dialog;
    Controls m_controls;
    Events m_events;
    QWidget* m_typing = nullptr;
};
