#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Collects the messages that Qt's own logging functions (qWarning and the like) write while it lives,
// from any thread. Only one may live at a time.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList Messages() const;
    // Only the warnings and worse, without debug and information lines.
    QStringList Warnings() const;
    bool Contains(const QString& text) const;
};

} // namespace testsupport
