/*
 * Builds the context menu of a playback window from two tables and turns its use into one signal.
 * InitMenu walks the layout, and BuildItem makes each wanted item from its table row, stores its
 * id as pair data and gives it its sub-menu and first state. Later updates find an action by that
 * id through GetAction, so they do nothing for an item that wasn't built. Clicks, a chosen
 * position and a transcoding start all leave as SignalPlaybackMenuTriggered; only the last two
 * fill more than the id.
 */
#include "Reelpane/ui/PlaybackMenuManager.h"

#include "Quilvane/Action.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbility.h"
#include "Reelpane/ui/ConvertPlaybackMenuWidget.h"
#include "Reelpane/ui/PrecisePositionMenuWidget.h"

#include <QCoreApplication>
#include <QCursor>

#include <array>
#include <functional>

namespace Reelpane {

namespace {

// The folders are Qt resource paths and must end in a slash, because IconOf joins folder and file
// without adding one.
const char* const kMenuFolder = ":/Kestrix/Menu/Images/Public/Menu/";
const char* const kToolbarFolder = ":/Kestrix/Toolbar/Images/Public/Control/Toolbar/";
const char* const kIconFolder = ":/Kestrix/Icon/Images/Public/Icon/";

// Bare makes an action without text or icon. Digital zoom, recording and audio use it, since their
// update methods supply both as soon as the action is in the menu.
enum class Creation { IconAndText, TextOnly, Bare };

// One row of the item table. The enabled and visible flags are only the starting state. Text-only
// rows have no folder or icon, and for a bare row BuildItem doesn't read the text and icon.
struct Item {
    int id;
    const char* text;
    const char* folder;
    const char* icon;
    int parent; // 0 for a top-level item
    bool enabled;
    bool visible;
    Creation creation;
};

// Ids start at 1, which leaves 0 free to mean that an item has no parent.
constexpr int kTopLevel = 0;

// Every item the menu can hold, in id order.
const std::array<Item, 33> kItems = {{
    {PlaybackMenuBackPlay, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "BackPlay"), kMenuFolder,
     "ReversePlay_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuPlay, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "Play"), kMenuFolder,
     "Play_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuPause, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "Pause"), kMenuFolder,
     "Pause_nor.svg", kTopLevel, false, false, Creation::IconAndText},
    {PlaybackMenuStop, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "Stop"), kMenuFolder,
     "Stop_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuFastForward, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "FastForward"), kMenuFolder,
     "PlayFast_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuSlowForward, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "SlowForward"), kMenuFolder,
     "PlaySlow_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuSingleFrameReverse,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "SingleFrameReverse"), kMenuFolder,
     "ReverseFrame_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuSingleFrame, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "SingleFrame"), kMenuFolder,
     "ForwardPlay_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuDigitalZoom, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "OpenDigitalZoom"),
     kMenuFolder, "EZoom_nor.svg", kTopLevel, false, true, Creation::Bare},
    {PlaybackMenuTagControl, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "TagControl"), kMenuFolder,
     "tag_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuAddDefaultTag, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "AddDefaultTag"),
     kToolbarFolder, "QuickAddTag.png", PlaybackMenuTagControl, false, true, Creation::IconAndText},
    {PlaybackMenuAddCustomTag, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "AddCustomTag"),
     kToolbarFolder, "CustomAddTag.png", PlaybackMenuTagControl, false, true, Creation::IconAndText},
    {PlaybackMenuEditTag, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EditTag"), kToolbarFolder,
     "See.png", PlaybackMenuTagControl, false, true, Creation::IconAndText},
    {PlaybackMenuTranscodingPlayback,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "TranscodingPlayback"), kToolbarFolder,
     "ConvertPlay.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuTemperature,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "ShowTemperatureInformation"), kMenuFolder,
     "ManualThermometry_dis.svg", kTopLevel, true, true, Creation::IconAndText},
    {PlaybackMenuAccuratePositioning,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "AccuratePositioning"), kMenuFolder,
     "Synchronization_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuScreenshot, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "Screenshot"), kMenuFolder,
     "Snapshot_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuOtherCaptureModes, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "OtherCaptureModes"),
     kMenuFolder, "Snapshot_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuPrintSnapshot, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "PrintSnapshot"), nullptr,
     nullptr, PlaybackMenuOtherCaptureModes, false, true, Creation::TextOnly},
    {PlaybackMenuSendCaptureFileEmail,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "SendCaptureFileEmail"), nullptr, nullptr,
     PlaybackMenuOtherCaptureModes, false, true, Creation::TextOnly},
    {PlaybackMenuCustomCapture, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "CustomCapture"), nullptr,
     nullptr, PlaybackMenuOtherCaptureModes, false, true, Creation::TextOnly},
    {PlaybackMenuRecord, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "StartRecording"), kMenuFolder,
     "Record_nor.svg", kTopLevel, false, true, Creation::Bare},
    {PlaybackMenuDownload, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "Download"), kMenuFolder,
     "Download.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuAudio, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "AudioOn"), kMenuFolder,
     "VolumeOpen_nor.svg", kTopLevel, false, true, Creation::Bare},
    {PlaybackMenuSwitchCamera, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "SwitchCamera"),
     kToolbarFolder, "SwitchChannel.png", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuFisheyeExpansion, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "FisheyeExpansion"),
     kMenuFolder, "FishEyeExpansion_nor.svg", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuPanoramicView, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "PanoramicView"),
     kIconFolder, "SkyglintExpand.png", kTopLevel, false, true, Creation::IconAndText},
    {PlaybackMenuSwitchToLiveView, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "SwitchToLiveView"),
     kMenuFolder, "InstanReplay_nor.svg", kTopLevel, true, true, Creation::IconAndText},
    {PlaybackMenuVCASearch, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "VCASearch"), kMenuFolder,
     "vca_Search.svg", kTopLevel, true, true, Creation::IconAndText},
    {PlaybackMenuMotionDetection,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EnableMotionDetection"), kMenuFolder, "motion.svg",
     PlaybackMenuVCASearch, true, true, Creation::IconAndText},
    {PlaybackMenuTraversingPlane,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EnableTraversingPlane"), kMenuFolder,
     "travsplan.svg", PlaybackMenuVCASearch, true, true, Creation::IconAndText},
    {PlaybackMenuIntrusionDetection,
     QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EnableIntrusionDetection"), kMenuFolder,
     "instrusion.svg", PlaybackMenuVCASearch, true, true, Creation::IconAndText},
    {PlaybackMenuVCAConfig, QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "VCAConfig"), kMenuFolder,
     "config.svg", PlaybackMenuVCASearch, true, true, Creation::IconAndText},
}};

