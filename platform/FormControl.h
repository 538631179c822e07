#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// One control of a dialog's form, as every front end shows it: found by
/// its control id in a Qt dialog, drawn by its kind (and, where a front end
/// needs to tell it apart, its role) on the web page. A form holds its
/// controls as these values; the front end shows them and hands the user's
/// events back to the form, which decides.
struct FormControl
{
    enum class Kind { List, Radio, Check, Edit, Date, Time, Button, Label };

    /// What a front end may need to know of a control beyond its kind.
    enum class Role
    {
        None,
        FtpRadio,   // the send-to radio that leads to the FTP settings
        ClockDate,  // the camera clock's date picker
        ClockTime,  // the camera clock's time picker
        SetClock,   // the box that keeps the pickers at the PC's time
        SoundButton, // "Add Audio"
        SoundPath,  // the chosen sound's path field
    };

    /// A check box's value: 0 unchecked, 1 checked, 2 in between.
    static constexpr int kUnchecked = 0;
    static constexpr int kChecked = 1;
    static constexpr int kIndeterminate = 2;

    int ctrlId = 0;
    Kind kind = Kind::List;
    std::string name;  // the layout's object name
    std::string group; // the title of its group box
    /// The label beside a list, edit field or picker; the text of a radio
    /// button, check box, button or label.
    std::string label;
    std::vector<std::string> items;
    bool visible = true;
    bool enabled = true;
    /// A list's position (-1: nothing chosen), 1 for a chosen radio, a
    /// check box's state.
    int value = -1;
    /// An edit field's text; a picker's "YYYY-MM-DD" or "HH:MM:SS".
    std::string text;
    /// Bytes an edit field takes, as the file stores its text; 0 for no limit.
    int maxLength = 0;
    /// The first and last date a date picker offers ("YYYY-MM-DD"); empty
    /// for no bounds.
    std::string minimum;
    std::string maximum;
    Role role = Role::None;
    /// An edit field whose text is shown but not edited.
    bool readOnly = false;
    /// The text shown is the field's placeholder, not a value (shown dimmed).
    bool placeholder = false;
    /// A list whose text the user may type (what is no item counts as
    /// nothing chosen).
    bool editable = false;
};

/// The control with that id among a form's controls, or nullptr.
[[nodiscard]] inline const FormControl* findControl(const std::vector<FormControl>& controls, int ctrlId)
{
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [ctrlId](const FormControl& control) { return control.ctrlId == ctrlId; });
    return c == controls.end() ? nullptr : &*c;
}

[[nodiscard]] inline FormControl* findControl(std::vector<FormControl>& controls, int ctrlId)
{
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [ctrlId](const FormControl& control) { return control.ctrlId == ctrlId; });
    return c == controls.end() ? nullptr : &*c;
}
