#include "Patrolvista/ui/DetaiCardList.h"

#include "Patrolvista/ui/BlankPictureFrame.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Quilvane/FlowLayout.h"
#include "Quilvane/ScrollArea.h"

#include <QLoggingCategory>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace Patrolvue {

namespace {
// The list's scroll bookkeeping, for whoever follows it with QT_LOGGING_RULES; silent by default.
Q_LOGGING_CATEGORY(lcCardListScroll, "patrolvue.cardlist.scroll", QtInfoMsg)

// Runs a step each time the watched widget is about to paint.
class CBeforePaint : public QObject {
public:
    CBeforePaint(QObject* parent, std::function<void()> step) : QObject(parent), m_step(std::move(step)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_step();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_step;
};
} // namespace

CDetaiCardList::CDetaiCardList(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("CDetaiCardList"));
    m_pPlaceholder = new CBlankPictureFrame(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new Quilvane::CScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("pCenterArea"));
    layout->addWidget(m_pScrollArea);
    m_pInnerWidget = new QWidget(m_pScrollArea);
    m_pInnerWidget->setObjectName(QStringLiteral("pWgt_DetailList"));
    m_pInnerWidget->setStyleSheet(
        QStringLiteral("QWidget#pWgt_DetailList{border: none; background: transparent;}"));
    m_pFlowLayout = new Quilvane::QFlowLayout(m_pInnerWidget, -1, -1, -1);
    m_pFlowLayout->setHorizontalSpacing(m_iSpacing);
    m_pFlowLayout->setVerticalSpacing(kSpacing);
    m_pScrollArea->setWidget(m_pInnerWidget);
    // The cards paint after the widget beneath them: before they do, their pictures scale side by side.
    m_pInnerWidget->installEventFilter(
        new CBeforePaint(m_pInnerWidget, [this] { CDetailCard::updateScaledPictures(m_listCards); }));
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    showPlaceholder(true);
}

void CDetaiCardList::setLayoutMode(int iMode, int iRows, int iColumns) {
    m_iLayoutMode = iMode;
    m_iRows = iRows;
    m_iColumns = iColumns;
    m_pFlowLayout->setHorizontalSpacing(kSpacing);
    m_pFlowLayout->setVerticalSpacing(kSpacing);
    if (iMode == LayoutModeFramed) {
        m_pFlowLayout->setContentsMargins(kFramedHorizontalMargin, kFramedVerticalMargin,
                                          kFramedHorizontalMargin, kFramedVerticalMargin);
    } else {
        m_pFlowLayout->setContentsMargins(0, 0, 0, 0);
    }
}

void CDetaiCardList::showPlaceholder(bool bShow) {
    m_pPlaceholder->setVisible(bShow);
    if (bShow) {
        // Above the scroll area, which was made after it.
        m_pPlaceholder->raise();
    }
}

int CDetaiCardList::addCard(const tagSearchResultInfo& record) {
    const int number = m_iRecordCounter + 1;
    tagSearchResultInfo numbered = record;
    numbered.iRecordNumber = number;
    auto* card = new CDetailCard(this);
    card->setRecord(numbered);
    connect(card, &CDetailCard::signalMouseClicked, this, &CDetaiCardList::onPicClicked);
    if (m_cardSize.isValid()) {
        card->setFixedSize(m_cardSize);
    }
    m_listRecords.append(numbered);
    m_listCards.append(card);
    m_pFlowLayout->addWidget(card);
    m_iRecordCounter = number;
    // A list with a card is no longer empty, however the card came.
    showPlaceholder(false);
    updateContentHeight();
    return number;
}

QList<int> CDetaiCardList::addCards(const QList<tagSearchResultInfo>& records) {
    showPlaceholder(records.isEmpty());
    QList<int> numbers;
    numbers.reserve(records.size());
    for (const tagSearchResultInfo& record : records) {
        numbers.append(addCard(record));
    }
    return numbers;
}

bool CDetaiCardList::clearAll() {
    m_listRecords.clear();
    removeAllCards();
    m_iRecordCounter = 0;
    showPlaceholder(true);
    updateContentHeight();
    return true;
}

void CDetaiCardList::removeAllCards() {
    if (m_pFlowLayout == nullptr) {
        return;
    }
    for (CDetailCard* card : m_listCards) {
        card->hide();
    }
    while (QLayoutItem* item = m_pFlowLayout->takeAt(0)) {
        delete item;
    }
    for (CDetailCard* card : m_listCards) {
        const int number = card->getRecordNumber();
        const auto found =
            std::find_if(m_listRecords.begin(), m_listRecords.end(),
                         [number](const tagSearchResultInfo& r) { return r.iRecordNumber == number; });
        if (found != m_listRecords.end()) {
            found->pixPicture = QPixmap();
        }
        m_pFlowLayout->removeWidget(card);
        delete card;
    }
    m_listCards.clear();
    m_pFlowLayout->update();
}

