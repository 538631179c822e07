/*
 * Tests FormBinder, which ties a dialog's widgets to a vector of FormControl records matched by
 * control id. The fixture builds seven widgets and a matching control for each. bind() creates a
 * binder over them with three callbacks, for a list choice, a click and a text change; each
 * callback logs an event string and updates the controls. The tests check that binding shows the
 * controls' state without reporting events, and that widget events reach the callbacks, after
 * which the widgets show what the callbacks left.
 */
#include "platform/gui/DialogControls.h"
#include "platform/gui/FormBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Kind = FormControl::Kind;

/// A dialog's widgets carrying control ids, and a form that records the
/// events and answers them: a list that refuses position 2, an edit that
/// upper-cases what is typed into another field.
class FormBinderTest : public testing::Test
{
protected:
    FormBinderTest()
    {
        // The layout is parented to the dialog, so the widgets added to it become the dialog's
        // children, where control<>() finds them by id.
        auto* layout = new QVBoxLayout(&dialog);
        add(new QComboBox, 10);
        add(new QLineEdit, 11);
        add(new QLineEdit, 12);
        add(new QCheckBox, 13);
        add(new QRadioButton, 14);
        add(new QLabel, 15);
        add(new QDateEdit, 16);
        for (QWidget* w : widgets)
            layout->addWidget(w);

        // Reserving room for all seven controls up front keeps push_back from reallocating, so the
        // references returned by the lambda stay valid while their fields are set below.
        controls.reserve(8);
        const auto control = [this](int id, Kind kind) -> FormControl& {
            controls.push_back(FormControl{});
            controls.back().ctrlId = id;
            controls.back().kind = kind;
            return controls.back();
        };
        FormControl& list = control(10, Kind::List);
        list.items = {"a", "b", "c"};
        list.value = 1;
        FormControl& limited = control(11, Kind::Edit);
        limited.text = "cafe";
        limited.maxLength = 4;
        FormControl& off = control(12, Kind::Edit);
        off.enabled = false;
        off.text = "echo";
        // The check box starts indeterminate, which shows as PartiallyChecked.
        control(13, Kind::Check).value = FormControl::kIndeterminate;
        FormControl& radio = control(14, Kind::Radio);
        radio.visible = false;
        radio.value = FormControl::kChecked;
        radio.text = "Radio";
        control(15, Kind::Label).label = "A label";
        FormControl& date = control(16, Kind::Date);
        date.text = "2024-03-05";
        date.minimum = "1753-01-01";
        date.maximum = "9999-12-31";
    }
    void add(QWidget* widget, int id)
    {
        setCtrlId(widget, id);
        widgets.push_back(widget);
    }
    // A linear search by id; an unknown id throws, so a callback for a control the fixture lacks
    // fails loudly.
    FormControl& at(int id)
    {
        for (FormControl& c : controls)
            if (c.ctrlId == id)
                return c;
        throw std::logic_error("no control");
    }
    FormBinder* bind()
    {
        // The getter returns the live vector by reference, so the binder sees whatever the
        // callbacks changed.
        return new FormBinder(
            &dialog, [this]() -> const std::vector<FormControl>& { return controls; },
            {[this](int id, int position) {
                 events.push_back("choose " + std::to_string(id) + " " + std::to_string(position));
                 // Position 2 is logged but refused: value keeps its old position, which the
                 // binder then shows again.
                 if (position != 2)
                     at(id).value = position;
             },
             [this](int id) {
                 events.push_back("click " + std::to_string(id));
                 // A click always sets checked, whatever the state was, so the indeterminate box
                 // goes to Checked.
                 at(id).value = FormControl::kChecked;
             },
             [this](int id, const std::string& text) {
                 events.push_back("text " + std::to_string(id) + " " + text);
                 at(id).text = text;
                 // Text typed into 11 is copied into 12 with "echo " in front, so one edit changes
                 // another field.
                 if (id == 11)
                     at(12).text = "echo " + text;
             }});
    }

    QWidget dialog;
    std::vector<QWidget*> widgets;
    std::vector<FormControl> controls;
    std::vector<std::string> events;
};

TEST_F(FormBinderTest, TheFormsStateShowsInTheWidgets)
{
    bind();
    auto* list = control<QComboBox>(&dialog, 10);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(control<QLineEdit>(&dialog, 11)->text(), "cafe");
    EXPECT_EQ(control<QLineEdit>(&dialog, 11)->maxLength(), 4);
    EXPECT_FALSE(control<QLineEdit>(&dialog, 12)->isEnabled());
    EXPECT_EQ(control<QCheckBox>(&dialog, 13)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(control<QRadioButton>(&dialog, 14)->isHidden());
    EXPECT_EQ(control<QRadioButton>(&dialog, 14)->text(), "Radio");
    EXPECT_EQ(control<QLabel>(&dialog, 15)->text(), "A label");
    auto* date = control<QDateEdit>(&dialog, 16);
    EXPECT_EQ(date->date(), QDate(2024, 3, 5));
    EXPECT_EQ(date->minimumDate(), QDate(1753, 1, 1));
    EXPECT_TRUE(events.empty()) << "showing reports no event";
}

TEST_F(FormBinderTest, TheWidgetsEventsReachTheFormWhichHasTheLastWord)
{
    bind();
    auto* list = control<QComboBox>(&dialog, 10);
    list->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to act as a
    // user's choice.
    Q_EMIT list->activated(2);
    EXPECT_EQ(list->currentIndex(), 1) << "the form refused position 2";

    auto* edit = control<QLineEdit>(&dialog, 11);
    edit->setText("abc");
    EXPECT_EQ(edit->text(), "abc") << "the field typed in is left alone";
    EXPECT_EQ(control<QLineEdit>(&dialog, 12)->text(), "echo abc") << "the others show what the form made of it";

    control<QCheckBox>(&dialog, 13)->click();
    EXPECT_EQ(control<QCheckBox>(&dialog, 13)->checkState(), Qt::Checked);
    control<QDateEdit>(&dialog, 16)->setDate(QDate(2025, 1, 2));
    // Events come in order, and the date reaches the text callback as "yyyy-MM-dd"; the callback's
    // change to field 12 logs no event of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"choose 10 2", "text 11 abc", "click 13", "text 16 2025-01-02"}));
}

} // namespace
