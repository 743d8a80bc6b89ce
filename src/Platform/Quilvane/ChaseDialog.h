#pragma once

#include "Quilvane/BaseDialog.h"

class QMovie;

namespace Quilvane {

// The toolkit's wait dialog: a looping animation with a text while work goes on elsewhere. Its close
// button, when shown, rejects it unless a caller gives the button another handler.
class CChaseDialog : public CBaseDialog {
    Q_OBJECT
public:
    CChaseDialog(QWidget* parent, const QString& animation, const QString& text, bool closable);

public slots:
    // Ends the dialog at once, as done.
    void OnImmediatelyStopChase();

private:
    QMovie* m_pMovie = nullptr;
};

} // namespace Quilvane
