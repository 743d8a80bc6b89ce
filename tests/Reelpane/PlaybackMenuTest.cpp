/*
 * Checks the playback context menu and its two embedded widgets from the outside, through built
 * actions, emitted signals and laid-out forms. A menu is filled by InitMenu from a list of ids,
 * its items are then fetched by id with GetAction, and a choice, whether a triggered action or one
 * made in an embedded widget, comes back as a PlaybackMenuParam caught by a signal spy. InitMenu
 * has to run before items can be looked up. The transcoding widget is also tested alone, where
 * choices of text in its lists must arrive at the start signal as numeric codes. Expected contents
 * stand in literal tables, so a changed item, code or icon has to be changed here too.
 */
#include "PlaybackFixture.h"
#include "Quilvane/Action.h"
#include "Quilvane/CalendarTimeWidget.h"
#include "Reelpane/ui/ConvertPlaybackMenuWidget.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Reelpane/ui/PrecisePositionMenuWidget.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using namespace Reelpane;

// The menu's top-level entries: item texts, and "|" for a separator.
QStringList Entries(const QMenu& menu) {
    // Hidden actions are listed as well, because actions() does not filter by visibility. That is
    // why "Pause" appears in the expected lists although it starts hidden.
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return entries;
}

// Reads the newest emission, so after two choices it gives the second one. The spy must hold at
// least one emission, since last() on an empty list is invalid; callers check the size first.
PlaybackMenuParam Chosen(const QSignalSpy& spy) {
    return spy.last().first().value<PlaybackMenuParam>();
}

// The cases show that the list passed in only selects items: SlowForward is asked for before
// FastForward yet comes after it, and BackPlay given twice appears once. Sub-items without their
// parent, as in the last case, give an empty menu, not top-level entries. A separator closes a
// group even when nothing follows it, while VCASearch alone gets none.
TEST(PlaybackMenu, BuildsItsItemsInTheirOrderWithTheSeparatorRule) {
    struct Case {
        QList<PlaybackMenuId> items;
        QStringList entries;
    };
    const std::vector<Case> cases = {
        {{PlaybackMenuPlay, PlaybackMenuPause, PlaybackMenuStop, PlaybackMenuSlowForward,
          PlaybackMenuFastForward, PlaybackMenuSingleFrame},
         {"Play", "Pause", "Stop", "FastForward", "SlowForward", "SingleFrame", "|"}},
        {{PlaybackMenuVCASearch}, {"VCASearch"}},
        {{PlaybackMenuBackPlay, PlaybackMenuTemperature, PlaybackMenuSwitchToLiveView, PlaybackMenuBackPlay},
         {"BackPlay", "ShowTemperatureInformation", "|", "SwitchToLiveView", "|"}},
        {{PlaybackMenuAddDefaultTag, PlaybackMenuTraversingPlane}, {}},
    };
    for (const Case& test : cases) {
        // Each case gets its own menu, so no entries or separators carry over from the case
        // before.
        CPlaybackMenuManager menu(nullptr);
        menu.InitMenu(test.items);
        EXPECT_EQ(Entries(menu), test.entries);
    }
}

// The record of a choice starts empty and is known by its name, so that it can travel queued.
TEST(PlaybackMenu, ItsChoiceStartsEmptyUnderItsOwnName) {
    // A const object without an initializer compiles only because the type sets up its own
    // members, so the zeros checked below are guaranteed values and not leftovers of memory.
    const PlaybackMenuParam empty;
    EXPECT_EQ(std::make_tuple(empty.iMenuID, empty.dtPrecisePosition.isNull(), empty.iResolution,
                              empty.iBitRate, empty.iFrameRate),
              std::make_tuple(0, true, 0, 0, 0));
    // Looks the type up by its fully qualified name, as a queued connection has to do for its
    // arguments. An unregistered name gives 0, which cannot equal the id that qMetaTypeId returns.
    EXPECT_EQ(QMetaType::type("Reelpane::PlaybackMenuParam"), qMetaTypeId<PlaybackMenuParam>());
}

// Uses two menus: one with play controls only, for first states and for ids that are absent, and
// one whose two items bring sub-menus, for the lookup and reporting of nested items.
TEST(PlaybackMenu, StartsItemsInTheirStateAndFindsSubItems) {
    CPlaybackMenuManager clip(nullptr);
    clip.InitMenu({PlaybackMenuPlay, PlaybackMenuPause, PlaybackMenuStop, PlaybackMenuSlowForward,
                   PlaybackMenuFastForward, PlaybackMenuSingleFrame});
    for (const int id : {PlaybackMenuPlay, PlaybackMenuPause, PlaybackMenuStop, PlaybackMenuFastForward,
                         PlaybackMenuSlowForward, PlaybackMenuSingleFrame}) {
        ASSERT_NE(clip.GetAction(id), nullptr);
        // Play controls start disabled; a menu that has just been built offers no control over a
        // recording.
        EXPECT_FALSE(clip.GetAction(id)->isEnabled());
    }
    EXPECT_FALSE(clip.GetAction(PlaybackMenuPause)->isVisible());
    // An id that was not passed to InitMenu has no action at all, so GetAction may return null and
    // callers must check. IsActionEnabled answers false for the same id, which makes it usable
    // without that check.
    EXPECT_EQ(clip.GetAction(PlaybackMenuSingleFrameReverse), nullptr);
    EXPECT_FALSE(clip.IsActionEnabled(PlaybackMenuSingleFrameReverse));

    CPlaybackMenuManager vca(nullptr);
    // Only the two parents are requested. Their sub-items come with them, as the four entries of
    // VCASearch and the tag items below show.
    vca.InitMenu({PlaybackMenuVCASearch, PlaybackMenuTagControl});
    QAction* search = vca.GetAction(PlaybackMenuVCASearch);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isEnabled());
    ASSERT_NE(search->menu(), nullptr);
    EXPECT_EQ(Entries(*search->menu()), (QStringList{"EnableMotionDetection", "EnableTraversingPlane",
                                                     "EnableIntrusionDetection", "VCAConfig"}));
    // GetAction also finds items that sit inside a sub-menu, so callers need not know where an
    // item is placed.
    QAction* tag = vca.GetAction(PlaybackMenuAddCustomTag);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text(), QStringLiteral("AddCustomTag"));

    QSignalSpy chosen(&vca, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
    vca.GetAction(PlaybackMenuEditTag)->trigger();
    // Exactly one report is expected although the item sits one level down: a sub-menu's choice
    // must reach the outer menu's signal, but not once for each level.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(Chosen(chosen).iMenuID, PlaybackMenuEditTag);
    // Only the accurate positioning choice carries a time; for a plain item the position stays
    // null.
    EXPECT_TRUE(Chosen(chosen).dtPrecisePosition.isNull());
    vca.menuAction()->trigger();
    EXPECT_EQ(chosen.size(), 1) << "an action without an id reports nothing";
}

