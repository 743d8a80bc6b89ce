#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QHBoxLayout;

namespace nimbrel {

// The pager under a result list: previous and next, the numbers of the pages near the current one, and
// the number of records. Pages count from 1.
class CPageController : public QWidget {
    Q_OBJECT
public:
    explicit CPageController(QWidget* parent = nullptr);

    // Starts over on page 1 of `pages`, for `total` records; no signal.
    void InitPageInfo(int pages, int total);
    // Shows `page` as the current page without asking for it; for an owner whose load of another page
    // did not happen.
    void SetCurrentPage(unsigned int page);
    unsigned int GetCurrentPage() const { return m_uCurrentPage; }
    int GetPageCount() const { return m_iPageCount; }

signals:
    // The operator chose another page.
    void SignalPageChanged(unsigned int uPage);

private:
    void choosePage(unsigned int page);
    void updateButtons();

    // How many page numbers show at once.
    static constexpr int kNumberButtons = 5;

    QPushButton* m_pBtnPrevious = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    std::vector<QPushButton*> m_numberButtons;
    QLabel* m_pLabelTotal = nullptr;
    int m_iPageCount = 0;
    int m_iTotal = 0;
    unsigned int m_uCurrentPage = 1;
};

} // namespace nimbrel
