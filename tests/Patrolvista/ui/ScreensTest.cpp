// Shows each screen of the frame, the cards, the progress tiles and the play button bar with the skin and
// the translations installed, at the two screen sizes that operators use, and keeps a picture of each in
// the build folder (screens/) to be looked at. On every screen no text is an identifier, and showing it
// prints no Qt warning.
//
// Other tests share the X server and put their own windows on it, so the picture is made of this test's
// windows alone, each drawn where it stands on the screen.

#include "Patrolvista/ui/DetaiCardList.h"
#include "Patrolvista/ui/PatrolvueInterface.h"
#include "Patrolvista/ui/PngRollWidget.h"
#include "Patrolvista/ui/ProgressWidget.h"
#include "Patrolvista/ui/Public/AlarmPopup/PlayBtnFrame.h"
#include "Patrolvista/ui/Public/AlarmPopup/VolumeButton.h"
#include "Patrolvista/ui/TypeIntroductionCard.h"
#include "support/UiFixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Patrolvue::tagSearchResultInfo;

// The records depend on nothing but their index, so a list looks the same on each run, and a
// shorter list equals the start of a longer one. The pixmaps need a running QGuiApplication, so
// call this from inside a test. A count of 0 gives an empty list.
QList<tagSearchResultInfo> Records(int count) {
    const char* subTypes[] = {"dustbinOverflow", "illegalParkingofNon-MotorVehicle", "leave", "", ""};
    QList<tagSearchResultInfo> records;
    for (int i = 0; i < count; ++i) {
        tagSearchResultInfo record;
        // The kinds run 2, 3, 4, 1 and then repeat, so a list of two holds kinds 2 and 3 only, and
        // four records hold each kind once.
        record.iSearchKind = 1 + (i + 1) % 4;
        record.strEventType = Patrolvue::kindToEventType(record.iSearchKind);
        record.strSubType = record.iSearchKind == Patrolvue::SearchKindStreet ? subTypes[i % 2] : "";
        if (record.iSearchKind == Patrolvue::SearchKindPosition) {
            record.strSubType = "sleep";
        }
        // Starting at minute 10 keeps the minute at two digits: index 16 gives 08:26:05. Beyond
        // index 49 the minute would pass 59.
        record.strTime = "2026-03-14 08:" + std::to_string(10 + i) + ":05";
        // Indexes 0, 3, 6 and so on get the long name, so a row of four shows long and short names
        // side by side.
        record.strCameraName = i % 3 == 0 ? "North gate, entrance lane camera " + std::to_string(i)
                                          : "Lift lobby " + std::to_string(i);
        // Indexes 4, 9 and 14 keep a null pixmap, which shows the card without a picture. A list
        // of four or fewer has no such card.
        if (i % 5 != 4) {
            QImage picture(320, 180, QImage::Format_RGB32);
            // The remainder keeps the hue within the 0 to 359 that fromHsv accepts: index 8 gives
            // 376, hence 16.
            picture.fill(QColor::fromHsv(i * 47 % 360, 90, 150));
            record.pixPicture = QPixmap::fromImage(picture);
        }
        records << record;
    }
    return records;
}

// The builders make their widgets as children of the window they are given, so the window owns
// them and a further run of a builder starts with new ones.
class ScreensTest : public uitest::UiTest {
protected:
    // Shows the screen that `build` fills at each resolution, then looks at it.
    void Look(const char* screen, const std::function<void(QWidget*)>& build) {
        uitest::LookAt(screen, build);
    }
};

TEST_F(ScreensTest, TheModuleFrame) {
    // Declared outside the builder and captured by reference, so it outlives the widget it hands
    // out and is the same object at each size.
    Patrolvue::CPatrolvueInterface entry;
    Look("frame", [&entry](QWidget* window) {
        auto* layout = new QGridLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(entry.getAIWidget(window));
    });
}

