#include "Patrolvista/ui/ExportFlow.h"

#include "Glassmoor/InformationMgr.h"
#include "Patrolvista/logical/SearchLogical/ExportThread.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/ui/ExportExcelWidget.h"
#include "Patrolvista/ui/Notice.h"
#include "Quilvane/ProgressDialogWithClose.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace Patrolvue {

namespace {
constexpr const char* kWorkbookPrefix = "ExportInfo";
constexpr const char* kWorkbookSuffix = ".xlsx";
// A drive root such as D:/ already ends with its separator.
constexpr int kDriveRootLength = 3;
// The success notice's kind: an exported workbook.
constexpr unsigned int kWorkbookNotice = 2;

constexpr int truncatedState(float state) {
    return static_cast<int>(state);
}

// The export is the detail page's: its texts are in the page's translation context.
QString pageText(const char* identifier) {
    return QCoreApplication::translate("Patrolvue::CSearchDetailDlg", identifier);
}
} // namespace

CExportFlow::CExportFlow(QWidget* page)
    : QObject(page), m_pPage(page), m_pExportWidget(new CExportExcelWidget(page)),
      m_pProgressDialog(new Quilvane::ProgressDialogWithClose(
          page, Quilvane::ProgressDialogWithClose::tr("Processing"), false)) {
    connect(m_pExportWidget, &CExportExcelWidget::signalExportClicked, this, &CExportFlow::onGetExportExcel);
    connect(m_pProgressDialog, &Quilvane::ProgressDialogWithClose::SignalCancel, this,
            &CExportFlow::onCancelDownloadPicture);
}

CExportFlow::~CExportFlow() {
    for (CExportThread* worker : findChildren<CExportThread*>()) {
        worker->stopExport();
        worker->wait();
    }
}

void CExportFlow::openChooser(QWidget* exportButton) {
    // The chooser is a window of its own, so it is placed in screen coordinates.
    m_pExportWidget->move(chooserPlace(exportButton));
    m_pExportWidget->setTotalCount(CSearchManager::Instance()->getTotalCount());
    m_pExportWidget->rebuildRangeButtons();
    m_chooserTicket = m_generation.take();
    m_pExportWidget->show();
}

QPoint CExportFlow::chooserPlace(const QWidget* exportButton) {
    return exportButton->mapToGlobal(
        QPoint(exportButton->width() / 2 - CExportExcelWidget::kArrowTip, kChooserDrop));
}

void CExportFlow::onGetExportExcel() {
    if (m_chooserTicket.isStale()) {
        // The page was cleared under the chooser: its range names records that are no longer shown.
        m_pExportWidget->hide();
        return;
    }
    int start = 0;
    int count = 0;
    if (!m_pExportWidget->getExportRange(start, count)) {
        showNotice(pageText("SelectExportRange"), m_pPage);
        return;
    }
    exportExcel(start, count);
}

void CExportFlow::abandon() {
    m_generation.advance();
    m_pExportWidget->hide();
    // An export under way holds the records of the page that was; it ends as the operator's cancel ends
    // it, keeping what it has written.
    if (m_pCurrentWorker != nullptr) {
        onCancelDownloadPicture();
    }
}

void CExportFlow::exportExcel(int start, int count) {
    // A page without a filter device shows nothing, and has nothing to export.
    if (m_strDeviceId.empty()) {
        return;
    }
    // The page, and this flow with it, may go or be cleared while a dialog below runs its loop.
    const CPageGeneration::CTicket ticket = m_generation.take();
    const QString folder = chooseFolder();
    if (ticket.isStale() || folder.isEmpty()) {
        return;
    }
    const QString path = newWorkbookPath(folder);
    if (!prepareTarget(path)) {
        return;
    }
    m_strExportPath = path;
    CSearchManager* coordinator = CSearchManager::Instance();
    coordinator->setPage(start, count, SearchKindAll, false);
    if (!coordinator->searchWithWaitDialog() || ticket.isStale()) {
        // Nothing will be written into the workbook, so the empty file must not stay behind.
        removeIfEmpty(path);
        return;
    }

    auto* worker = new CExportThread;
    worker->setParent(this);
    m_pCurrentWorker = worker;
    worker->setExportParam(m_strDeviceId, path);
    // A cancelled worker may still report the record it was busy with while the next export runs; the
    // dialog shows the current worker's progress only.
    connect(worker, &CExportThread::signalsProcess, this, [this, worker](int iProcess) {
        if (worker == m_pCurrentWorker) {
            updateProgress(iProcess);
        }
    });
    // Each worker reports its own outcome, once, and goes only after that.
    connect(worker, &QThread::finished, this, [this, worker, path] { onDownLoadFinished(worker, path); });
    worker->start(QThread::InheritPriority);

    m_pProgressDialog->setCloseBtnVisible(true);
    m_pProgressDialog->setProgressValue(0);
    m_pProgressDialog->setText(pageText("Exporting"));
    m_pProgressDialog->exec();
}

