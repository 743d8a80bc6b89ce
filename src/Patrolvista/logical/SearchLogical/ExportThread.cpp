#include "Patrolvista/logical/SearchLogical/ExportThread.h"

#include "Automation/XlsxFile.h"
#include "Corlith/ErrorCode.h"
#include "Corlith/Log.h"
#include "Corlith/StringUtil.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Linkwright/DeviceDownloadsComm.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Quilvane/WidgetUtil.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace Patrolvue {

namespace {

constexpr const char* kSheetName = "sheet1";
constexpr const char* kPictureFolderName = "PIC";
constexpr const char* kProbeFolderName = "acctesttmp";
constexpr const char* kPictureNameMark = "name=";
constexpr const char* kPictureSuffix = ".jpg";
constexpr int kPercent = 100;

enum Column : lxw_col_t { ColumnIndex, ColumnTime, ColumnCamera, ColumnEventType, ColumnPicture };

// Texts from the device go into the workbook as valid UTF-8, whatever bytes they hold.
std::string validUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdString();
}

} // namespace

// The export's one sheet, written row by row into the workbook file.
class CXlsxWorkbook {
public:
    explicit CXlsxWorkbook(const QString& path) : m_file(path) {
        if (m_file.get() != nullptr) {
            m_pSheet = workbook_add_worksheet(m_file.get(), kSheetName);
        }
    }

    bool IsOpen() const { return m_pSheet != nullptr; }
    void String(lxw_row_t row, lxw_col_t column, const std::string& text) {
        worksheet_write_string(m_pSheet, row, column, validUtf8(text).c_str(), nullptr);
    }
    void Integer(lxw_row_t row, lxw_col_t column, long long value) {
        worksheet_write_number(m_pSheet, row, column, static_cast<double>(value), nullptr);
    }
    // False when the file could not be written out.
    bool Close() {
        m_pSheet = nullptr;
        return m_file.close() == LXW_NO_ERROR;
    }

private:
    Automation::CXlsxFile m_file;
    lxw_worksheet* m_pSheet = nullptr;
};

CExportThread::CExportThread() = default;

CExportThread::~CExportThread() {
    m_bStop = true;
    wait();
}

void CExportThread::setExportParam(std::string deviceId, QString filePath) {
    m_strDeviceId = std::move(deviceId);
    m_strFilePath = std::move(filePath);
    m_records.clear();
    if (const CSearchManager* coordinator = CSearchManager::Instance()) {
        coordinator->getResults(m_records, SearchKindAll, kMaxRecords);
    }
}

void CExportThread::stopExport() {
    m_bStop = true;
}

float CExportThread::getExportState() const {
    return m_fState;
}

void CExportThread::run() {
    // The stop flag is not cleared here: it starts clear and a worker runs once, so a cancel that the
    // operator gives before the thread has begun must still end the export.
    m_fState = 0;
    if (preparePictureFolder()) {
        exportToXlsx();
    }
    emit signalsFinished();
}

bool CExportThread::preparePictureFolder() {
    const QStringList parts = m_strFilePath.split('/');
    if (parts.size() < 2) {
        return false;
    }
    QString folder;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        folder += parts[i] + '/';
    }
    folder += kPictureFolderName;
    QDir dir(folder);
    if (dir.exists()) {
        if (!dir.mkdir(kProbeFolderName)) {
            m_fState = ExportState::ExportNoWriteRight;
            return false;
        }
        dir.rmdir(kProbeFolderName);
    } else if (!QDir().mkdir(folder)) {
        m_fState = ExportState::ExportNoWriteRight;
        return false;
    }
    m_strPictureFolder = folder;
    return true;
}

