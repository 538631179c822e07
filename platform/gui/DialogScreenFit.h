#pragma once

#include <QObject>
#include <QRect>

#include <optional>

class QDialog;
class QSize;

/// A dialog larger than the screen (a small screen, or a large scale
/// factor) gets its contents in a scroll area while its row of buttons stays
/// below it, always visible; a dialog that fits is left exactly as it is.
namespace DialogScreenFit {

/// Fits `dialog` into `available` (the screen's free area, without the
/// window frame). True when its contents were put into a scroll area. The
/// button row is the dialog's QDialogButtonBox, or its layout named
/// "buttonLayout". A dialog is fitted once.
bool fit(QDialog* dialog, const QSize& available);

/// Fits every dialog of the tool (those whose object or class name starts
/// with "CKRT_") to its screen's free area, frame included, as it is first
/// shown, and centres a fitted one there. Installed on the application
/// object.
class Filter : public QObject
{
    Q_OBJECT

public:
    explicit Filter(QObject* parent = nullptr);
    /// Fits into `available` in place of the dialog's screen's free area:
    /// a screen of any size and scale, for tests.
    explicit Filter(const QRect& available, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QRect> m_available;
};

} // namespace DialogScreenFit
