// Shows the home page before, during and after an inspection, and the export's range chooser and
// progress dialog, at the screen sizes that operators use; pictures go to the build folder (screens/).

#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/ui/ExportExcelWidget.h"
#include "Patrolvista/ui/ExportFlow.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/ProgressWidget.h"
#include "Patrolvista/ui/SearchHomeDlg.h"
#include "Quilvane/ProgressDialogWithClose.h"
#include "Site/BuiltInSite.h"
#include "Site/Site.h"
#include "support/HomeFixture.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using namespace hometest;

// The longest a test waits for a page to reach the state to be pictured; the wait ends as soon as
// it does.
constexpr int kSearchWaitMs = 20000;

class HomeScreensTest : public HomeUiTest {
protected:
    // The home page filling the window, attached to the coordinator and set to the day of the events.
    Patrolvue::CSearchHomeDlg* AddPage(QWidget* window) {
        auto* layout = new QGridLayout(window);
        // Without margins the page covers the window up to its edges.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new Patrolvue::CSearchHomeDlg(window);
        layout->addWidget(page);
        page->connectSearchManager(Patrolvue::NoPage);
        page->findChild<QDateTimeEdit*>(QStringLiteral("m_pDateTime"))
            ->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
        return page;
    }
    static void Start(Patrolvue::CSearchHomeDlg* page) {
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_pBtnSearch")), Qt::LeftButton);
    }
    // The tooltip holds the sentence without the font markup of the label's text, so plain
    // comparisons at its start or end work.
    static QString Headline(Patrolvue::CSearchHomeDlg* page) {
        return page->findChild<QLabel*>(QStringLiteral("m_pLabelDefult"))->toolTip();
    }
};

TEST_F(HomeScreensTest, TheHomePageBeforeAnInspection) {
    InstallSite({2, 2, 2, 2});
    uitest::LookAt("home-idle", [this](QWidget* window) { AddPage(window); });
}

TEST_F(HomeScreensTest, TheHomePageDuringAnInspection) {
    InstallSite({12, 9, 4, 6}, 4000);
    uitest::LookAt("home-searching", [this](QWidget* window) {
        Patrolvue::CSearchHomeDlg* page = AddPage(window);
        window->show();
        Start(page);
        // Waits for the first anomaly, so the picture shows a run in progress with a figure above
        // zero. A headline ending in 10 passes as well, because the pattern includes the space
        // before the 0.
        QTRY_VERIFY_WITH_TIMEOUT(!Headline(page).endsWith(QStringLiteral(": 0")), kSearchWaitMs);
    });
}

TEST_F(HomeScreensTest, TheHomePageAfterAnInspection) {
    InstallSite({12, 9, 4, 6});
    uitest::LookAt("home-done", [this](QWidget* window) {
        Patrolvue::CSearchHomeDlg* page = AddPage(window);
        window->show();
        Start(page);
        // The search button is enabled again only when the run is over.
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QPushButton*>(QStringLiteral("m_pBtnSearch"))->isEnabled(),
                                 kSearchWaitMs);
    });
}

