#pragma once

#include <xlsxwriter.h>

#include <QString>

namespace Automation {

// The one owner of a workbook handle of the xlsx writer. Nothing reaches the disk until the workbook
// is closed, and it is closed once: by close(), or at the latest by the destructor.
class CXlsxFile {
public:
    explicit CXlsxFile(const QString& path);
    ~CXlsxFile();
    CXlsxFile(const CXlsxFile&) = delete;
    CXlsxFile& operator=(const CXlsxFile&) = delete;

    // Null when the workbook could not be begun.
    lxw_workbook* get() const { return m_workbook; }
    // Writes the file. Closing again gives the outcome of the first close.
    lxw_error close();

private:
    lxw_workbook* m_workbook = nullptr;
    lxw_error m_closed = LXW_NO_ERROR;
};

} // namespace Automation
