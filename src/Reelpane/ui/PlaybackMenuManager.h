#pragma once

#include "Gauntry/PlaybackAbilities.h"
#include "Reelpane/ui/BasePlayWndMenu.h"
#include "Reelpane/ui/PlaybackMenuTypes.h"

#include <QList>
#include <QPointer>
#include <QVector>

namespace Reelpane {

class CConvertPlaybackMenuWidget;
class CPlaybackAbility;

// The right-click menu of one playback window, built from a list of item ids. It reports every chosen
// item as one SignalPlaybackMenuTriggered; the playback controller keeps the items' states.
class CPlaybackMenuManager : public CBasePlayWndMenu {
    Q_OBJECT
public:
    // The key under which an item keeps its id.
    static constexpr int kMenuIdKey = Qt::UserRole;

    explicit CPlaybackMenuManager(QWidget* parent);

    void InitMenu(QList<PlaybackMenuId> listMenuId);

    QAction* GetAction(int iMenuId) const;
    void SetActionEnabled(int iMenuId, bool bEnabled);
    void SetActionVisible(int iMenuId, bool bVisible);
    bool IsActionEnabled(int iMenuId) const;
    bool IsActionVisible(int iMenuId) const;
    void SetMenuActionsVisible(bool bVisible);

    void UpdateDigitalZoomState(bool bOpen) override;
    QAction* UpdateTemperatureState(bool bShown);
    void UpdateRecordState(bool bRecording);
    void UpdateAudioState(bool bOpen);
    void UpdatePanoramicState(bool bPanoramic);
    void UpdateMotionDetectionState(bool bEnabled);
    void UpdateTraversingPlaneState(bool bEnabled);
    void UpdateIntrusionDetectionState(bool bEnabled);

    void UpdateConvertResolutions(const CPlaybackAbility& ability,
                                  const QVector<Gauntry::VideoResolutionEntryOfPlayConvert>& vecResolution);
    void SetTailAction(QAction* pAction);
    CConvertPlaybackMenuWidget* GetConvertWidget() const { return m_pConvertWidget; }

signals:
    void SignalPlaybackMenuTriggered(Reelpane::PlaybackMenuParam struPlaybackMenuParam);

public slots:
    void OnPopupMenu();

private slots:
    void OnActionTriggered(QAction* pAct);
    void OnPrecisePosition(QDateTime dtPrecisePosition);
    void OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private:
    void BuildItem(int id, QMenu* into);
    void SetText(QAction* action, const char* text, bool withToolTip);

    // Not owned: its owner may delete it at any time.
    QPointer<QAction> m_pTailAction;
    CConvertPlaybackMenuWidget* m_pConvertWidget = nullptr;
};

} // namespace Reelpane
