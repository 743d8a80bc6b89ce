#include "CommonMethod/SDKErrorCode/SDKErrorCode.h"
#include "Dravik/Dravik.h"
#include "Gauntry/PlaybackAbilities.h"
#include "Glassmoor/PermissionManager.h"
#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbility.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackPermission.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelpane/controller/Playback/Events/EventDownloadEvent.h"
#include "Reelpane/controller/Playback/Events/LiveViewEvent.h"
#include "Reelpane/controller/Playback/Events/PictureDownloadEvent.h"
#include "Reelpane/controller/Playback/Events/PlaybackDownloadEvent.h"
#include "Reelpane/controller/Playback/Events/PlaybackRemoteEvent.h"
#include "Reelpane/controller/Playback/Events/SearchFileEvent.h"
#include "Reelpane/controller/Playback/Events/TaskPlaybackDownloadEvent.h"
#include "Reelwright/PlaybackCamera.h"
#include "support/TestCamera.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstring>
#include <map>

namespace {

using namespace Reelpane;

TEST(PlaybackRemoteEvent, MapsEngineCodesToKindsAndCopiesWhole) {
    // Engine code to kind, whole; codes 1 to 13 keep their value.
    const std::vector<std::pair<int, int>> table = {
        {-1, 0},  {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
        {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 26}, {15, 27}, {16, 29},
        {17, 25}, {18, 15}, {19, 16}, {20, 17}, {21, 17}, {22, 18}, {23, 19}, {24, 20}, {25, 21},
        {26, 22}, {27, 24}, {28, 28}, {29, 14}, {30, 30}, {31, 33}, {32, 0},  {33, 0},  {500, 0}};
    for (const auto& [code, kind] : table) {
        EXPECT_EQ(CPlaybackRemoteEvent::ToEventType(code), kind) << code;
    }
    Reelwright::CPlaybackObserver::Param param;
    param.iCode = Reelwright::NotifyClipSaved;
    param.bReversePlayback = true;
    param.bSound = true;
    param.bCompleted = true;
    param.iErrorModule = 54;
    param.iErrorCode = 9;
    param.struCameraInfo.szDisplayName = "Gate 1";
    param.struFileInfo.szFilePath = "/clips/a.mp4";
    param.struFileInfo.szFileText = "listed as a";
    param.struFileInfo.tmStartTime = 40;
    param.struFileInfo.tmStopTime = 42;
    param.iFirstNumber = 7;
    param.iSecondNumber = 8;
    param.aiStateAnalysis = {1, 2, 3, 4, 5};
    const CPlaybackRemoteEvent event(param);
    EXPECT_FALSE(event.GetSoundState()) << "a report never carries the sound flag";
    CPlaybackRemoteEvent copy(event);
    copy.SetSoundState(true);
    const CPlaybackRemoteEvent again(copy);
    EXPECT_EQ(again.GetEventType(), PlaybackEventClipSaved);
    EXPECT_TRUE(again.IsReversePlayback());
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.GetSoundState());
    EXPECT_EQ(again.GetCameraInfo().szDisplayName, "Gate 1");
    EXPECT_EQ(again.GetFilePath(), "/clips/a.mp4");
    EXPECT_EQ(again.GetFileText(), "listed as a");
    EXPECT_EQ(again.GetFileStartTime(), 40);
    EXPECT_EQ(again.GetFileStopTime(), 42);
    EXPECT_EQ(again.GetFirstNumber(), 7);
    EXPECT_EQ(again.GetSecondNumber(), 8);
    EXPECT_EQ(again.GetErrorModule(), 54);
    EXPECT_EQ(again.GetErrorCode(), 9);
    EXPECT_EQ(again.GetStateAnalysis().aiValues, (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(CPlaybackRemoteEvent(PlaybackEventSoundStateChanged).IsCompleted());
    EXPECT_FALSE(CPlaybackRemoteEvent().IsCompleted());
    EXPECT_EQ(CPlaybackRemoteEvent().GetErrorModule(), 4);
}

TEST(PlaybackServiceEvents, MapEveryCodeAsTheirTablesSay) {
    // The search service's codes to kinds; every code not listed has none.
    const std::map<int, int> searchKinds = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {12, 5}, {13, 6}, {14, 7}};
    for (int code = -1; code <= 40; ++code) {
        SCOPED_TRACE(code);
        // The download services keep codes 1 to 6 and have no kind for any other.
        const int download = code >= 1 && code <= 6 ? code : 0;
        EXPECT_EQ(CEventDownloadEvent::ToEventType(code), download);
        EXPECT_EQ(CPictureDownloadEvent::ToEventType(code), download);
        EXPECT_EQ(CPlaybackDownloadEvent::ToEventType(code), download);
        EXPECT_EQ(CTaskPlaybackDownloadEvent::ToEventType(code), download);
        const auto search = searchKinds.find(code);
        EXPECT_EQ(CSearchFileEvent::ToEventType(code), search != searchKinds.end() ? search->second : 0);
    }
}

TEST(PlaybackServiceEvents, StartAtTheirDefaultsAndDropOnlyTheirOwnTexts) {
    // Default-built: the kind, the error pair and the numbers of each event's table.
    EXPECT_EQ(CPlaybackRemoteEvent().GetEventType(), 0);
    EXPECT_EQ(CPlaybackRemoteEvent().GetFirstNumber(), -1);
    EXPECT_EQ(CPlaybackRemoteEvent().GetSecondNumber(), -1);
    const CEventDownloadEvent eventDownload;
    EXPECT_EQ(eventDownload.GetEventType(), 0);
    EXPECT_EQ(eventDownload.GetInfo().iTaskId, -1);
    EXPECT_EQ(eventDownload.GetInfo().tmStart, -1);
    EXPECT_EQ(eventDownload.GetInfo().tmStop, -1);
    const CLiveViewEvent live;
    EXPECT_EQ(live.GetEventType(), 1);
    EXPECT_TRUE(live.GetInfo().bValid);
    const CPictureDownloadEvent picture;
    EXPECT_EQ(picture.GetEventType(), 0);
    EXPECT_EQ(picture.GetInfo().iTaskId, -1);
    const Reelwright::PlaybackDownloadNotification download = CPlaybackDownloadEvent().GetInfo();
    EXPECT_EQ(download.iTaskId, -1);
    EXPECT_EQ(download.iProgress, -1);
    EXPECT_EQ(download.tmStart, -1);
    EXPECT_EQ(download.tmStop, -1);
    const CTaskPlaybackDownloadEvent task;
    EXPECT_EQ(task.GetEventType(), 0);
    EXPECT_EQ(task.GetInfo().iProgress, -1);
    EXPECT_TRUE(task.GetInfo().struTaskInfo.bEnable);
    EXPECT_TRUE(task.GetInfo().struTaskInfo.bVisible);
    EXPECT_EQ(CSearchFileEvent().GetEventType(), 0);
    for (const std::pair<int, int>& error :
         {std::pair{eventDownload.GetErrorModule(), eventDownload.GetErrorCode()},
          std::pair{live.GetErrorModule(), live.GetErrorCode()},
          std::pair{picture.GetErrorModule(), picture.GetErrorCode()},
          std::pair{CPlaybackDownloadEvent().GetErrorModule(), CPlaybackDownloadEvent().GetErrorCode()},
          std::pair{task.GetErrorModule(), task.GetErrorCode()},
          std::pair{CSearchFileEvent().GetErrorModule(), CSearchFileEvent().GetErrorCode()}}) {
        EXPECT_EQ(error, (std::pair{4, 0}));
    }

    // From a report, each keeps every member but the text that it leaves empty.
    Reelwright::EventDownloadNotification events;
    events.iCode = 2;
    events.szFilePath = "/events/1.mp4";
    events.szEventText = "event";
    const CEventDownloadEvent fromEvents(events);
    EXPECT_EQ(fromEvents.GetInfo().szFilePath, "/events/1.mp4");
    EXPECT_TRUE(fromEvents.GetInfo().szEventText.empty()) << "its second text";
    Reelwright::TaskPlaybackDownloadNotification tasks;
    tasks.iCode = 4;
    tasks.szTaskText = "task";
    tasks.szFilePath = "/tasks/1.mp4";
    tasks.struTaskInfo.szTaskID = "t-1";
    const CTaskPlaybackDownloadEvent fromTasks(tasks);
    EXPECT_EQ(fromTasks.GetEventType(), 4);
    EXPECT_TRUE(fromTasks.GetInfo().szTaskText.empty()) << "its first text";
    EXPECT_EQ(fromTasks.GetInfo().szFilePath, "/tasks/1.mp4");
    EXPECT_EQ(fromTasks.GetInfo().struTaskInfo.szTaskID, "t-1");
    Reelwright::PictureDownloadNotification pictures;
    pictures.szPicturePath = "/pictures/1.jpg";
    pictures.szPictureUrl = "http://device/1.jpg";
    const CPictureDownloadEvent fromPictures(pictures);
    EXPECT_EQ(fromPictures.GetInfo().szPicturePath, "/pictures/1.jpg");
    EXPECT_EQ(fromPictures.GetInfo().szPictureUrl, "http://device/1.jpg");
    // Built from its parts, a live-view event keeps the kind it is given.
    const CLiveViewEvent built(9, "guid", "text", 50, 3);
    EXPECT_EQ(built.GetEventType(), 9);
    EXPECT_TRUE(built.GetInfo().bValid);
    EXPECT_EQ(built.GetErrorModule(), 50);
    EXPECT_EQ(built.GetErrorCode(), 3);
}

TEST(PlaybackServiceEvents, MapTheirOwnCodes) {
    EXPECT_EQ(CLiveViewEvent().GetEventType(), 1);
    EXPECT_EQ(CSearchFileEvent().GetEventType(), 0);
    EXPECT_EQ(CSearchFileEvent::ToEventType(12), 5);
    EXPECT_EQ(CSearchFileEvent::ToEventType(4), 0);
    EXPECT_EQ(CSearchFileEvent::ToEventType(0), 1);
    EXPECT_EQ(CPlaybackDownloadEvent::ToEventType(6), 6);
    EXPECT_EQ(CPlaybackDownloadEvent::ToEventType(7), 0);
    Reelwright::PlaybackDownloadNotification notification;
    notification.iCode = 3;
    notification.szTaskText = "task";
    notification.szFilePath = "/a.mp4";
    const CPlaybackDownloadEvent download(notification);
    EXPECT_EQ(download.GetEventType(), 3);
    EXPECT_TRUE(download.GetInfo().szTaskText.empty());
    EXPECT_EQ(download.GetInfo().szFilePath, "/a.mp4");
    Reelwright::LiveViewNotification live;
    live.iCode = 77;
    EXPECT_EQ(CLiveViewEvent(live).GetEventType(), 77) << "live view keeps its code";
}

TEST(SdkError, NamesDeviceModelCodesAndFallsBackToTheSdksOwn) {
    struct Case {
        int modelCode;
        int module;
        int code;
    };
    for (const Case& test :
         {Case{0x500031, 50, 23}, Case{0x500030, 72, 0x500030}, Case{0x500032, 72, 0x500032},
          Case{-1, 50, 23}, Case{0x1400009, 72, 0x1400009}, Case{0x140000A, 50, 23}}) {
        dravik::SetLastError(dravik::kNotSupported, test.modelCode);
        int module = 0;
        int code = 0;
        comm_method::getLastSDKError(module, code, false);
        EXPECT_EQ(module, test.module) << std::hex << test.modelCode;
        EXPECT_EQ(code, test.code) << std::hex << test.modelCode;
    }
}

class Ability : public CPlaybackAbility {};

class PlaybackAbilityTest : public testing::Test {
protected:
    void SetUp() override {
        m_camera.firstLogin = 11;
        m_camera.device.iDeviceType = 2501;
    }
    void TearDown() override {
        Gauntry::ClearAbilityAnswers();
        dravik::RemoveDVRConfigs();
    }
    testsupport::TestCamera m_camera;
    Ability m_ability;
};

TEST_F(PlaybackAbilityTest, ListsItsDeviceTypes) {
    EXPECT_TRUE(CPlaybackAbility::IsListedDeviceType(2501));
    EXPECT_TRUE(CPlaybackAbility::IsListedDeviceType(2408));
    EXPECT_TRUE(CPlaybackAbility::IsListedDeviceType(6302));
    EXPECT_FALSE(CPlaybackAbility::IsListedDeviceType(2500));
    EXPECT_FALSE(CPlaybackAbility::IsListedDeviceType(2505));
    EXPECT_FALSE(CPlaybackAbility::IsListedDeviceType(0));
}

TEST_F(PlaybackAbilityTest, ReadsWhatTheDeviceAnswersForBothLogins) {
    Gauntry::RecordAbility first;
    first.bTag = true;
    first.bTranscoding = true;
    Gauntry::RecordAbility second;
    second.bIntrusionSearch = true;
    Gauntry::RecordAbility::SetAnswer(11, first);
    Gauntry::RecordAbility::SetAnswer(12, second);
    Gauntry::BasicCapability basic;
    basic.bMotionDetectionSearch = true;
    Gauntry::BasicCapability::SetAnswer(11, basic);
    Gauntry::ChannelInputAbility input;
    input.vecInput = {"Alarm", "POS"};
    Gauntry::ChannelInputAbility::SetAnswer(11, 1, input);
    Gauntry::FishEyeAbility fisheye;
    fisheye.bFishEye = true;
    Gauntry::FishEyeAbility::SetAnswer(11, 1, fisheye);
    std::vector<unsigned char> block(68, 0);
    block[5] = 1;
    dravik::SetDVRConfig(11, 3211, 1, block);
    m_camera.secondLogin = 12;
    m_ability.InitCameraAbility(&m_camera, nullptr);
    EXPECT_TRUE(m_ability.IsSupportTag());
    EXPECT_TRUE(m_ability.IsSupportTranscoding());
    EXPECT_TRUE(m_ability.IsSupportMotionDetection());
    EXPECT_TRUE(m_ability.IsSupportVCASearch());
    EXPECT_FALSE(m_ability.IsSupportIntrusionDetection())
        << "the second login only adds to the either-login flag";
    EXPECT_TRUE(m_ability.IsIntrusionOnEitherLogin());
    EXPECT_TRUE(m_ability.IsSupportPOS());
    EXPECT_TRUE(m_ability.IsSupportReversePlayback());
    EXPECT_TRUE(m_ability.IsListedDevice());
    EXPECT_TRUE(m_ability.IsFisheye());
    EXPECT_EQ(m_ability.GetFisheyeMountType(), 2);

    block[5] = 7;
    dravik::SetDVRConfig(11, 3211, 1, block);
    m_ability.InitCameraAbility(&m_camera, nullptr);
    EXPECT_TRUE(m_ability.IsFisheye());
    EXPECT_EQ(m_ability.GetFisheyeMountType(), -1);
    m_ability.ResetAbility();
    EXPECT_FALSE(m_ability.IsSupportTag());
}

TEST_F(PlaybackAbilityTest, ACloudDeviceIsNotAsked) {
    m_camera.device.iDeviceKind = 1;
    Gauntry::RecordAbility record;
    record.bTag = true;
    Gauntry::RecordAbility::SetAnswer(11, record);
    m_ability.InitCameraAbility(&m_camera, nullptr);
    EXPECT_TRUE(m_ability.IsPelorixDevice());
    EXPECT_TRUE(m_ability.IsListedDevice());
    EXPECT_FALSE(m_ability.IsSupportTag());
    EXPECT_FALSE(m_ability.IsSupportReversePlayback());
}

class Permission : public CPlaybackPermission {};

TEST(PlaybackPermissionTest, AsksForTheRightOfEachOperation) {
    Permission permission;
    PlaybackCameraInfo camera;
    EXPECT_FALSE(permission.CheckPlaybackRight(camera, nullptr, false)) << "no resource id, no right";
    camera.szCameraGUID = "{cam}";
    Glassmoor::CPermissionManager::Get()->SetRight(2, 7, "{cam}", false);
    EXPECT_TRUE(permission.CheckPlaybackRight(camera, nullptr, false));
    EXPECT_TRUE(permission.CheckCaptureRight(camera, nullptr, false));
    EXPECT_FALSE(permission.CheckClipRight(camera, nullptr, false));
    EXPECT_TRUE(reelpanetest::NoticeTexts().isEmpty()) << "a silent check shows no refusal";
    EXPECT_FALSE(permission.CheckClipRight(camera, nullptr, true));
    EXPECT_TRUE(reelpanetest::HasNotice(QStringLiteral("You do not have the right")));
    reelpanetest::CloseNotices();
    EXPECT_FALSE(permission.CheckCameraRight(nullptr, nullptr, false));
    Glassmoor::CPermissionManager::Get()->GrantAll();
}

TEST(PlaybackAbilityManagerTest, KeepsEachReversePlaybackOnce) {
    CPlaybackAbilityManager* manager = CPlaybackAbilityManager::Instance();
    ASSERT_EQ(manager, CPlaybackAbilityManager::Instance());
    Reelwright::CPlaybackCamera engine(false);
    manager->AddPlayback(&engine);
    manager->AddPlayback(&engine);
    EXPECT_TRUE(manager->HasPlayback());
    manager->RemovePlayback(&engine);
    EXPECT_FALSE(manager->HasPlayback());
    manager->RemovePlayback(&engine);
    EXPECT_FALSE(manager->HasPlayback());
}

// A rule block as a thermal camera delivers it.
class RuleBlock {
public:
    RuleBlock() : m_data(CPlaybackThermometricData::kBlockSize, '\0') {}
    void SetRuleCount(int count) { m_data[71] = static_cast<char>(count); }
    void SetInt(int offset, std::int32_t value) {
        std::memcpy(&m_data[static_cast<std::size_t>(offset)], &value, 4);
    }
    void SetFloat(int offset, float value) {
        std::memcpy(&m_data[static_cast<std::size_t>(offset)], &value, 4);
    }
    void SetPoints(int rule, const std::vector<std::pair<int, int>>& points) {
        SetInt(208 * rule + 188, static_cast<std::int32_t>(points.size()));
        for (std::size_t k = 0; k < points.size(); ++k) {
            SetInt(208 * rule + 192 + 8 * static_cast<int>(k), points[k].first);
            SetInt(208 * rule + 196 + 8 * static_cast<int>(k), points[k].second);
        }
    }
    const char* Data() const { return m_data.data(); }

private:
    std::string m_data;
};

QMap<int, QPolygon> Deliver(CPlaybackThermometricData& data, const RuleBlock& block, int length) {
    QSignalSpy rects(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
    data.OnThermometricData(block.Data(), length);
    return rects.isEmpty() ? QMap<int, QPolygon>() : rects[0][0].value<QMap<int, QPolygon>>();
}

TEST(ThermometricData, TurnsRulesIntoPicturePolygons) {
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    CPlaybackThermometricData data;
    data.SetPictureSize(1920, 1080);
    RuleBlock block;
    block.SetRuleCount(2);
    block.SetPoints(1, {{500, 250}, {0, 0}});
    block.SetPoints(2, {{0, 500}});
    block.SetPoints(3, {{100, 100}});
    const QMap<int, QPolygon> rects = Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    EXPECT_EQ(rects.keys(), (QList<int>{1, 2}));
    EXPECT_EQ(rects.value(1), QPolygon({QPoint(960, 270)}));
    EXPECT_EQ(rects.value(2), QPolygon({QPoint(0, 540)}));

    block.SetInt(208 + 116, 1);
    block.SetFloat(208 + 156, 21.04F);
    block.SetFloat(208 + 160, 36.66F);
    Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    const CPlaybackThermometricData::RuleTemperature rule = data.GetRuleTemperature(1);
    EXPECT_FALSE(rule.bInvalid);
    EXPECT_FLOAT_EQ(rule.fA, 36.7F);
    EXPECT_FLOAT_EQ(rule.fB, 21.0F);
    EXPECT_TRUE(data.GetRuleTemperature(5).bInvalid) << "a rule of zeros has no temperatures";
}

TEST(ThermometricData, ReadsNothingBeyondWhatWasDelivered) {
    CPlaybackThermometricData data;
    data.SetPictureSize(100, 100);
    RuleBlock block;
    block.SetRuleCount(255);
    for (int rule = 0; rule < 21; ++rule) {
        block.SetInt(208 * rule + 188, 0x7FFFFFFF);
    }
    block.SetInt(192, 500);
    block.SetInt(196, 500);
    const QMap<int, QPolygon> rects = Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    EXPECT_LE(rects.size(), 21);
    // A short delivery: the first rule's point count lies beyond it.
    EXPECT_TRUE(Deliver(data, block, 150).isEmpty());
    EXPECT_TRUE(data.GetRuleTemperature(0).bInvalid);
    EXPECT_TRUE(data.GetRuleTemperature(-1).bInvalid);
    EXPECT_TRUE(data.GetRuleTemperature(1000).bInvalid);
    data.OnThermometricData(block.Data(), 0);
    EXPECT_TRUE(data.GetRuleTemperature(0).bInvalid);

    Reelwright::AdditionDataInfo info;
    info.pData = block.Data();
    info.iDataLength = 40;
    QSignalSpy rectsSpy(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
    ThermometricDataCallback(0, &info, &data);
    ThermometricDataCallback(0, nullptr, &data);
    ThermometricDataCallback(0, &info, nullptr);
    ASSERT_EQ(rectsSpy.size(), 1) << "a delivery too short for its rule count still reports";
    EXPECT_TRUE((rectsSpy[0][0].value<QMap<int, QPolygon>>().isEmpty()));
}

TEST(ThermometricData, PutsPointsBeyondThePictureOnItsEdge) {
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    CPlaybackThermometricData data;
    data.SetPictureSize(1920, 1080);
    RuleBlock block;
    block.SetRuleCount(1);
    block.SetPoints(0, {{0x7FFFFFFF, -0x7FFFFFFF}, {2000, 500}});
    const QMap<int, QPolygon> rects = Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    EXPECT_EQ(rects.value(0), QPolygon(QVector<QPoint>{QPoint(1920, 0), QPoint(1920, 540)}));

    // Near the largest int a float product rounds up past it; the pixel stays the picture's edge.
    constexpr int kWidest = 0x7FFFFFFF - 63;
    data.SetPictureSize(kWidest, kWidest);
    block.SetPoints(0, {{1000, 500}});
    EXPECT_EQ(Deliver(data, block, CPlaybackThermometricData::kBlockSize).value(0),
              QPolygon(QVector<QPoint>{QPoint(kWidest, kWidest / 2)}));
}

TEST(ThermometricData, ARuleCountOfZeroKeepsEveryRuleWithPoints) {
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    CPlaybackThermometricData data;
    data.SetPictureSize(1000, 1000);
    RuleBlock block;
    block.SetRuleCount(0);
    block.SetPoints(1, {{100, 200}});
    block.SetPoints(20, {{300, 400}});
    const QMap<int, QPolygon> rects = Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    EXPECT_EQ(rects.keys(), (QList<int>{1, 20}));
    EXPECT_EQ(rects.value(20), QPolygon(QVector<QPoint>{QPoint(300, 400)}));
}

} // namespace
