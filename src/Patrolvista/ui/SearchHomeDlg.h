#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QWidget>

#include <map>
#include <memory>

namespace Ui {
class SearchHomeDlg;
}

namespace Glassmoor {
class CIDeviceManagerModel;
}

namespace Patrolvue {

class CProgressWidget;

// The home page: the operator picks an analysis device and a start time and starts the inspection of
// the four event kinds; the page shows its progress and leads on to the results.
class CSearchHomeDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSearchHomeDlg(QWidget* parent);
    ~CSearchHomeDlg() override;

    // Entered from the page `iFromPage`: the page takes the coordinator's reports again.
    void connectSearchManager(int iFromPage);
    // The searched device or its area is gone: its results can no longer be opened.
    void disableDetailButton();

signals:
    void signalChangePage(int iEnumType);
    // A new search is starting.
    void signalReSearch();

private slots:
    void onBtnSearchClicked();
    void onBtnCancelClicked();
    void onProgressChange(int iThreadID, int iProgress, int iAbnormal);
    void onSearchComplete();

private:
    void initUi();
    void initDeviceList();
    // Checks the chosen device and time; false, with the notice, when the search cannot start.
    // The checks before a search; `now` is taken after the device has answered, which may take seconds.
    bool checkSearchStart(const std::string& deviceId, const QDateTime& start, QDateTime& now);
    void startSearch(const std::string& deviceId, const QDateTime& start, const QDateTime& now);
    void showIdleButtons();
    // The sentence's %1 takes the fragment with the number in it.
    void setHeadline(const QString& sentence, const QString& fragment, int number);
    void setPlainHeadline(const QString& sentence);

    std::unique_ptr<Ui::SearchHomeDlg> m_pUi;
    Glassmoor::CIDeviceManagerModel* m_pDeviceModel = nullptr;
    std::map<int, CProgressWidget*> m_mapProgressWidgets;
    std::map<int, tagProgressInfo> m_mapProgress;
    bool m_bSearchDone = false;
    // The searched device or its area went while the search ran: its results stay closed.
    bool m_bResultsGone = false;
};

} // namespace Patrolvue
