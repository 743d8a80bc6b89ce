#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct zip;

namespace Automation {

// A zip archive opened for reading, with its entries by name.
class ZipArchive {
public:
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    QStringList entries() const;
    bool contains(const QString& name) const;
    // The entry's bytes, unless it is missing, damaged or larger than the limit; the fault says which.
    std::optional<QByteArray> read(const QString& name, qint64 limit, QString& fault) const;

private:
    struct zip* m_zip = nullptr;
};

} // namespace Automation