// A kind's first anomaly turns its title red and shows the warning sign beside it; no tile's ring
// moves for that, at either screen size.
TEST_F(HomeScreensTest, AKindsFirstAnomalyMovesNoRing) {
    InstallSite({2, 2, 2, 2});
    for (const QSize size : {QSize(1600, 1000), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // Without a frame the whole geometry belongs to the content, so the page gets exactly the
        // size under test.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(QRect(QPoint(0, 0), size));
        Patrolvue::CSearchHomeDlg* page = AddPage(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QList<Patrolvue::CProgressWidget*> tiles = page->findChildren<Patrolvue::CProgressWidget*>();
        ASSERT_EQ(tiles.size(), 4);
        const auto rings = [&] {
            // A changed title or sign only posts a layout request. Delivering it here makes the
            // positions below those after the change; otherwise the old ones would be read and the
            // test would pass for nothing.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            std::vector<std::string> places;
            for (const Patrolvue::CProgressWidget* tile : tiles) {
                // Mapped to the window, so a shift of the whole tile counts as much as one inside
                // it.
                const QPoint at =
                    tile->findChild<QLabel*>(QStringLiteral("m_pLabelGIF"))->mapTo(&window, QPoint());
                places.push_back(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y()).toStdString());
            }
            return places;
        };
        const std::vector<std::string> before = rings();
        for (Patrolvue::CProgressWidget* tile : tiles) {
            tile->setProgress({40, 12345});
            // All four rings are compared after each tile's change, which also catches a tile that
            // pushes its neighbours. Tiles changed earlier keep their figures, so the changes add
            // up.
            EXPECT_EQ(rings(), before) << "after the first anomaly of " << tile->objectName().toStdString();
        }
    }
}

// As an operator first meets it: the built-in site, the first device and today since midnight, as the
// page offers them.
TEST_F(HomeScreensTest, TheHomePageOnTheBuiltInSite) {
    site::CSite::Instance().Install(site::BuiltInSite(QDateTime::currentDateTime(), m_folder.path()));
    uitest::LookAt("home-built-in-site", [](QWidget* window) {
        auto* layout = new QGridLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Built by hand, because AddPage would replace the page's own start time with the fixed
        // day.
        auto* page = new Patrolvue::CSearchHomeDlg(window);
        layout->addWidget(page);
        page->connectSearchManager(Patrolvue::NoPage);
        window->show();
        Start(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QPushButton*>(QStringLiteral("m_pBtnSearch"))->isEnabled(),
                                 kSearchWaitMs);
        // Only the sentence is checked, not the number of anomalies.
        EXPECT_TRUE(Headline(page).startsWith(QStringLiteral("The inspection is complete.")));
    });
}

// The detail page's export button, as the skin draws it.
QWidget* AddExportButton(QWidget* window) {
    // The selector goes by object name, so the background applies only to a widget called
    // PatrolvueDlg.
    window->setStyleSheet(QStringLiteral("#PatrolvueDlg { background-color: #111821; }"));
    auto* button = new QToolButton(window);
    // Style rules can address the button by this name.
    button->setObjectName(QStringLiteral("m_pToolExport"));
    button->setText(QStringLiteral("Export"));
    button->move(600, 100);
    return button;
}

TEST_F(HomeScreensTest, TheExportRangeChooser) {
    uitest::LookAt("export-chooser", [](QWidget* window) {
        QWidget* button = AddExportButton(window);
        // The flow brings the chooser with it, and it is found below as a descendant of the
        // window. No pointer is kept, as the window is the parent.
        new Patrolvue::CExportFlow(window);
        window->show();
        auto* chooser = window->findChild<Patrolvue::CExportExcelWidget*>();
        chooser->setTotalCount(1234);
        // Must follow setTotalCount, since the range buttons are made for the total.
        chooser->rebuildRangeButtons();
        chooser->move(Patrolvue::CExportFlow::chooserPlace(button));
        chooser->show();
    });
}

TEST_F(HomeScreensTest, TheExportProgress) {
    uitest::LookAt("export-progress", [](QWidget* window) {
        AddExportButton(window);
        new Patrolvue::CExportFlow(window);
        window->show();
        auto* dialog = window->findChild<Quilvane::ProgressDialogWithClose*>();
        dialog->setCloseBtnVisible(true);
        // Translated in the detail dialog's context, so the text comes from that dialog's entry.
        dialog->setText(QCoreApplication::translate("Patrolvue::CSearchDetailDlg", "Exporting"));
        // No export runs here; the value is set by hand to picture a bar part of the way.
        dialog->setProgressValue(40);
        // Given in screen coordinates, so the place is converted from the window's own.
        dialog->move(window->mapToGlobal(QPoint(600, 400)));
        dialog->show();
    });
}

} // namespace
