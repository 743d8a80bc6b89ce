#include "Patrolvista/ui/SearchDetailDlg.h"

namespace Patrolvue {

CSearchDetailDlg::CSearchDetailDlg(QWidget* parent) : QWidget(parent) {}

void CSearchDetailDlg::initPage(int /*iFromPage*/) {}

} // namespace Patrolvue
