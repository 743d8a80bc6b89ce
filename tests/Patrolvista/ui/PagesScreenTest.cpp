// Shows the result overview page and the detail page after a search of the test site, with the skin and
// the translations installed, at the two screen sizes that operators use, and keeps a picture of each in
// the build folder (screens/) to be looked at. No text on them is an identifier, and showing them
// prints no Qt warning.

#include "PagesFixture.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "UiFixture.h"

#include <QGridLayout>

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

} // namespace
