#include "Patrolvista/ui/DetailCard.h"

#include "Quilvane/WidgetUtil.h"
#include "ui_DetailCard.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <vector>

namespace Patrolvue {

namespace {
const QColor kHoverBorder(61, 189, 244, 255);
const QColor kBorder(224, 224, 224, 224);
} // namespace

CDetailCard::CDetailCard(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui::DetailCard>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pLabelPicture->installEventFilter(this);
}

CDetailCard::~CDetailCard() = default;

void CDetailCard::setRecord(const tagSearchResultInfo& record) {
    m_record = record;
    m_pixPicture = record.pixPicture;
    if (m_pixPicture.isNull()) {
        m_pixPicture.load(QString::fromLatin1(kEmptyPicture));
    }
    m_pixScaled = QPixmap();
    m_strCamera = QString::fromStdString(record.strCameraName);
    m_strTime = QString::fromStdString(record.strTime);
    const std::string& subType = record.strSubType.empty() ? record.strSubType2 : record.strSubType;
    m_strType = getEventDisplayText(record.iSearchKind, subType);
    updateTexts();
    update();
}

int CDetailCard::getRecordNumber() const {
    return m_record.iRecordNumber;
}

void CDetailCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit signalMouseClicked();
    }
    QWidget::mousePressEvent(event);
}

void CDetailCard::enterEvent(QEvent* event) {
    m_bHover = true;
    QWidget::enterEvent(event);
    update();
}

void CDetailCard::leaveEvent(QEvent* event) {
    m_bHover = false;
    QWidget::leaveEvent(event);
    update();
}

void CDetailCard::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_bHover ? kHoverBorder : kBorder));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, width(), height()));
}

bool CDetailCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pUi->m_pLabelPicture) {
        if (event->type() == QEvent::Paint) {
            paintPicture();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CDetailCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateTexts();
}

void CDetailCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The skin's fonts are known from now on.
    updateTexts();
}

QSize CDetailCard::pendingScaleSize() const {
    const QSize size = m_pUi->m_pLabelPicture->size();
    if (m_pixPicture.isNull() || size.isEmpty() || m_pixScaled.size() == size) {
        return {};
    }
    return size;
}

QImage CDetailCard::scaledPicture(const QImage& picture, const QSize& size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CDetailCard::updateScaledPicture() {
    const QSize size = pendingScaleSize();
    if (!size.isEmpty()) {
        m_pixScaled = QPixmap::fromImage(scaledPicture(m_pixPicture.toImage(), size));
    }
}

void CDetailCard::updateScaledPictures(const QList<CDetailCard*>& cards) {
    struct Scaling {
        CDetailCard* card;
        QImage picture;
        QSize size;
        QImage scaled;
    };
    std::vector<Scaling> scalings;
    for (CDetailCard* card : cards) {
        const QSize size = card->pendingScaleSize();
        if (!size.isEmpty()) {
            // Images, not pixmaps, cross to the pool's threads.
            scalings.push_back({card, card->m_pixPicture.toImage(), size, {}});
        }
    }
    if (scalings.size() < 2) {
        for (const Scaling& scaling : scalings) {
            scaling.card->updateScaledPicture();
        }
        return;
    }
    QtConcurrent::blockingMap(
        scalings, [](Scaling& scaling) { scaling.scaled = scaledPicture(scaling.picture, scaling.size); });
    for (Scaling& scaling : scalings) {
        scaling.card->m_pixScaled = QPixmap::fromImage(std::move(scaling.scaled));
    }
}

void CDetailCard::paintPicture() {
    updateScaledPicture();
    if (m_pixScaled.isNull()) {
        return;
    }
    QPainter painter(m_pUi->m_pLabelPicture);
    painter.drawPixmap(QPoint(0, 0), m_pixScaled);
}

void CDetailCard::updateTexts() {
    // The card's own width is known before its layout has placed the labels.
    const int width = this->width() - kTextMargins;
    setFittedText(m_pUi->m_pLabelCamera, m_strCamera, width);
    setFittedText(m_pUi->m_pLabelTime, m_strTime, width);
    setFittedText(m_pUi->m_pLabelType, m_strType, width);
}

void CDetailCard::setFittedText(QLabel* label, const QString& text, int width) {
    Quilvane::SetElidedText(label, text, width);
    if (width <= 0) {
        return;
    }
    // The spacer beside the label would otherwise take its share of a narrow row and cut the text.
    label->setMinimumWidth(std::max(kLabelMinimumWidth, std::min(label->sizeHint().width(), width)));
}

} // namespace Patrolvue
