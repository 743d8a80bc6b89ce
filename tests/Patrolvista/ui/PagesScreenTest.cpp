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
#include "support/MessageCapture.h"

#include <QGridLayout>

#include <functional>

namespace {

class PagesScreenTest : public pagestest::PagesTest {
protected:
    // Shows the page that `make` builds in a window of each size, enters it, and looks at it.
    void Look(const char* screen, const std::function<QWidget*(QWidget*)>& make,
              const std::function<void(QWidget*)>& enter) {
        for (const uitest::Resolution& resolution : uitest::kResolutions) {
            const testsupport::MessageCapture messages;
            uitest::PrepareScreenWindow(m_window.get(), resolution);
            auto* layout = new QGridLayout(m_window.get());
            layout->setContentsMargins(0, 0, 0, 0);
            QWidget* page = make(m_window.get());
            layout->addWidget(page);
            m_window->show();
            enter(page);
            uitest::LookAtScreen(m_window.get(), screen, resolution);
            EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
            EXPECT_TRUE(TakeNotices().isEmpty());
            delete page;
            delete layout;
        }
    }
};

TEST_F(PagesScreenTest, TheResultOverviewPage) {
    RunSearch({3, 7, 0, 2});
    Look(
        "result", [](QWidget* window) { return new Patrolvue::CSearchResultDlg(window); },
        [](QWidget* page) {
            static_cast<Patrolvue::CSearchResultDlg*>(page)->initPage(Patrolvue::HomePage);
        });
}

TEST_F(PagesScreenTest, TheDetailPage) {
    RunSearch({3, 27, 0, 2});
    m_shared->setSelectedKind(Patrolvue::SearchKindStreet);
    Look(
        "detail", [](QWidget* window) { return new Patrolvue::CSearchDetailDlg(window); },
        [](QWidget* page) {
            static_cast<Patrolvue::CSearchDetailDlg*>(page)->initPage(Patrolvue::ResultPage);
        });
}

} // namespace
