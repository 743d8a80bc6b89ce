#include "Corlith/Encoding.h"

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace Corlith {

namespace {
QTextCodec& localCodec() {
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    Q_ASSERT(codec != nullptr);
    return *codec;
}
} // namespace

std::string UTF8ToLocal(const std::string& utf8) {
    const QByteArray local =
        localCodec().fromUnicode(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
    return {local.constData(), static_cast<std::size_t>(local.size())};
}

std::string LocalToUTF8(const std::string& local) {
    const QByteArray utf8 = localCodec().toUnicode(local.data(), static_cast<int>(local.size())).toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace Corlith