// The top-level order of the items; 0 stands for a separator.
constexpr int kSeparator = 0;
// Items inside a sub-menu don't appear here; BuildItem finds them by their parent. The display
// order is set here and not by the item table, which for instance has the reverse single frame
// before the forward one.
constexpr std::array<int, 30> kLayout = {
    PlaybackMenuBackPlay,
    PlaybackMenuPlay,
    PlaybackMenuPause,
    PlaybackMenuStop,
    PlaybackMenuFastForward,
    PlaybackMenuSlowForward,
    PlaybackMenuSingleFrame,
    PlaybackMenuSingleFrameReverse,
    PlaybackMenuDigitalZoom,
    PlaybackMenuTemperature,
    kSeparator,
    PlaybackMenuTagControl,
    kSeparator,
    PlaybackMenuTranscodingPlayback,
    kSeparator,
    PlaybackMenuAccuratePositioning,
    PlaybackMenuScreenshot,
    PlaybackMenuOtherCaptureModes,
    PlaybackMenuRecord,
    PlaybackMenuDownload,
    PlaybackMenuAudio,
    PlaybackMenuSwitchCamera,
    kSeparator,
    PlaybackMenuFisheyeExpansion,
    kSeparator,
    PlaybackMenuPanoramicView,
    kSeparator,
    PlaybackMenuSwitchToLiveView,
    kSeparator,
    PlaybackMenuVCASearch,
};

