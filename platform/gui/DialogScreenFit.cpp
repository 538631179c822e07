#include "platform/gui/DialogScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <vector>

namespace {

constexpr const char* kFittedProperty = "krtFittedToScreen";

// Takes the dialog's row of buttons out of the layout tree, wherever it is.
QLayoutItem* takeButtonRow(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (qobject_cast<QDialogButtonBox*>(item->widget()))
            return layout->takeAt(i);
        if (QLayout* inner = item->layout()) {
            if (inner->objectName() == QLatin1String("buttonLayout"))
                return layout->takeAt(i);
            if (QLayoutItem* found = takeButtonRow(inner))
                return found;
        }
    }
    return nullptr;
}

bool isToolDialog(const QDialog* dialog)
{
    const QLatin1String prefix("CKRT_");
    return dialog->objectName().startsWith(prefix) ||
           QLatin1String(dialog->metaObject()->className()).startsWith(prefix);
}

// The frame the window manager will put around `dialog`. It is known only
// once a window is mapped, so the frame of a window already on the screen
// (the dialog's parent first) stands in for it; without one, a title bar
// and the style's window border.
QMargins frameEstimate(const QDialog* dialog)
{
    std::vector<const QWidget*> shown;
    if (const QWidget* parent = dialog->parentWidget())
        shown.push_back(parent->window());
    for (const QWidget* window : QApplication::topLevelWidgets())
        shown.push_back(window);
    for (const QWidget* window : shown) {
        if (window != dialog && window->isVisible() && window->windowHandle()) {
            const QMargins frame = window->windowHandle()->frameMargins();
            if (!frame.isNull())
                return frame;
        }
    }
    const QStyle* style = dialog->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, style->pixelMetric(QStyle::PM_TitleBarHeight), border, border};
}

} // namespace

namespace DialogScreenFit {

bool fit(QDialog* dialog, const QSize& available)
{
    QLayout* layout = dialog->layout();
    if (!layout || dialog->property(kFittedProperty).toBool())
        return false;
    dialog->setProperty(kFittedProperty, true);
    // Once laid out for showing, the dialog holds its layout's least size
    // as its minimum, which can be more than the hint.
    const QSize wanted =
        dialog->sizeHint().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
    if (wanted.width() <= available.width() && wanted.height() <= available.height())
        return false;

    const QMargins margins = layout->contentsMargins();
    QLayoutItem* buttons = takeButtonRow(layout);
    // The contents take the dialog's own layout along, and with it every
    // widget it holds; the buttons, taken out above, stay with the dialog.
    auto* contents = new QWidget;
    contents->setLayout(layout);
    auto* area = new QScrollArea(dialog);
    area->setObjectName(QStringLiteral("screenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);

    auto* top = new QVBoxLayout(dialog);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(area, 1);
    if (buttons) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
        if (QWidget* widget = buttons->widget()) {
            row->addWidget(widget);
            delete buttons;
        } else if (QLayout* inner = buttons->layout()) {
            row->addLayout(inner);
        }
        top->addLayout(row);
    }
    // The minimum the old layout left on the dialog would hold it at its
    // full size; the new layout sets its own, which a small screen holds.
    dialog->setMinimumSize(0, 0);
    top->activate();

    const int bar = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const int rowHeight = top->count() > 1 ? top->itemAt(1)->sizeHint().height() : 0;
    // Room for the contents at their own size and a scroll bar beside them,
    // as far as the screen allows, so only the direction that does not fit
    // scrolls. Measured twice: word-wrapped labels measure anew once they
    // have been laid out in their new place.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize inner = contents->sizeHint().expandedTo(contents->minimumSizeHint());
        const QSize whole(inner.width() + bar + 2 * area->frameWidth(), inner.height() + rowHeight + bar);
        dialog->resize(whole.boundedTo(available));
        // Wide enough: the width the layout settles on can still run a few
        // pixels past the view, which is no reason for a second scroll bar.
        if (pass == 1 && whole.width() <= available.width())
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return true;
}

Filter::Filter(QObject* parent) : QObject(parent) {}

Filter::Filter(const QRect& available, QObject* parent) : QObject(parent), m_available(available) {}

bool Filter::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes after the first show has sized the window and before it is
    // mapped, so the size set here is the one the user sees.
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() && isToolDialog(dialog)) {
            const QScreen* screen = dialog->screen();
            if (m_available || screen) {
                const QRect available = m_available.value_or(screen ? screen->availableGeometry() : QRect());
                const QMargins frame = frameEstimate(dialog);
                // A dialog that fits is placed by QDialog as usual.
                if (fit(dialog, available.marginsRemoved(frame).size())) {
                    QRect placed(QPoint(), dialog->size().grownBy(frame));
                    placed.moveCenter(available.center());
                    // Until the frame is known, the position given is that
                    // of the window's contents.
                    dialog->move(placed.topLeft() + QPoint(frame.left(), frame.top()));
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace DialogScreenFit
