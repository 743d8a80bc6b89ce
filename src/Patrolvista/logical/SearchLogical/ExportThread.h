#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <string>

namespace Patrolvue {

// The outcome of an export, read as an integer once the worker has finished; while it runs, the share
// of records written. Any value but the named successes and refusals counts as a failed export.
namespace ExportState {
inline constexpr float ExportSucceeded = 1;
inline constexpr float ExportOpenFailed = -1;
inline constexpr float ExportCancelled = 2;
inline constexpr float ExportNoWriteRight = 4;
inline constexpr float ExportNoDiskSpace = 5;
} // namespace ExportState

class CXlsxWorkbook;

// Writes up to 500 found events to a workbook, one row each, and saves their pictures as JPEG files in
// a folder "PIC" beside it. One worker per export; its owner deletes it once it has reported its
// outcome (the export flow does so when the thread has finished).
class CExportThread : public QThread {
    Q_OBJECT
public:
    CExportThread();
    ~CExportThread() override;

    // Also takes the records to export from the coordinator, so that the run never reads the
    // coordinator while a page may be changing it.
    void setExportParam(std::string deviceId, QString filePath);
    void stopExport();
    float getExportState() const;

    static constexpr int kMaxRecords = 500;

signals:
    void signalsProcess(int iProcess);
    void signalsFinished();

protected:
    void run() override;

private:
    bool preparePictureFolder();
    bool exportToXlsx();
    // Writes one record's row; false when the export must stop (its state says why).
    bool writeRecord(CXlsxWorkbook& workbook, int row, const tagSearchResultInfo& record);
    // Downloads the picture, retrying while the device is busy; false when a stop was seen.
    bool downloadPicture(const std::string& url, std::string& data);
    QString freePicturePath(const std::string& url) const;

    static constexpr int kBusyRetries = 5;
    static constexpr int kBusyWaitMs = 12000;

    std::atomic<bool> m_bStop{false};
    QString m_strFilePath;
    std::atomic<float> m_fState{0};
    std::string m_strDeviceId;
    QString m_strPictureFolder;
    QList<tagSearchResultInfo> m_records;
};

} // namespace Patrolvue
