#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Patrolvista/ui/PageGeneration.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QCheckBox;

namespace Ui {
class SearchDetailDlg;
}

namespace Patrolvue {

class AlarmPopupDlg;
class CCheckCameraModel;
class CEventOpener;
class CExportFlow;

// The detail page: the events of the chosen kinds on the checked cameras of one device, twenty to a
// page in four rows of five cards. A card opens its event; the export bar exports a range of them.
class CSearchDetailDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSearchDetailDlg(QWidget* parent);
    ~CSearchDetailDlg() override;

    // Entered from the page `iFromPage`: starts over with the kind chosen on the result page and every
    // camera of the searched device, and searches at once.
    void initPage(int iFromPage);
    QList<tagSearchResultInfo> getKindResults(int kind) const;

    // A page of cards.
    static constexpr int kPageSize = 20;
    static constexpr int kPageRows = 4;
    static constexpr int kPageColumns = 5;
    // The most cameras that the filter tree lets the operator check.
    static constexpr unsigned int kCheckLimit = 256;

signals:
    void signalChangePage(int iEnumType);
    // The searched device is being removed from the client.
    void signalDeviceRemoved();

private slots:
    void onBtnBackClicked();
    void onBtnMoreClicked(int iIndex);
    void onChangePage(uint uPage);
    void onBtnFilterClicked();
    void onBtnExportClicked();
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

private:
    void initUi();
    void initConnections();
    // The checked cameras' device and channels; false (with the notice) when they will not do.
    bool takeCheckedCameras(std::string& deviceId, std::vector<int>& channels);
    bool acceptDevice(const std::string& deviceId);
    void startFilterSearch(const std::string& deviceId, const std::vector<int>& channels);
    void initPageController(int total);
    void refreshCurrentPage();
    void requestPage(uint uPage);
    // Empties the cards, the paging and the export bar, and forgets the filter device.
    void clearResults();
    static bool isCameraRow(const QModelIndex& index);
    // The devices of the cameras at and under `index`; of the whole tree for the root.
    void collectCameraDevices(const QModelIndex& index, std::set<std::string>& devices) const;
    void checkDevicesOfGoneAreas();
    void onDeviceGone(const std::string& deviceId);
    QCheckBox* kindBox(int kind) const;

    std::unique_ptr<Ui::SearchDetailDlg> m_pUi;
    AlarmPopupDlg* m_pAlarmPopupDlg = nullptr;
    CEventOpener* m_pEventOpener = nullptr;
    CExportFlow* m_pExportFlow = nullptr;
    CCheckCameraModel* m_pCameraModel = nullptr;
    QList<tagSearchResultInfo> m_listPageRecords;
    std::string m_strFilterDeviceId;
    // The devices of cameras whose area has gone, to be looked for once the client has its areas again.
    std::set<std::string> m_setDevicesOfGoneAreas;
    // The page whose cards are on screen.
    uint m_uShownPage = 1;
    // Advanced by every clearing, so that a load that was waiting does not refill a cleared page.
    CPageGeneration m_generation{this};
};

} // namespace Patrolvue
