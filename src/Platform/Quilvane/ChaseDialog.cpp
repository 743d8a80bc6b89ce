#include "Quilvane/ChaseDialog.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace Quilvane {

CChaseDialog::CChaseDialog(QWidget* parent, const QString& animation, const QString& text, bool closable)
    : CBaseDialog(parent) {
    setObjectName(QStringLiteral("Quilvane__CChaseDialog"));
    setModal(true);
    SetCloseBtnVisible(closable);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    auto* animationLabel = new QLabel(GetSetUpUiWidget());
    animationLabel->setObjectName(QStringLiteral("m_pLabelAnimation"));
    animationLabel->setAlignment(Qt::AlignCenter);
    m_pMovie = new QMovie(animation, QByteArray(), this);
    animationLabel->setMovie(m_pMovie);
    m_pMovie->start();
    layout->addWidget(animationLabel);
    auto* textLabel = new QLabel(text, GetSetUpUiWidget());
    textLabel->setObjectName(QStringLiteral("m_pLabelText"));
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(textLabel);
}

void CChaseDialog::OnImmediatelyStopChase() {
    m_pMovie->stop();
    accept();
}

} // namespace Quilvane
