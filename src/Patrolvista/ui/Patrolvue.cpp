/*
 * Fills the module's widget with the page dialog, in a grid without margins, and passes the host's
 * close click on to it; the other host calls do nothing.
 */
#include "Patrolvista/ui/Patrolvue.h"

#include "Patrolvista/ui/PatrolvueDlg.h"

#include <QGridLayout>

namespace Patrolvue {

CPatrolvue::CPatrolvue(QWidget* parent) : hearthgate::IAIWidget(parent) {
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    // A child of this widget, so Qt deletes it.
    m_pPatrolvueDlg = new CPatrolvueDlg(this);
    m_pGridLayout->addWidget(m_pPatrolvueDlg);
}

CPatrolvue::~CPatrolvue() = default;

void CPatrolvue::saveState() {}

void CPatrolvue::readState() {}

void CPatrolvue::onConfigBtnClicked() {}

void CPatrolvue::onMinmumBtnClicked() {}

void CPatrolvue::onCloseBtnClicked() {
    if (m_pPatrolvueDlg != nullptr) {
        m_pPatrolvueDlg->onBtnCloseClicked();
    }
}

} // namespace Patrolvue
