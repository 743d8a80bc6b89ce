#include "support/MessageCapture.h"

#include <QtGlobal>

#include <algorithm>
#include <mutex>

namespace testsupport {

namespace {

std::mutex messagesMutex;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    std::lock_guard lock(messagesMutex);
    messages.append(message);
}

} // namespace

MessageCapture::MessageCapture() {
    std::lock_guard lock(messagesMutex);
    messages.clear();
    previousHandler = qInstallMessageHandler(&collect);
}

MessageCapture::~MessageCapture() {
    qInstallMessageHandler(previousHandler);
}

QStringList MessageCapture::Messages() const {
    std::lock_guard lock(messagesMutex);
    return messages;
}

bool MessageCapture::Contains(const QString& text) const {
    const QStringList all = Messages();
    return std::any_of(all.begin(), all.end(),
                       [&text](const QString& message) { return message.contains(text); });
}

} // namespace testsupport
