#pragma once

#include "Quilvane/BaseDialog.h"

class QLabel;
class QProgressBar;

namespace Quilvane {

// A modal dialog over a long task: a line of text and a per-cent bar. Its close button (and Escape)
// asks the task to stop with SignalCancel; the dialog itself stays until its owner accepts it, so that
// it closes only once the task has really let go.
class ProgressDialogWithClose : public CBaseDialog {
    Q_OBJECT
public:
    // `autoClose`: the dialog accepts itself when the value reaches 100.
    ProgressDialogWithClose(QWidget* parent, const QString& title, bool autoClose);

    void setCloseBtnVisible(bool visible);
    void setProgressValue(int percent);
    void setText(const QString& text);
    QString text() const;

    void reject() override;

signals:
    void SignalCancel();

private:
    static constexpr int kFullPercent = 100;

    QLabel* m_pLabelText = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    bool m_bAutoClose = false;
};

} // namespace Quilvane
