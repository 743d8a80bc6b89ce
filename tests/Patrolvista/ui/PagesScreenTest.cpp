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

#include <QDir>
#include <QGridLayout>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

struct Resolution {
    const char* name;
    QSize size;
};
const Resolution kResolutions[] = {{"1920x1080", {1920, 1080}}, {"1600x1000", {1600, 1000}}};

class PagesScreenTest : public pagestest::PagesTest {
protected:
    // Shows the page that `make` builds in a window of each size, enters it, and looks at it.
    void Look(const char* screen, const std::function<QWidget*(QWidget*)>& make,
              const std::function<void(QWidget*)>& enter) {
        for (const Resolution& resolution : kResolutions) {
            const testsupport::MessageCapture messages;
            m_window->setWindowFlags(Qt::FramelessWindowHint);
            m_window->setObjectName(QStringLiteral("PatrolvueDlg"));
            m_window->setAttribute(Qt::WA_StyledBackground);
            m_window->setGeometry(QRect(QPoint(0, 0), resolution.size));
            auto* layout = new QGridLayout(m_window.get());
            layout->setContentsMargins(0, 0, 0, 0);
            QWidget* page = make(m_window.get());
            layout->addWidget(page);
            m_window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
            enter(page);
            QTest::qWait(300);
            const QStringList untranslated = uitest::UntranslatedTexts(m_window.get());
            EXPECT_TRUE(untranslated.isEmpty()) << screen << ": " << untranslated.join(", ").toStdString();
            const QPixmap picture =
                m_window->screen()->grabWindow(0, 0, 0, resolution.size.width(), resolution.size.height());
            QDir().mkpath(QStringLiteral(PATROLVUE_SCREENS_DIR));
            const QString file = QStringLiteral(PATROLVUE_SCREENS_DIR "/%1-%2.png")
                                     .arg(QLatin1String(screen), QLatin1String(resolution.name));
            EXPECT_TRUE(picture.save(file)) << file.toStdString();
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
