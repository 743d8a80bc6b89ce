#pragma once

#include "Hearthgate/AIInterface.h"

class QGridLayout;

namespace Patrolvue {

class CPatrolvueDlg;

// The module's widget on the dashboard: a frame around the one page dialog. Exported with its meta
// object, so that the host casts it by its meta object or its type.
class Q_DECL_EXPORT CPatrolvue : public hearthgate::IAIWidget {
    Q_OBJECT
public:
    explicit CPatrolvue(QWidget* parent = nullptr);
    ~CPatrolvue() override;

    // The module keeps no settings.
    void saveState() override;
    void readState() override;

public slots:
    void onConfigBtnClicked() override;
    void onMinmumBtnClicked() override;
    void onCloseBtnClicked() override;

private:
    QGridLayout* m_pGridLayout = nullptr;
    CPatrolvueDlg* m_pPatrolvueDlg = nullptr;
};

} // namespace Patrolvue
