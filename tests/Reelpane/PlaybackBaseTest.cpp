/*
 * Checks the base classes of playback against tables of expected results: events built from
 * reports, SDK error codes, camera abilities, rights, end-of-playback notices and thermal rule
 * blocks. A test first sets the answers, rights or bytes that the class will read, then calls it
 * and compares what comes out with a row. Ability answers, device configurations, rights and open
 * notices live outside the test objects and outlast them, so the tests that set them also put them
 * back: the ability fixture clears its answers in TearDown, and the others grant all rights or
 * close the notices.
 */
#include "CommonMethod/SDKErrorCode/SDKErrorCode.h"
#include "Dravik/Dravik.h"
#include "Gauntry/PlaybackAbilities.h"
#include "Glassmoor/PermissionManager.h"
#include "PlaybackFixture.h"
#include "Reelpane/controller/Playback/Base/CameraPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/EventPlaybackDelegate.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbility.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"
#include "Reelpane/controller/Playback/Base/PlaybackPermission.h"
#include "Reelpane/controller/Playback/Base/PlaybackString.h"
#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"
#include "Reelpane/controller/Playback/Events/EventDownloadEvent.h"
#include "Reelpane/controller/Playback/Events/LiveViewEvent.h"
#include "Reelpane/controller/Playback/Events/PictureDownloadEvent.h"
#include "Reelpane/controller/Playback/Events/PlaybackDownloadEvent.h"
#include "Reelpane/controller/Playback/Events/PlaybackRemoteEvent.h"
#include "Reelpane/controller/Playback/Events/SearchFileEvent.h"
#include "Reelpane/controller/Playback/Events/TaskPlaybackDownloadEvent.h"
#include "Reelwright/PlaybackCamera.h"
#include "support/LogCapture.h"
#include "support/TestCamera.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace Reelpane;

// Codes just outside the engine's span, such as -1 and 32, give kind 0. Engine codes 20 and 21
// share kind 17, so a kind cannot be turned back into a code. Kind 23 stands on no row because no
// engine code leads to it: the controller builds such an event directly from the kind.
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
    // The numeric fields get values of their own, such as 7 and 8 for the two numbers and 40 and
    // 42 for the times, so an event that swaps two of them fails below.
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
    // The report's sound flag was dropped, so it is set by hand on the first copy. The second copy
    // then shows that copying carries this flag along with what came from the report.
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
    // An event built from a kind alone counts as completed, a default-built one does not. The
    // error module starts at 4, so code that looks for an untouched event must not compare the
    // module with 0.
    EXPECT_TRUE(CPlaybackRemoteEvent(PlaybackEventSoundStateChanged).IsCompleted());
    EXPECT_FALSE(CPlaybackRemoteEvent().IsCompleted());
    EXPECT_EQ(CPlaybackRemoteEvent().GetErrorModule(), 4);
}

// Runs all five mappings over one span of codes, from one below the lowest listed code to well
// past 14, the highest. Code 0 tells them apart: it is kind 1 for a file search and no kind for
// the downloads. The search table has a gap, so 3 gives 4, but 4 to 11 give 0.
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

// Default-built events are compared member by member, then events built from reports show which
// text is left empty: the second text of an event download and the first text of a task download,
// while a picture download keeps both of its texts. Code that needs a dropped text must take it
// from the report, not from the event.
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
    // Held as a value, because the event is a temporary that is gone at the end of this statement.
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
    // Six classes share one starting pair, module 4 with code 0, so their pairs are gathered and
    // compared in one place. A new event class with this default belongs in the list.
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
    // The report has both of its texts filled, so a text that is empty afterwards was dropped by
    // the event and was not missing from the start.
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

