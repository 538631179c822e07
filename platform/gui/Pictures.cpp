/*
 * Draws the tool's pictures from SVG resources chosen by id. Each lookup builds a QSvgRenderer
 * over the resource path. render() paints into a transparent pixmap sized in device pixels and
 * tags it with the ratio, so it draws at its logical size. An id without a valid SVG gives a null
 * pixmap, or an empty icon.
 */
#include "platform/gui/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Pictures {

namespace {
QString resourcePath(int id)
{
    // The app icon has a file of its own. Every other picture is named by its id: id 131 gives
    // ":/pictures/bitmap_131.svg".
    return id == kAppIcon ? QStringLiteral(":/pictures/icon_128.svg")
                          : QStringLiteral(":/pictures/bitmap_%1.svg").arg(id);
}

QPixmap render(QSvgRenderer& renderer, QSize logical, qreal dpr)
{
    // The pixmap is sized in device pixels: 100×40 at a ratio of 1.5 gives 150×60.
    QPixmap pm(logical * dpr);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pm.setDevicePixelRatio(dpr);
    return pm;
}
} // namespace

QPixmap pixmap(int id, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resourcePath(id));
    if (!renderer.isValid())
        return {};
    return render(renderer, renderer.defaultSize(), devicePixelRatio);
}

QPixmap pixmapForWidth(int id, int width, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resourcePath(id));
    if (!renderer.isValid() || width <= 0)
        return {};
    const QSize natural = renderer.defaultSize();
    // The height follows the width in integer arithmetic: a natural size of 400×100 scaled to
    // width 250 gives 100·250/400 = 62, rounded down.
    return render(renderer, QSize(width, natural.height() * width / natural.width()), devicePixelRatio);
}

QIcon appIcon()
{
    QSvgRenderer renderer(resourcePath(kAppIcon));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    // Seven square sizes at ratio 1, from which QIcon picks the closest one for each use.
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(renderer, QSize(side, side), 1.0));
    return icon;
}

} // namespace Pictures
