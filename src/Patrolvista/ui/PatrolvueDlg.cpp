#include "Patrolvista/ui/PatrolvueDlg.h"

#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Patrolvista/ui/SearchHomeDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "ui_PatrolvueDlg.h"

#include <QVBoxLayout>

namespace Patrolvue {

CPatrolvueDlg::CPatrolvueDlg(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui::PatrolvueDlg>()) {
    m_pUi->setupUi(this);
    // Made before the pages, so that every page finds them.
    // A dialog that finds them made by another dialog uses them but leaves them to their owner.
    if (auto* manager = Quilvane::CObjectSingleton<CSearchManager>::Instance(this);
        manager->parent() == this) {
        m_pSearchManager = manager;
    }
    if (auto* shared = Quilvane::CObjectSingleton<CShareDataMgr>::Instance(this); shared->parent() == this) {
        m_pShareDataMgr = shared;
    }
    initPages();
    initConnections();
}

CPatrolvueDlg::~CPatrolvueDlg() {
    // The program may close during a search or a page load. The workers are told to stop first, so that
    // they wind down while the pages go; the pages stop their own clips and exports. Only then does the
    // coordinator go, which waits for its workers, and so nothing that a worker reports to is gone
    // while it still runs.
    if (m_pSearchManager != nullptr) {
        m_pSearchManager->cancelSearch();
    }
    delete m_pDetailDlg;
    delete m_pResultDlg;
    delete m_pHomeDlg;
    delete m_pSearchManager.data();
    delete m_pShareDataMgr.data();
}

template <class TPage>
CPatrolvueDlg::Page CPatrolvueDlg::page(PageType type, TPage* widget, void (TPage::*enter)(int)) {
    return {type, widget, [widget, enter](int iFromPage) { (widget->*enter)(iFromPage); },
            [this, widget] {
                connect(widget, &TPage::signalChangePage, this, &CPatrolvueDlg::onChangePage,
                        Qt::DirectConnection);
            }};
}

void CPatrolvueDlg::initPages() {
    if (m_pHomeDlg == nullptr) {
        m_pHomeDlg = new CSearchHomeDlg(this);
    }
    if (m_pResultDlg == nullptr) {
        m_pResultDlg = new CSearchResultDlg(this);
    }
    if (m_pDetailDlg == nullptr) {
        m_pDetailDlg = new CSearchDetailDlg(this);
    }
    m_pages = {page(HomePage, m_pHomeDlg, &CSearchHomeDlg::connectSearchManager),
               page(ResultPage, m_pResultDlg, &CSearchResultDlg::initPage),
               page(DetailPage, m_pDetailDlg, &CSearchDetailDlg::initPage)};
    if (m_pPageLayout == nullptr) {
        m_pPageLayout = new QVBoxLayout(this);
        m_pPageLayout->setContentsMargins(0, 0, 0, 0);
        m_pPageLayout->setSpacing(0);
        setLayout(m_pPageLayout);
    }
    switchToPage(HomePage);
}

void CPatrolvueDlg::initConnections() {
    for (const Page& each : m_pages) {
        each.connectChange();
    }
    // What only one page tells the dialog.
    connect(m_pHomeDlg, &CSearchHomeDlg::signalReSearch, this, &CPatrolvueDlg::onHomeReSearch,
            Qt::DirectConnection);
    connect(m_pDetailDlg, &CSearchDetailDlg::signalDeviceRemoved, this, &CPatrolvueDlg::onDeviceRemoved,
            Qt::DirectConnection);
}

const CPatrolvueDlg::Page* CPatrolvueDlg::pageOf(int iPageType) const {
    for (const Page& each : m_pages) {
        if (each.type == iPageType) {
            return &each;
        }
    }
    return nullptr;
}

void CPatrolvueDlg::switchToPage(int iPageType) {
    if (iPageType == m_iCurrentPage) {
        return;
    }
    if (m_pPageLayout == nullptr || m_pages.empty()) {
        return;
    }
    if (const Page* target = pageOf(iPageType)) {
        for (const Page& other : m_pages) {
            if (&other != target) {
                m_pPageLayout->removeWidget(other.widget);
                other.widget->hide();
            }
        }
        m_pPageLayout->addWidget(target->widget);
        target->widget->show();
        const int fromPage = m_iCurrentPage;
        // Taken before the page is entered: entering may run a wait dialog, under which the host may take
        // the module away, and nothing of this dialog may be touched after that. The entry is copied for
        // the same reason.
        m_iCurrentPage = iPageType;
        const std::function<void(int)> enter = target->enter;
        enter(fromPage);
        return;
    }
    m_iCurrentPage = iPageType;
}

void CPatrolvueDlg::onBtnCloseClicked() {}

void CPatrolvueDlg::onChangePage(int iEnumType) {
    switchToPage(iEnumType);
}

void CPatrolvueDlg::onHomeReSearch() {
    m_pResultDlg->m_bNeedRefresh = true;
}

void CPatrolvueDlg::onDeviceRemoved() {
    m_pHomeDlg->disableDetailButton();
    m_pResultDlg->clearCards();
}

} // namespace Patrolvue