// The update methods take the state that now holds, and the text then offers the opposite step:
// recording on gives "StopRecording", recording off gives "StartRecording".
TEST(PlaybackMenu, TogglesTextsAndIconsOfRecordingSoundAndTheOtherItems) {
    CPlaybackMenuManager menu(nullptr);
    menu.InitMenu({PlaybackMenuRecord, PlaybackMenuAudio, PlaybackMenuTemperature, PlaybackMenuDigitalZoom});
    // The items are Quilvane::CAction objects behind the QAction pointer that GetAction returns;
    // the cast would give null for a plain QAction.
    auto* record = qobject_cast<Quilvane::CAction*>(menu.GetAction(PlaybackMenuRecord));
    ASSERT_NE(record, nullptr);
    menu.UpdateRecordState(true);
    EXPECT_EQ(record->text(), QStringLiteral("StopRecording"));
    menu.UpdateRecordState(false);
    EXPECT_EQ(record->text(), QStringLiteral("StartRecording"));
    EXPECT_EQ(record->toolTip(), record->text());
    menu.UpdateAudioState(true);
    EXPECT_EQ(menu.GetAction(PlaybackMenuAudio)->text(), QStringLiteral("CloseVoice"));
    // This update hands back the action it changed, so its new text can be read without another
    // lookup.
    EXPECT_EQ(menu.UpdateTemperatureState(true)->text(), QStringLiteral("HideTemperatureInformation"));
    EXPECT_EQ(menu.GetAction(PlaybackMenuDigitalZoom)->text(), QStringLiteral("OpenDigitalZoom"));
    // PanoramicView is not among this menu's items. Updating its state must neither crash nor
    // create the item, because the update can be called whatever the menu was built with.
    menu.UpdatePanoramicState(true);
    EXPECT_EQ(menu.GetAction(PlaybackMenuPanoramicView), nullptr);
    menu.SetMenuActionsVisible(false);
    EXPECT_FALSE(menu.GetAction(PlaybackMenuRecord)->isVisible());
}