// Each event class built by its default constructor, against its members table: the numbers in member
// order (the kind first, the error pair last, bools as 0 or 1), every text empty, a user event, and the
// name that queued signals know it by.
TEST(PlaybackServiceEvents, StartAtTheDefaultsOfTheirTablesUnderTheirOwnNames) {
    using Numbers = std::vector<std::int64_t>;
    struct Built {
        QEvent::Type type;
        Numbers numbers;
        std::string texts;
        int metaType;
    };
    // The row keeps a function instead of a finished event, so the event is built when its row is
    // reached, with the row's name already in the trace.
    struct Row {
        const char* name;
        std::function<Built()> build;
        Numbers numbers;
    };
    // Joins the eight texts of a camera record. The result is empty exactly when all eight are,
    // which is what the rows ask; it does not tell which text was filled.
    const auto record = [](const PlaybackCameraInfo& camera) {
        return camera.szDeviceID + camera.szCameraID + camera.szCameraGUID + camera.szChannelName +
               camera.szGroupGUID + camera.szDisplayName + camera.szAreaName + camera.szRemark;
    };
    // Shared by the two remote-event rows. The five analysis values follow the error pair here, so
    // the module's 4 stands ninth of the fifteen numbers and not next to last.
    const auto remote = [&](const CPlaybackRemoteEvent& event) {
        const auto analysis = event.GetStateAnalysis().aiValues;
        return Built{event.type(),
                     {event.GetEventType(), event.IsReversePlayback(), event.GetFirstNumber(),
                      event.GetSecondNumber(), event.GetFileStartTime(), event.GetFileStopTime(),
                      event.GetSoundState(), event.IsCompleted(), event.GetErrorModule(),
                      event.GetErrorCode(), analysis[0], analysis[1], analysis[2], analysis[3], analysis[4]},
                     record(event.GetCameraInfo()) + event.GetFilePath() + event.GetFileText(),
                     qMetaTypeId<CPlaybackRemoteEvent>()};
    };
    const std::vector<Row> rows = {
        {"Reelpane::CPlaybackRemoteEvent",
         [&] { return remote(CPlaybackRemoteEvent()); },
         {0, 0, -1, -1, -1, -1, 0, 0, 4, 0, 0, 0, 0, 0, 0}},
        // The controller's own kind: complete, and every other member at its default.
        {"Reelpane::CPlaybackRemoteEvent",
         [&] { return remote(CPlaybackRemoteEvent(PlaybackEventSoundStateChanged)); },
         {23, 0, -1, -1, -1, -1, 0, 1, 4, 0, 0, 0, 0, 0, 0}},
        {"Reelpane::CEventDownloadEvent",
         [&] {
             const CEventDownloadEvent event;
             const auto info = event.GetInfo();
             return Built{event.type(),
                          {event.GetEventType(), info.iTaskId, info.iProgress, info.iFileIndex,
                           info.iFileCount, info.tmStart, info.tmStop, event.GetErrorModule(),
                           event.GetErrorCode()},
                          record(info.struCameraInfo) + info.szFilePath + info.szEventText,
                          qMetaTypeId<CEventDownloadEvent>()};
         },
         {0, -1, 0, 0, 0, -1, -1, 4, 0}},
        {"Reelpane::CLiveViewEvent",
         [&] {
             const CLiveViewEvent event;
             const auto info = event.GetInfo();
             // Points into info, so info has to stay in scope until the six values have been
             // copied into the vector.
             const std::int32_t* values = info.aiValues;
             const Numbers numbers = {event.GetEventType(),
                                      info.bValid,
                                      values[0],
                                      values[1],
                                      values[2],
                                      values[3],
                                      values[4],
                                      values[5],
                                      event.GetErrorModule(),
                                      event.GetErrorCode()};
             return Built{event.type(), numbers, info.szCameraGUID + info.szText,
                          qMetaTypeId<CLiveViewEvent>()};
         },
         {1, 1, 0, 0, 0, 0, 0, 0, 4, 0}},
        {"Reelpane::CPictureDownloadEvent",
         [&] {
             const CPictureDownloadEvent event;
             const auto info = event.GetInfo();
             return Built{event.type(),
                          {event.GetEventType(), info.iTaskId, info.iProgress, event.GetErrorModule(),
                           event.GetErrorCode()},
                          record(info.struCameraInfo) + info.szPicturePath + info.szPictureUrl,
                          qMetaTypeId<CPictureDownloadEvent>()};
         },
         {0, -1, 0, 4, 0}},
        {"Reelpane::CPlaybackDownloadEvent",
         [&] {
             // Progress starts at -1 here and in the task download, while the event download and
             // the picture download start it at 0. A reader that treats -1 as "no progress yet"
             // cannot do so for all four.
             const CPlaybackDownloadEvent event;
             const auto info = event.GetInfo();
             return Built{event.type(),
                          {event.GetEventType(), info.iTaskId, info.iProgress, info.tmStart, info.tmStop,
                           info.iFileSize, event.GetErrorModule(), event.GetErrorCode()},
                          record(info.struCameraInfo) + info.szTaskText + info.szFilePath + info.szFileName +
                              info.szFileText,
                          qMetaTypeId<CPlaybackDownloadEvent>()};
         },
         {0, -1, -1, -1, -1, 0, 4, 0}},
        {"Reelpane::CSearchFileEvent",
         [&] {
             const CSearchFileEvent event;
             return Built{event.type(),
                          {event.GetEventType(), event.GetErrorModule(), event.GetErrorCode()},
                          record(event.GetInfo().struCameraInfo),
                          qMetaTypeId<CSearchFileEvent>()};
         },
         {0, 4, 0}},
        {"Reelpane::CTaskPlaybackDownloadEvent",
         [&] {
             const CTaskPlaybackDownloadEvent event;
             const auto info = event.GetInfo();
             // The task record has a progress of its own beside the one in info. The first starts
             // at 0 and the second at -1, so exchanging them in the list below fails the
             // comparison.
             const PlaybackTaskInfo& task = info.struTaskInfo;
             return Built{event.type(),
                          {event.GetEventType(), task.iTaskType, task.iProgress, task.bEnable, task.bVisible,
                           info.iTaskId, info.iProgress, info.tmStart, info.tmStop, info.iFileSize,
                           event.GetErrorModule(), event.GetErrorCode()},
                          task.szTaskID + task.szCameraGUID + task.szCameraName + task.szDeviceID +
                              task.szFileName + task.szFilePath + task.szStartTime + task.szStopTime +
                              task.szRemark + info.szTaskText + info.szFilePath + info.szFileName +
                              info.szFileText,
                          qMetaTypeId<CTaskPlaybackDownloadEvent>()};
         },
         {0, 0, 0, 1, 1, -1, -1, -1, -1, 0, 4, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Built built = row.build();
        EXPECT_EQ(built.type, QEvent::User);
        EXPECT_EQ(built.numbers, row.numbers);
        EXPECT_EQ(built.texts, "");
        // The look-up by name comes after the build, because it finds just the types that are
        // already registered, and the qMetaTypeId call in the build registers its type. A name
        // without its namespace would not give the same number.
        EXPECT_EQ(QMetaType::type(row.name), built.metaType);
    }
}

// Looks at the edges of the mappings: search code 4 falls in the gap and 12 is the first code
// after it, while 6 is the last download code and 7 has no kind.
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
    // 77 stands for a number outside the usual kinds. Live view takes the report's code as its
    // kind without a table, so whoever reads that kind has to cope with numbers it does not know.
    live.iCode = 77;
    EXPECT_EQ(CLiveViewEvent(live).GetEventType(), 77) << "live view keeps its code";
}

// A listed model code is reported as module 72 with the model code itself; otherwise the general
// error comes out as module 50 with code 23. 0x500031 is not listed although its neighbours
// 0x500030 and 0x500032 are, and 0x140000A is one past the last code of its range.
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
        // Both start at 0, which none of the cases expects, so an argument that the call leaves
        // unwritten fails the comparison.
        int module = 0;
        int code = 0;
        comm_method::getLastSDKError(module, code, false);
        EXPECT_EQ(module, test.module) << std::hex << test.modelCode;
        EXPECT_EQ(code, test.code) << std::hex << test.modelCode;
    }
}

