/*
 * Shows the found events of each kind as a row of cards beside an introduction tile, and leads
 * back to the home page or on to the detail page. initPage does the loading: when m_bNeedRefresh
 * is set it clears the page, runs the coordinator's search behind a wait dialog and lets
 * fillCardsOfKind fill row after row. Each row's results stay in m_mapCardResults under their card
 * list, which is how a click finds its event again. The wait runs an event loop, so m_generation
 * tells a load that resumes whether the page was cleared or destroyed meanwhile.
 */
#include "Patrolvista/ui/SearchResultDlg.h"

#include "Patrolvista/logical/CameraModel.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/DetaiCardList.h"
#include "Patrolvista/ui/EventOpener.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "Patrolvista/ui/SearchSteps.h"
#include "Patrolvista/ui/TypeIntroductionCard.h"
#include "ui_SearchResultDlg.h"

namespace Patrolvue {

CSearchResultDlg::CSearchResultDlg(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::SearchResultDlg>()) {
    m_pUi->setupUi(this);
    initUi();
    initConnections();
}

CSearchResultDlg::~CSearchResultDlg() = default;

// Null outside the four kinds. The loops from kFirstSearchKind to kLastSearchKind mostly use the
// result untested, so a kind added to that range needs a case both here and in introOf.
CDetaiCardList* CSearchResultDlg::cardsOf(int kind) const {
    switch (kind) {
    case SearchKindPosition:
        return m_pUi->m_pPositionCards;
    case SearchKindStreet:
        return m_pUi->m_pStreetCards;
    case SearchKindLift:
        return m_pUi->m_pLiftCards;
    case SearchKindAccess:
        return m_pUi->m_pAccessCards;
    default:
        return nullptr;
    }
}

CTypeIntroductionCard* CSearchResultDlg::introOf(int kind) const {
    switch (kind) {
    case SearchKindPosition:
        return m_pUi->m_pPisitionIntro;
    case SearchKindStreet:
        return m_pUi->m_pStreetIntro;
    case SearchKindLift:
        return m_pUi->m_pLifrIntro;
    case SearchKindAccess:
        return m_pUi->m_pAccessIntro;
    default:
        return nullptr;
    }
}

void CSearchResultDlg::initUi() {
    if (m_pCameraModel == nullptr) {
        m_pCameraModel = new CCameraModel(this, false);
    }
    setUpCameraTree(m_pUi->m_pTreeDevice, m_pCameraModel);
    for (int kind = kLastSearchKind; kind >= kFirstSearchKind; --kind) {
        introOf(kind)->setSearchKind(kind);
    }
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        cardsOf(kind)->setLayoutMode(CDetaiCardList::LayoutModeFramed, 1, kRowCount);
    }
    if (m_pAlarmPopupDlg == nullptr) {
        m_pAlarmPopupDlg = new AlarmPopupDlg(this);
        m_pAlarmPopupDlg->SetFittedFixedSize(QSize(AlarmPopupDlg::kWidth, AlarmPopupDlg::kHeight));
        // The opener is given the popup and the camera model, so both have to exist by now.
        m_pEventOpener = new CEventOpener(this, m_pAlarmPopupDlg, m_pCameraModel);
    }
    setUpBackButton(m_pUi->m_pBtnBack, tr("Return"));
}

void CSearchResultDlg::initConnections() {
    connect(m_pUi->m_pBtnBack, &QPushButton::clicked, this, &CSearchResultDlg::onBtnBackClicked);
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        connect(cardsOf(kind), &CDetaiCardList::signalPicClickedWithIndex, this,
                &CSearchResultDlg::onPicClicked);
    }
    for (int kind = kLastSearchKind; kind >= kFirstSearchKind; --kind) {
        connect(introOf(kind), &CTypeIntroductionCard::signalBtnMoreClicked, this,
                &CSearchResultDlg::onBtnMoreClicked);
    }
}

