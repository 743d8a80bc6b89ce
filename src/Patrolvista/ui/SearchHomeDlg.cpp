#include "Patrolvista/ui/SearchHomeDlg.h"

namespace Patrolvue {

CSearchHomeDlg::CSearchHomeDlg(QWidget* parent) : QWidget(parent) {}

void CSearchHomeDlg::connectSearchManager(int /*iFromPage*/) {}

void CSearchHomeDlg::disableDetailButton() {}

} // namespace Patrolvue
