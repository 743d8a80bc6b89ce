/*
 * Lets the operator pick a resolution with its rates and sends the choice out as numbers. The
 * constructor fills the lists from the built-in tables, and SetResolutionList replaces them with a
 * device's entries, while the code-to-text maps from the constructor stay and decide which device
 * codes can be shown. Both paths end in OnResolutionChanged(0), which refills the rate lists from
 * maps keyed by (text, code) and has ShowBitRateRange choose between a listed and a typed bit
 * rate. OnStartConvertPlayback then reads the current choices.
 */
#include "Reelpane/ui/ConvertPlaybackMenuWidget.h"

#include "Quilvane/Buttons.h"
#include "Quilvane/ComboBox.h"
#include "Quilvane/IntValidator.h"
#include "Quilvane/ValidateLineEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <array>

namespace Reelpane {

namespace {

// The text is what the list shows; the code is what its item carries as data and what the start
// signal sends.
struct Coded {
    const char* text;
    int code;
};

// The codes have gaps (4 is followed by 16, 21 by 27), so a row number can't stand in for a code.
constexpr std::array<Coded, 16> kDefaultResolutions = {{
    {"DCIF", 0},
    {"CIF", 1},
    {"QCIF", 2},
    {"4CIF", 3},
    {"CIF2", 4},
    {"VGA", 16},
    {"UXGA", 17},
    {"SVGA", 18},
    {"HD720p", 19},
    {"XVGA", 20},
    {"HD900p", 21},
    {"HD1080i", 27},
    {"2560*1920", 28},
    {"1600*304", 29},
    {"2048*1536", 30},
    {"2448*2048", 31},
}};

// Bit-rate codes and their rates in Kbps, in code order.
constexpr std::array<Coded, 27> kBitRates = {{
    {"16", 1},    {"32", 2},    {"48", 3},    {"64", 4},    {"80", 5},    {"96", 6},     {"128", 7},
    {"160", 8},   {"192", 9},   {"224", 10},  {"256", 11},  {"320", 12},  {"384", 13},   {"448", 14},
    {"512", 15},  {"640", 16},  {"768", 17},  {"896", 18},  {"1024", 19}, {"1280", 20},  {"1536", 21},
    {"1792", 22}, {"2048", 23}, {"3072", 24}, {"4096", 25}, {"8192", 26}, {"16384", 27},
}};

// Frame-rate codes and their rates, by rising rate rather than by code. Code 0 is every frame.
constexpr int kFullFrameCode = 0;
constexpr std::array<Coded, 17> kFrameRates = {{
    {"FullFrame", kFullFrameCode},
    {"1/16", 1},
    {"1/8", 2},
    {"1/4", 3},
    {"1/2", 4},
    {"1", 5},
    {"2", 6},
    {"4", 7},
    {"6", 8},
    {"8", 9},
    {"10", 10},
    {"12", 11},
    {"15", 14},
    {"16", 12},
    {"18", 15},
    {"20", 13},
    {"22", 16},
}};

constexpr int kLabelWidth = 100;
constexpr int kRowHeight = 24;
constexpr int kComboWidth = 150;

// The code of the current choice; a list without one reads 0.
int CodeOf(const QComboBox& combo) {
    // With nothing selected currentIndex is -1, itemData gives an invalid QVariant, and toInt
    // turns that into 0.
    return combo.itemData(combo.currentIndex(), Qt::UserRole).toInt();
}

} // namespace

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* parent) : Quilvane::CWidgetMenu(parent) {
    SetupUi();
    // SetupUi has given this label a fixed, untranslated text, so the translated one has to be set
    // after it.
    m_pLaVideoBitrate->setText(tr("Bitrate"));
    for (const Coded& resolution : kDefaultResolutions) {
        // The order here must match the rows of the resolution list, since OnResolutionChanged
        // uses the row number as an index into this vector.
        m_vecResolution.append({QString::fromLatin1(resolution.text), resolution.code});
    }
    QVector<Choice> bitRates;
    for (const Coded& rate : kBitRates) {
        bitRates.append({QString::fromLatin1(rate.text), rate.code});
        // These texts outlive the default lists: SetResolutionList looks up the codes of a device
        // here.
        m_mapBitRateText.insert(rate.code, QString::fromLatin1(rate.text));
    }
    QVector<Choice> frameRates;
    for (const Coded& rate : kFrameRates) {
        // The full rate is named by a word and needs translation; the other rates are numbers and
        // are shown as the table has them.
        const QString text = rate.code == kFullFrameCode ? tr("FullFrame") : QString::fromLatin1(rate.text);
        frameRates.append({text, rate.code});
        m_mapFrameRateText.insert(rate.code, text);
    }
    m_pComboResolution->clear();
    for (const Choice& resolution : std::as_const(m_vecResolution)) {
        // The defaults make no difference between resolutions: each gets the same full lists of
        // rates.
        m_mapResolutionBitRate.insert(resolution, bitRates);
        m_mapResolutionFrameRate.insert(resolution, frameRates);
        m_pComboResolution->addItem(resolution.first, resolution.second);
    }
    // Connected after the list is filled, so that adding the first item doesn't run the slot; the
    // call at the end of the constructor makes the first fill instead.
    connect(m_pComboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
    m_pEditBitrate->hide();
    connect(m_pBtnStart, &QPushButton::clicked, this, &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
    OnResolutionChanged(0);
}

// Lays the form out as a grid with labels in column 0, inputs in column 1 and the unit in column
// 2. The cell for the bit rate holds both a list and an edit field, and ShowBitRateRange hides one
// of them.
void CConvertPlaybackMenuWidget::SetupUi() {
    QWidget* form = GetContentWidget();
    if (form->objectName().isEmpty()) {
        form->setObjectName(QStringLiteral("CConvertPlaybackMenuWidgetUi"));
    }
    form->resize(375, 133);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(10);
    const auto makeLabel = [form](const char* name, const QString& text) {
        auto* label = new QLabel(text, form);
        label->setObjectName(QLatin1String(name));
        label->setFixedSize(kLabelWidth, kRowHeight);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    // The lists for resolution and frame rate start at 150 pixels and may grow with their cell.
    const auto makeCombo = [form](const char* name) {
        auto* combo = new Quilvane::CComboBox(form);
        combo->setObjectName(QLatin1String(name));
        combo->setFixedHeight(kRowHeight);
        combo->setMinimumWidth(kComboWidth);
        combo->setMaximumWidth(QWIDGETSIZE_MAX);
        return combo;
    };
    m_pLaResolution = makeLabel("m_pLaResolution",
                                QCoreApplication::translate("CConvertPlaybackMenuWidgetUi", "Resolution"));
    gridLayout->addWidget(m_pLaResolution, 0, 0);
    m_pComboResolution = makeCombo("m_pComboResolution");
    gridLayout->addWidget(m_pComboResolution, 0, 1);
    m_pLaVideoBitrate = makeLabel("m_pLaVideoBitrate", QStringLiteral("Bitrate:"));
    gridLayout->addWidget(m_pLaVideoBitrate, 1, 0, Qt::AlignVCenter);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    m_pComboVideoBitrate = new Quilvane::CComboBox(form);
    m_pComboVideoBitrate->setObjectName(QStringLiteral("m_pComboVideoBitrate"));
    m_pComboVideoBitrate->setFixedSize(kComboWidth, kRowHeight);
    // Fixed in size, the list would sit in the middle of its wider cell, out of line with the lists above
    // and below it.
    horizontalLayout->addWidget(m_pComboVideoBitrate, 0, Qt::AlignLeft);
    m_pEditBitrate = new Quilvane::CValidateLineEdit(form);
    m_pEditBitrate->setObjectName(QStringLiteral("m_pEditBitrate"));
    horizontalLayout->addWidget(m_pEditBitrate);
    gridLayout->addLayout(horizontalLayout, 1, 1);
    m_pLaVideoBitrateUnit = new QLabel(QStringLiteral("Kbps"), form);
    m_pLaVideoBitrateUnit->setObjectName(QStringLiteral("m_pLaVideoBitrateUnit"));
    m_pLaVideoBitrateUnit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout->addWidget(m_pLaVideoBitrateUnit, 1, 2);
    m_pLaFrameRate =
        makeLabel("m_pLaFrameRate", QCoreApplication::translate("CConvertPlaybackMenuWidgetUi", "FrameRate"));
    gridLayout->addWidget(m_pLaFrameRate, 2, 0, Qt::AlignVCenter);
    m_pComboFrameRate = makeCombo("m_pComboFrameRate");
    gridLayout->addWidget(m_pComboFrameRate, 2, 1);
    m_pBtnStart = new Quilvane::CCommandButton(
        QCoreApplication::translate("CConvertPlaybackMenuWidgetUi", "TranscodingPlayback"), form);
    m_pBtnStart->setObjectName(QStringLiteral("Quilvane__CPushButton"));
    gridLayout->addWidget(m_pBtnStart, 3, 1);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from top to bottom.
    QWidget::setTabOrder(m_pComboResolution, m_pComboVideoBitrate);
    QWidget::setTabOrder(m_pComboVideoBitrate, m_pEditBitrate);
    QWidget::setTabOrder(m_pEditBitrate, m_pComboFrameRate);
}

// Clearing the resolution list reports row -1, which the range check turns away. It also stops the
// direct calls with row 0 when there are no resolutions.
void CConvertPlaybackMenuWidget::OnResolutionChanged(int iIndex) {
    if (iIndex < 0 || iIndex >= m_vecResolution.size()) {
        return;
    }
    const Choice resolution = m_vecResolution.at(iIndex);
    m_pComboVideoBitrate->clear();
    // A resolution that was stored with a range has no entry in this map; value() then gives an
    // empty list and the hidden combo box stays empty.
    for (const Choice& choice : m_mapResolutionBitRate.value(resolution)) {
        m_pComboVideoBitrate->addItem(choice.first, choice.second);
    }
    m_pComboFrameRate->clear();
    for (const Choice& choice : m_mapResolutionFrameRate.value(resolution)) {
        m_pComboFrameRate->addItem(choice.first, choice.second);
    }
    // Being in the range map is what marks a resolution as typed. The pointer goes into the map's
    // own value and is used only during this call.
    const auto range = m_mapResolutionBitRateRange.constFind(resolution);
    ShowBitRateRange(range != m_mapResolutionBitRateRange.constEnd() ? &range.value() : nullptr);
}

// A resolution with a range of bit rates takes a typed rate; any other offers its list.
void CConvertPlaybackMenuWidget::ShowBitRateRange(const BitRateRange* range) {
    m_pComboVideoBitrate->setHidden(range != nullptr);
    m_pEditBitrate->setHidden(range == nullptr);
    // The field has to let go of the validator before it is deleted. The exchange leaves the
    // member null, so a resolution without a range ends with no validator at all.
    m_pEditBitrate->setValidator(nullptr);
    delete std::exchange(m_pBitRateValidator, nullptr);
    if (range == nullptr) {
        return;
    }
    m_pBitRateValidator = new Quilvane::CIntValidator(range->iMin, range->iMax, this);
    m_pEditBitrate->setValidator(m_pBitRateValidator);
    // The default goes in as the device gave it; OnStartConvertPlayback is where the rate is
    // brought into the range.
    m_pEditBitrate->setText(QString::number(range->iDefault));
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback() {
    const int resolution = CodeOf(*m_pComboResolution);
    int bitRate = CodeOf(*m_pComboVideoBitrate);
    // isHidden reads the field's own flag set by ShowBitRateRange; isVisible would also depend on
    // the menu being on screen.
    if (!m_pEditBitrate->isHidden() && m_pBitRateValidator != nullptr) {
        // A typed rate is sent in Kbps, a listed one as its code: typing 512 sends 512, picking
        // 512 sends 15. With a range of 32 to 4096, an empty field reads 0 and sends 32, and 9000
        // sends 4096.
        bitRate = std::clamp(m_pEditBitrate->text().toInt(), m_pBitRateValidator->bottom(),
                             m_pBitRateValidator->top());
    }
    const int frameRate = CodeOf(*m_pComboFrameRate);
    emit SignalStartConvertPlayback(resolution, bitRate, frameRate);
}

// Replaces the choices with those of a device. The list, the vector and the three maps are emptied
// together, because a row and its (text, code) pair must mean the same in all of them.
void CConvertPlaybackMenuWidget::SetResolutionList(
    const QVector<Gauntry::VideoResolutionEntryOfPlayConvert>& vecResolution) {
    m_pComboResolution->clear();
    m_vecResolution.clear();
    m_mapResolutionBitRate.clear();
    m_mapResolutionFrameRate.clear();
    m_mapResolutionBitRateRange.clear();
    for (const Gauntry::VideoResolutionEntryOfPlayConvert& entry : vecResolution) {
        // This pair is the key of the rate maps, so entries with the same name and code share one
        // key, and in each map the later insert replaces the earlier one.
        const Choice resolution{QString::fromStdString(entry.szName), entry.iResolution};
        // The vector must have the row first, because adding the first item runs
        // OnResolutionChanged(0) at once.
        m_vecResolution.append(resolution);
        // The first entry makes itself current before its rates are stored; the last step shows them.
        m_pComboResolution->addItem(resolution.first, resolution.second);
        if (entry.bBitRateList) {
            QVector<Choice> bitRates;
            // Codes without a known text are dropped and the rest keep the device's order: 23, 28,
            // 19 becomes 2048 and 1024, as the table ends at 27.
            for (const int code : entry.vecBitRate) {
                if (m_mapBitRateText.contains(code)) {
                    bitRates.append({m_mapBitRateText.value(code), code});
                }
            }
            m_mapResolutionBitRate.insert(resolution, bitRates);
        } else {
            // A device may give its range upside down; the validator and the typed rate need it ordered.
            const auto [low, high] = std::minmax(entry.iBitRateMin, entry.iBitRateMax);
            // Limits given as 4096 and 32 are stored as 32 and 4096.
            m_mapResolutionBitRateRange.insert(resolution, {low, high, entry.iBitRateDefault});
        }
        QVector<Choice> frameRates;
        for (const int code : entry.vecFrameRate) {
            if (m_mapFrameRateText.contains(code)) {
                frameRates.append({m_mapFrameRateText.value(code), code});
            }
        }
        m_mapResolutionFrameRate.insert(resolution, frameRates);
    }
    // The slot ran for the first entry while its rates were still missing, so it has to run again
    // now that they are stored.
    OnResolutionChanged(0);
}

} // namespace Reelpane
