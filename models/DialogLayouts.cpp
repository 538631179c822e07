/*
 * Looks up the dialog layouts that all() provides and turns their widgets into form controls. find
 * and cameraDialog pick a layout by name or by dialog number, and widget, labelOf and groupTitle
 * answer questions about one widget. labelText and formControls combine them, so each control gets
 * the text shown beside it or, failing that, its group box title. labelOf walks the whole widget
 * list on every call, so formControls makes one such walk for each control that is not a label.
 */
#include "models/DialogLayouts.h"

#include "models/ModelCatalogue.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace {

// Only these kinds stand beside a separate label. Every other kind that is not a label carries its
// own text.
bool takesLabel(LayoutWidgetKind kind)
{
    return kind == LayoutWidgetKind::List || kind == LayoutWidgetKind::Edit || kind == LayoutWidgetKind::Date ||
           kind == LayoutWidgetKind::Time;
}

// ":" between the hour and the minute, "*" beside a required field.
bool labelsSomething(const LayoutWidget& label)
{
    // A label counts only if its text has a letter or digit, so a text such as ":" or "*" is never
    // handed to a field.
    return std::any_of(label.text.begin(), label.text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

namespace DialogLayouts {

const DialogLayout* find(std::string_view name)
{
    // The first layout with exactly this name wins, and nullptr means no layout matches.
    const auto layouts = all();
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const DialogLayout& l) { return l.name == name; });
    return it == layouts.end() ? nullptr : &*it;
}

const DialogLayout* cameraDialog(int dialog)
{
    // Each camera dialog number maps to one fixed layout name. Any other number, or a name that
    // all() lacks, gives nullptr.
    switch (dialog) {
    case ModelCatalogue::kFullCameraDialog:
        return find("CKRT_CamParaRV718WDlg");
    case ModelCatalogue::k4GCameraDialog:
        return find("CKRT_CamPara4GDlg");
    case ModelCatalogue::kLayoutDCameraDialog:
        return find("CKRT_CamParaRV720QDlg");
    case ModelCatalogue::kLayoutACameraDialog:
        return find("CKRT_CamParaTQ240Dlg");
    case ModelCatalogue::kGroup1CameraDialog:
        return find("CKRT_CamParaGroup1Dlg");
    default:
        return nullptr;
    }
}

const LayoutWidget* widget(const DialogLayout& layout, int ctrlId)
{
    const auto it = std::find_if(layout.widgets.begin(), layout.widgets.end(),
                                 [&](const LayoutWidget& w) { return w.ctrlId == ctrlId; });
    return it == layout.widgets.end() ? nullptr : &*it;
}

const LayoutWidget* labelOf(const DialogLayout& layout, int ctrlId)
{
    // Labels wait in document order, so the fields of a box take them first come, first served.
    std::deque<const LayoutWidget*> waiting;
    const LayoutWidget* last = nullptr;
    // -2 matches no widget's group, not even -1 for "no box", so the first widget always starts a
    // fresh group.
    int group = -2;
    for (const LayoutWidget& w : layout.widgets) {
        // Group boxes are skipped, so a box's own entry neither resets the queue nor labels
        // anything.
        if (w.kind == LayoutWidgetKind::Group)
            continue;
        // Labels never carry across boxes: a new group drops the waiting labels and the shared
        // last one.
        if (w.group != group) {
            group = w.group;
            waiting.clear();
            last = nullptr;
        }
        if (w.kind == LayoutWidgetKind::Label) {
            if (labelsSomething(w))
                waiting.push_back(&w);
            continue;
        }
        if (!takesLabel(w.kind)) {
            // A button, check box or radio button carries its own text and
            // ends the row of the label before it.
            last = nullptr;
            continue;
        }
        // Example: labels "Start Time" and ":" are followed by an hour list and a minute list. ":"
        // never waits, so the hour takes "Start Time". The minute then finds the queue empty and
        // keeps "Start Time" in last.
        if (!waiting.empty()) {
            last = waiting.front();
            waiting.pop_front();
        }
        // The id is only matched on kinds that take a label, so asking about a button or a label
        // falls through to nullptr.
        if (w.ctrlId == ctrlId)
            return last;
    }
    return nullptr;
}

std::string_view groupTitle(const DialogLayout& layout, const LayoutWidget& widget)
{
    // group is an index into this same widget list. -1, or an index past its end, gives the empty
    // title.
    if (widget.group < 0 || static_cast<std::size_t>(widget.group) >= layout.widgets.size())
        return {};
    return layout.widgets[static_cast<std::size_t>(widget.group)].text;
}

std::string_view labelText(const DialogLayout& layout, int ctrlId)
{
    // The fallback order is the paired label, then the box title, then empty for an unknown id.
    if (const LayoutWidget* label = labelOf(layout, ctrlId))
        return label->text;
    if (const LayoutWidget* w = widget(layout, ctrlId))
        return groupTitle(layout, *w);
    return {};
}

std::vector<FormControl> formControls(const DialogLayout& layout)
{
    using Kind = FormControl::Kind;
    std::vector<FormControl> controls;
    for (const LayoutWidget& widget : layout.widgets) {
        // Widgets without an id cannot be addressed, and group boxes serve only as group titles.
        if (widget.ctrlId == 0 || widget.kind == LayoutWidgetKind::Group)
            continue;
        FormControl c;
        c.ctrlId = widget.ctrlId;
        switch (widget.kind) {
        case LayoutWidgetKind::Label:
            c.kind = Kind::Label;
            break;
        case LayoutWidgetKind::List:
            c.kind = Kind::List;
            break;
        case LayoutWidgetKind::Edit:
            c.kind = Kind::Edit;
            break;
        case LayoutWidgetKind::Check:
            c.kind = Kind::Check;
            break;
        case LayoutWidgetKind::Radio:
            c.kind = Kind::Radio;
            break;
        case LayoutWidgetKind::Button:
            c.kind = Kind::Button;
            break;
        case LayoutWidgetKind::Date:
            c.kind = Kind::Date;
            break;
        case LayoutWidgetKind::Time:
            c.kind = Kind::Time;
            break;
        case LayoutWidgetKind::Group:
            break;
        }
        c.name = widget.name;
        c.group = groupTitle(layout, widget);
        // A label is its own label, so it skips the search and uses its own text below.
        const LayoutWidget* label = c.kind == Kind::Label ? nullptr : labelOf(layout, widget.ctrlId);
        // With no paired label, a button, box or radio uses its own text. A field with empty text
        // falls through to the group title next.
        c.label = label ? label->text : widget.text;
        if (c.label.empty())
            c.label = c.group;
        // Only these kinds also keep their own caption separately, as text.
        if (c.kind == Kind::Radio || c.kind == Kind::Check || c.kind == Kind::Button)
            c.text = widget.text;
        controls.push_back(std::move(c));
    }
    return controls;
}

} // namespace DialogLayouts