// The table states the listed codes a second time, independently of the function. The sweep holds
// the two against each other, so a code added to or taken out of the function has to change here
// as well.
TEST(SdkError, KnowsEveryDeviceModelCodeOfItsTableAndNoOther) {
    // Upper part (the code shifted right by 16 bits) and the ranges of its lower 16 bits, bounds included.
    const std::map<int, std::vector<std::pair<int, int>>> table = {
        {0x10, {{0x0001, 0x0007}, {0x0100, 0x0105}}},
        {0x20, {{0x0001, 0x000E}}},
        {0x30, {{0x0001, 0x0005}}},
        {0x40, {{0x0001, 0x001A}}},
        {0x50,
         {{0x0001, 0x0009},
          {0x000C, 0x000E},
          {0x0025, 0x0028},
          {0x0030, 0x0030},
          {0x0032, 0x003D},
          {0x0060, 0x007E},
          {0x0080, 0x0083}}},
        {0x60, {{0x0001, 0x0003}, {0x0005, 0x0005}, {0x0007, 0x0007}, {0x000A, 0x000D}, {0x0010, 0x0012}}},
        {0x70, {{0x0001, 0x0005}, {0x0007, 0x0014}}},
        {0x80, {{0x0001, 0x0001}}},
        {0x90, {{0x0001, 0x0004}}},
        {0xA0, {{0x0001, 0x0003}}},
        {0xB0, {{0x0001, 0x0001}}},
        {0xC0, {{0x0001, 0x0002}}},
        {0xD0, {{0x0001, 0x0001}}},
        {0xE0, {{0x0001, 0x0002}}},
        {0xF0, {{0x0001, 0x0011}}},
        {0x110, {{0x0001, 0x0002}}},
        {0x140, {{0x0001, 0x0009}}},
    };
    // Splits the question as the table does. 0x500026 has upper part 0x50 and lower part 0x26,
    // which lies within 0x25 to 0x28, so it is listed; 0x500029 lies past that range and is not.
    // An upper part without a row, such as 0x100, is unlisted whatever its lower part.
    const auto listed = [&](int upper, int lower) {
        const auto row = table.find(upper);
        return row != table.end() && std::any_of(row->second.begin(), row->second.end(), [lower](auto range) {
                   return lower >= range.first && lower <= range.second;
               });
    };
    // Every upper part up to one past the last, with every lower part up to past the largest range and
    // the highest one.
    for (int upper = 0; upper <= 0x141; ++upper) {
        for (int lower = 0; lower <= 0x0110; ++lower) {
            const int code = (upper << 16) | lower;
            ASSERT_EQ(comm_method::IsDeviceModelErrorCode(code), listed(upper, lower)) << std::hex << code;
        }
        ASSERT_FALSE(comm_method::IsDeviceModelErrorCode((upper << 16) | 0xFFFF)) << std::hex << upper;
    }
    // These would pass if some of the upper bits were ignored. 0x80100001 without its top bit is
    // 0x100001, which is listed, and the last value is 0x10100001, whose upper part 0x1010 becomes
    // the listed 0x10 when cut to eight bits.
    for (const int code : {-1, std::numeric_limits<int>::min(), static_cast<int>(0x80100001U),
                           static_cast<int>(0xFFFF0001U), 0x10000 * 0x1010 + 1}) {
        EXPECT_FALSE(comm_method::IsDeviceModelErrorCode(code)) << std::hex << code;
    }

    // Each listed code reaches the caller as a device-model error.
    for (const auto& [upper, ranges] : table) {
        for (const auto& [first, last] : ranges) {
            // The two ends stand for the whole range. Where a range holds a single code, as 0x0030
            // does under 0x50, that code runs twice, which does no harm.
            for (const int lower : {first, last}) {
                const int modelCode = (upper << 16) | lower;
                dravik::SetLastError(dravik::kNotSupported, modelCode);
                int module = 0;
                int code = 0;
                comm_method::getLastSDKError(module, code, false);
                EXPECT_EQ(module, 72) << std::hex << modelCode;
                EXPECT_EQ(code, modelCode) << std::hex << modelCode;
            }
        }
    }
}

// The log shows the general error in decimal and the two model values in hexadecimal with small
// letters, so 0x1F is expected as 0x1f. The third argument of SetLastError appears in the log, but
// the caller does not get it back.
TEST(SdkError, LogsBothOfTheSdksAnswersOnlyWhenAsked) {
    dravik::SetLastError(dravik::kNotSupported, 0x500030, 0x1F);
    int module = 0;
    int code = 0;
    {
        // This capture has a block of its own, so it has ended before the second one begins and
        // the two never collect the same lines.
        const testsupport::LogCapture log;
        comm_method::getLastSDKError(module, code, false);
        EXPECT_TRUE(log.Lines().empty()) << log.All();
    }
    const testsupport::LogCapture log;
    comm_method::getLastSDKError(module, code, true);
    EXPECT_EQ(log.LinesAt(log4cxx::Level::getError()).size(), 2U) << log.All();
    EXPECT_TRUE(log.Contains("QOLT_GetLastError: [23]")) << log.All();
    EXPECT_TRUE(log.Contains("QOLT_GetLastErrorModelCode, ErrModelCode:[0x500030], MErrDevSelfEx:[0x1f]."))
        << log.All();
}

// Adds nothing to its base, so what the tests read through it is the base class's own behaviour.
class Ability : public CPlaybackAbility {};

// The camera and the ability object are new for each test. The ability answers and device
// configurations are not members but are stored through static and free functions, so they would
// reach the next test if TearDown did not remove them.
class PlaybackAbilityTest : public testing::Test {
protected:
    void SetUp() override {
        m_camera.firstLogin = 11;
        // 2501 is one of the listed device types, so a test that uses m_camera finds the
        // listed-device flag set unless it changes the type.
        m_camera.device.iDeviceType = 2501;
    }
    void TearDown() override {
        Gauntry::ClearAbilityAnswers();
        dravik::RemoveDVRConfigs();
    }
    // Login 11 answers that its channel 1 is a fisheye; with a mount byte, its configuration reads too.
    static void AnswerFisheye(std::optional<unsigned char> mountByte) {
        // The fisheye ability and the configuration are two separate answers. With no byte given,
        // no configuration is stored, so reading it fails and the camera is not taken for a
        // fisheye even though the ability says so. A configuration stored by an earlier call in
        // the same test is not removed.
        Gauntry::FishEyeAbility fisheye;
        fisheye.bFishEye = true;
        Gauntry::FishEyeAbility::SetAnswer(11, 1, fisheye);
        if (mountByte) {
            std::vector<unsigned char> block(68, 0);
            // Byte 5 alone is set and the other 67 stay zero, so the mount code read back can come
            // from nothing else in the block.
            block[5] = *mountByte;
            dravik::SetDVRConfig(11, 3211, 1, block);
        }
    }
    testsupport::TestCamera m_camera;
    Ability m_ability;
};

// The sweep from -2 to 6400 runs past 6302, the highest listed type. As it asks for exact
// agreement at each number, a function that accepted a range, say 2100 to 2108, would fail at the
// unlisted 2101.
TEST_F(PlaybackAbilityTest, ListsExactlyItsThirtyDeviceTypes) {
    const std::set<int> listed = {2,    18,   61,   66,   67,   87,   88,   93,   94,   118,
                                  119,  171,  172,  2020, 2100, 2102, 2104, 2106, 2108, 2405,
                                  2406, 2407, 2408, 2501, 2502, 2503, 2504, 2601, 6301, 6302};
    // A set silently swallows a number that is typed twice, so its size is checked before it is
    // used to judge the function.
    ASSERT_EQ(listed.size(), 30U);
    for (int type = -2; type <= 6400; ++type) {
        EXPECT_EQ(CPlaybackAbility::IsListedDeviceType(type), listed.count(type) == 1) << type;
    }
    for (const int type : {std::numeric_limits<int>::min(), 47, 65535, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(CPlaybackAbility::IsListedDeviceType(type)) << type;
    }
}

// The two logins answer differently: the first has tags and transcoding, the second has intrusion
// search. The plain flags follow the first login's record, while the second login's record counts
// only towards the either-login flags, so the two intrusion accessors disagree here.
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
    AnswerFisheye(1);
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

    // The same ability object reads again. Byte 7 has no mount code, so the 2 from the first
    // reading must give way to -1, while the camera remains a fisheye.
    AnswerFisheye(7);
    m_ability.InitCameraAbility(&m_camera, nullptr);
    EXPECT_TRUE(m_ability.IsFisheye());
    EXPECT_EQ(m_ability.GetFisheyeMountType(), -1);
    m_ability.ResetAbility();
    EXPECT_FALSE(m_ability.IsSupportTag());
}

