/*
 * Free helpers for widgets, text and waiting: they find a window, fit a rectangle to a screen,
 * restyle a widget, shorten label text, shape a mask, convert between byte strings and QString,
 * and wait while events go on. They keep no state between calls.
 */
#include "Quilvane/WidgetUtil.h"

#include "Corlith/Encoding.h"
#include "Zorvik/Zorvik.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QStyle>
#include <QTextCodec>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace Quilvane {

namespace {
// The code page of that name; null for none or an unknown one, which stand for the local code page.
QTextCodec* namedCodec(const char* name) {
    return name != nullptr ? QTextCodec::codecForName(name) : nullptr;
}

constexpr int kEventSliceMs = 10;
} // namespace

QWidget* GetParentWindow(const QObject* object) {
    for (const QObject* current = object; current != nullptr; current = current->parent()) {
        if (current->isWidgetType()) {
            return static_cast<const QWidget*>(current)->window();
        }
    }
    return nullptr;
}

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget) {
    // The centre of the rectangle picks the screen; the widget's screen and then the primary one
    // are fallbacks. With no screen at all the rectangle comes back unchanged.
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr && widget != nullptr) {
        screen = widget->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return rect;
    }
    const QRect available = screen->availableGeometry();
    QRect moved = rect;
    // Shrinking comes before moving: only a rectangle no larger than the area keeps the upper
    // bound of each clamp from falling below its lower one, which std::clamp requires.
    moved.setSize(rect.size().boundedTo(available.size()));
    // QRect's right() is left + width - 1, hence the + 1. In an area from 0 to 1919, a rectangle
    // 400 wide gets a left edge of at most 1919 - 400 + 1 = 1520.
    moved.moveLeft(std::clamp(moved.left(), available.left(), available.right() - moved.width() + 1));
    moved.moveTop(std::clamp(moved.top(), available.top(), available.bottom() - moved.height() + 1));
    return moved;
}

void Repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void SetElidedText(QLabel* label, const QString& text, int width) {
    // A style sheet's font takes effect on polishing, so a label not yet shown would otherwise be
    // measured in another font.
    label->ensurePolished();
    const QString shown = width > 0 ? label->fontMetrics().elidedText(text, Qt::ElideRight, width) : text;
    label->setText(shown);
    // The text may come from outside (a camera's name), and a tip renders what looks like markup: the
    // tip is escaped markup of one line, which shows the text as it stands, as a plain tip would.
    label->setToolTip(shown == text
                          ? QString()
                          : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()));
}

QRegion RoundedRect(const QRect& rect, int radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

QString ConvertToUnicode(const std::string& local, const char* codec) {
    if (QTextCodec* named = namedCodec(codec)) {
        return named->toUnicode(local.data(), static_cast<int>(local.size()));
    }
    return QString::fromStdString(Corlith::LocalToUTF8(local));
}

std::string ConvertFromUnicode(const QString& text, const char* codec) {
    if (QTextCodec* named = namedCodec(codec)) {
        const QByteArray bytes = named->fromUnicode(text);
        return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
    }
    return Corlith::UTF8ToLocal(text.toStdString());
}

void qWait(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    // An installed handler stands in for the whole wait, so events are processed once, after it
    // returns.
    if (const zorvik::SleepHandler handler = zorvik::CurrentSleepHandler()) {
        handler(static_cast<unsigned int>(milliseconds));
        QCoreApplication::processEvents();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    // The rest is taken from the clock, not counted in slices, so time spent in event handlers
    // counts towards the wait. With no events, 25 ms is slept as about 10, 10 and 5.
    for (qint64 remaining = milliseconds; remaining > 0; remaining = milliseconds - timer.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
        // processEvents returns at once when nothing is pending; without this sleep the loop would
        // keep a core busy.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kEventSliceMs, remaining)));
    }
    QCoreApplication::processEvents();
}

} // namespace Quilvane
