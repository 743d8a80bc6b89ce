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
    m_pLabelAnimation = new QLabel(GetSetUpUiWidget());
    m_pLabelAnimation->setObjectName(QStringLiteral("m_pLabelAnimation"));
    m_pLabelAnimation->setAlignment(Qt::AlignCenter);
    m_pMovie = new QMovie(animation, QByteArray(), this);
    m_pLabelAnimation->setMovie(m_pMovie);
    m_pMovie->start();
    layout->addWidget(m_pLabelAnimation);
    m_pLabelText = new QLabel(text, GetSetUpUiWidget());
    m_pLabelText->setObjectName(QStringLiteral("m_pLabelText"));
    m_pLabelText->setAlignment(Qt::AlignCenter);
    m_pLabelText->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pLabelText);
}

QString CChaseDialog::GetText() const {
    return m_pLabelText->text();
}

void CChaseDialog::OnImmediatelyStopChase() {
    m_pMovie->stop();
    accept();
}

} // namespace Quilvane