void CSearchResultDlg::initPage(int /*iFromPage*/) {
    // Comes before the early returns, so the home page is cut off even when the rows are still
    // current and nothing is loaded.
    stopHomeFollowingSearches();
    CSearchManager* coordinator = CSearchManager::Instance();
    CShareDataMgr* shared = CShareDataMgr::Instance();
    if (coordinator == nullptr || shared == nullptr) {
        return;
    }
    if (!m_bNeedRefresh) {
        return;
    }
    // Lowered before the wait rather than after it: a search that starts while the wait runs its
    // loop raises the flag again, and lowering it afterwards would lose that request.
    m_bNeedRefresh = false;
    // Has to come before the ticket is taken, since clearing advances the generation and would
    // turn an earlier ticket stale.
    clearCards();
    // The areas open, so that the operator sees which cameras were inspected.
    m_pUi->m_pTreeDevice->expandAll();
    QString start;
    QString end;
    shared->getSearchTime(start, end);
    m_pUi->m_pLabelTime->setText(tr("ToGenerateTheTimelBUESQZq") + QStringLiteral(" : ") + end);
    m_pUi->m_pLabelAbnormal->setText(tr("CodetectedAnomalyVDPgpzbF") + QStringLiteral(" : ") +
                                     QString::number(coordinator->getTotalCount()));
    m_mapCardResults.clear();
    coordinator->setPage(0, kRowCount, SearchKindUnknown, true);
    // The page may go, or be cleared, while the wait dialog runs its loop.
    const CPageGeneration::CTicket ticket = m_generation.take();
    const bool loaded = coordinator->searchWithWaitDialog();
    // The ticket is a local, so it can be asked even when the page is gone. No member may be
    // touched between the wait and this test.
    if (ticket.isStale()) {
        return;
    }
    if (!waitGaveRecords(loaded)) {
        // A device failure or a cancel leaves nothing to show; the next entry tries again.
        m_bNeedRefresh = true;
        return;
    }
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        fillCardsOfKind(kind);
    }
}

void CSearchResultDlg::fillCardsOfKind(int kind) {
    CDetaiCardList* cards = cardsOf(kind);
    if (cards == nullptr) {
        return;
    }
    QList<tagSearchResultInfo> results;
    CSearchManager::Instance()->getResults(results, kind, kResultLimit);
    cards->clearAll();
    cards->addCards(results);
    introOf(kind)->setViewMoreVisible(!results.isEmpty());
    // Kept in the order the cards were added, because onPicClicked uses a card's index as the
    // index into this list.
    m_mapCardResults[cards] = results;
}

void CSearchResultDlg::clearCards() {
    m_generation.advance();
    // An event opened from the cards goes with them: the searched device's removal clears them, and its
    // event must not stay on screen.
    if (m_pEventOpener != nullptr) {
        m_pEventOpener->close();
    }
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        cardsOf(kind)->clearAll();
    }
    m_pUi->m_pLabelAbnormal->clear();
    for (int kind = kLastSearchKind; kind >= kFirstSearchKind; --kind) {
        introOf(kind)->setViewMoreVisible(false);
    }
}

void CSearchResultDlg::onPicClicked(int iIndex) {
    // The key is the card list that sent the signal. Without a sender, or before a row was first
    // filled, nothing is found and the click is ignored.
    const auto found = m_mapCardResults.find(sender());
    if (found == m_mapCardResults.end()) {
        return;
    }
    m_pEventOpener->open(found->second, iIndex);
}

void CSearchResultDlg::onBtnMoreClicked() {
    QObject* card = sender();
    for (int kind = kLastSearchKind; kind >= kFirstSearchKind; --kind) {
        if (card == introOf(kind)) {
            // Stored before the signal is emitted, because a directly connected receiver runs
            // inside the emit and may already need the kind.
            CShareDataMgr::Instance()->setSelectedKind(kind);
            break;
        }
    }
    emit signalChangePage(DetailPage);
}

void CSearchResultDlg::onBtnBackClicked() {
    emit signalChangePage(HomePage);
}

} // namespace Patrolvue