// Id 9 reads row 8, so the table must hold the ids from 1 upward without a gap; a row put in at
// the wrong place would shift the lookups behind it. The index isn't checked, and only ids from 1
// to 33 have a row.
const Item& ItemOf(int id) {
    return kItems[static_cast<std::size_t>(id - 1)];
}

QIcon IconOf(const char* folder, const char* file) {
    return QIcon(QLatin1String(folder) + QLatin1String(file));
}

// QT_TRANSLATE_NOOP only marks a text for the translation files; the lookup happens here. The
// context has to be the same string as in those marks, or the source text comes back untranslated.
QString Text(const char* source) {
    return QCoreApplication::translate("Reelpane::CPlaybackMenuManager", source);
}

// The texts and icons of a toggled item in each state.
struct Toggle {
    const char* text;
    const char* iconFolder;
    const char* icon;
    // Icon of the link button of the action. A null linkIcon leaves that button as it is, which is
    // how the audio and panorama items use it.
    const char* linkFolder;
    const char* linkIcon;
};

// Gives an action the look of one state. Null icons are skipped, so an earlier icon stays in
// place.
void ApplyToggle(QAction* action, const Toggle& toggle, bool withToolTip) {
    action->setText(Text(toggle.text));
    if (withToolTip) {
        // Read back from the action, so the text must be set first.
        action->setToolTip(action->text());
    }
    if (toggle.icon != nullptr) {
        action->setIcon(IconOf(toggle.iconFolder, toggle.icon));
    }
    if (toggle.linkIcon != nullptr) {
        // Only this action class has a link button; another QAction would still get its text and
        // icon.
        if (auto* item = qobject_cast<Quilvane::CAction*>(action)) {
            item->setLinkButtonIcon(IconOf(toggle.linkFolder, toggle.linkIcon));
        }
    }
}

} // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent) : CBasePlayWndMenu(parent) {
    // Registering the type by name lets the signal's parameter travel through queued connections.
    qRegisterMetaType<PlaybackMenuParam>("Reelpane::PlaybackMenuParam");
    // One connection is enough for the sub-menus too, because Qt passes a triggered action up to
    // the menu that opened the sub-menu.
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

// Adds the wanted top-level items in layout order. The id of a sub-item has no effect in the list,
// since sub-items come with their parent. A second call skips what is already there and puts new
// items at the end, not at their place in the layout.
void CPlaybackMenuManager::InitMenu(QList<PlaybackMenuId> listMenuId) {
    for (const int entry : kLayout) {
        if (entry == kSeparator) {
            // AddSeparator drops the surplus ones. With only Play and SwitchToLiveView wanted, six
            // separators lie between them in the layout; the first is added and the other five are
            // skipped.
            AddSeparator(this);
        } else if (listMenuId.contains(static_cast<PlaybackMenuId>(entry)) && GetAction(entry) == nullptr) {
            BuildItem(entry, this);
        }
    }
}

