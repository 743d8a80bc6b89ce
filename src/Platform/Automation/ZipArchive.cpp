#include "Automation/ZipArchive.h"

#include <zip.h>

#include <QFile>

#include <memory>

namespace Automation {

ZipArchive::ZipArchive(const QString& path) {
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
}

ZipArchive::~ZipArchive() {
    if (m_zip) {
        zip_discard(m_zip);
    }
}

QStringList ZipArchive::entries() const {
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        names.append(QString::fromUtf8(zip_get_name(m_zip, static_cast<zip_uint64_t>(index), 0)));
    }
    return names;
}

bool ZipArchive::contains(const QString& name) const {
    return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

std::optional<QByteArray> ZipArchive::read(const QString& name, qint64 limit, QString& fault) const {
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip, entry.constData(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        fault = QStringLiteral("it lacks %1").arg(name);
        return std::nullopt;
    }
    if (stat.size > static_cast<zip_uint64_t>(limit)) {
        fault = QStringLiteral("%1 would unpack beyond the limit").arg(name);
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(m_zip, entry.constData(), 0),
                                                                  &zip_fclose);
    QByteArray bytes(static_cast<int>(stat.size), Qt::Uninitialized);
    if (!file || zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
        fault = QStringLiteral("%1 cannot be read").arg(name);
        return std::nullopt;
    }
    return bytes;
}

} // namespace Automation
