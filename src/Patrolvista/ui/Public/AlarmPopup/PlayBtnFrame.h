#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;

namespace Quilvane {
class CLabel;
class CToolPushButton;
} // namespace Quilvane

namespace Patrolvue {

class CVolumeButton;

// The play button bar below the clip player's video. It turns clicks into signals and shows the state
// that the player sets: idle, ready or playing, the speed from 1/8x to 8x, and the sound.
class CPlayBtnFrame : public QWidget {
    Q_OBJECT
public:
    enum PlayState : int {
        PlayStateIdle = 0,
        PlayStateReady = 1,
        PlayStatePlaying = 2,
    };

    explicit CPlayBtnFrame(QWidget* parent = nullptr);

    // False for a state outside PlayState, which changes nothing.
    bool setPlayState(int iState);
    // A level outside 0 to 6 locks both speed buttons and keeps the level.
    void setSpeedLevel(int iLevel);
    void speedUp();
    void speedDown();
    void setSoundOpened(bool bOpen);
    // Sets the maximise button's look once; it no longer follows the button's own clicks.
    void setMaxBtnState(bool bMax);

signals:
    void SignalBtnPlayClicked();
    void SignalBtnNormalClicked();
    void SignalBtnPauseClicked();
    void SignalBtnStopClicked();
    void SignalBtnFrameClicked();
    void SignalBtnSlowerClicked();
    void SignalBtnFasterClicked();
    void signalBtnMaxClicked(bool bMax);
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpen);

private slots:
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnVolumeChanged(int iValue);
    void onBtnMaxClicked();

private:
    static constexpr int kBarHeight = 32;
    static constexpr int kButtonSize = 24;
    static constexpr int kSpeedLabelWidth = 48;
    static constexpr int kNormalSpeedLevel = 3;
    static constexpr int kSlowestSpeedLevel = 0;
    static constexpr int kFastestSpeedLevel = 6;

    Quilvane::CToolPushButton* makeButton(const char* objectName, const QString& toolTip);
    void initConnections();
    bool allButtonsExist() const;
    void resetSpeedLevel();
    bool setControlsEnabled(bool bEnabled);
    void updateMaxBtnLook(bool bMax);
    void updateSpeedLabel();
    void repolishVolumeButton();
    static QString speedLevelText(int iLevel);

    QWidget* m_pWidgetBack = nullptr;
    QHBoxLayout* m_pBackLayout = nullptr;
    QHBoxLayout* m_pMidLayout = nullptr;
    QFrame* m_pMidBtnFrame = nullptr;
    Quilvane::CToolPushButton* m_pBtnPlay = nullptr;
    Quilvane::CToolPushButton* m_pBtnNormal = nullptr;
    Quilvane::CToolPushButton* m_pBtnPause = nullptr;
    Quilvane::CToolPushButton* m_pBtnStop = nullptr;
    Quilvane::CToolPushButton* m_pBtnFrame = nullptr;
    Quilvane::CToolPushButton* m_pBtnSlower = nullptr;
    Quilvane::CLabel* m_pLabelSpeed = nullptr;
    Quilvane::CToolPushButton* m_pBtnFaster = nullptr;
    Quilvane::CToolPushButton* m_pBtnMax = nullptr;
    CVolumeButton* m_pBtnVolumnCtrl = nullptr;
    int m_iSpeedLevel = kNormalSpeedLevel;
    bool m_bMax = false;
    bool m_bMaxLocked = false;
};

} // namespace Patrolvue