// Makes one action and puts it into the given menu. The order matters: the id must be stored and
// the action added before the second switch, because the update methods called there search the
// menu for that id.
void CPlaybackMenuManager::BuildItem(int id, QMenu* into) {
    const Item& item = ItemOf(id);
    Quilvane::CAction* action = nullptr;
    switch (item.creation) {
    case Creation::IconAndText:
        action = new Quilvane::CAction(IconOf(item.folder, item.icon), Text(item.text), this);
        break;
    case Creation::TextOnly:
        action = new Quilvane::CAction(Text(item.text), this);
        break;
    case Creation::Bare:
        action = new Quilvane::CAction(this);
        break;
    }
    action->setEnabled(item.enabled);
    action->setVisible(item.visible);
    // GetAction and OnActionTriggered know an item by this value alone.
    action->InsertPairData(kMenuIdKey, id);
    if (id == PlaybackMenuTranscodingPlayback) {
        // Kept in a member because UpdateConvertResolutions fills it later; the position widget
        // below needs no further access and is only connected.
        m_pConvertWidget = new CConvertPlaybackMenuWidget(this);
        action->setMenu(m_pConvertWidget);
        connect(m_pConvertWidget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                &CPlaybackMenuManager::OnStartConvertPlayback);
    } else if (id == PlaybackMenuAccuratePositioning) {
        auto* position = new CPrecisePositionMenuWidget(this);
        action->setMenu(position);
        connect(position, &CPrecisePositionMenuWidget::SignalDateChanged, this,
                &CPlaybackMenuManager::OnPrecisePosition);
    }
    into->addAction(action);
    switch (id) {
    case PlaybackMenuDigitalZoom:
        // The bare action has been empty until now and gets its text, tool tip and icons from the
        // closed state.
        UpdateDigitalZoomState(false);
        action->setIcon(IconOf(kMenuFolder, "EZoom_nor.svg"));
        break;
    case PlaybackMenuRecord:
        UpdateRecordState(false);
        break;
    case PlaybackMenuAudio:
        UpdateAudioState(false);
        break;
    case PlaybackMenuTemperature:
        // The text is there since the action was made; this call adds the tool tip.
        SetText(GetAction(id),
                QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "ShowTemperatureInformation"), true);
        break;
    case PlaybackMenuTagControl:
    case PlaybackMenuOtherCaptureModes:
    case PlaybackMenuVCASearch: {
        auto* subMenu = new Quilvane::CMenu(this);
        action->setMenu(subMenu);
        // Builds every row that names this item as its parent, in table order and without asking
        // the list given to InitMenu. The recursion ends one level down, because no sub-item in
        // the table is itself a parent.
        for (const Item& sub : kItems) {
            if (sub.parent == id) {
                BuildItem(sub.id, subMenu);
            }
        }
        break;
    }
    default:
        break;
    }
}

// Accepts null, so callers can pass the result of GetAction straight on.
void CPlaybackMenuManager::SetText(QAction* action, const char* text, bool withToolTip) {
    if (action == nullptr) {
        return;
    }
    action->setText(Text(text));
    if (withToolTip) {
        action->setToolTip(action->text());
    }
}

// Searches the menu and its sub-menus anew on each call and returns null when the item wasn't
// built, which callers have to expect.
QAction* CPlaybackMenuManager::GetAction(int iMenuId) const {
    // Depth first, in the menu's order; the first item with the id wins.
    const std::function<QAction*(const QMenu*)> find = [&find, iMenuId](const QMenu* menu) -> QAction* {
        for (QAction* action : menu->actions()) {
            auto* item = qobject_cast<Quilvane::CAction*>(action);
            // Separators are plain QActions and end here, as does any other action of a foreign
            // class, together with its sub-menu.
            if (item == nullptr) {
                continue;
            }
            // An action without the key reads as 0, so 0 must not be searched for: it would match
            // the first such action. InitMenu handles its zero entries before it gets here.
            if (item->GetPairData(kMenuIdKey).toUInt() == static_cast<unsigned int>(iMenuId)) {
                return action;
            }
            if (action->menu() != nullptr) {
                if (QAction* found = find(action->menu())) {
                    return found;
                }
            }
        }
        return nullptr;
    };
    return find(this);
}

void CPlaybackMenuManager::SetActionEnabled(int iMenuId, bool bEnabled) {
    if (QAction* action = GetAction(iMenuId)) {
        action->setEnabled(bEnabled);
    }
}

void CPlaybackMenuManager::SetActionVisible(int iMenuId, bool bVisible) {
    if (QAction* action = GetAction(iMenuId)) {
        action->setVisible(bVisible);
    }
}

