/*
 * Swaps in a Qt message handler that records messages until the capture is destroyed, then
 * restores the earlier one. Qt takes a plain function, so the lists are shared by the whole file,
 * and only one capture may live at a time.
 */
#include "support/MessageCapture.h"

#include <QtGlobal>

#include <algorithm>
#include <mutex>

namespace testsupport {

namespace {

std::mutex messagesMutex;
QStringList messages;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::lock_guard lock(messagesMutex);
    messages.append(message);
    // Critical and fatal messages count as warnings too.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        warnings.append(message);
    }
}

} // namespace

MessageCapture::MessageCapture() {
    std::lock_guard lock(messagesMutex);
    messages.clear();
    warnings.clear();
    // Collected messages are not passed on to this earlier handler.
    previousHandler = qInstallMessageHandler(&collect);
}

MessageCapture::~MessageCapture() {
    qInstallMessageHandler(previousHandler);
}

QStringList MessageCapture::Messages() const {
    std::lock_guard lock(messagesMutex);
    return messages;
}

QStringList MessageCapture::Warnings() const {
    std::lock_guard lock(messagesMutex);
    return warnings;
}

bool MessageCapture::Contains(const QString& text) const {
    const QStringList all = Messages();
    return std::any_of(all.begin(), all.end(),
                       [&text](const QString& message) { return message.contains(text); });
}

} // namespace testsupport