// The flags that are set after reading a camera, by their accessors' names.
std::set<std::string> SetFlags(const CPlaybackAbility& ability) {
    // Gives each accessor a short name. Two values that are not bools become one: a mount code
    // other than -1 and a resolution list that is not empty. A test compares the whole set, so a
    // flag that is set by the wrong answer fails just like one that is missing.
    const std::vector<std::pair<std::string, bool>> flags = {
        {"reverse", ability.IsSupportReversePlayback()},
        {"tag", ability.IsSupportTag()},
        {"motion", ability.IsSupportMotionDetection()},
        {"transcoding", ability.IsSupportTranscoding()},
        {"traversing", ability.IsSupportTraversingPlane()},
        {"intrusion", ability.IsSupportIntrusionDetection()},
        {"fisheye", ability.IsFisheye()},
        {"mounted", ability.GetFisheyeMountType() != -1},
        {"listed", ability.IsListedDevice()},
        {"further", ability.IsFurtherRecord()},
        {"further or listed", ability.IsFurtherRecordOrListedDevice()},
        {"pos", ability.IsSupportPOS()},
        {"resolutions", !ability.GetResolutionList().isEmpty()},
        {"traversing either", ability.IsTraversingPlaneOnEitherLogin()},
        {"intrusion either", ability.IsIntrusionOnEitherLogin()},
        {"pelorix", ability.IsPelorixDevice()},
    };
    std::set<std::string> set;
    for (const auto& [name, value] : flags) {
        if (value) {
            set.insert(name);
        }
    }
    return set;
}

// Each case starts from a camera without answers and states the full set of flags that follows.
// Reverse playback needs no answer: it is on for a plain device and goes off when iAccessMode is 2
// or the device is a cloud one.
TEST_F(PlaybackAbilityTest, EachFlagComesFromItsOwnAnswer) {
    using Answer = std::function<void(testsupport::TestCamera&)>;
    // The ability starts from its defaults in each call and the given function changes it, so a
    // case names just the members it is about.
    const auto record = [](long login, auto set) {
        Gauntry::RecordAbility ability;
        set(ability);
        Gauntry::RecordAbility::SetAnswer(login, ability);
    };
    const auto inputs = [](std::vector<std::string> kinds) {
        Gauntry::ChannelInputAbility input;
        input.vecInput = std::move(kinds);
        Gauntry::ChannelInputAbility::SetAnswer(11, 1, input);
    };
    struct Case {
        const char* name;
        Answer answer;
        std::set<std::string> flags;
    };
    const std::vector<Case> cases = {
        {"nothing answered", [](auto&) {}, {"reverse"}},
        {"a device that forbids reverse playback", [](auto& camera) { camera.device.iAccessMode = 2; }, {}},
        {"motion detection",
         [](auto&) {
             Gauntry::BasicCapability basic;
             basic.bMotionDetectionSearch = true;
             Gauntry::BasicCapability::SetAnswer(11, basic);
         },
         {"reverse", "motion"}},
        {"tags", [&](auto&) { record(11, [](auto& a) { a.bTag = true; }); }, {"reverse", "tag"}},
        {"transcoding",
         [&](auto&) { record(11, [](auto& a) { a.bTranscoding = true; }); },
         {"reverse", "transcoding"}},
        {"traversing plane",
         [&](auto&) { record(11, [](auto& a) { a.bTraversingPlaneSearch = true; }); },
         {"reverse", "traversing", "traversing either"}},
        {"intrusion",
         [&](auto&) { record(11, [](auto& a) { a.bIntrusionSearch = true; }); },
         {"reverse", "intrusion", "intrusion either"}},
        {"further record",
         [&](auto&) { record(11, [](auto& a) { a.bFurtherRecord = true; }); },
         {"reverse", "further", "further or listed"}},
        {"resolutions",
         [&](auto&) { record(11, [](auto& a) { a.vecResolution.resize(1); }); },
         {"reverse", "resolutions"}},
        {"a POS input",
         [&](auto&) {
             inputs({"Alarm", "POS"});
         },
         {"reverse", "pos"}},
        {"inputs without POS",
         [&](auto&) {
             // POSX begins with POS but is another kind, so the flag needs the whole word to match
             // and not just its start.
             inputs({"Alarm", "POSX"});
         },
         {"reverse"}},
        {"a listed device type",
         [](auto& camera) { camera.device.iDeviceType = 2020; },
         {"reverse", "listed", "further or listed"}},
        {"a fisheye mounted on the wall", [](auto&) { AnswerFisheye(2); }, {"reverse", "fisheye", "mounted"}},
        {"the second login alone adds to the either-login flags",
         [&](auto& camera) {
             // The tag on login 12 is set on purpose. It is missing from the expected flags, which
             // shows that the second login's record is read for the traversing and intrusion
             // searches and not for tags.
             camera.firstLogin = -1;
             camera.secondLogin = 12;
             record(12, [](auto& a) {
                 a.bTraversingPlaneSearch = true;
                 a.bIntrusionSearch = true;
                 a.bTag = true;
             });
         },
         {"reverse", "traversing either", "intrusion either"}},
        {"the first login's queries still run when only the second login is valid",
         [&](auto& camera) {
             // A valid second login is enough for the reading to go ahead, and the first login's
             // queries are then made with its -1. The answers stored under -1 are therefore found.
             camera.firstLogin = -1;
             camera.secondLogin = 12;
             record(-1, [](auto& a) { a.bTag = true; });
             Gauntry::BasicCapability basic;
             basic.bMotionDetectionSearch = true;
             Gauntry::BasicCapability::SetAnswer(-1, basic);
         },
         {"reverse", "tag", "motion"}},
        {"no login at all asks nothing",
         [&](auto& camera) {
             // The tag answer waits under -1 as in the case above, but with no valid login it is
             // not asked for. What remains is the reverse flag, which needs no answer.
             camera.firstLogin = -1;
             record(-1, [](auto& a) { a.bTag = true; });
         },
         {"reverse"}},
        {"a cloud device", [](auto& camera) { camera.device.iDeviceKind = 1; }, {"pelorix"}},
    };
    EXPECT_EQ(SetFlags(Ability()), std::set<std::string>())
        << "every flag starts unset, the mount code at -1";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Answers left by the case before, under login 11, 12 or -1, would add flags to this one.
        Gauntry::ClearAbilityAnswers();
        dravik::RemoveDVRConfigs();
        // A new camera is used instead of m_camera, whose type 2501 would add the listed-device
        // flags to each case. It also undoes what the last case did to the device or the logins.
        testsupport::TestCamera camera;
        camera.camera.szCameraGUID = "{camera}";
        camera.firstLogin = 11;
        test.answer(camera);
        Ability ability;
        ability.InitCameraAbility(&camera, nullptr);
        EXPECT_EQ(SetFlags(ability), test.flags);
    }

    // A fisheye's mount byte and the mount code.
    for (const auto& [mountByte, mountCode] :
         std::vector<std::pair<unsigned char, int>>{{0, 3}, {1, 2}, {2, 1}, {3, -1}, {7, -1}, {255, -1}}) {
        // Bytes 0, 1 and 2 give 3 minus the byte, so 0 becomes 3 and 2 becomes 1; from 3 on the
        // code is -1, not 0. The rounds share one ability object, so byte 3 also shows that the
        // code 1 of the round before is replaced.
        AnswerFisheye(mountByte);
        m_ability.InitCameraAbility(&m_camera, nullptr);
        EXPECT_TRUE(m_ability.IsFisheye()) << int{mountByte};
        EXPECT_EQ(m_ability.GetFisheyeMountType(), mountCode) << int{mountByte};
    }
}