bool CDetaiCardList::removeCard(int iRecordNumber) {
    const auto found =
        std::find_if(m_listRecords.begin(), m_listRecords.end(),
                     [iRecordNumber](const auto& r) { return r.iRecordNumber == iRecordNumber; });
    if (found == m_listRecords.end()) {
        return true;
    }
    const auto position = static_cast<int>(std::distance(m_listRecords.begin(), found));
    m_listRecords.removeAt(position);
    CDetailCard* card = m_listCards.takeAt(position);
    m_pFlowLayout->removeWidget(card);
    delete card;
    if (m_listCards.isEmpty()) {
        showPlaceholder(true);
    }
    updateContentHeight();
    return true;
}

bool CDetaiCardList::removeCards(const QList<int>& recordNumbers) {
    for (const int number : recordNumbers) {
        removeCard(number);
    }
    return true;
}

void CDetaiCardList::setCardSize(int iWidth, int iHeight) {
    if (iWidth > 0 && iHeight > 0) {
        m_cardSize = QSize(iWidth, iHeight);
    }
}

void CDetaiCardList::setFlowMargins(int iLeft, int iTop, int iRight, int iBottom) {
    m_pFlowLayout->setContentsMargins(iLeft, iTop, iRight, iBottom);
}

void CDetaiCardList::setFlowSpacing(int iHorizontal, int iVertical) {
    m_pFlowLayout->setHorizontalSpacing(iHorizontal);
    m_pFlowLayout->setVerticalSpacing(iVertical);
}

void CDetaiCardList::onPicClicked() {
    auto* card = qobject_cast<CDetailCard*>(sender());
    if (card == nullptr) {
        return;
    }
    emit signalPicClickedWithIndex(card->getRecordNumber());
}

bool CDetaiCardList::event(QEvent* event) {
    if (event->type() != QEvent::Resize) {
        return QFrame::event(event);
    }
    resizeEvent(static_cast<QResizeEvent*>(event));
    restoreScrollPosition();
    return true;
}

void CDetaiCardList::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QSize change = event->oldSize() - event->size();
    if (change == QSize(1, 1) || change == QSize(-1, -1)) {
        return;
    }
    computeCardSize();
    m_pPlaceholder->move(frameRect().center() - m_pPlaceholder->rect().center());
    for (int index = 0; index < m_pFlowLayout->count(); ++index) {
        if (QWidget* widget = m_pFlowLayout->itemAt(index)->widget()) {
            widget->setFixedSize(m_iCardWidth, m_iCardHeight);
        }
    }
    updateContentHeight();
}

void CDetaiCardList::computeCardSize() {
    const int width = this->width();
    const int height = this->height();
    if (m_iLayoutMode == LayoutModeFramed) {
        m_iCardWidth = (width - kSpacing * m_iColumns - kFramedWidthAllowance) / m_iColumns;
        m_iCardHeight = (height - kFramedHeightAllowance) / m_iRows;
    } else {
        m_iCardWidth = (width - kSpacing * m_iColumns + kSpacing) / m_iColumns;
        m_iCardHeight = (height - kSpacing * m_iRows + kSpacing) / m_iRows;
    }
    if (m_iCardWidth > 0 && m_iCardHeight > 0) {
        m_cardSize = QSize(m_iCardWidth, m_iCardHeight);
    }
}

void CDetaiCardList::updateContentHeight() {
    if (m_listCards.isEmpty() || m_iColumns <= 0 || m_iCardHeight <= 0) {
        m_pInnerWidget->setMinimumHeight(0);
        return;
    }
    // Every row that the cards take at the width that they were sized for, a last row that is not full as
    // well, so that the scroll bar reaches it.
    m_pInnerWidget->setMinimumHeight(m_pFlowLayout->heightForWidth(width()));
}

void CDetaiCardList::restoreScrollPosition() {
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    const int maximum = bar->maximum();
    const auto value = static_cast<int>(m_dRate * maximum);
    bar->setValue(value);
    // A list that does not scroll has a maximum of 0.
    const double rate = maximum > 0 ? static_cast<double>(value) / maximum : 0.0;
    qCDebug(lcCardListScroll) << "dealScoll iNowMax = " << maximum << "m_dRate = " << rate << "\n";
}

} // namespace Patrolvue
