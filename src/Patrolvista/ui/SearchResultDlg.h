#pragma once

#include <QWidget>

namespace Patrolvue {

// The result overview page: one row of cards per event kind.
class CSearchResultDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSearchResultDlg(QWidget* parent);

    // Entered from the page `iFromPage`: loads the rows again when a new search has run since.
    void initPage(int iFromPage);
    // Empties the card rows.
    void clearCards();

    // Set by the page host when a new search starts; the next entry loads the rows.
    bool m_bNeedRefresh = true;

signals:
    void signalChangePage(int iEnumType);
};

} // namespace Patrolvue
