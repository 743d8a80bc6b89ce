/*
 * Passes the text to the client's one information manager, which shows it at the screen's right
 * bottom.
 */
#include "Patrolvista/ui/Notice.h"

#include "Glassmoor/InformationMgr.h"

namespace Patrolvue {

void showNotice(const QString& text, QWidget* parent) {
    Quilvane::CUiSingleton<Glassmoor::CInformationMgr>::GetInstance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

} // namespace Patrolvue
