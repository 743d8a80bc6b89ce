#pragma once

#include "Patrolvista/ui/PageType.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace Ui {
class PatrolvueDlg;
}

namespace Patrolvue {

class CSearchDetailDlg;
class CSearchHomeDlg;
class CSearchManager;
class CSearchResultDlg;
class CShareDataMgr;

// The page dialog: it makes the search coordinator and the shared search context for the pages, then
// holds the home, result and detail pages and shows one of them at a time, as the pages ask.
class CPatrolvueDlg : public QWidget {
    Q_OBJECT
public:
    explicit CPatrolvueDlg(QWidget* parent);
    ~CPatrolvueDlg() override;

    // Shows the page of `iPageType` (a PageType) and enters it with the page being left.
    void switchToPage(int iPageType);

public slots:
    void onBtnCloseClicked();
    void onChangePage(int iEnumType);
    void onHomeReSearch();
    void onDeviceRemoved();

private:
    // One page of the dialog: how it is entered on each switch to it, given the page being left, and how
    // its request for another page reaches the dialog.
    struct Page {
        PageType type;
        QWidget* widget;
        std::function<void(int iFromPage)> enter;
        std::function<void()> connectChange;
    };
    template <class TPage> Page page(PageType type, TPage* widget, void (TPage::*enter)(int));

    void initPages();
    void initConnections();
    const Page* pageOf(int iPageType) const;

    std::unique_ptr<Ui::PatrolvueDlg> m_pUi;
    CSearchHomeDlg* m_pHomeDlg = nullptr;
    CSearchResultDlg* m_pResultDlg = nullptr;
    CSearchDetailDlg* m_pDetailDlg = nullptr;
    // The pages' one table, in the order of their types; empty until the pages exist.
    std::vector<Page> m_pages;
    QVBoxLayout* m_pPageLayout = nullptr;
    int m_iCurrentPage = NoPage;
    // The two engine objects, when this dialog made them; their Qt parent is the dialog.
    QPointer<CSearchManager> m_pSearchManager;
    QPointer<CShareDataMgr> m_pShareDataMgr;
};

} // namespace Patrolvue
