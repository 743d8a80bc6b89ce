#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Patrolvista/ui/PageGeneration.h"

#include <QList>
#include <QWidget>

#include <map>
#include <memory>

namespace Ui {
class SearchResultDlg;
}

namespace Patrolvue {

class AlarmPopupDlg;
class CCameraModel;
class CDetaiCardList;
class CEventOpener;
class CTypeIntroductionCard;

// The result overview page: the number of anomalies found, and for each event kind its introduction
// card beside a row of its first four events. A card opens its event; "view more" opens the detail page
// for the kind.
class CSearchResultDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSearchResultDlg(QWidget* parent);
    ~CSearchResultDlg() override;

    // Entered from the page `iFromPage`: loads the rows again when a new search has run since, or when
    // the last load did not get its records.
    void initPage(int iFromPage);
    // Empties the card rows.
    void clearCards();

    // Set by the page host when a new search starts; the next entry loads the rows.
    bool m_bNeedRefresh = true;

signals:
    void signalChangePage(int iEnumType);
    void signalDeviceRemoved();

private slots:
    void onPicClicked(int iIndex);
    void onBtnBackClicked();
    void onBtnMoreClicked();

private:
    void initUi();
    void initConnections();
    void fillCardsOfKind(int kind);
    CDetaiCardList* cardsOf(int kind) const;
    CTypeIntroductionCard* introOf(int kind) const;

    // A row shows a kind's first events.
    static constexpr int kRowCount = 4;
    // What a kind's row asks the coordinator for at most.
    static constexpr int kResultLimit = 20;

    std::unique_ptr<Ui::SearchResultDlg> m_pUi;
    AlarmPopupDlg* m_pAlarmPopupDlg = nullptr;
    CEventOpener* m_pEventOpener = nullptr;
    CCameraModel* m_pCameraModel = nullptr;
    std::map<QObject*, QList<tagSearchResultInfo>> m_mapCardResults;
    // Advanced by every clearing, so that a load that was waiting does not refill a cleared page.
    CPageGeneration m_generation{this};
};

} // namespace Patrolvue