// An item that wasn't built reads as disabled, so false doesn't tell whether it exists.
bool CPlaybackMenuManager::IsActionEnabled(int iMenuId) const {
    const QAction* action = GetAction(iMenuId);
    return action != nullptr && action->isEnabled();
}

// Reports the action's own flag, whether or not the menu is open; a missing item reads as hidden.
bool CPlaybackMenuManager::IsActionVisible(int iMenuId) const {
    const QAction* action = GetAction(iMenuId);
    return action != nullptr && action->isVisible();
}

// Reaches only the top level, and there only actions with an id, so separators and a tail action
// without one keep their state. Passing true also shows Pause, which starts hidden, so finer
// choices have to be made again afterwards.
void CPlaybackMenuManager::SetMenuActionsVisible(bool bVisible) {
    for (QAction* action : actions()) {
        auto* item = qobject_cast<Quilvane::CAction*>(action);
        if (item != nullptr && item->GetPairData(kMenuIdKey).isValid()) {
            action->setVisible(bVisible);
        }
    }
}

// The text names what a click would do next: "CloseDigitalZoom" while the zoom is open. The menu
// icon is the same in both states; only the icon of the link button changes.
void CPlaybackMenuManager::UpdateDigitalZoomState(bool bOpen) {
    if (QAction* action = GetAction(PlaybackMenuDigitalZoom)) {
        ApplyToggle(action,
                    bOpen ? Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "CloseDigitalZoom"),
                                   kMenuFolder, "EZoom_nor.svg", kToolbarFolder, "EZoom_sli.svg"}
                          : Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "OpenDigitalZoom"),
                                   kMenuFolder, "EZoom_nor.svg", kToolbarFolder, "EZoom_nor.svg"},
                    true);
    }
}

// Returns the action so that the caller can go on with it, or null when the menu has no such item.
QAction* CPlaybackMenuManager::UpdateTemperatureState(bool bShown) {
    QAction* action = GetAction(PlaybackMenuTemperature);
    SetText(action,
            bShown ? QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "HideTemperatureInformation")
                   : QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "ShowTemperatureInformation"),
            true);
    return action;
}

// Recording changes the text, the menu icon and the link button's icon together, and shows
// "StopRecording" while it runs.
void CPlaybackMenuManager::UpdateRecordState(bool bRecording) {
    if (QAction* action = GetAction(PlaybackMenuRecord)) {
        ApplyToggle(action,
                    bRecording
                        ? Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "StopRecording"),
                                 kMenuFolder, "RecordStop_nor.svg", kToolbarFolder, "RecordStop_sli.svg"}
                        : Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "StartRecording"),
                                 kMenuFolder, "Record_nor.svg", kToolbarFolder, "Record_nor.svg"},
                    true);
    }
}

// Without a link icon in either state, only the text, the tool tip and the menu icon change.
void CPlaybackMenuManager::UpdateAudioState(bool bOpen) {
    if (QAction* action = GetAction(PlaybackMenuAudio)) {
        ApplyToggle(action,
                    bOpen ? Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "CloseVoice"),
                                   kMenuFolder, "VolumeClose_nor.svg", nullptr, nullptr}
                          : Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "AudioOn"),
                                   kMenuFolder, "VolumeOpen_nor.svg", nullptr, nullptr},
                    true);
    }
}

// Changes the text and the icon but sets no tool tip, unlike the updates for zoom, recording and
// audio.
void CPlaybackMenuManager::UpdatePanoramicState(bool bPanoramic) {
    if (QAction* action = GetAction(PlaybackMenuPanoramicView)) {
        ApplyToggle(action,
                    bPanoramic ? Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "OriginalView"),
                                        kIconFolder, "Skyglint.png", nullptr, nullptr}
                               : Toggle{QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "PanoramicView"),
                                        kIconFolder, "SkyglintExpand.png", nullptr, nullptr},
                    false);
    }
}