TEST_F(ScreensTest, TheProgressTilesAndTheRollingPicture) {
    Look("progress", [](QWidget* window) {
        auto* layout = new QGridLayout(window);
        QList<Patrolvue::CProgressWidget*> tiles;
        for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
            auto* tile = new Patrolvue::CProgressWidget(window);
            tile->setSearchKind(kind);
            // Kinds 1 to 4 fill two rows of two; kind 3 lands in row 1, column 0. The rolling
            // picture takes row 2 across both columns.
            layout->addWidget(tile, (kind - 1) / 2, (kind - 1) % 2);
            tiles << tile;
        }
        auto* roll = new Patrolvue::CPngRollWidget(window);
        roll->setFixedSize(490, 236);
        layout->addWidget(roll, 2, 0, 1, 2);
        // Shown here already, because isVisible() further down stays false while the window is
        // hidden.
        window->show();
        roll->start();
        for (Patrolvue::CProgressWidget* tile : tiles) {
            tile->start();
        }
        // The tiles were appended in order of kind, so index 0 is kind 1.
        tiles[0]->setProgress({45, 0});
        tiles[1]->setProgress({80, 12});
        tiles[2]->setProgress({100, 3});
        tiles[3]->setProgress({10, 0});
        for (Patrolvue::CProgressWidget* tile : tiles) {
            auto* percent = tile->findChild<QLabel*>(QStringLiteral("m_pLabelProgress"));
            // The wait keeps the event loop turning, so what start() set going can advance until
            // the label appears. The tiles are waited for one after another, each with its own 30
            // seconds.
            QTRY_VERIFY_WITH_TIMEOUT(percent->isVisible(), 30000);
        }
    });
}

TEST_F(ScreensTest, TheCardsAndCardLists) {
    Look("cards", [](QWidget* window) {
        auto* layout = new QGridLayout(window);
        for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
            auto* intro = new Patrolvue::CTypeIntroductionCard(window);
            intro->setSearchKind(kind);
            intro->setViewMoreVisible(kind != Patrolvue::SearchKindAccess);
            intro->setFixedSize(254, 207);
            layout->addWidget(intro, kind - 1, 0);
            auto* row = new Patrolvue::CDetaiCardList(window);
            row->setLayoutMode(Patrolvue::CDetaiCardList::LayoutModeFramed, 1, 4);
            // The access row stays empty and its introduction card has no view-more control; the
            // lift row is half filled and the other two are full. The records' kinds are mixed,
            // whatever the kind of the row they stand in.
            if (kind != Patrolvue::SearchKindAccess) {
                row->addCards(Records(kind == Patrolvue::SearchKindLift ? 2 : 4));
            }
            layout->addWidget(row, kind - 1, 1);
        }
    });
}

TEST_F(ScreensTest, TheDetailCardListOfFourRowsOfFive) {
    Look("detail-cards", [](QWidget* window) {
        auto* layout = new QGridLayout(window);
        auto* list = new Patrolvue::CDetaiCardList(window);
        list->setLayoutMode(Patrolvue::CDetaiCardList::LayoutModePlain, 4, 5);
        // 17 cards for 20 places leave the grid partly empty, and three of the cards have no
        // picture.
        list->addCards(Records(17));
        layout->addWidget(list);
    });
}

TEST_F(ScreensTest, ThePlayButtonBarWithItsVolumePopup) {
    Look("play-bar", [](QWidget* window) {
        auto* layout = new QGridLayout(window);
        auto* video = new QWidget(window);
        video->setObjectName(QStringLiteral("m_pWidgetPlayWnd"));
        video->setAttribute(Qt::WA_StyledBackground);
        video->setFixedSize(960, 540);
        auto* bar = new Patrolvue::CPlayBtnFrame(window);
        bar->setFixedWidth(960);
        // Bottom alignment here and top alignment for the bar keep the two together at the border
        // of their rows, however tall the window is.
        layout->addWidget(video, 0, 0, Qt::AlignCenter | Qt::AlignBottom);
        layout->addWidget(bar, 1, 0, Qt::AlignCenter | Qt::AlignTop);
        window->show();
        bar->setPlayState(Patrolvue::CPlayBtnFrame::PlayStatePlaying);
        bar->setSpeedLevel(4);
        bar->setSoundOpened(true);
        auto* volume = bar->findChild<Patrolvue::CVolumeButton*>();
        QTRY_VERIFY(volume->isVisible());
        // No release follows, so the picture is taken with the button still pressed.
        QTest::mousePress(volume, Qt::LeftButton);
    });
}

} // namespace
