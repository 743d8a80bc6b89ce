#include "Quilvane/WidgetUtil.h"

#include "Zorvik/Zorvik.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextCodec>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace Quilvane {

namespace {
QTextCodec* codecFor(const char* name) {
    QTextCodec* codec = QTextCodec::codecForName(name != nullptr ? name : "GBK");
    return codec != nullptr ? codec : QTextCodec::codecForName("GBK");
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

QString ConvertToUnicode(const std::string& local, const char* codec) {
    return codecFor(codec)->toUnicode(local.data(), static_cast<int>(local.size()));
}

std::string ConvertFromUnicode(const QString& text, const char* codec) {
    const QByteArray bytes = codecFor(codec)->fromUnicode(text);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void qWait(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    if (const zorvik::SleepHandler handler = zorvik::CurrentSleepHandler()) {
        handler(static_cast<unsigned int>(milliseconds));
        QCoreApplication::processEvents();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    for (qint64 remaining = milliseconds; remaining > 0; remaining = milliseconds - timer.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kEventSliceMs, remaining)));
    }
    QCoreApplication::processEvents();
}

} // namespace Quilvane
