#include "Automation/XlsxFile.h"

#include "Corlith/ClassicNumbers.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace Automation {

CXlsxFile::CXlsxFile(const QString& path) {
    // The writer's temporary files go beside the target: the target's folder is known to be writable,
    // where the system's temporary folder may be small or full.
    const QByteArray temporaryFolder = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(temporaryFolder.constData());
    m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
}

CXlsxFile::~CXlsxFile() {
    close();
}

lxw_error CXlsxFile::close() {
    lxw_workbook* workbook = std::exchange(m_workbook, nullptr);
    if (workbook == nullptr) {
        return m_closed;
    }
    // The workbook's XML, numbers included, is written here.
    const Corlith::CClassicNumbers classicNumbers;
    m_closed = workbook_close(workbook);
    return m_closed;
}

} // namespace Automation
