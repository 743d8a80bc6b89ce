// Shows the result overview page and the detail page after a search of the test site, with the skin and
// the translations installed, at the two screen sizes that operators use, and keeps a picture of each in
// the build folder (screens/) to be looked at. No text on them is an identifier, and showing them
// prints no Qt warning.

#include "PagesFixture.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "support/UiFixture.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>

namespace {

class PagesScreenTest : public pagestest::PagesTest {
protected:
    // The page fills the screen window, as it fills the module's frame.
    template <typename Page> static Page* Fill(QWidget* window) {
        auto* layout = new QGridLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new Page(window);
        layout->addWidget(page);
        return page;
    }
};

TEST_F(PagesScreenTest, TheResultOverviewPage) {
    RunSearch({3, 7, 0, 2});
    uitest::LookAt("result", [this](QWidget* window) {
        Fill<Patrolvue::CSearchResultDlg>(window)->initPage(Patrolvue::HomePage);
    });
    EXPECT_TRUE(TakeNotices().isEmpty());
}

TEST_F(PagesScreenTest, TheDetailPage) {
    RunSearch({3, 27, 0, 2});
    m_shared->setSelectedKind(Patrolvue::SearchKindStreet);
    uitest::LookAt("detail", [this](QWidget* window) {
        Fill<Patrolvue::CSearchDetailDlg>(window)->initPage(Patrolvue::ResultPage);
    });
    EXPECT_TRUE(TakeNotices().isEmpty());
}

// The breadcrumbs stand where they stood when the operator goes from the result page to the detail page,
// on the screens that operators use and in the room that the dashboard leaves the module on them, and
// the kinds' descriptions on the result page keep all their lines.
TEST_F(PagesScreenTest, TheBreadcrumbsStayPutFromTheResultPageToTheDetailPage) {
    RunSearch({3, 27, 0, 2});
    m_shared->setSelectedKind(Patrolvue::SearchKindStreet);
    for (const QSize size : {QSize(1600, 1000), QSize(1600, 952), QSize(1920, 1080), QSize(1920, 1032)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        QWidget window(nullptr, Qt::FramelessWindowHint);
        // Named as the page dialog is, so that the skin dresses the pages as in the module.
        window.setObjectName(QStringLiteral("PatrolvueDlg"));
        window.setAttribute(Qt::WA_StyledBackground);
        window.setGeometry(QRect(QPoint(0, 0), size));
        auto* pages = new QStackedLayout(&window);
        auto* result = new Patrolvue::CSearchResultDlg(&window);
        auto* detail = new Patrolvue::CSearchDetailDlg(&window);
        pages->addWidget(result);
        pages->addWidget(detail);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        result->initPage(Patrolvue::HomePage);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto crumbs = [&window](QWidget* page) {
            return page->findChild<QWidget*>(QStringLiteral("m_pLabelHome"))->mapTo(&window, QPoint()).y();
        };
        const int onResult = crumbs(result);
        for (const QLabel* intro : result->findChildren<QLabel*>(QStringLiteral("m_pLabelIntro"))) {
            EXPECT_GE(intro->height(), intro->heightForWidth(intro->width())) << intro->text().toStdString();
        }
        pages->setCurrentWidget(detail);
        detail->initPage(Patrolvue::ResultPage);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(crumbs(detail), onResult);
    }
    EXPECT_TRUE(TakeNotices().isEmpty());
}

} // namespace
