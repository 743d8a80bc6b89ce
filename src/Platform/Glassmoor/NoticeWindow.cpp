/*
 * Lays out a frameless, fixed-width notice that stays on top and deletes itself when closed. The
 * full text is kept in m_text, while the label shows what UpdateText makes of it: the whole text
 * wrapped, or one line elided in the middle. The picture label stays hidden until SetPicture gets
 * a usable picture.
 */
#include "Glassmoor/NoticeWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Glassmoor {

namespace {
constexpr int kNoticeWidth = 340;
constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 68;

const char* kindName(CNoticeWindow::Kind kind) {
    switch (kind) {
    case CNoticeWindow::Kind::Success:
        return "success";
    case CNoticeWindow::Kind::Error:
        return "error";
    case CNoticeWindow::Kind::Information:
        break;
    }
    // Information ends up here, as would a value outside the enumeration.
    return "information";
}
} // namespace

CNoticeWindow::CNoticeWindow(Kind kind, const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_text(text) {
    setObjectName(QStringLiteral("Glassmoor__CNoticeWindow"));
    setProperty("noticeKind", QString::fromLatin1(kindName(kind)));
    // Closing deletes the window, so holders of a pointer must let go of it at signalClosed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps a notice that pops up from taking the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A QWidget subclass needs this for a style sheet to paint its background.
    setAttribute(Qt::WA_StyledBackground);
    setFixedWidth(kNoticeWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 8, 12);
    layout->setSpacing(6);

    auto* header = new QHBoxLayout;
    m_pLabelTitle = new QLabel(title, this);
    m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelNoticeTitle"));
    // Plain text keeps Qt from reading markup in a title that contains angle brackets.
    m_pLabelTitle->setTextFormat(Qt::PlainText);
    header->addWidget(m_pLabelTitle, 1);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("m_pBtnNoticeClose"));
    close->setFixedSize(20, 20);
    close->setToolTip(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    m_pLabelText = new QLabel(this);
    m_pLabelText->setObjectName(QStringLiteral("m_pLabelNoticeText"));
    m_pLabelText->setTextFormat(Qt::PlainText);
    m_pLabelText->setWordWrap(true);
    layout->addWidget(m_pLabelText);

    m_pLabelPicture = new QLabel(this);
    m_pLabelPicture->setObjectName(QStringLiteral("m_pLabelNoticePicture"));
    m_pLabelPicture->setFixedSize(kPictureWidth, kPictureHeight);
    m_pLabelPicture->hide();
    layout->addWidget(m_pLabelPicture);

    UpdateText();
}

void CNoticeWindow::SetPicture(const QPixmap& picture) {
    if (picture.isNull()) {
        return;
    }
    // Fits the picture inside 120 by 68 without distortion: a 200 by 200 picture becomes 68 by 68.
    m_pLabelPicture->setPixmap(
        picture.scaled(m_pLabelPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_pLabelPicture->show();
    adjustSize();
}

void CNoticeWindow::SetTextToolTip(const QString& toolTip) {
    m_pLabelText->setToolTip(toolTip);
}

void CNoticeWindow::SetElideMiddle(bool elide) {
    m_bElideMiddle = elide;
    // An elided text is a single line, so wrapping must be off while eliding is on.
    m_pLabelText->setWordWrap(!elide);
    UpdateText();
}

QString CNoticeWindow::Title() const {
    return m_pLabelTitle->text();
}

// Gives the full text, even while the label shows it elided.
QString CNoticeWindow::Text() const {
    return m_text;
}

void CNoticeWindow::closeEvent(QCloseEvent* event) {
    emit signalClosed();
    QWidget::closeEvent(event);
}

void CNoticeWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_bElideMiddle) {
        UpdateText();
    }
}

void CNoticeWindow::UpdateText() {
    if (!m_bElideMiddle) {
        m_pLabelText->setText(m_text);
        return;
    }
    // The layout margins take 14 + 8 = 22 of the 340 pixels; subtracting 30 gives 310 and leaves 8
    // to spare.
    const int width = kNoticeWidth - 30;
    m_pLabelText->setText(m_pLabelText->fontMetrics().elidedText(m_text, Qt::ElideMiddle, width));
}

} // namespace Glassmoor
