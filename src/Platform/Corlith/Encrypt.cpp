#include "Corlith/Encrypt.h"

#include <QByteArray>

namespace Corlith::Encrypt {

namespace {
std::string toStd(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
QByteArray fromStd(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}
} // namespace

std::string Base64Encode(const std::string& bytes) {
    return toStd(fromStd(bytes).toBase64());
}

std::string Base64Decode(const std::string& text) {
    return toStd(QByteArray::fromBase64(fromStd(text)));
}

} // namespace Corlith::Encrypt
