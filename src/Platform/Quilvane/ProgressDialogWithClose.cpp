#include "Quilvane/ProgressDialogWithClose.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Quilvane {

namespace {
constexpr int kWidth = 400;
constexpr int kMargin = 24;
constexpr int kSpacing = 12;
} // namespace

ProgressDialogWithClose::ProgressDialogWithClose(QWidget* parent, const QString& title, bool autoClose)
    : CBaseDialog(parent), m_bAutoClose(autoClose) {
    setObjectName(QStringLiteral("Quilvane__ProgressDialogWithClose"));
    setModal(true);
    SetTitle(title);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    m_pLabelText = new QLabel(GetSetUpUiWidget());
    m_pLabelText->setObjectName(QStringLiteral("m_pLabelText"));
    m_pLabelText->setTextFormat(Qt::PlainText);
    m_pLabelText->setWordWrap(true);
    layout->addWidget(m_pLabelText);
    m_pProgressBar = new QProgressBar(GetSetUpUiWidget());
    m_pProgressBar->setObjectName(QStringLiteral("m_pProgressBar"));
    m_pProgressBar->setRange(0, kFullPercent);
    m_pProgressBar->setValue(0);
    layout->addWidget(m_pProgressBar);
    setFixedWidth(kWidth);
}

void ProgressDialogWithClose::setCloseBtnVisible(bool visible) {
    SetCloseBtnVisible(visible);
}

void ProgressDialogWithClose::setProgressValue(int percent) {
    m_pProgressBar->setValue(qBound(0, percent, kFullPercent));
    if (m_bAutoClose && percent >= kFullPercent) {
        accept();
    }
}

void ProgressDialogWithClose::setText(const QString& text) {
    m_pLabelText->setText(text);
}

QString ProgressDialogWithClose::text() const {
    return m_pLabelText->text();
}

void ProgressDialogWithClose::reject() {
    emit SignalCancel();
}

} // namespace Quilvane
