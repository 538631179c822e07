/*
 * Checks DialogScreenFit against the tool's dialogs. With its event filter installed on the
 * application, every dialog opened on two small screens must lie within the screen and show its
 * button ids 1 and 2 uncut. fit() on a dialog larger than a target size must wrap the contents in
 * a scroll area named "screenFitArea", keep the buttons outside it, and shrink the dialog to the
 * target. A second fit, or a fit on a dialog that already fits, must return false and change
 * nothing. everyDialog returns factories, so each screen pass builds fresh dialogs after its
 * filter is installed.
 */
#include "platform/gui/DialogScreenFit.h"
#include "app/CKRT_ModSelDlg.h"
#include "camera/gui/CKRT_CamPara4GDlg.h"
#include "context/AppContext.h"
#include "network/gui/CKRT_AdvancedSetupDlg.h"
#include "network/gui/CKRT_FtpSettingDlg.h"
#include "network/gui/CKRT_WapInternetDlg.h"
#include "params/gui/CKRT_AboutDlg.h"
#include "params/gui/CKRT_MainParaDlg.h"
#include "params/gui/CKRT_MainParaEncryptDlg.h"
#include "platform/gui/DialogControls.h"

#include "CameraDialogFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class DialogScreenFitTest : public CameraDialogFixture
{
protected:
    // True when `area` is the widget itself or any of its ancestors, found by walking parentWidget
    // up to the top.
    static bool inside(const QWidget* widget, const QWidget* area)
    {
        for (const QWidget* w = widget; w; w = w->parentWidget())
            if (w == area)
                return true;
        return false;
    }

    /// The part of `widget` that its window shows, in the window's
    /// coordinates: each parent (a scroll area's viewport among them) cuts
    /// off what lies beyond its own edges.
    static QRect shownPart(const QWidget* widget)
    {
        // Begins in the widget's own coordinates; each step moves into the parent's coordinates by
        // the widget's pos and intersects with the parent's rect. A 80x24 button at (10,190) in a
        // 400x200 viewport becomes (10,190,80,10), so its shown size is 80x10, not 80x24.
        QRect part = widget->rect();
        // The loop stops at the window, so the window's own screen position is never added.
        for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget())
            part = part.translated(w->pos()) & w->parentWidget()->rect();
        return part;
    }

    struct Opened
    {
        std::string name;
        // A factory rather than a dialog, so each call builds a new one for the current screen
        // pass.
        std::function<std::unique_ptr<QDialog>()> open;
    };

    /// Every dialog of the tool, the camera dialogs for models of each layout.
    std::vector<Opened> everyDialog()
    {
        std::vector<Opened> dialogs{
            {"model selection",
             [this] { return std::make_unique<CKRT_ModSelDlg>(*context, [](auto&, auto&) {}); }},
            {"main TQ270",
             [this] {
                 auto main = std::make_unique<CKRT_MainParaDlg>(*context, "TQ270");
                 // EXPECT, not ASSERT, because gtest's ASSERT cannot be used in a lambda that
                 // returns a value.
                 EXPECT_TRUE(main->initialise());
                 return main;
             }},
            {"main RV731Q-40K",
             [this] {
                 auto main = std::make_unique<CKRT_MainParaEncryptDlg>(*context, "RV731Q-40K");
                 EXPECT_TRUE(main->initialise());
                 return main;
             }},
            {"network",
             [this] {
                 return std::make_unique<CKRT_WapInternetDlg>(*context,
                                                              CKRT_WapInternetDlg::Mode::UserDefined, true);
             }},
            {"advanced", [this] { return std::make_unique<CKRT_AdvancedSetupDlg>(messages, 2); }},
            {"ftp",
             [this] {
                 return std::make_unique<CKRT_FtpSettingDlg>(context->records().ftpParameters, messages);
             }},
            {"about", [] { return std::make_unique<CKRT_AboutDlg>(); }},
        };
        // One camera dialog per listed model; the captured pointer is to a string literal and so
        // outlives every call.
        for (const char* model :
             {"TQ480-E", "TQ270", "RV731Q-40K", "TQ240 SERIES", "RV720Q-16kXS", "NP440LW-22kXS"})
            dialogs.push_back({std::string("camera ") + model,
                               [this, model] { return openCameraDialog(*ModelCatalogue::find(model)); }});
        return dialogs;
    }
};