// Covers the two items whose sub-menus are widgets, where a choice comes from a button or calendar
// and not from triggering an action. Both feed the same signal but differ in what happens to the
// open menu afterwards.
TEST(PlaybackMenu, ReportsTheWidgetsChoices) {
    CPlaybackMenuManager menu(nullptr);
    menu.InitMenu({PlaybackMenuTranscodingPlayback, PlaybackMenuAccuratePositioning});
    QSignalSpy chosen(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
    // The menu has to be really on screen: the checks on isVisible() further down would mean
    // nothing for a menu that was never shown.
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    auto* position =
        qobject_cast<CPrecisePositionMenuWidget*>(menu.GetAction(PlaybackMenuAccuratePositioning)->menu());
    ASSERT_NE(position, nullptr);
    const QDateTime when(QDate(2026, 3, 14), QTime(8, 30, 5));
    position->GetCalendarTimeWidget()->SetDateTime(when);
    // Setting the time and confirming it are two steps, and together they must give one report. If
    // both steps reported, the size check on the next line would find two.
    position->GetCalendarTimeWidget()->Confirm();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(Chosen(chosen).iMenuID, PlaybackMenuAccuratePositioning);
    EXPECT_EQ(Chosen(chosen).dtPrecisePosition, when);
    EXPECT_TRUE(menu.isVisible()) << "a chosen position leaves the menu open";

    CConvertPlaybackMenuWidget* convert = menu.GetConvertWidget();
    ASSERT_NE(convert, nullptr);
    auto* resolution = convert->findChild<QComboBox*>(QStringLiteral("m_pComboResolution"));
    auto* bitRate = convert->findChild<QComboBox*>(QStringLiteral("m_pComboVideoBitrate"));
    // The entry is chosen by text because its place in the list is not its code: HD720p is ninth,
    // at index 8, but has code 19. findText gives -1 for an unknown text, which would clear the
    // selection.
    resolution->setCurrentIndex(resolution->findText(QStringLiteral("HD720p")));
    bitRate->setCurrentIndex(bitRate->findText(QStringLiteral("2048")));
    // The button is found by its object name, which is therefore part of what this test relies on.
    convert->findChild<QPushButton*>(QStringLiteral("Quilvane__CPushButton"))->click();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_FALSE(menu.isVisible()) << "a transcoded start closes the menu";
    EXPECT_EQ(Chosen(chosen).iMenuID, PlaybackMenuTranscodingPlayback);
    // The report carries codes, not the texts shown: "HD720p" arrives as 19 and "2048" as 23. The
    // frame rate was not touched, so it is the code 0 of "FullFrame".
    EXPECT_EQ(Chosen(chosen).iResolution, 19);
    EXPECT_EQ(Chosen(chosen).iBitRate, 23);
    EXPECT_EQ(Chosen(chosen).iFrameRate, 0);
}

// Gives each test its own transcoding widget, with the default tables until the test calls
// SetResolutionList. The helpers reach the widget's children by object name, so a renamed child
// makes them return null.
class ConvertWidget : public testing::Test {
protected:
    QComboBox* Combo(const char* name) { return m_widget.findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* Edit() { return m_widget.findChild<QLineEdit*>(QStringLiteral("m_pEditBitrate")); }
    // Clicks the start button and returns what the signal carried, in the order resolution, bit
    // rate, frame rate. The spy is made on each call and before the click, so index 0 is this
    // click's emission and earlier starts are not seen. The signal must have been emitted by the
    // time click() returns, otherwise there is no entry 0 to read.
    QList<int> Start() {
        QSignalSpy started(&m_widget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback);
        m_widget.findChild<QPushButton*>(QStringLiteral("Quilvane__CPushButton"))->click();
        return {started[0][0].toInt(), started[0][1].toInt(), started[0][2].toInt()};
    }
    // The list's entries as (text, code).
    static std::vector<std::pair<std::string, int>> Entries(QComboBox* combo) {
        std::vector<std::pair<std::string, int>> entries;
        entries.reserve(static_cast<std::size_t>(combo->count()));
        for (int index = 0; index < combo->count(); ++index) {
            // An entry without a numeric code reads as 0 through toInt(), so a lost code shows up
            // as a mismatch wherever the table expects another number.
            entries.emplace_back(combo->itemText(index).toStdString(), combo->itemData(index).toInt());
        }
        return entries;
    }
    static QStringList Texts(QComboBox* combo) {
        QStringList texts;
        for (int index = 0; index < combo->count(); ++index) {
            texts << combo->itemText(index);
        }
        return texts;
    }

    CConvertPlaybackMenuWidget m_widget{nullptr};
};

// Starts once untouched and once after choosing from all three lists, so that both the preselected
// codes and the mapping from text to code are covered.
TEST_F(ConvertWidget, OffersTheDefaultCodes) {
    EXPECT_EQ(Combo("m_pComboResolution")->count(), 16);
    EXPECT_EQ(Combo("m_pComboResolution")->currentText(), QStringLiteral("DCIF"));
    EXPECT_EQ(Combo("m_pComboVideoBitrate")->count(), 27);
    EXPECT_EQ(Combo("m_pComboVideoBitrate")->currentText(), QStringLiteral("16"));
    QComboBox* frameRate = Combo("m_pComboFrameRate");
    EXPECT_EQ(frameRate->count(), 17);
    EXPECT_EQ(frameRate->currentText(), QStringLiteral("FullFrame"));
    // "15" stands at index 12, between "12" and "16", but its code is 14. The list is ordered by
    // rate and not by code, so an index must never be used as a frame rate code.
    EXPECT_EQ(Texts(frameRate).mid(11, 3), (QStringList{"12", "15", "16"}));
    EXPECT_EQ(frameRate->itemData(12).toInt(), 14);
    // Without any choice the first entries are started: "DCIF" is 0, "16" is 1 and "FullFrame" is
    // 0. The bit rate codes begin at 1, hence the single non-zero value.
    EXPECT_EQ(Start(), (QList<int>{0, 1, 0}));
    Combo("m_pComboResolution")
        ->setCurrentIndex(Combo("m_pComboResolution")->findText(QStringLiteral("HD720p")));
    // The default bit rate codes run from 1 without a gap, so code 23 is at index 22, the entry
    // "2048". This shortcut holds for this list only.
    Combo("m_pComboVideoBitrate")->setCurrentIndex(23 - 1);
    frameRate->setCurrentIndex(frameRate->findText(QStringLiteral("15")));
    EXPECT_EQ(Start(), (QList<int>{19, 23, 14}));
}

// The widget's three tables, whole, as (text, code) in the order they are offered.
const std::vector<std::pair<std::string, int>> kResolutionTable = {
    {"DCIF", 0},       {"CIF", 1},       {"QCIF", 2},       {"4CIF", 3},      {"CIF2", 4},    {"VGA", 16},
    {"UXGA", 17},      {"SVGA", 18},     {"HD720p", 19},    {"XVGA", 20},     {"HD900p", 21}, {"HD1080i", 27},
    {"2560*1920", 28}, {"1600*304", 29}, {"2048*1536", 30}, {"2448*2048", 31}};
// The codes rise by one from 1 to 27 in the order shown. The test with a device's descending codes
// depends on this, as it takes the reversed table for its expected list.
const std::vector<std::pair<std::string, int>> kBitRateTable = {
    {"16", 1},    {"32", 2},    {"48", 3},    {"64", 4},    {"80", 5},    {"96", 6},    {"128", 7},
    {"160", 8},   {"192", 9},   {"224", 10},  {"256", 11},  {"320", 12},  {"384", 13},  {"448", 14},
    {"512", 15},  {"640", 16},  {"768", 17},  {"896", 18},  {"1024", 19}, {"1280", 20}, {"1536", 21},
    {"1792", 22}, {"2048", 23}, {"3072", 24}, {"4096", 25}, {"8192", 26}, {"16384", 27}};
// The last five codes do not follow the order of the rates: "15" is 14, "16" is 12, "18" is 15,
// "20" is 13 and "22" is 16. Sorting by code and sorting by rate therefore give different lists.
const std::vector<std::pair<std::string, int>> kFrameRateTable = {
    {"FullFrame", 0}, {"1/16", 1}, {"1/8", 2}, {"1/4", 3}, {"1/2", 4}, {"1", 5},
    {"2", 6},         {"4", 7},    {"6", 8},   {"8", 9},   {"10", 10}, {"12", 11},
    {"15", 14},       {"16", 12},  {"18", 15}, {"20", 13}, {"22", 16}};

// Checks the default tables under each resolution first, then the same tables seen through a
// device's own list of codes, which replaces the defaults.
TEST_F(ConvertWidget, OffersEveryResolutionWithEveryRateOfItsTables) {
    EXPECT_EQ(Entries(Combo("m_pComboResolution")), kResolutionTable);
    for (int index = 0; index < Combo("m_pComboResolution")->count(); ++index) {
        SCOPED_TRACE(index);
        // Changing the resolution may refill the rate lists, so both are compared again after each
        // change and not only once at the start.
        Combo("m_pComboResolution")->setCurrentIndex(index);
        EXPECT_EQ(Entries(Combo("m_pComboVideoBitrate")), kBitRateTable);
        EXPECT_EQ(Entries(Combo("m_pComboFrameRate")), kFrameRateTable);
    }
    // A device's codes take their texts from the same tables, in the device's order; codes the tables
    // do not know are left out.
    Gauntry::VideoResolutionEntryOfPlayConvert every;
    every.iResolution = 40;
    every.szName = "every code";
    // Runs from 40 down to -1, so it goes past both ends of the tables: -1, 17 and above for frame
    // rates, and 0 and 28 and above for bit rates must all be dropped. Counting down makes the
    // device's order differ from the default one.
    for (int code = 40; code >= -1; --code) {
        every.vecBitRate.push_back(code);
        every.vecFrameRate.push_back(code);
    }
    m_widget.SetResolutionList({every});
    std::vector<std::pair<std::string, int>> bitRates(kBitRateTable.rbegin(), kBitRateTable.rend());
    // The frame rate table cannot simply be reversed, since its codes are out of order. Sorting by
    // falling code puts "22" (16) first, then "18" (15), "15" (14), "20" (13) and "16" (12).
    std::vector<std::pair<std::string, int>> frameRates = kFrameRateTable;
    std::sort(frameRates.begin(), frameRates.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    EXPECT_EQ(Entries(Combo("m_pComboVideoBitrate")), bitRates);
    EXPECT_EQ(Entries(Combo("m_pComboFrameRate")), frameRates);
}

// One entry lists bit rate codes and the other gives a range, and the test switches between them.
// The first entry becomes the current one as soon as the list is set, so its rates can be read
// without choosing it.
TEST_F(ConvertWidget, TakesADevicesResolutionsWithTheirOwnRates) {
    Gauntry::VideoResolutionEntryOfPlayConvert listed;
    listed.iResolution = 27;
    listed.szName = "HD1080i";
    // 99 is in no table, so only 23 and 7 remain, as "2048" and "128", in the order the device
    // gave them.
    listed.vecBitRate = {23, 99, 7};
    // Neither code is known, which leaves the frame rate list empty. A start then reports frame
    // rate 0.
    listed.vecFrameRate = {40, 41};
    Gauntry::VideoResolutionEntryOfPlayConvert ranged;
    ranged.iResolution = 19;
    ranged.szName = "HD720p";
    // With the list flag off, the rates come from the minimum, maximum and default set below, and
    // the edit field takes the place of the bit rate list.
    ranged.bBitRateList = false;
    ranged.iBitRateMin = 32;
    ranged.iBitRateMax = 4096;
    ranged.iBitRateDefault = 1024;
    ranged.vecFrameRate = {5};
    m_widget.SetResolutionList({listed, ranged});
    EXPECT_EQ(Texts(Combo("m_pComboVideoBitrate")), (QStringList{"2048", "128"}));
    EXPECT_EQ(Combo("m_pComboFrameRate")->count(), 0);
    // isHidden() is used because the widget is never shown in this test: isVisible() would be
    // false for the list and the field alike, whichever of them is switched off.
    EXPECT_TRUE(Edit()->isHidden());
    EXPECT_EQ(Start(), (QList<int>{27, 23, 0}));

    // A resolution with a range takes a typed rate, which reaches the start.
    Combo("m_pComboResolution")->setCurrentIndex(1);
    EXPECT_FALSE(Edit()->isHidden());
    EXPECT_TRUE(Combo("m_pComboVideoBitrate")->isHidden());
    EXPECT_EQ(Edit()->text(), QStringLiteral("1024"));
    Edit()->setText(QStringLiteral("3000"));
    // In range mode the second value is the typed number itself, 3000, not a table code as in list
    // mode. The 5 is the code of the frame rate "1".
    EXPECT_EQ(Start(), (QList<int>{19, 3000, 5}));
    // Going back to the listed resolution must also switch the field off again, not only switch it
    // on for the range.
    Combo("m_pComboResolution")->setCurrentIndex(0);
    EXPECT_TRUE(Edit()->isHidden());

    m_widget.SetResolutionList({});
    EXPECT_EQ(Combo("m_pComboResolution")->count(), 0);
    // The two entries are "2048" and "128" from the resolution chosen last. With no resolution to
    // select, no new rates are loaded over them.
    EXPECT_EQ(Combo("m_pComboVideoBitrate")->count(), 2) << "an empty list leaves the rates as they were";
    EXPECT_EQ(Start().first(), 0);
}

// The minimum and maximum arrive swapped, 4096 and 32. An integer validator with its bottom above
// its top would accept no number, so the widget has to order them first.
TEST_F(ConvertWidget, OrdersAnUpsideDownRangeOfBitRates) {
    Gauntry::VideoResolutionEntryOfPlayConvert ranged;
    ranged.iResolution = 19;
    ranged.szName = "HD720p";
    ranged.bBitRateList = false;
    ranged.iBitRateMin = 4096;
    ranged.iBitRateMax = 32;
    ranged.iBitRateDefault = 1024;
    m_widget.SetResolutionList({ranged});
    const auto* validator = qobject_cast<const QIntValidator*>(Edit()->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 32);
    EXPECT_EQ(validator->top(), 4096);
    EXPECT_EQ(Edit()->text(), QStringLiteral("1024")) << "the default lies in the ordered range";
    // A text set by code is not refused by the validator as typing would be, so 99999 gets into
    // the field and the limit has to be applied before the value is reported: 4096 is what
    // arrives.
    Edit()->setText(QStringLiteral("99999"));
    EXPECT_EQ(Start(), (QList<int>{19, 4096, 0})) << "a typed rate is held to the range";
}

// Both widgets' forms as laid out: cells, sizes, alignments, texts with the context each is translated in,
// and the tab order.
TEST(MenuWidgetForms, AreLaidOutAsTheirTablesSay) {
    // Stands before the widgets, so that texts looked up while they are built already come back as
    // "context/source". Its destructor removes it again, and being declared first it outlives both
    // widgets.
    const reelpanetest::ContextTranslator translator;
    CConvertPlaybackMenuWidget convert(nullptr);
    QWidget* form = convert.findChild<QWidget*>(QStringLiteral("CConvertPlaybackMenuWidgetUi"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(375, 133));
    auto* grid = form->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalSpacing(), 10);
    struct Cell {
        const char* name;
        int row;
        int column;
        const char* text; // "" for a list
        Qt::Alignment inCell;
    };
    // Without a value the flags are zero, meaning the item fills its cell with no alignment of its
    // own.
    const Qt::Alignment none;
    // The bit rate row holds only its two labels here, because the list and the edit field share
    // cell (1, 1) through a nested layout that is checked separately. "Kbps" is expected without a
    // context, so it is not translated, and the Bitrate label is looked up under another context
    // than its neighbours.
    for (const Cell& cell : {
             Cell{"m_pLaResolution", 0, 0, "CConvertPlaybackMenuWidgetUi/Resolution", none},
             Cell{"m_pComboResolution", 0, 1, "", none},
             Cell{"m_pLaVideoBitrate", 1, 0, "Reelpane::CConvertPlaybackMenuWidget/Bitrate",
                  Qt::AlignVCenter},
             Cell{"m_pLaVideoBitrateUnit", 1, 2, "Kbps", none},
             Cell{"m_pLaFrameRate", 2, 0, "CConvertPlaybackMenuWidgetUi/FrameRate", Qt::AlignVCenter},
             Cell{"m_pComboFrameRate", 2, 1, "", none},
             Cell{"Quilvane__CPushButton", 3, 1, "CConvertPlaybackMenuWidgetUi/TranscodingPlayback", none},
         }) {
        SCOPED_TRACE(cell.name);
        auto* widget = form->findChild<QWidget*>(QLatin1String(cell.name));
        ASSERT_NE(widget, nullptr);
        // indexOf looks only at the grid's direct items, so -1 would also mean that the widget has
        // moved into a nested layout.
        const int index = grid->indexOf(widget);
        ASSERT_GE(index, 0);
        // The starting values match no valid cell, so a position that was not filled in cannot
        // pass by accident.
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(std::make_tuple(row, column, rows, columns), std::make_tuple(cell.row, cell.column, 1, 1));
        EXPECT_EQ(grid->itemAt(index)->alignment(), cell.inCell);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QLatin1String(cell.text));
            // The unit label is the one label without a fixed size of 100 by 24; its size policy
            // is checked instead.
            if (label->objectName() != QLatin1String("m_pLaVideoBitrateUnit")) {
                EXPECT_EQ(label->minimumSize(), QSize(100, 24));
                EXPECT_EQ(label->maximumSize(), QSize(100, 24));
                EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            } else {
                EXPECT_EQ(label->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
                EXPECT_EQ(label->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_TRUE(button->inherits("Quilvane::CCommandButton"));
            EXPECT_EQ(button->text(), QLatin1String(cell.text));
        } else {
            EXPECT_TRUE(widget->inherits("Quilvane::CComboBox"));
            EXPECT_EQ(widget->minimumSize(), QSize(150, 24));
            // QWIDGETSIZE_MAX is Qt's value for no upper limit, so these lists may grow in width
            // but not in height.
            EXPECT_EQ(widget->maximumSize(), QSize(QWIDGETSIZE_MAX, 24));
        }
    }
    // The item in this cell is a layout and not a widget; layout() would return null if a widget
    // sat there directly.
    auto* rates = grid->itemAtPosition(1, 1)->layout();
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->objectName(), QStringLiteral("horizontalLayout"));
    EXPECT_EQ(rates->spacing(), 0);
    ASSERT_EQ(rates->count(), 2);
    QWidget* bitRate = rates->itemAt(0)->widget();
    QWidget* edit = rates->itemAt(1)->widget();
    ASSERT_NE(bitRate, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(bitRate->objectName(), QStringLiteral("m_pComboVideoBitrate"));
    EXPECT_EQ(bitRate->minimumSize(), QSize(150, 24));
    EXPECT_EQ(bitRate->maximumSize(), QSize(150, 24));
    EXPECT_EQ(edit->objectName(), QStringLiteral("m_pEditBitrate"));
    EXPECT_TRUE(edit->inherits("Quilvane::CValidateLineEdit"));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(edit)->text().isEmpty());
    auto* resolution = form->findChild<QWidget*>(QStringLiteral("m_pComboResolution"));
    auto* frameRate = form->findChild<QWidget*>(QStringLiteral("m_pComboFrameRate"));
    // The tab order, read along the focus chain, which also runs through the lists' own children.
    const QList<QWidget*> tabbed = {resolution, bitRate, edit, frameRate};
    QList<QWidget*> chain;
    QWidget* next = resolution;
    // The focus chain is a ring, so the walk needs a limit: it ends once all four widgets are seen
    // or after 100 steps. Other widgets on the way are passed over, and a second visit does not
    // count, which leaves the four in the order in which they are first reached.
    for (int step = 0; step < 100 && chain.size() < tabbed.size(); ++step, next = next->nextInFocusChain()) {
        if (tabbed.contains(next) && !chain.contains(next)) {
            chain << next;
        }
    }
    EXPECT_EQ(chain, tabbed);
    auto* frames = qobject_cast<QComboBox*>(frameRate);
    // The list's own entries are translated under the widget's context, not under the form's as
    // most of the labels are.
    EXPECT_EQ(frames->itemText(0), QStringLiteral("Reelpane::CConvertPlaybackMenuWidget/FullFrame"));

    CPrecisePositionMenuWidget position(nullptr);
    QWidget* calendarForm = position.findChild<QWidget*>(QStringLiteral("CPrecisePositionMenuWidgetClassUi"));
    ASSERT_NE(calendarForm, nullptr);
    EXPECT_EQ(calendarForm->size(), QSize(400, 300));
    auto* outer = calendarForm->findChild<QGridLayout*>(QStringLiteral("gridLayout_2"));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->spacing(), 0);
    EXPECT_EQ(outer->contentsMargins(), QMargins(10, 1, 10, 1));
    auto* holder = calendarForm->findChild<QWidget*>(QStringLiteral("widget"));
    ASSERT_NE(holder, nullptr);
    // The calendar sits two layouts deep: the outer grid holds a plain widget, and that widget's
    // own grid holds the calendar. The margins belong to the outer grid only.
    EXPECT_EQ(outer->itemAtPosition(0, 0)->widget(), holder);
    auto* inner = qobject_cast<QGridLayout*>(holder->layout());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->objectName(), QStringLiteral("gridLayout"));
    EXPECT_EQ(inner->spacing(), 0);
    EXPECT_EQ(inner->contentsMargins(), QMargins());
    QWidget* calendar = inner->itemAtPosition(0, 0)->widget();
    ASSERT_NE(calendar, nullptr);
    // The accessor must return the very object placed in the form, so that a time set through it
    // is the one the user sees.
    EXPECT_EQ(calendar, position.GetCalendarTimeWidget());
    EXPECT_EQ(calendar->objectName(), QStringLiteral("m_pCalendarTimeWidget"));
    EXPECT_EQ(calendar->parentWidget(), holder);
}

// The tail action belongs to the caller, who may delete it at any time while the menu still shows
// it. The menu must not keep a pointer that it later uses to remove the old action.
TEST(PlaybackMenu, ATailActionThatItsOwnerDeletedIsNeverTouched) {
    CPlaybackMenuManager menu(nullptr);
    menu.InitMenu({PlaybackMenuPlay});
    auto* first = new QAction(QStringLiteral("first"), nullptr);
    menu.SetTailAction(first);
    EXPECT_EQ(Entries(menu), (QStringList{"Play", "|", "first"}));
    // A deleted QAction leaves the menus it was added to by itself. Replacing the tail afterwards
    // is the critical step, because the previous tail no longer exists.
    delete first;
    QAction second(QStringLiteral("second"), nullptr);
    // A new tail replaces the old one and is not added to it; the separator before it belongs to
    // the play items and so appears once.
    menu.SetTailAction(&second);
    EXPECT_EQ(Entries(menu), (QStringList{"Play", "|", "second"}));
    // Null takes the tail away and leaves the separator. The action itself is not deleted, which
    // matters here because it lives on the stack.
    menu.SetTailAction(nullptr);
    EXPECT_EQ(Entries(menu), (QStringList{"Play", "|"}));
}

// Every item of the menu as its table gives it: place, text, icons, tool tip, first state, and the texts
// and icons of the items that toggle.
struct ItemRow {
    // The number is the item's PlaybackMenuId, written out so that a shifted enumeration is
    // noticed.
    int id;
    const char* text;
    const char* icon; // folder word and file, "" for none
    // Empty means that the link icon is not checked, whereas an empty icon above requires the item
    // to have none.
    const char* linkIcon;
    // 0 for the top level, otherwise the id of the item whose sub-menu holds this one, such as 10
    // for AddDefaultTag.
    int parent;
    // The item's state apart from its visibility; the comparison combines it with the next field.
    bool enabled;
    bool visible;
};

// Turns a table entry into a resource path: "Menu Play_nor.svg" is split at its first space,
// "Menu" selects the folder and "Play_nor.svg" is appended. A first word other than Menu or
// Toolbar falls through to the Icon folder, so a mistyped one shows up as a missing file.
QString IconPath(const QString& word) {
    if (word.isEmpty()) {
        return {};
    }
    const QString folder = word.section(QLatin1Char(' '), 0, 0);
    const QString file = word.section(QLatin1Char(' '), 1);
    const QString base = folder == QLatin1String("Menu")
                             ? QStringLiteral(":/Kestrix/Menu/Images/Public/Menu/")
                         : folder == QLatin1String("Toolbar")
                             ? QStringLiteral(":/Kestrix/Toolbar/Images/Public/Control/Toolbar/")
                             : QStringLiteral(":/Kestrix/Icon/Images/Public/Icon/");
    return base + file;
}

// The icon shows the picture of its file, or nothing where the table gives none.
::testing::AssertionResult ShowsIcon(const QIcon& icon, const QString& word) {
    if (word.isEmpty()) {
        return icon.isNull() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "an icon";
    }
    const QString path = IconPath(word);
    // Checked first because an icon made from a missing file draws nothing. Two empty pictures
    // would compare equal, and a missing resource would pass as a match.
    if (!QFile::exists(path)) {
        return ::testing::AssertionFailure() << path.toStdString() << " is missing";
    }
    // An icon cannot be compared directly and does not tell its file, so both are drawn at 16
    // pixels and the pictures are compared.
    if (icon.pixmap(16).toImage() != QIcon(path).pixmap(16).toImage()) {
        return ::testing::AssertionFailure() << "not " << path.toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Builds the full menu once, compares its order, then each item's first state, and last the items
// that toggle. The toggles have to come last, since they change texts and icons that the table of
// first states describes.
TEST(PlaybackMenu, HoldsEveryItemOfItsTable) {
    const std::vector<ItemRow> rows = {
        {1, "BackPlay", "Menu ReversePlay_nor.svg", "", 0, false, true},
        {2, "Play", "Menu Play_nor.svg", "", 0, false, true},
        {3, "Pause", "Menu Pause_nor.svg", "", 0, false, false},
        {4, "Stop", "Menu Stop_nor.svg", "", 0, false, true},
        {5, "FastForward", "Menu PlayFast_nor.svg", "", 0, false, true},
        {6, "SlowForward", "Menu PlaySlow_nor.svg", "", 0, false, true},
        {7, "SingleFrameReverse", "Menu ReverseFrame_nor.svg", "", 0, false, true},
        {8, "SingleFrame", "Menu ForwardPlay_nor.svg", "", 0, false, true},
        {9, "OpenDigitalZoom", "Menu EZoom_nor.svg", "Toolbar EZoom_nor.svg", 0, false, true},
        {10, "TagControl", "Menu tag_nor.svg", "", 0, false, true},
        {11, "AddDefaultTag", "Toolbar QuickAddTag.png", "", 10, false, true},
        {12, "AddCustomTag", "Toolbar CustomAddTag.png", "", 10, false, true},
        {13, "EditTag", "Toolbar See.png", "", 10, false, true},
        {14, "TranscodingPlayback", "Toolbar ConvertPlay.svg", "", 0, false, true},
        {15, "ShowTemperatureInformation", "Menu ManualThermometry_dis.svg", "", 0, true, true},
        {16, "AccuratePositioning", "Menu Synchronization_nor.svg", "", 0, false, true},
        {17, "Screenshot", "Menu Snapshot_nor.svg", "", 0, false, true},
        {18, "OtherCaptureModes", "Menu Snapshot_nor.svg", "", 0, false, true},
        {19, "PrintSnapshot", "", "", 18, false, true},
        {20, "SendCaptureFileEmail", "", "", 18, false, true},
        {21, "CustomCapture", "", "", 18, false, true},
        {22, "StartRecording", "Menu Record_nor.svg", "Toolbar Record_nor.svg", 0, false, true},
        {23, "Download", "Menu Download.svg", "", 0, false, true},
        {24, "AudioOn", "Menu VolumeOpen_nor.svg", "", 0, false, true},
        {25, "SwitchCamera", "Toolbar SwitchChannel.png", "", 0, false, true},
        {26, "FisheyeExpansion", "Menu FishEyeExpansion_nor.svg", "", 0, false, true},
        {27, "PanoramicView", "Icon SkyglintExpand.png", "", 0, false, true},
        {28, "SwitchToLiveView", "Menu InstanReplay_nor.svg", "", 0, true, true},
        {29, "VCASearch", "Menu vca_Search.svg", "", 0, true, true},
        {30, "EnableMotionDetection", "Menu motion.svg", "", 29, true, true},
        {31, "EnableTraversingPlane", "Menu travsplan.svg", "", 29, true, true},
        {32, "EnableIntrusionDetection", "Menu instrusion.svg", "", 29, true, true},
        {33, "VCAConfig", "Menu config.svg", "", 29, true, true},
    };
    CPlaybackMenuManager menu(nullptr);
    QList<PlaybackMenuId> all;
    // The ids are passed in falling order and include the sub-items, so neither the caller's order
    // nor an explicitly listed sub-item may affect the result.
    for (int id = 33; id >= 1; --id) {
        all << static_cast<PlaybackMenuId>(id);
    }
    menu.InitMenu(all);
    EXPECT_EQ(Entries(menu), (QStringList{"BackPlay",
                                          "Play",
                                          "Pause",
                                          "Stop",
                                          "FastForward",
                                          "SlowForward",
                                          "SingleFrame",
                                          "SingleFrameReverse",
                                          "OpenDigitalZoom",
                                          "ShowTemperatureInformation",
                                          "|",
                                          "TagControl",
                                          "|",
                                          "TranscodingPlayback",
                                          "|",
                                          "AccuratePositioning",
                                          "Screenshot",
                                          "OtherCaptureModes",
                                          "StartRecording",
                                          "Download",
                                          "AudioOn",
                                          "SwitchCamera",
                                          "|",
                                          "FisheyeExpansion",
                                          "|",
                                          "PanoramicView",
                                          "|",
                                          "SwitchToLiveView",
                                          "|",
                                          "VCASearch"}))
        << "the items stand in their fixed order whatever the order of the list";
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(row.id);
        auto* item = qobject_cast<Quilvane::CAction*>(menu.GetAction(row.id));
        ASSERT_NE(item, nullptr);
        // The id is stored with the action itself, which is how a triggered action can be traced
        // back to its menu item.
        EXPECT_EQ(item->GetPairData(Qt::UserRole).toInt(), row.id);
        EXPECT_EQ(item->text(), QString::fromLatin1(row.text));
        EXPECT_TRUE(ShowsIcon(item->icon(), QString::fromLatin1(row.icon)));
        if (*row.linkIcon != '\0') {
            EXPECT_TRUE(ShowsIcon(item->linkButtonIcon(), QString::fromLatin1(row.linkIcon)));
        }
        // Qt reads a hidden action as disabled.
        EXPECT_EQ(item->isEnabled(), row.enabled && row.visible);
        EXPECT_EQ(item->isVisible(), row.visible);
        // An unset tool tip reads as the text, so both kinds read the same.
        EXPECT_EQ(item->toolTip(), item->text());
        EXPECT_FALSE(item->isCheckable());
        const QList<QAction*> place =
            row.parent == 0 ? menu.actions() : menu.GetAction(row.parent)->menu()->actions();
        EXPECT_TRUE(place.contains(item)) << "under " << row.parent;
        // Sub-items too are children of the main menu and not of the sub-menu that shows them, so
        // they live exactly as long as the main menu.
        EXPECT_EQ(item->parent(), &menu);
    }
    // The sub-menus of 14 and 16 are the two widgets; every sub-menu goes with the menu.
    EXPECT_NE(qobject_cast<CConvertPlaybackMenuWidget*>(menu.GetAction(14)->menu()), nullptr);
    EXPECT_NE(qobject_cast<CPrecisePositionMenuWidget*>(menu.GetAction(16)->menu()), nullptr);
    for (const int parent : {10, 14, 16, 18, 29}) {
        EXPECT_EQ(menu.GetAction(parent)->menu()->parent(), &menu) << parent;
    }

    // One item with two faces. An empty icon or link icon means that it is not compared, not that
    // the item must be without one.
    struct Toggle {
        int id;
        // Wrapping the calls in one type evens out their signatures, since at least
        // UpdateTemperatureState returns a value, which its lambda drops.
        std::function<void(bool)> update;
        const char* onText;
        const char* onIcon;
        const char* onLink;
        const char* offText;
        const char* offIcon;
        const char* offLink;
    };
    // The lambdas hold the menu by reference, so it must outlive this list. Digital zoom keeps the
    // same menu icon in both states and changes only its link icon, so for that item the link
    // column is what shows the toggle.
    const std::vector<Toggle> toggles = {
        {9, [&](bool on) { menu.UpdateDigitalZoomState(on); }, "CloseDigitalZoom", "Menu EZoom_nor.svg",
         "Toolbar EZoom_sli.svg", "OpenDigitalZoom", "Menu EZoom_nor.svg", "Toolbar EZoom_nor.svg"},
        {15, [&](bool on) { menu.UpdateTemperatureState(on); }, "HideTemperatureInformation", "", "",
         "ShowTemperatureInformation", "", ""},
        {22, [&](bool on) { menu.UpdateRecordState(on); }, "StopRecording", "Menu RecordStop_nor.svg",
         "Toolbar RecordStop_sli.svg", "StartRecording", "Menu Record_nor.svg", "Toolbar Record_nor.svg"},
        {24, [&](bool on) { menu.UpdateAudioState(on); }, "CloseVoice", "Menu VolumeClose_nor.svg", "",
         "AudioOn", "Menu VolumeOpen_nor.svg", ""},
        {27, [&](bool on) { menu.UpdatePanoramicState(on); }, "OriginalView", "Icon Skyglint.png", "",
         "PanoramicView", "Icon SkyglintExpand.png", ""},
        {30, [&](bool on) { menu.UpdateMotionDetectionState(on); }, "DisableMotionDetection", "", "",
         "EnableMotionDetection", "", ""},
        {31, [&](bool on) { menu.UpdateTraversingPlaneState(on); }, "CloseTraversingPlane", "", "",
         "EnableTraversingPlane", "", ""},
        {32, [&](bool on) { menu.UpdateIntrusionDetectionState(on); }, "CloseIntrusionDetection", "", "",
         "EnableIntrusionDetection", "", ""},
    };
    for (const Toggle& toggle : toggles) {
        auto* item = qobject_cast<Quilvane::CAction*>(menu.GetAction(toggle.id));
        ASSERT_NE(item, nullptr);
        // The items start in their off state, so switching on comes first to force a real change;
        // switching off must then restore the first text and icon.
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::to_string(toggle.id) + (on ? " on" : " off"));
            toggle.update(on);
            EXPECT_EQ(item->text(), QString::fromLatin1(on ? toggle.onText : toggle.offText));
            EXPECT_EQ(item->toolTip(), item->text()) << "the tool tip follows the text";
            const char* icon = on ? toggle.onIcon : toggle.offIcon;
            if (*icon != '\0') {
                EXPECT_TRUE(ShowsIcon(item->icon(), QString::fromLatin1(icon)));
            }
            const char* link = on ? toggle.onLink : toggle.offLink;
            if (*link != '\0') {
                EXPECT_TRUE(ShowsIcon(item->linkButtonIcon(), QString::fromLatin1(link)));
            }
        }
    }
}

} // namespace
