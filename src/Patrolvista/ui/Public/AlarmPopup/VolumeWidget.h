#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class CVolumeWidgetUi;
}

namespace Patrolvue {

class CVolumeButton;

// The volume pop-up above the sound button: a sound on/off button and a vertical volume slider, which
// is usable only while the sound is on. Qt closes it when the operator clicks outside it.
class CVolumeWidget : public QFrame {
    Q_OBJECT
public:
    explicit CVolumeWidget(CVolumeButton* parent);
    ~CVolumeWidget() override;

    bool isSoundOpened() const { return m_bSoundOpened; }
    // Shows the sound state `bOpened` and announces it by SignalSoundOpened; false when it was shown.
    bool setSoundOpened(bool bOpened);
    int getVolumeValue() const;
    // Moves the slider as a step of a drag does: SignalValueChanged follows, SignalVolumeValueChanged
    // does not, since only the operator's release hands a volume on.
    void setVolumeValue(int iValue);
    void setVolumeRange(int iMin, int iMax);
    void setToolTipVisible(bool bVisible);
    void setSoundBtnVisible(bool bVisible);
    // The current icon of the sound button.
    QIcon soundBtnIcon() const;

signals:
    // The volume once the operator has let go of the slider, 0 to 65535.
    void SignalVolumeValueChanged(int iValue);
    // The volume at every step of the slider.
    void SignalValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);
    void SignalSoundBtnClicked();

private slots:
    // Moves the slider without announcing the value.
    void OnVolumeValueChanged(int iValue);
    void OnVolumeRangeChanged(int iMin, int iMax);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateSoundState();

    static constexpr int kWidth = 30;
    static constexpr int kHeight = 128;
    static constexpr int kCornerRadius = 2;

    std::unique_ptr<Ui::CVolumeWidgetUi> m_pUi;
    bool m_bSoundOpened = false;
};

} // namespace Patrolvue