// The ability says fisheye, but no configuration is stored, so the mount byte cannot be read. The
// camera then loses its fisheye flag and has no mount code, and the user gets a notice that names
// the camera.
TEST_F(PlaybackAbilityTest, AFailedConfigurationReadIsLoggedAndShown) {
    AnswerFisheye(std::nullopt);
    m_camera.camera.szDisplayName = "Gate 1";
    QWidget window;
    const testsupport::LogCapture log;
    m_ability.InitCameraAbility(&m_camera, &window);
    EXPECT_FALSE(m_ability.IsFisheye());
    EXPECT_EQ(m_ability.GetFisheyeMountType(), -1);
    EXPECT_TRUE(m_ability.IsListedDevice()) << "what was read before stays";
    EXPECT_TRUE(log.Contains("QOLT_GetDVRConfig failed, [50]-[")) << log.All();
    EXPECT_TRUE(reelpanetest::HasNotice(QStringLiteral("Gate 1")))
        << reelpanetest::NoticeTexts().join(QLatin1Char('\n')).toStdString();
    // The notice stays open after the check, and a later test that expects none would find it.
    reelpanetest::CloseNotices();
}

// ResetAbility clears the plain flags, the listed-device flag among them, and the snapshot brings
// them back. Since four entries outlast the reset, a caller must not take a reset ability for a
// new one.
TEST_F(PlaybackAbilityTest, AResetKeepsTheEitherLoginFlagsTheResolutionsAndTheCloudFlag) {
    Gauntry::RecordAbility record;
    record.bTag = true;
    record.bTraversingPlaneSearch = true;
    record.bIntrusionSearch = true;
    record.vecResolution.resize(2);
    Gauntry::RecordAbility::SetAnswer(11, record);
    m_ability.InitCameraAbility(&m_camera, nullptr);
    // Taken before the cloud flag is set. The flag is still set once the snapshot has been put
    // back, so a snapshot does not restore that flag to the state it had when the snapshot was
    // taken.
    const CPlaybackAbility::AbilitySnapshot snapshot = m_ability.GetAbilitySnapshot();
    m_ability.SetPelorixDevice(true);
    m_ability.ResetAbility();
    EXPECT_EQ(SetFlags(m_ability),
              (std::set<std::string>{"resolutions", "traversing either", "intrusion either", "pelorix"}));
    m_ability.SetAbilitySnapshot(snapshot);
    EXPECT_EQ(
        SetFlags(m_ability),
        (std::set<std::string>{"reverse", "tag", "traversing", "intrusion", "listed", "further or listed",
                               "resolutions", "traversing either", "intrusion either", "pelorix"}));
}

// A tag answer is ready under login 11, so the missing tag flag shows that the cloud device's
// record ability was not used. The listed flag depends on the device type alone, which needs no
// query, so type 2501 still sets it.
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

// Adds nothing to its base; the checks it offers are inherited.
class Permission : public CPlaybackPermission {};

TEST(PlaybackPermissionTest, AsksForTheRightOfEachOperation) {
    Permission permission;
    PlaybackCameraInfo camera;
    EXPECT_FALSE(permission.CheckPlaybackRight(camera, nullptr, false)) << "no resource id, no right";
    camera.szCameraGUID = "{cam}";
    // Refuses right 7, clipping, on this one camera, so playback and capture stay allowed. The
    // check with an empty identifier comes before this line, so its refusal cannot come from a
    // right taken away in this test.
    Glassmoor::CPermissionManager::Get()->SetRight(2, 7, "{cam}", false);
    EXPECT_TRUE(permission.CheckPlaybackRight(camera, nullptr, false));
    EXPECT_TRUE(permission.CheckCaptureRight(camera, nullptr, false));
    EXPECT_FALSE(permission.CheckClipRight(camera, nullptr, false));
    EXPECT_TRUE(reelpanetest::NoticeTexts().isEmpty()) << "a silent check shows no refusal";
    EXPECT_FALSE(permission.CheckClipRight(camera, nullptr, true));
    EXPECT_TRUE(reelpanetest::HasNotice(QStringLiteral("You do not have the right")));
    reelpanetest::CloseNotices();
    EXPECT_FALSE(permission.CheckCameraRight(nullptr, nullptr, false));
    // The permission manager is one shared object, and the refusal set above would still hold in
    // later tests.
    Glassmoor::CPermissionManager::Get()->GrantAll();
}

// Each of the four rights is refused in turn and all four checks are asked, first with the refusal
// placed where it must not count and then where it must. As the four right numbers differ, a real
// refusal may turn away one check and no other.
TEST(PlaybackPermissionTest, EachCheckAsksForItsOwnRightOnItsOwnResource) {
    // The record's resource id and the camera's own identifier differ, so each check shows which it asks.
    PlaybackCameraInfo record;
    record.szCameraGUID = "{record}";
    testsupport::TestCamera camera;
    camera.camera.szCameraGUID = "{camera}";
    // The table below expects the camera check to use this identifier. If it were equal to the
    // record's, a check that asked about the wrong resource would go unnoticed.
    ASSERT_EQ(camera.GetElementID(), "{camera}");
    Permission permission;
    struct Check {
        const char* name;
        int right;
        std::string resource;
        // The argument says whether a refusal is shown to the user: false asks silently, true
        // raises the notice.
        std::function<bool(bool way)> ask;
    };
    const std::vector<Check> checks = {
        {"playback", 5, "{record}",
         [&](bool way) { return permission.CheckPlaybackRight(record, nullptr, way); }},
        {"clip", 7, "{record}", [&](bool way) { return permission.CheckClipRight(record, nullptr, way); }},
        {"capture", 3, "{record}",
         [&](bool way) { return permission.CheckCaptureRight(record, nullptr, way); }},
        {"camera", 6, "{camera}",
         [&](bool way) { return permission.CheckCameraRight(&camera, nullptr, way); }},
    };
    Glassmoor::CPermissionManager* rights = Glassmoor::CPermissionManager::Get();
    for (const Check& refused : checks) {
        // The same right on a resource of another type, or on the other resource, refuses nothing.
        rights->GrantAll();
        rights->SetRight(1, refused.right, refused.resource, false);
        rights->SetRight(2, refused.right, refused.resource == "{record}" ? "{camera}" : "{record}", false);
        for (const Check& check : checks) {
            EXPECT_TRUE(check.ask(false))
                << check.name << " while " << refused.name << " is refused elsewhere";
        }
        // Drops the two refusals of the first half, so that what is refused next is a single right
        // on a single resource.
        rights->GrantAll();
        rights->SetRight(2, refused.right, refused.resource, false);
        for (const Check& check : checks) {
            const bool sameRight = check.right == refused.right && check.resource == refused.resource;
            EXPECT_EQ(check.ask(false), !sameRight)
                << check.name << " while " << refused.name << " is refused";
        }
        EXPECT_TRUE(reelpanetest::NoticeTexts().isEmpty()) << "a silent refusal shows nothing";
        EXPECT_FALSE(refused.ask(true));
        EXPECT_TRUE(reelpanetest::HasNotice(QStringLiteral("You do not have the right"))) << refused.name;
        reelpanetest::CloseNotices();
    }
    rights->GrantAll();
}