namespace {

// A folder dialog that is destroyed writes the toolkit's dialog settings and waits until the disk has
// them; after an export has left megabytes of a workbook unwritten, that holds the screen for a good
// part of a second, and a page that goes takes its dialogs with it. So one dialog serves every export of
// the program's run: it is lent to the exporting page while it runs and belongs to no page otherwise, and
// it goes only once the program has left its event loop. Only if its page goes while it runs does it go
// with that page; the next export makes a new one.
QFileDialog* FolderDialog() {
    static QPointer<QFileDialog> dialog;
    if (dialog.isNull()) {
        dialog = new QFileDialog;
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog.data(),
                         &QObject::deleteLater);
    }
    return dialog;
}

} // namespace

QString CExportFlow::chooseFolder() {
    const QPointer<QFileDialog> dialog = FolderDialog();
    dialog->setParent(m_pPage, dialog->windowFlags());
    dialog->setWindowTitle(pageText("ExportPicture"));
    // Each export starts from the same folder, whatever the last one chose.
    dialog->setDirectory(QStringLiteral("."));
    dialog->selectFile(QString());
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (dialog.isNull()) {
        return {};
    }
    dialog->setParent(nullptr, dialog->windowFlags());
    return chosen ? dialog->selectedFiles().value(0) : QString();
}

QString CExportFlow::newWorkbookPath(QString folder) const {
    if (!(folder.endsWith('/') && folder.length() == kDriveRootLength)) {
        folder += '/';
    }
    const QString time = QDateTime::currentDateTime().toString(kExportFileTimeFormat);
    QString path = folder + kWorkbookPrefix + time + kWorkbookSuffix;
    for (int counter = 0; QFileInfo::exists(path); ++counter) {
        path = folder + kWorkbookPrefix + time + QString::number(counter) + kWorkbookSuffix;
    }
    return path;
}

bool CExportFlow::prepareTarget(const QString& path) {
    if (path.length() >= kMaxPathLength) {
        showNotice(pageText("ExportingFailed") + pageText("TheFilePathIsTooLong"), m_pPage);
        return false;
    }
    if (!checkDiskFreeSpace(path)) {
        showNotice(pageText("ExportingFailed") + pageText("NoEnoughHDDSpace"), m_pPage);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showNotice(pageText("ExportingFailedNoRightToWriteDataIntoTheSpecifiedPath"), m_pPage);
        return false;
    }
    file.close();
    return true;
}

void CExportFlow::updateProgress(int iProcess) {
    m_pProgressDialog->setText(pageText("Exporting"));
    m_pProgressDialog->setProgressValue(iProcess);
}

void CExportFlow::onDownLoadFinished(CExportThread* worker, const QString& path) {
    switch (truncatedState(worker->getExportState())) {
    case truncatedState(ExportState::ExportSucceeded):
        Quilvane::CUiSingleton<Glassmoor::CInformationMgr>::GetInstance()->ShowExportInfoAtScreenRightBottom(
            path, m_pPage, kWorkbookNotice);
        break;
    case truncatedState(ExportState::ExportCancelled):
        showNotice(pageText("CancelledSuccess"), m_pPage);
        break;
    case truncatedState(ExportState::ExportNoWriteRight):
        showNotice(pageText("ExportingFailedNoRightToWriteDataIntoTheSpecifiedPath"), m_pPage);
        break;
    case truncatedState(ExportState::ExportNoDiskSpace):
        showNotice(pageText("ExportingFailed") + pageText("NoEnoughHDDSpace"), m_pPage);
        break;
    default:
        showNotice(pageText("ExportingFailed"), m_pPage);
        break;
    }
    removeIfEmpty(path);
    // A cancelled worker may end after the next export has begun; only the current one owns the dialog.
    if (worker == m_pCurrentWorker) {
        m_pCurrentWorker = nullptr;
        m_pProgressDialog->accept();
    }
    worker->deleteLater();
}

void CExportFlow::onCancelDownloadPicture() {
    if (m_pCurrentWorker == nullptr) {
        m_pProgressDialog->accept();
        return;
    }
    m_pCurrentWorker->stopExport();
    m_pCurrentWorker = nullptr;
    m_pProgressDialog->accept();
}

void CExportFlow::removeIfEmpty(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && info.size() == 0) {
        QFile::remove(path);
    }
}

} // namespace Patrolvue