bool CExportThread::exportToXlsx() {
    // The writer opens its file only when it closes; a target that cannot be written must fail before
    // the first row, not after the whole export.
    QFile probe(m_strFilePath);
    if (!probe.open(QIODevice::WriteOnly)) {
        m_fState = ExportState::ExportOpenFailed;
        return false;
    }
    probe.close();
    CXlsxWorkbook workbook(m_strFilePath);
    if (!workbook.IsOpen()) {
        m_fState = ExportState::ExportOpenFailed;
        return false;
    }
    const char* const headers[] = {QT_TR_NOOP("Index"), QT_TR_NOOP("CapturedTime"), QT_TR_NOOP("Camera"),
                                   QT_TR_NOOP("EventType"), QT_TR_NOOP("Picture")};
    lxw_col_t column = ColumnIndex;
    for (const char* header : headers) {
        workbook.String(0, column++, tr(header).toStdString());
    }
    const int count = static_cast<int>(m_records.size());
    bool completed = true;
    for (int i = 0; i < count && completed; ++i) {
        completed = writeRecord(workbook, i + 1, m_records[i]);
        if (completed) {
            m_fState = static_cast<float>(i + 1) / static_cast<float>(count);
            emit signalsProcess(static_cast<int>(m_fState * kPercent));
        }
    }
    const float state = m_fState;
    const bool refused = state == ExportState::ExportCancelled || state == ExportState::ExportNoDiskSpace;
    if (!workbook.Close() && !refused) {
        // A workbook that never reached the disk is no success.
        m_fState = ExportState::ExportOpenFailed;
        QFile::remove(m_strFilePath);
        return false;
    }
    return completed && count > 0;
}

bool CExportThread::writeRecord(CXlsxWorkbook& workbook, int row, const tagSearchResultInfo& record) {
    if (m_bStop) {
        m_fState = ExportState::ExportCancelled;
        return false;
    }
    const auto line = static_cast<lxw_row_t>(row);
    workbook.Integer(line, ColumnIndex, row - 1);
    workbook.String(line, ColumnTime, record.strTime);
    workbook.String(line, ColumnCamera, record.strCameraName);
    const std::string& subType = record.strSubType.empty() ? record.strSubType2 : record.strSubType;
    workbook.String(line, ColumnEventType, getEventDisplayText(record.iSearchKind, subType).toStdString());
    if (record.strPictureUrl.empty()) {
        return true;
    }
    std::string data;
    if (!downloadPicture(record.strPictureUrl, data)) {
        return false;
    }
    const QImage image =
        QImage::fromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()));
    if (image.isNull()) {
        CORLITH_LOG_DEBUG("", "Failed to load image");
        workbook.String(line, ColumnPicture, record.strPictureUrl);
        return true;
    }
    const QString path = freePicturePath(record.strPictureUrl);
    if (!checkDiskFreeSpace(m_strFilePath)) {
        m_fState = ExportState::ExportNoDiskSpace;
        return false;
    }
    // A picture that could not be saved keeps its URL: a path to nothing would mislead.
    const bool saved = image.save(path);
    workbook.String(line, ColumnPicture, saved ? path.toStdString() : record.strPictureUrl);
    return true;
}

bool CExportThread::downloadPicture(const std::string& url, std::string& data) {
    std::string extra;
    if (linkwright::CDeviceDownloadsComm::request(data, extra, m_strDeviceId, url)) {
        return true;
    }
    const Corlith::Error::ErrorCode busy{Glassmoor::ErrorModule::kCommunication,
                                         linkwright::CommError::kBusy};
    if (Corlith::Error::GetLastError() != busy) {
        return true;
    }
    for (int attempt = 0; attempt < kBusyRetries; ++attempt) {
        if (m_bStop) {
            m_fState = ExportState::ExportCancelled;
            return false;
        }
        Quilvane::qWait(kBusyWaitMs);
        data.clear();
        extra.clear();
        if (linkwright::CDeviceDownloadsComm::request(data, extra, m_strDeviceId, url)) {
            return true;
        }
    }
    return true;
}

QString CExportThread::freePicturePath(const std::string& url) const {
    const std::size_t mark = url.find(kPictureNameMark);
    const std::string name = url.substr(mark == std::string::npos ? 0 : mark);
    // Without separators, colons or controls the name can only name a file inside the folder.
    const QString base = Quilvane::ConvertToUnicode(Corlith::StringUtil::StringEraseInvalidChar(name));
    const QDir folder(m_strPictureFolder);
    QString path = folder.filePath(base + kPictureSuffix);
    for (int counter = 0; QFileInfo::exists(path); ++counter) {
        path = folder.filePath(base + "-" + QString::number(counter) + kPictureSuffix);
    }
    return path;
}

} // namespace Patrolvue