TEST(PlaybackStringTest, GivesEachMessageFromItsOwnSourceText) {
    // With this translator in place a text comes back as its context and source text joined by a
    // slash, which shows what was asked for. It has to exist before the table is built, because
    // the messages are fetched at that moment.
    const reelpanetest::ContextTranslator translator;
    const std::vector<std::pair<QString, QString>> table = {
        {CPlaybackString::NoEnoughHDDSpaceText(), QStringLiteral("NoEnoughHDDSpace")},
        {CPlaybackString::StartTimeNotBeforeEndTimeText(),
         QStringLiteral("TheStartTimeCannotBeEqualOrLargerThanTheEndTime")},
        {CPlaybackString::NoRemoteDownloadPermissionText(), QStringLiteral("NoPermissionOnRemoteDownload")},
    };
    for (const auto& [text, source] : table) {
        EXPECT_EQ(text, QStringLiteral("CPlaybackString/") + source);
    }
}

TEST(CameraPlaybackDelegateTest, TellsOnlyOfAPlaybackThatCameToItsEnd) {
    const reelpanetest::ContextTranslator translator;
    QWidget window;
    CCameraPlaybackDelegate delegate(&window);
    // These messages are looked up under the class name with its namespace, while those of
    // CPlaybackString use the bare class name. A translation stored under the other form would not
    // be found.
    const QString completed = QStringLiteral("Reelpane::CCameraPlaybackDelegate/PlaybackCompleted");
    struct Case {
        int code;
        bool completed;
        QString notice; // empty: none
    };
    const QString camera = QStringLiteral("Gate \u00e9"); // a UTF-8 name
    // An ordinary completion is told only when the report is flagged as completed. A VCA
    // completion is told with or without the flag, and a stop or an exception is not told even
    // with it.
    for (const Case& test :
         {Case{Reelwright::NotifyCompleted, true, camera + QLatin1Char(' ') + completed},
          Case{Reelwright::NotifyCompleted, false, QString()},
          Case{Reelwright::NotifyVCACompleted, false, camera + QStringLiteral(" VCA ") + completed},
          Case{Reelwright::NotifyVCACompleted, true, camera + QStringLiteral(" VCA ") + completed},
          Case{Reelwright::NotifyStopped, true, QString()},
          Case{Reelwright::NotifyException, true, QString()}}) {
        SCOPED_TRACE(test.code);
        Reelwright::CPlaybackObserver::Param param;
        param.iCode = test.code;
        param.bCompleted = test.completed;
        // toStdString gives UTF-8, in which the last letter of the name takes two bytes. A
        // delegate that read the bytes as Latin-1 would show two letters there and miss the
        // expected notice.
        param.struCameraInfo.szDisplayName = camera.toStdString();
        delegate.HandlePlaybackEvent(CPlaybackRemoteEvent(param));
        const QStringList notices = reelpanetest::NoticeTexts();
        if (test.notice.isEmpty()) {
            EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('\n')).toStdString();
        } else {
            // ASSERT and not EXPECT, because the next statement reads notices[0]. What stands in
            // front of the bar is not compared; the notice just has to end with the expected text.
            ASSERT_EQ(notices.size(), 1);
            EXPECT_TRUE(notices[0].endsWith(QStringLiteral(" | ") + test.notice)) << notices[0].toStdString();
        }
        // The next round looks at the number of open notices, so none may be left over from this
        // one.
        reelpanetest::CloseNotices();
    }
    // Gets the same kind of report that makes the camera delegate show a notice, so its silence
    // comes from the delegate and not from the report.
    CEventPlaybackDelegate quiet(&window);
    Reelwright::CPlaybackObserver::Param param;
    param.iCode = Reelwright::NotifyCompleted;
    param.bCompleted = true;
    quiet.HandlePlaybackEvent(CPlaybackRemoteEvent(param));
    EXPECT_TRUE(reelpanetest::NoticeTexts().isEmpty()) << "an event's playback tells nothing";
}

// Adding is not counted: two adds of one engine are undone by a single removal, and a further
// removal changes nothing. Two users of the same engine therefore cannot each rely on an add of
// their own, since the first removal takes it out for both.
TEST(PlaybackAbilityManagerTest, KeepsEachReversePlaybackOnce) {
    CPlaybackAbilityManager* manager = CPlaybackAbilityManager::Instance();
    ASSERT_EQ(manager, CPlaybackAbilityManager::Instance());
    Reelwright::CPlaybackCamera engine(false);
    manager->AddPlayback(&engine);
    manager->AddPlayback(&engine);
    EXPECT_TRUE(manager->HasPlayback());
    // The engine is a local object and the manager outlives it, so it has to be taken out before
    // the test ends.
    manager->RemovePlayback(&engine);
    EXPECT_FALSE(manager->HasPlayback());
    manager->RemovePlayback(&engine);
    EXPECT_FALSE(manager->HasPlayback());
}

// One answer is set at a time. A yes for login 11 and channel 1 counts and a no does not. A yes
// for login 12 is passed over although 12 is the camera's second login, and so is one for channel
// 2. A null camera simply gives false.
TEST_F(PlaybackAbilityTest, APanoramicChannelIsWhatItsFirstLoginAnswersForItsChannel) {
    EXPECT_FALSE(CPlaybackAbilityManager::IsSkyglintChannel(nullptr));
    EXPECT_FALSE(CPlaybackAbilityManager::IsSkyglintChannel(&m_camera)) << "no answer";
    struct Case {
        long login;
        int channel;
        bool skyglint;
        bool expected;
    };
    for (const Case& test : {Case{11, 1, true, true}, Case{11, 1, false, false}, Case{12, 1, true, false},
                             Case{11, 2, true, false}}) {
        Gauntry::ClearAbilityAnswers();
        Gauntry::ChannelInfoAbility answer;
        answer.bSkyglint = test.skyglint;
        Gauntry::ChannelInfoAbility::SetAnswer(test.login, test.channel, answer);
        m_camera.secondLogin = 12;
        EXPECT_EQ(CPlaybackAbilityManager::IsSkyglintChannel(&m_camera), test.expected)
            << test.login << " " << test.channel << " " << test.skyglint;
    }
}

