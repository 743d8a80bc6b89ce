#include "Patrolvista/ui/SearchResultDlg.h"

namespace Patrolvue {

CSearchResultDlg::CSearchResultDlg(QWidget* parent) : QWidget(parent) {}

void CSearchResultDlg::initPage(int /*iFromPage*/) {
    if (!m_bNeedRefresh) {
        return;
    }
    m_bNeedRefresh = false;
    clearCards();
}

void CSearchResultDlg::clearCards() {}

} // namespace Patrolvue