// Like the two methods after it, this changes only the text, which offers the opposite of the
// present state; the icon stays as built.
void CPlaybackMenuManager::UpdateMotionDetectionState(bool bEnabled) {
    SetText(GetAction(PlaybackMenuMotionDetection),
            bEnabled ? QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "DisableMotionDetection")
                     : QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EnableMotionDetection"),
            false);
}

void CPlaybackMenuManager::UpdateTraversingPlaneState(bool bEnabled) {
    SetText(GetAction(PlaybackMenuTraversingPlane),
            bEnabled ? QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "CloseTraversingPlane")
                     : QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EnableTraversingPlane"),
            false);
}

void CPlaybackMenuManager::UpdateIntrusionDetectionState(bool bEnabled) {
    SetText(GetAction(PlaybackMenuIntrusionDetection),
            bEnabled ? QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "CloseIntrusionDetection")
                     : QT_TRANSLATE_NOOP("Reelpane::CPlaybackMenuManager", "EnableIntrusionDetection"),
            false);
}

// Takes effect only once InitMenu has built the transcoding item and when the ability allows
// transcoding. Otherwise the widget, if there is one, keeps the list it has.
void CPlaybackMenuManager::UpdateConvertResolutions(
    const CPlaybackAbility& ability,
    const QVector<Gauntry::VideoResolutionEntryOfPlayConvert>& vecResolution) {
    if (m_pConvertWidget != nullptr && ability.IsSupportTranscoding()) {
        m_pConvertWidget->SetResolutionList(vecResolution);
    }
}

// Keeps at most one extra action at the end of the menu. Call it after InitMenu, because items
// built later are appended below it.
void CPlaybackMenuManager::SetTailAction(QAction* pAction) {
    if (m_pTailAction) {
        // Only takes the old action off the menu; removeAction doesn't delete it.
        removeAction(m_pTailAction);
    }
    m_pTailAction = pAction;
    // After a removal the old separator is last again and no second one is added, so repeated
    // calls don't pile them up. With null the menu simply ends there.
    AddSeparator(this);
    if (pAction != nullptr) {
        addAction(pAction);
    }
}

void CPlaybackMenuManager::OnPopupMenu() {
    // Blocks in an event loop of its own until the menu closes, so signals from a click are sent
    // before this returns.
    exec(QCursor::pos());
}

void CPlaybackMenuManager::OnActionTriggered(QAction* pAct) {
    auto* item = qobject_cast<Quilvane::CAction*>(pAct);
    // An action of another class can't carry an id, so a plain tail action has to be handled by
    // whoever supplied it.
    if (item == nullptr) {
        return;
    }
    const QVariant id = item->GetPairData(kMenuIdKey);
    // Without this check a missing id would be sent out as 0.
    if (!id.isValid()) {
        return;
    }
    PlaybackMenuParam param;
    param.iMenuID = static_cast<int>(id.toUInt());
    emit SignalPlaybackMenuTriggered(param);
}

// The date comes from the widget in the sub-menu and not from a triggered action, so the parameter
// is put together here under the item's id. Receivers can then treat it like any other menu
// command.
void CPlaybackMenuManager::OnPrecisePosition(QDateTime dtPrecisePosition) {
    PlaybackMenuParam param;
    param.iMenuID = PlaybackMenuAccuratePositioning;
    param.dtPrecisePosition = dtPrecisePosition;
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate) {
    // The start button is a widget inside the menu and not a menu action, so its click doesn't
    // close the menu. Hiding comes first, so the menu is gone before a directly connected receiver
    // starts the playback.
    hide();
    PlaybackMenuParam param;
    param.iMenuID = PlaybackMenuTranscodingPlayback;
    param.iResolution = iResolution;
    // Holds a bit-rate code, or a rate in Kbps when the resolution takes a typed one.
    param.iBitRate = iBitRate;
    param.iFrameRate = iFrameRate;
    emit SignalPlaybackMenuTriggered(param);
}

} // namespace Reelpane