// A rule block as a thermal camera delivers it.
class RuleBlock {
public:
    // Starts as zeros, which means no points and no temperatures. Rule n begins at 208 * n; from
    // there its kind is at 116, its four temperatures from 156, its point count at 188 and its
    // points from 192, so rule 2 has its point count at 416 + 188 = 604. The value at 40 and the
    // rule count at 71 belong to the whole block.
    RuleBlock() : m_data(CPlaybackThermometricData::kBlockSize, '\0') {}
    // A single byte holds the count, so 255 is the most it can carry; the cast keeps its bits
    // where char is signed.
    void SetRuleCount(int count) { m_data[71] = static_cast<char>(count); }
    // memcpy writes the four bytes in the machine's own order and needs no alignment. The offset
    // is not checked: offset + 4 must stay within the block. The furthest write in these tests is
    // the first point of rule 20, which ends at 4160 + 200 = 4360.
    void SetInt(int offset, std::int32_t value) {
        std::memcpy(&m_data[static_cast<std::size_t>(offset)], &value, 4);
    }
    void SetFloat(int offset, float value) {
        std::memcpy(&m_data[static_cast<std::size_t>(offset)], &value, 4);
    }
    // Writes the count and then eight bytes for each point, the horizontal value first: point 1 of
    // rule 1 has its values at 408 and 412. A shorter list written over a longer one leaves old
    // points in the bytes, but the smaller count hides them. Nothing checks that the points fit.
    void SetPoints(int rule, const std::vector<std::pair<int, int>>& points) {
        SetInt(208 * rule + 188, static_cast<std::int32_t>(points.size()));
        for (std::size_t k = 0; k < points.size(); ++k) {
            SetInt(208 * rule + 192 + 8 * static_cast<int>(k), points[k].first);
            SetInt(208 * rule + 196 + 8 * static_cast<int>(k), points[k].second);
        }
    }
    // The pointer is good for as long as this block lives. The setters overwrite bytes and do not
    // resize the string, so it also stays good across them.
    const char* Data() const { return m_data.data(); }

private:
    std::string m_data;
};

QMap<int, QPolygon> Deliver(CPlaybackThermometricData& data, const RuleBlock& block, int length) {
    // The spy must be connected before the delivery, or it would miss a signal sent during the
    // call. The result is the map of the first signal, or an empty map when there was none, so an
    // empty result alone does not tell whether a signal was sent.
    QSignalSpy rects(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
    data.OnThermometricData(block.Data(), length);
    return rects.isEmpty() ? QMap<int, QPolygon>() : rects[0][0].value<QMap<int, QPolygon>>();
}

TEST(ThermometricData, TurnsRulesIntoPicturePolygons) {
    // QSignalSpy stores signal arguments as QVariant values, so this map type has to be
    // registered, under the name that the signal uses, before a spy can record it.
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    CPlaybackThermometricData data;
    // Points arrive in thousandths of the picture, so the size has to be set before a delivery for
    // the pixels to come out right.
    data.SetPictureSize(1920, 1080);
    RuleBlock block;
    block.SetRuleCount(2);
    // 500 thousandths of 1920 is 960 and 250 thousandths of 1080 is 270. The point 0, 0 is left
    // out, while 0, 500 in rule 2 stays because just one of its values is zero. Rule 0 has no
    // points and rule 3 lies past the count of 2, so neither appears in the map.
    block.SetPoints(1, {{500, 250}, {0, 0}});
    block.SetPoints(2, {{0, 500}});
    block.SetPoints(3, {{100, 100}});
    const QMap<int, QPolygon> rects = Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    EXPECT_EQ(rects.keys(), (QList<int>{1, 2}));
    EXPECT_EQ(rects.value(1), QPolygon({QPoint(960, 270)}));
    EXPECT_EQ(rects.value(2), QPolygon({QPoint(0, 540)}));

    block.SetInt(208 + 116, 1);
    // The order in the block is not the order of the result: the value at 156 becomes fB and the
    // one at 160 becomes fA, each rounded to one decimal, so 21.04 gives 21.0 and 36.66 gives
    // 36.7.
    block.SetFloat(208 + 156, 21.04F);
    block.SetFloat(208 + 160, 36.66F);
    Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    const CPlaybackThermometricData::RuleTemperature rule = data.GetRuleTemperature(1);
    EXPECT_FALSE(rule.bInvalid);
    EXPECT_FLOAT_EQ(rule.fA, 36.7F);
    EXPECT_FLOAT_EQ(rule.fB, 21.0F);
    EXPECT_TRUE(data.GetRuleTemperature(5).bInvalid) << "a rule of zeros has no temperatures";
}

TEST(ThermometricData, ReadsEachRuleKindsTemperaturesToOneDecimal) {
    struct Case {
        const char* name;
        int kind;
        std::array<float, 4> at156to168; // the temperatures at 156, 160, 164 and 168
        bool invalid;
        std::array<float, 5> expected; // A to E
    };
    // The kind decides which values are taken. Kind 3 takes the third as E, kind 1 takes all four
    // as A to D, and kind 2 takes three and ignores the fourth. A rule is invalid when all the
    // values its kind takes are zero, so a line with just a fourth value is invalid while a full
    // rule with just that value is not. 0.00000001 counts as zero.
    const std::vector<Case> cases = {
        {"spot", 3, {21.04F, 36.66F, 25.04F, 7.0F}, false, {0, 0, 0, 0, 25.0F}},
        {"spot without its own value", 3, {21.04F, 36.66F, 0, 7.0F}, true, {0, 0, 0, 0, 0}},
        {"full", 1, {21.04F, 36.66F, 30.06F, -5.56F}, false, {36.7F, 21.0F, 30.1F, -5.6F, 0}},
        {"full with only its fourth value", 1, {0, 0, 0, 4.44F}, false, {0, 0, 0, 4.4F, 0}},
        {"full of zeros", 1, {0, 0, 0.00000001F, 0}, true, {0, 0, 0, 0, 0}},
        {"line", 2, {21.04F, 36.66F, 30.06F, 9.0F}, false, {36.7F, 21.0F, 30.1F, 0, 0}},
        {"line with only a fourth value", 2, {0, 0, 0, 9.0F}, true, {0, 0, 0, 0, 0}},
    };
    // The first rule, one in the middle and the highest that these tests use, so an offset that is
    // right for rule 0 alone is found out. The kind of rule 7 lies at 1456 + 116 = 1572.
    for (const int rule : {0, 7, 20}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.name) + ", rule " + std::to_string(rule));
            CPlaybackThermometricData data;
            RuleBlock block;
            // Stands once in front of the rules, so the same 1234 is expected whichever rule is
            // asked for, and for invalid rules too.
            block.SetInt(40, 1234);
            block.SetInt(208 * rule + 116, test.kind);
            for (int k = 0; k < 4; ++k) {
                // k from 0 to 3 gives the offsets 156, 160, 164 and 168.
                block.SetFloat(208 * rule + 156 + 4 * k, test.at156to168[static_cast<std::size_t>(k)]);
            }
            data.OnThermometricData(block.Data(), CPlaybackThermometricData::kBlockSize);
            const CPlaybackThermometricData::RuleTemperature read = data.GetRuleTemperature(rule);
            EXPECT_EQ(read.bInvalid, test.invalid);
            EXPECT_EQ(read.iRuleKind, test.kind);
            EXPECT_EQ(read.iBlockValue, 1234);
            const std::array<float, 5> values = {read.fA, read.fB, read.fC, read.fD, read.fE};
            for (std::size_t v = 0; v < values.size(); ++v) {
                EXPECT_FLOAT_EQ(values[v], test.expected[v]) << "value " << static_cast<char>('A' + v);
            }
        }
    }
    CPlaybackThermometricData data;
    RuleBlock block;
    block.SetInt(40, 1234);
    block.SetInt(116, 3);
    block.SetFloat(164, 25.0F);
    data.OnThermometricData(block.Data(), CPlaybackThermometricData::kBlockSize);
    // The block still holds its values, but the length of 0 is what counts. The delivery replaces
    // the one before it, so old temperatures are not shown once the data has stopped.
    data.OnThermometricData(block.Data(), 0);
    const CPlaybackThermometricData::RuleTemperature none = data.GetRuleTemperature(0);
    EXPECT_TRUE(none.bInvalid) << "an empty delivery leaves no data";
    EXPECT_EQ(none.iBlockValue, 0);
    EXPECT_EQ(none.iRuleKind, 0);
    EXPECT_FLOAT_EQ(none.fE, 0);
}