// 1366x768 at 200 % and at 150 %: every dialog, as it opens, lies within the
// screen's free area and shows the whole of its OK and Cancel (SAVE and EXIT).
TEST_F(DialogScreenFitTest, EveryDialogOpensWithinASmallScreenWithItsButtonsShown)
{
    // 1366x768 divided by 2 gives 683x384, and divided by 1.5 gives about 911x512.
    for (const QRect screen : {QRect(0, 0, 683, 384), QRect(0, 0, 911, 512)}) {
        DialogScreenFit::Filter filter(screen);
        // Installed on the application object, so the filter sees the events of every dialog shown
        // in this pass.
        qApp->installEventFilter(&filter);
        for (const Opened& opened : everyDialog()) {
            const std::string where =
                opened.name + " on " + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
            std::unique_ptr<QDialog> dialog = opened.open();
            dialog->show();
            // Processing events lets the show-related events reach the filter before the geometry
            // is read.
            QApplication::processEvents();
            // One that fits is placed by QDialog, on the test's own screen.
            const bool fitted = dialog->findChild<QScrollArea*>("screenFitArea") != nullptr;
            // A dialog left unwrapped is checked only by its size, as if placed at the screen's
            // top-left corner.
            const QRect placed = fitted ? dialog->geometry() : QRect(screen.topLeft(), dialog->size());
            EXPECT_TRUE(screen.contains(placed))
                << where << ": the dialog spans " << placed.width() << "x" << placed.height() << " at "
                << placed.x() << "," << placed.y();
            for (const int id : {1, 2}) {
                const QWidget* button = control<QWidget>(dialog.get(), id);
                if (opened.name == "about") {
                    EXPECT_EQ(button, nullptr) << "the About box closes by its title bar alone";
                    continue;
                }
                ASSERT_NE(button, nullptr) << where;
                // isVisibleTo ignores whether the dialog itself is on screen; shownPart must then
                // equal the full size, so clipping by any parent, the scroll viewport included,
                // fails.
                EXPECT_TRUE(button->isVisibleTo(dialog.get())) << where << ": button " << id;
                EXPECT_EQ(shownPart(button).size(), button->size())
                    << where << ": button " << id << " is cut off";
            }
            dialog->hide();
        }
    }
}

// A dialog taller or wider than the screen scrolls its contents; its
// buttons stay outside the scrolling part, so they can always be reached.
TEST_F(DialogScreenFitTest, ADialogLargerThanTheScreenScrollsAndKeepsItsButtonsInView)
{
    CKRT_MainParaDlg main(*context, "TQ270");
    ASSERT_TRUE(main.initialise());
    CKRT_CamPara4GDlg camera(*context, "TQ480-E");
    CKRT_WapInternetDlg network(*context, CKRT_WapInternetDlg::Mode::UserDefined, true);
    struct Case
    {
        QDialog* dialog;
        int buttonId;
    } const cases[] = {{&main, 1}, {&camera, 2}, {&network, 2}};
    for (const Case& c : cases) {
        const QSize hint = c.dialog->sizeHint();
        // The target is two thirds of the hinted width and half its height, so each dialog is too
        // large in both directions: a 600x500 hint gives 400x250.
        const QSize small(hint.width() * 2 / 3, hint.height() / 2);
        ASSERT_TRUE(DialogScreenFit::fit(c.dialog, small)) << c.dialog->objectName().toStdString();
        auto* area = c.dialog->findChild<QScrollArea*>("screenFitArea");
        ASSERT_NE(area, nullptr);
        QWidget* button = control<QWidget>(c.dialog, c.buttonId);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(inside(button, area)) << c.dialog->objectName().toStdString();
        // Only for the main dialog, control 1000 must be inside the scroll area, showing that its
        // contents were moved in; for the other cases the check passes at once.
        EXPECT_TRUE(inside(control<QWidget>(c.dialog, 1000), area) || c.buttonId != 1);
        EXPECT_LE(c.dialog->width(), small.width());
        EXPECT_LE(c.dialog->height(), small.height());
        // A second fit to the same size returns false.
        EXPECT_FALSE(DialogScreenFit::fit(c.dialog, small)) << "a dialog is fitted once";
    }

    // Still the same dialog: its buttons work from below the scroll area.
    messages.answerNext(MessageAnswer::Cancel);
    // SAVE still asks its question after the wrap; the Cancel answer queued above stops the save
    // there.
    control<QPushButton>(&main, 1)->click();
    ASSERT_FALSE(messages.texts().empty());
    // front() is the first message shown, the question naming the card path for TQ270.
    EXPECT_EQ(messages.texts().front(), "Sava all parameters to \"E:\\GSM\\TQ270.TXT\" ?");
}

TEST_F(DialogScreenFitTest, ADialogThatFitsIsLeftAlone)
{
    CKRT_MainParaDlg main(*context, "TQ270");
    ASSERT_TRUE(main.initialise());
    QLayout* before = main.layout();
    // A target one pixel larger than the size hint in each direction needs no fit, so fit returns
    // false and leaves the layout and children unchanged.
    EXPECT_FALSE(DialogScreenFit::fit(&main, main.sizeHint() + QSize(1, 1)));
    EXPECT_EQ(main.layout(), before);
    EXPECT_EQ(main.findChild<QScrollArea*>("screenFitArea"), nullptr);
}

} // namespace
