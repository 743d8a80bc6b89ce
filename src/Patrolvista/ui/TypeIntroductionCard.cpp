/*
 * Presents one event kind as a tile whose texts and icon come from a fixed table. setSearchKind
 * looks the kind up and fills the labels, and the button's click is passed on as
 * signalBtnMoreClicked. The full name is kept in m_strName and fitted to its label again whenever
 * that label is resized.
 */
#include "Patrolvista/ui/TypeIntroductionCard.h"

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Quilvane/WidgetUtil.h"
#include "ui_TypeIntroductionCard.h"

#include <QEvent>

#include <array>

namespace Patrolvue {

namespace {
struct KindIntroduction {
    int kind;
    const char* iconStyle;
    const char* name;
    const char* description;
};

// The texts are only marked for translation here and translated by tr() in setSearchKind, once a
// translator can be installed. The context given to the macro must stay the class's full name, or
// tr() would not find the entries.
const std::array<KindIntroduction, 4> kIntroductions{{
    {SearchKindPosition,
     "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/PosiDetection.png);",
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "PositionDetectionIUIcKHwP"),
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "RealtimeDetectionOfSYlbhuUl")},
    {SearchKindStreet,
     "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/StreetDetection.png);",
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "StreetDetectionJnumrhze"),
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "ManageStallsStreetLejCfUyZfi")},
    {SearchKindLift,
     "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/LiftDetection.png);",
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "TakeALadderToDetectsvwblZup"),
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "TestTheElevatorTheFlxJKyoLpf")},
    {SearchKindAccess,
     "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/AccessDetection.png);",
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "ChannelDetectionNUKJjads"),
     QT_TRANSLATE_NOOP("Patrolvue::CTypeIntroductionCard", "CheckWhetherTheIndookNKTeZiO")},
}};
} // namespace

CTypeIntroductionCard::CTypeIntroductionCard(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::TypeIntroductionCard>()) {
    m_pUi->setupUi(this);
    // The skin paints the card's own background.
    setAttribute(Qt::WA_StyledBackground);
    // Hidden until setViewMoreVisible is told that there are events to view.
    m_pUi->m_pBtnViewMore->hide();
    // Watches the label rather than the card, since the layout can change the label's width on its
    // own.
    m_pUi->m_pLabelTypeName->installEventFilter(this);
    connect(m_pUi->m_pBtnViewMore, &QPushButton::clicked, this, &CTypeIntroductionCard::signalBtnMoreClicked);
}

CTypeIntroductionCard::~CTypeIntroductionCard() = default;

void CTypeIntroductionCard::setSearchKind(const int& kind) {
    for (const KindIntroduction& introduction : kIntroductions) {
        if (introduction.kind != kind) {
            continue;
        }
        m_pUi->m_pWidgetTypePicture->setStyleSheet(QString::fromLatin1(introduction.iconStyle));
        // The full name has to be kept: the label may hold only a shortened form, from which a
        // wider label could not be filled again.
        m_strName = tr(introduction.name);
        fitName();
        m_pUi->m_pLabelIntro->setText(tr(introduction.description));
        return;
    }
}

bool CTypeIntroductionCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pUi->m_pLabelTypeName && event->type() == QEvent::Resize) {
        // The kind may be set before the layout has given the label its final width; this refit
        // corrects the first one.
        fitName();
    }
    // The resize is only observed and goes on to the label as usual.
    return QWidget::eventFilter(watched, event);
}

void CTypeIntroductionCard::fitName() {
    Quilvane::SetElidedText(m_pUi->m_pLabelTypeName, m_strName, m_pUi->m_pLabelTypeName->width());
}

void CTypeIntroductionCard::setViewMoreVisible(bool bVisible) {
    m_pUi->m_pBtnViewMore->setVisible(bVisible);
}

} // namespace Patrolvue