// Feeds counts, lengths and rule numbers that reach past the data. What is read has to be limited
// by the delivered length and not by the numbers inside the block.
TEST(ThermometricData, ReadsNothingBeyondWhatWasDelivered) {
    CPlaybackThermometricData data;
    data.SetPictureSize(100, 100);
    RuleBlock block;
    block.SetRuleCount(255);
    for (int rule = 0; rule < 21; ++rule) {
        // A point count of 0x7FFFFFFF times eight bytes for each point does not fit an int, so the
        // reader has to limit the count before it works out an offset from it.
        block.SetInt(208 * rule + 188, 0x7FFFFFFF);
    }
    // Gives rule 0 a first point that is not zero, so that the delivery holds a real point beside
    // the impossible counts.
    block.SetInt(192, 500);
    block.SetInt(196, 500);
    const QMap<int, QPolygon> rects = Deliver(data, block, CPlaybackThermometricData::kBlockSize);
    EXPECT_LE(rects.size(), 21);
    // A short delivery: the first rule's point count lies beyond it.
    EXPECT_TRUE(Deliver(data, block, 150).isEmpty());
    EXPECT_TRUE(data.GetRuleTemperature(0).bInvalid);
    EXPECT_TRUE(data.GetRuleTemperature(-1).bInvalid);
    EXPECT_TRUE(data.GetRuleTemperature(1000).bInvalid);
    // An index whose rule would lie beyond the range of offsets.
    EXPECT_TRUE(data.GetRuleTemperature(std::numeric_limits<int>::max()).bInvalid);
    EXPECT_TRUE(data.GetRuleTemperature(std::numeric_limits<int>::min()).bInvalid);
    data.OnThermometricData(block.Data(), 0);
    EXPECT_TRUE(data.GetRuleTemperature(0).bInvalid);

    Reelwright::AdditionDataInfo info;
    info.pData = block.Data();
    // 40 bytes end before the rule count at 71, which makes this delivery shorter than the one of
    // 150 above.
    info.iDataLength = 40;
    // A spy of its own instead of Deliver, because here it matters that a signal was sent even
    // though its map is empty.
    QSignalSpy rectsSpy(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
    ThermometricDataCallback(0, &info, &data);
    // Missing info or a missing receiver is ignored without a signal, so the three calls leave
    // exactly one.
    ThermometricDataCallback(0, nullptr, &data);
    ThermometricDataCallback(0, &info, nullptr);
    ASSERT_EQ(rectsSpy.size(), 1) << "a delivery too short for its rule count still reports";
    // The second pair of brackets keeps the comma inside the map type from being read as a
    // separator between macro arguments.
    EXPECT_TRUE((rectsSpy[0][0].value<QMap<int, QPolygon>>().isEmpty()));
}

// Checks the conversion from thousandths to pixels with values that lie inside the picture, on its
// edge and outside it. Points outside are not pulled back to the edge: 2000 thousandths of 1920
// gives 3840.
TEST(ThermometricData, PlacesEachPointAtItsThousandthsOfThePicture) {
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr int kSmallest = std::numeric_limits<int>::min();
    // A point is its thousandths of the picture's width and height, truncated towards zero, wherever it
    // lies; only a pixel that no int holds is held at the end of the int's range.
    struct Case {
        int width;
        int height;
        std::pair<int, int> raw;
        QPoint pixel;
    };
    // 175 thousandths of 1280 is exactly 224, which a product with an inexact 0.175 could miss by
    // one after truncation. -1 thousandth of 1920 is -1.92 and becomes -1, where rounding down
    // would give -2. In the last row the product with 1000 needs more than 32 bits although the
    // result fits an int.
    const std::vector<Case> cases = {
        {1920, 1080, {500, 250}, QPoint(960, 270)},
        {1920, 1080, {175, 350}, QPoint(336, 378)},
        {1280, 720, {175, 350}, QPoint(224, 252)},
        {100, 100, {10, 70}, QPoint(1, 7)},
        {1920, 1080, {1000, 1000}, QPoint(1920, 1080)},
        {1920, 1080, {2000, -100}, QPoint(3840, -108)},
        {1920, 1080, {-1, 1}, QPoint(-1, 1)},
        {1920, 1080, {0x7FFFFFFF, -0x7FFFFFFF}, QPoint(kLargest, kSmallest)},
        {kLargest - 63, kLargest - 63, {1000, 500}, QPoint(kLargest - 63, (kLargest - 63) / 2)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height) + ", point " +
                     std::to_string(test.raw.first) + ", " + std::to_string(test.raw.second));
        CPlaybackThermometricData data;
        data.SetPictureSize(test.width, test.height);
        RuleBlock block;
        // One rule is enough here, and its points are set on rule 0, whose offsets start at the
        // front of the block.
        block.SetRuleCount(1);
        block.SetPoints(0, {test.raw});
        EXPECT_EQ(Deliver(data, block, CPlaybackThermometricData::kBlockSize).value(0),
                  QPolygon(QVector<QPoint>{test.pixel}));
    }
}

// A count of 0 does not mean that there are no rules; it sets no limit, so rule 20 is found as
// well as rule 1. The rules between them have no points and stay out of the map.
TEST(ThermometricData, ARuleCountOfZeroKeepsEveryRuleWithPoints) {
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    CPlaybackThermometricData data;
    // With a picture of 1000 by 1000 a thousandth is one pixel, so the points come out with the
    // numbers that were put in, and the test is about the rules alone.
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
