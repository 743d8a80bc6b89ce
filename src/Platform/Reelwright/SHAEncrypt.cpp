/*
 * Hashes text with SHA-256, giving 64 hex characters.
 */
#include "Reelwright/PlaybackRecords.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace Reelwright {

namespace {
constexpr int kModeSha256 = 1;
}

int SHAEncrypt(TargeInfo& target, const SourceInfo& source, int mode) {
    // Another mode returns 0 and leaves the target's text as it was.
    if (mode != kModeSha256) {
        return 0;
    }
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(source.szText), QCryptographicHash::Sha256);
    target.szText = digest.toHex().toStdString();
    return 1;
}

} // namespace Reelwright
