#include "Patrolvista/ui/ProgressWidget.h"

#include "Quilvane/WidgetUtil.h"
#include "ui_ProgressWidget.h"

#include <QMovie>

#include <algorithm>

namespace Patrolvue {

namespace {
// The count as the tile shows it: a bold blue zero before anything is found, then the count in red.
const QString kZeroCountHtml = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:18px; color:#0CCBFF; letter-spacing: 0; font: "
    "bold;'> 0 </font>");
const QString kFoundCountHtml = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:18px; color:#FF441F; letter-spacing: 0;'> %1 "
    "</font>");
} // namespace

CProgressWidget::CProgressWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::ProgressWidget>()) {
    m_pUi->setupUi(this);
    m_pLabelProgress = new QLabel(this);
    m_pLabelProgress->setObjectName(QStringLiteral("m_pLabelProgress"));
    m_pLabelProgress->setFixedSize(kProgressWidth, kProgressHeight);
    m_pLabelProgress->setAlignment(Qt::AlignCenter);
    m_pUi->m_pLabelNum->setObjectName(QStringLiteral("m_pLabelNumNormal"));
    keepWidthWhateverTheTexts();
    resetDisplay();
}

CProgressWidget::~CProgressWidget() = default;

void CProgressWidget::keepWidthWhateverTheTexts() {
    // The home page places its tiles by their widths. A tile that widened when its warning sign showed
    // or its count grew would move its ring and its neighbours' sideways, so the tile's width does not
    // follow these texts: the sign keeps its room while hidden, and the text side is as wide as the
    // widest title with the sign beside it, which is also as wide as the count may grow.
    QSizePolicy tipPolicy = m_pUi->m_pLabelTip->sizePolicy();
    tipPolicy.setRetainSizeWhenHidden(true);
    m_pUi->m_pLabelTip->setSizePolicy(tipPolicy);
    QSizePolicy countPolicy = m_pUi->m_pLabelNum->sizePolicy();
    countPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_pUi->m_pLabelNum->setSizePolicy(countPolicy);
    const int titleRow = m_pUi->m_pLabelTitle->maximumWidth() + m_pUi->horizontalLayout->spacing() +
                         m_pUi->m_pLabelTip->minimumWidth();
    m_pUi->m_pWidgetRight->setMinimumWidth(std::max(titleRow, m_pUi->m_pLabelNum->maximumWidth()));
}

void CProgressWidget::resetDisplay() {
    m_pUi->m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelTitleNormal"));
    m_pUi->m_pLabelTip->hide();
    setCount(kZeroCountHtml, 0);
    m_pLabelProgress->hide();
    m_pLabelProgress->setText(QStringLiteral("0 %"));
    Quilvane::Repolish(m_pUi->m_pLabelTitle);
}

void CProgressWidget::setCount(const QString& countHtml, int count) {
    const QString text = tr("ExceptionItemgZRkyWWlJX");
    m_pUi->m_pLabelNum->setText(text.arg(countHtml));
    m_pUi->m_pLabelNum->setToolTip(text.arg(count));
}

void CProgressWidget::setSearchKind(const int& kind) {
    m_iKind = kind;
    m_pUi->m_pLabelTitle->setText(getEventKindText(kind));
    loadAnimation();
}

void CProgressWidget::loadAnimation() {
    m_pMovie.reset();
    m_pMovie = std::make_unique<QMovie>(getSearchGifPath(m_iKind));
    // Every frame that has played stays, for the jump back to the loop's start.
    m_pMovie->setCacheMode(QMovie::CacheAll);
    m_pMovie->setScaledSize(QSize(kAnimationSize, kAnimationSize));
    m_pUi->m_pLabelGIF->setMovie(m_pMovie.get());
    // A still picture of the kind until a search starts.
    m_pMovie->start();
    m_pMovie->jumpToFrame(1);
    m_pMovie->stop();
    // Queued: the movie must not go while it reports its own end.
    connect(m_pMovie.get(), &QMovie::finished, this, &CProgressWidget::onAnimationClosed,
            Qt::QueuedConnection);
}

void CProgressWidget::onAnimationClosed() {
    if (!m_pMovie || m_pMovie->state() != QMovie::NotRunning) {
        return;
    }
    // The frames kept for the loop, some 90 MB a tile, go once it has closed; the tile keeps showing its
    // last picture until the next search.
    const QPixmap last = m_pMovie->currentPixmap();
    loadAnimation();
    m_pUi->m_pLabelGIF->setPixmap(last);
}

void CProgressWidget::start() {
    if (!m_pMovie) {
        return;
    }
    resetDisplay();
    disconnect(m_pMovie.get(), &QMovie::frameChanged, this, &CProgressWidget::onFrameChanged);
    connect(m_pMovie.get(), &QMovie::frameChanged, this, &CProgressWidget::onFrameChanged);
    m_bAbnormalShown = false;
    m_bFinished = false;
    m_bCancelled = false;
    m_pUi->m_pLabelGIF->setMovie(m_pMovie.get());
    m_pMovie->start();
}

void CProgressWidget::onFrameChanged(int iFrame) {
    if (!m_pMovie) {
        return;
    }
    if (m_bFinished || m_bCancelled) {
        if (iFrame <= kProgressShownFrame || (iFrame < kClosingFrame && !isClosingTurn(iFrame))) {
            return;
        }
        disconnect(m_pMovie.get(), &QMovie::frameChanged, this, &CProgressWidget::onFrameChanged);
        if (iFrame < kClosingFrame) {
            m_pMovie->jumpToFrame(kClosingFrame);
        }
        m_pLabelProgress->hide();
        return;
    }
    if (iFrame >= kProgressShownFrame && m_pLabelProgress->isHidden()) {
        // In the tile's coordinates, where the per-cent label lives, so that it stays on the animation
        // whatever room the tile's layout gives the animation.
        const QRect area(m_pUi->m_pLabelGIF->mapTo(this, QPoint(0, 0)), m_pUi->m_pLabelGIF->size());
        m_pLabelProgress->move(area.x() + (area.width() - m_pLabelProgress->width()) / 2,
                               area.y() + area.height() - m_pLabelProgress->height() - kProgressBottomGap);
        m_pLabelProgress->show();
    }
    if (iFrame > kClosingFrame) {
        m_pMovie->jumpToFrame(kLoopStartFrame);
    }
}

bool CProgressWidget::isClosingTurn(int iFrame) const {
    return iFrame % kTiles == m_iKind % kTiles;
}

void CProgressWidget::setProgress(const tagProgressInfo& info) {
    m_pLabelProgress->setText(QString::number(info.iProgress) + QStringLiteral(" %"));
    if (info.iAbnormal <= 0) {
        return;
    }
    setCount(kFoundCountHtml.arg(info.iAbnormal), info.iAbnormal);
    if (!m_bAbnormalShown) {
        showAbnormalTitle();
    }
    m_bAbnormalShown = true;
}

void CProgressWidget::showAbnormalTitle() {
    m_pUi->m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelTitleAbnormal"));
    Quilvane::Repolish(m_pUi->m_pLabelTitle);
    m_pUi->m_pLabelTip->show();
}

void CProgressWidget::setFinished() {
    m_bFinished = true;
}

void CProgressWidget::setCancelled() {
    m_bCancelled = true;
}

void CProgressWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}

} // namespace Patrolvue
