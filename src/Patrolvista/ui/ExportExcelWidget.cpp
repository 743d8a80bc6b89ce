#include "Patrolvista/ui/ExportExcelWidget.h"

#include "Quilvane/ColorManager.h"
#include "Tessarine/ConfigMgr.h"
#include "ui_ExportExcelWidget.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Patrolvue {

CExportExcelWidget::CExportExcelWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CExportWidget>()), m_pButtonGroup(new QButtonGroup(this)),
      m_pRadioLayout(new QVBoxLayout),
      m_pSpacer(new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding)) {
    m_pRadioLayout->addItem(m_pSpacer);
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The chooser is wider than its list and its button: both stand in the middle, under the title.
    m_pUi->verticalLayout->setAlignment(m_pUi->scrollArea, Qt::AlignHCenter);
    m_pUi->verticalLayout->setAlignment(m_pUi->m_pExport, Qt::AlignHCenter);
    m_pUi->m_pExportFrame->setLayout(m_pRadioLayout);
    connect(m_pUi->m_pExport, &QPushButton::clicked, this, &CExportExcelWidget::signalExportClicked);

    const int skin = Corlith::CSingleton<tessarine::CConfigMgr>::Instance().getSkinType();
    Quilvane::CColorManager* colors = Quilvane::CUiSingleton<Quilvane::CColorManager>::GetInstance();
    m_pUi->m_pRangeLabel->setStyleSheet(QStringLiteral("QLabel{color:") +
                                        colors->getVehicleExportLabelColor(skin) + QStringLiteral("}"));
    m_bgColor = QColor(colors->getExportBgColor(skin));
}

CExportExcelWidget::~CExportExcelWidget() = default;

void CExportExcelWidget::setTotalCount(int total) {
    m_iTotalCount = total;
}

void CExportExcelWidget::removeRangeButtons() {
    for (QAbstractButton* button : m_pButtonGroup->buttons()) {
        m_pButtonGroup->removeButton(button);
        delete button;
    }
    while (QLayoutItem* item = m_pRadioLayout->takeAt(0)) {
        delete item;
    }
    m_pSpacer = nullptr;
}

void CExportExcelWidget::rebuildRangeButtons() {
    removeRangeButtons();
    if (m_iTotalCount <= 0) {
        m_pUi->scrollArea->setMinimumHeight(0);
        return;
    }
    const int blocks = m_iTotalCount / kBlockSize + (m_iTotalCount % kBlockSize != 0 ? 1 : 0);
    for (int block = 0; block < blocks; ++block) {
        const int first = kBlockSize * block + 1;
        const int last = block + 1 == blocks ? m_iTotalCount : first + kBlockSize - 1;
        // Made in the frame that the radio layout fills: moved there later, it would count as hidden
        // until the event loop ran, and the list would be sized without it.
        auto* button = new QRadioButton(QStringLiteral("%1-%2").arg(first).arg(last), m_pUi->m_pExportFrame);
        m_pButtonGroup->addButton(button, block);
        m_pRadioLayout->addWidget(button);
    }
    m_pSpacer = new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pRadioLayout->addItem(m_pSpacer);
    // The list grows with its buttons up to the scroll area's own limit, and scrolls beyond it.
    const int listHeight = m_pRadioLayout->sizeHint().height();
    m_pUi->scrollArea->setMinimumHeight(qMin(listHeight, m_pUi->scrollArea->maximumHeight()));
}

bool CExportExcelWidget::getExportRange(int& start, int& count) const {
    const int block = m_pButtonGroup->checkedId();
    if (block < 0) {
        return false;
    }
    start = kBlockSize * block;
    count = block + 1 > m_iTotalCount / kBlockSize ? m_iTotalCount % kBlockSize : kBlockSize;
    return true;
}

QPainterPath CExportExcelWidget::arrowPath() {
    QPainterPath arrow;
    arrow.moveTo(kArrowLeft, kArrowHeight);
    arrow.lineTo((kArrowLeft + kArrowRight) / 2.0, 0);
    arrow.lineTo(kArrowRight, kArrowHeight);
    arrow.closeSubpath();
    return arrow;
}

QRectF CExportExcelWidget::bodyRect() const {
    return QRectF(0, kArrowHeight, width(), height() - kArrowHeight);
}

void CExportExcelWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_bgColor);
    painter.setBrush(QBrush(m_bgColor, Qt::SolidPattern));
    painter.drawRoundedRect(bodyRect(), kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    painter.fillPath(arrowPath(), m_bgColor);
}

void CExportExcelWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a compositor a translucent window shows black where nothing is painted; the mask keeps
    // the window to the shape it paints.
    QPainterPath shape = arrowPath();
    shape.addRoundedRect(bodyRect(), kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

} // namespace Patrolvue
