#include "Quilvane/BaseDialog.h"

#include "Quilvane/Buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace Quilvane {

namespace {
constexpr int kTitleBarHeight = 36;
constexpr int kBottomBarHeight = 56;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
constexpr int kEdgeMargin = 16;
constexpr int kCloseButtonMargin = 8;
constexpr int kButtonSpacing = 12;
} // namespace

CBaseDialog::CBaseDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    setObjectName(QStringLiteral("Quilvane__CBaseDialog"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QWidget(this);
    m_pFrame->setObjectName(QStringLiteral("m_pDialogFrame"));
    outer->addWidget(m_pFrame);

    auto* frameLayout = new QVBoxLayout(m_pFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    m_pTitleBar = new QWidget(m_pFrame);
    m_pTitleBar->setObjectName(QStringLiteral("m_pTitleBar"));
    m_pTitleBar->setFixedHeight(kTitleBarHeight);
    auto* titleLayout = new QHBoxLayout(m_pTitleBar);
    titleLayout->setContentsMargins(kEdgeMargin, 0, kCloseButtonMargin, 0);
    m_pTitleLabel = new QLabel(m_pTitleBar);
    m_pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(m_pTitleLabel, 1);
    m_pBtnClose = new QPushButton(m_pTitleBar);
    m_pBtnClose->setObjectName(QStringLiteral("m_pBtnClose"));
    m_pBtnClose->setFixedSize(kTitleBarHeight - 8, kTitleBarHeight - 8);
    m_pBtnClose->setToolTip(tr("Close"));
    m_pBtnClose->setCursor(Qt::PointingHandCursor);
    titleLayout->addWidget(m_pBtnClose);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QDialog::reject);
    frameLayout->addWidget(m_pTitleBar);

    m_pContentWidget = new QWidget(m_pFrame);
    m_pContentWidget->setObjectName(QStringLiteral("m_pContentWidget"));
    frameLayout->addWidget(m_pContentWidget, 1);
}

void CBaseDialog::SetTitle(const QString& title) {
    m_pTitleLabel->setText(title);
    setWindowTitle(title);
}

QString CBaseDialog::GetTitle() const {
    return m_pTitleLabel->text();
}

void CBaseDialog::SetCloseBtnVisible(bool visible) {
    m_pBtnClose->setVisible(visible);
}

void CBaseDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        m_pTitleBar->geometry().contains(m_pFrame->mapFrom(this, event->pos()))) {
        m_bDragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event) {
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
    }
    QDialog::mouseMoveEvent(event);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event) {
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent) : CBaseDialog(parent) {
    auto* bottom = new QWidget(GetFrameWidget());
    bottom->setObjectName(QStringLiteral("m_pBottomWidget"));
    bottom->setFixedHeight(kBottomBarHeight);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(kEdgeMargin, 0, kEdgeMargin, 0);
    bottomLayout->setSpacing(kButtonSpacing);
    bottomLayout->addStretch(1);
    m_pBtnConfirm = new CCommandButton(tr("OK"), bottom);
    m_pBtnConfirm->setObjectName(QStringLiteral("m_pBtnConfirm"));
    m_pBtnConfirm->setFixedSize(kButtonWidth, kButtonHeight);
    m_pBtnConfirm->setDefault(true);
    m_pBtnCancel = new CPushButton(tr("Cancel"), bottom);
    m_pBtnCancel->setObjectName(QStringLiteral("m_pBtnCancel"));
    m_pBtnCancel->setFixedSize(kButtonWidth, kButtonHeight);
    bottomLayout->addWidget(m_pBtnConfirm);
    bottomLayout->addWidget(m_pBtnCancel);
    GetFrameWidget()->layout()->addWidget(bottom);
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CBaseDialogWithBottom::ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                                      const char* member) {
    if (sender == nullptr || signal == nullptr || receiver == nullptr || member == nullptr) {
        return false;
    }
    QObject::disconnect(sender, signal, nullptr, nullptr);
    return static_cast<bool>(QObject::connect(sender, signal, receiver, member));
}

} // namespace Quilvane
