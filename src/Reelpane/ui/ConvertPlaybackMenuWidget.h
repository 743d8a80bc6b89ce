#pragma once

#include "Gauntry/PlaybackAbilities.h"
#include "Quilvane/WidgetMenu.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace Quilvane {
class CComboBox;
class CValidateLineEdit;
class CCommandButton;
class CIntValidator;
} // namespace Quilvane

namespace Reelpane {

// The transcoding sub-menu: the operator picks a resolution, a bit rate and a frame rate and starts a
// transcoded playback with their codes.
class CConvertPlaybackMenuWidget : public Quilvane::CWidgetMenu {
    Q_OBJECT
public:
    using Choice = QPair<QString, int>; // (text, code)

    explicit CConvertPlaybackMenuWidget(QWidget* parent);

    // The resolutions that a device offers, each with its own bit rates and frame rates.
    void SetResolutionList(const QVector<Gauntry::VideoResolutionEntryOfPlayConvert>& vecResolution);

signals:
    void SignalStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private slots:
    void OnStartConvertPlayback();
    void OnResolutionChanged(int iIndex);

private:
    // A resolution whose device takes any bit rate in a range, typed in Kbps.
    struct BitRateRange {
        int iMin = 0;
        int iMax = 0;
        int iDefault = 0;
    };

    void SetupUi();
    void ShowBitRateRange(const BitRateRange* range);

    QGridLayout* gridLayout = nullptr;
    QLabel* m_pLaResolution = nullptr;
    Quilvane::CComboBox* m_pComboResolution = nullptr;
    QLabel* m_pLaVideoBitrate = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    Quilvane::CComboBox* m_pComboVideoBitrate = nullptr;
    Quilvane::CValidateLineEdit* m_pEditBitrate = nullptr;
    QLabel* m_pLaVideoBitrateUnit = nullptr;
    QLabel* m_pLaFrameRate = nullptr;
    Quilvane::CComboBox* m_pComboFrameRate = nullptr;
    Quilvane::CCommandButton* m_pBtnStart = nullptr;

    QMap<int, QString> m_mapBitRateText;
    QMap<int, QString> m_mapFrameRateText;
    QVector<Choice> m_vecResolution;
    QMap<Choice, QVector<Choice>> m_mapResolutionBitRate;
    QMap<Choice, QVector<Choice>> m_mapResolutionFrameRate;
    QMap<Choice, BitRateRange> m_mapResolutionBitRateRange;
    Quilvane::CIntValidator* m_pBitRateValidator = nullptr;
};

} // namespace Reelpane
