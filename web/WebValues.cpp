/*
 * Helpers that turn the dialog layouts' lookups and C++ strings into JavaScript values for the
 * session's views. Each helper that takes a layout name finds that layout through layout(), then
 * reads one control's widget from it. When a widget is missing, widgetText and groupOf return
 * empty strings instead of failing.
 */
#include "web/WebValues.h"


using emscripten::val;

namespace WebValues {

const DialogLayout& layout(const char* name)
{
    return *DialogLayouts::find(name);
}

// Builds a JavaScript array by pushing each string in order, so an empty vector gives an empty
// array.
val array(const std::vector<std::string>& items)
{
    val out = val::array();
    for (const std::string& item : items)
        out.call<void>("push", item);
    return out;
}

// new Uint8Array over a typed_memory_view copies the bytes into JavaScript memory, so the result
// stays valid after `data` is freed or WebAssembly memory grows.
val bytes(const std::string& data)
{
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(data.size(), reinterpret_cast<const unsigned char*>(data.data())));
}

std::string label(const char* layoutName, int ctrlId)
{
    return std::string(DialogLayouts::labelText(layout(layoutName), ctrlId));
}

std::string widgetText(const char* layoutName, int ctrlId)
{
    const LayoutWidget* w = DialogLayouts::widget(layout(layoutName), ctrlId);
    return w ? std::string(w->text) : std::string();
}

// Gives the title of the group box that holds the control, or an empty string when the layout has
// no widget with that id.
std::string groupOf(const char* layoutName, int ctrlId)
{
    const DialogLayout& l = layout(layoutName);
    const LayoutWidget* w = DialogLayouts::widget(l, ctrlId);
    return w ? std::string(DialogLayouts::groupTitle(l, *w)) : std::string();
}

// Button has no string inside the switch. It falls through to the return after it, as would any
// value outside the listed cases.
const char* kindName(CameraDialogForm::Kind kind)
{
    switch (kind) {
    case CameraDialogForm::Kind::List:
        return "list";
    case CameraDialogForm::Kind::Radio:
        return "radio";
    case CameraDialogForm::Kind::Check:
        return "check";
    case CameraDialogForm::Kind::Edit:
        return "edit";
    case CameraDialogForm::Kind::Date:
        return "date";
    case CameraDialogForm::Kind::Time:
        return "time";
    case CameraDialogForm::Kind::Label:
        return "label";
    case CameraDialogForm::Kind::Button:
        break;
    }
    // Button, and any unlisted value, end here.
    return "button";
}

} // namespace WebValues
