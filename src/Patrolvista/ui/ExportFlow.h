#pragma once

#include "Patrolvista/ui/PageGeneration.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <string>

class QWidget;

namespace Quilvane {
class ProgressDialogWithClose;
}

namespace Patrolvue {

class CExportExcelWidget;
class CExportThread;

// The road from the detail page's export button to the closing message: the range chooser, the target
// folder and workbook name with their checks, loading the chosen block without pictures, the workbook
// worker under a progress dialog, and the message of the worker's outcome. Owned by the page; GUI thread.
// The chooser and the progress dialog are children of the page, where a test finds them as it finds any
// other widget.
class CExportFlow : public QObject {
    Q_OBJECT
public:
    explicit CExportFlow(QWidget* page);
    // Stops and joins every worker still running, so that none outlives the page.
    ~CExportFlow() override;

    // The device whose pictures the export downloads: the page's filter device.
    void setDeviceId(const std::string& deviceId) { m_strDeviceId = deviceId; }
    // The workbook of the current or last export.
    QString exportPath() const { return m_strExportPath; }

    // Opens the chooser just under the page's export button, for the coordinator's current total.
    void openChooser(QWidget* exportButton);
    // Where the chooser opens for the export button: its arrow's tip under the middle of the button.
    static QPoint chooserPlace(const QWidget* exportButton);
    void exportExcel(int start, int count);
    // The page was cleared: the chooser closes, an export that is still behind the folder or wait dialog
    // ends there, with nothing exported and no file left, and one that is being written is cancelled.
    void abandon();

    // Room below the export button's top edge, so that the chooser's arrow points at the button.
    static constexpr int kChooserDrop = 50;
    // Paths this long or longer cannot be written by the client's file layer.
    static constexpr int kMaxPathLength = 219;

public slots:
    void onGetExportExcel();
    void updateProgress(int iProcess);
    void onCancelDownloadPicture();

private:
    void onDownLoadFinished(CExportThread* worker, const QString& path);
    QString newWorkbookPath(QString folder) const;
    // Creates the workbook file empty; false (with the notice) when the target will not do.
    bool prepareTarget(const QString& path);
    static void removeIfEmpty(const QString& path);
    // The folder that the operator picks, or empty when the dialog is cancelled or goes with the page.
    QString chooseFolder();

    QWidget* m_pPage = nullptr;
    CExportExcelWidget* m_pExportWidget = nullptr;
    Quilvane::ProgressDialogWithClose* m_pProgressDialog = nullptr;
    QString m_strExportPath;
    QPointer<CExportThread> m_pCurrentWorker;
    std::string m_strDeviceId;
    // Advanced by every clearing of the page, so that a road that was waiting in a dialog or in the
    // chooser sees it.
    CPageGeneration m_generation{this};
    // Taken when the chooser opened: its range is of the page as it was then.
    CPageGeneration::CTicket m_chooserTicket;
};

} // namespace Patrolvue
