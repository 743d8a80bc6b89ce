#pragma once

#include <QIcon>
#include <QToolButton>

namespace Patrolvue {

class CVolumeWidget;

// The sound button of the play button bar. A press opens the volume pop-up above it.
class CVolumeButton : public QToolButton {
    Q_OBJECT
public:
    explicit CVolumeButton(QWidget* parent = nullptr);

    // Show the sound as on or off; each change is announced once by SignalSoundOpened.
    void openSound();
    void closeSound();
    void hideVolumePopup();
    bool isSoundOpened() const;
    int getVolumeValue() const;
    void setVolumeRange(int iMin, int iMax);
    void setToolTipVisible(bool bVisible);
    void setSoundBtnVisible(bool bVisible);
    CVolumeWidget* volumeWidget() const { return m_pVolumeWidget; }

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalValueChanged(int iValue);
    // A change of the sound state, or the operator's wish for one (a click on the pop-up's button).
    void SignalSoundOpened(bool bOpened);

private slots:
    void OnSoundOpenedChanged(bool bOpened);
    void OnSoundBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showVolumePopup();

    CVolumeWidget* m_pVolumeWidget = nullptr;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace Patrolvue
