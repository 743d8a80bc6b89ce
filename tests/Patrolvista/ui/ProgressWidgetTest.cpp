#include "Patrolvista/ui/ProgressWidget.h"

#include "Patrolvista/ui/PngRollWidget.h"
#include "support/UiFixture.h"

#include <QLabel>
#include <QMovie>
#include <QTest>

#include <memory>
#include <set>

namespace {

using Patrolvue::CProgressWidget;
using Patrolvue::tagProgressInfo;

// The count line, and the figures that go into it: a bold blue zero, then the count in red.
const QString kCount = QStringLiteral("Anomalies: %1");
const QString kZeroFigure = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:18px; color:#0CCBFF; letter-spacing: 0; "
    "font: bold;'> 0 </font>");
const QString kFoundFigure = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:18px; color:#FF441F; letter-spacing: 0;'> %1 "
    "</font>");

class ProgressWidgetTest : public uitest::UiTest {
protected:
    void SetUp() override {
        m_tile = std::make_unique<CProgressWidget>(nullptr);
        // Taller than designed, so that the animation does not sit at the tile's top.
        m_tile->resize(490, 400);
        m_tile->show();
        m_gif = Label("m_pLabelGIF");
        m_progress = Label("m_pLabelProgress");
    }
    QLabel* Label(const char* name) const {
        auto* label = m_tile->findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    QString Count() const { return Label("m_pLabelNumNormal")->text(); }
    QMovie* Movie() const { return m_gif->movie(); }

    std::unique_ptr<CProgressWidget> m_tile;
    QLabel* m_gif = nullptr;
    QLabel* m_progress = nullptr;
};

TEST_F(ProgressWidgetTest, AKindGivesTheTileItsTitleAndAStillPicture) {
    EXPECT_EQ(Count(), kCount.arg(kZeroFigure));
    EXPECT_EQ(Label("m_pLabelNumNormal")->toolTip(), QStringLiteral("Anomalies: 0"));
    m_tile->setSearchKind(Patrolvue::SearchKindLift);
    EXPECT_EQ(Label("m_pLabelTitleNormal")->text(), QStringLiteral("Lift safety"));
    ASSERT_NE(Movie(), nullptr);
    EXPECT_EQ(Movie()->state(), QMovie::NotRunning);
    EXPECT_GT(Movie()->frameCount(), 370);
    EXPECT_FALSE(Movie()->currentPixmap().isNull());
    EXPECT_EQ(Movie()->scaledSize(), QSize(236, 236));
}

TEST_F(ProgressWidgetTest, StartingWithoutAKindDoesNothing) {
    m_tile->setProgress({40, 3});
    m_tile->start();
    EXPECT_EQ(Count(), kCount.arg(kFoundFigure.arg(3)));
    EXPECT_NE(Label("m_pLabelTitleAbnormal"), nullptr);
}

TEST_F(ProgressWidgetTest, CountsTurnTheTitleAbnormalOnceAndStartResetsIt) {
    m_tile->setSearchKind(Patrolvue::SearchKindPosition);
    m_tile->start();
    m_tile->setProgress({35, 0});
    EXPECT_EQ(m_progress->text(), QStringLiteral("35 %"));
    EXPECT_EQ(Count(), kCount.arg(kZeroFigure)) << "a count of 0 keeps the zero";
    QLabel* title = Label("m_pLabelTitleNormal");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(Label("m_pLabelTip")->isVisible());

    m_tile->setProgress({60, 4});
    EXPECT_EQ(title->objectName(), QStringLiteral("m_pLabelTitleAbnormal"));
    EXPECT_TRUE(Label("m_pLabelTip")->isVisible());
    EXPECT_EQ(Count(), kCount.arg(kFoundFigure.arg(4)));
    EXPECT_EQ(Label("m_pLabelNumNormal")->toolTip(), QStringLiteral("Anomalies: 4"));
    m_tile->setProgress({80, 9});
    EXPECT_EQ(Label("m_pLabelNumNormal")->toolTip(), QStringLiteral("Anomalies: 9"));

    m_tile->start();
    EXPECT_EQ(title->objectName(), QStringLiteral("m_pLabelTitleNormal"));
    EXPECT_FALSE(Label("m_pLabelTip")->isVisible());
    EXPECT_EQ(m_progress->text(), QStringLiteral("0 %"));
    EXPECT_EQ(Count(), kCount.arg(kZeroFigure));
    EXPECT_EQ(Label("m_pLabelNumNormal")->toolTip(), QStringLiteral("Anomalies: 0"));
}

// The frames are driven here by hand; the movie itself does not advance while the test holds the loop.
TEST_F(ProgressWidgetTest, TheAnimationOpensLoopsAndClosesByFrame) {
    m_tile->setSearchKind(Patrolvue::SearchKindStreet);
    m_tile->start();
    m_tile->onFrameChanged(99);
    EXPECT_FALSE(m_progress->isVisible());
    m_tile->onFrameChanged(100);
    ASSERT_TRUE(m_progress->isVisible());
    const QRect gif(m_gif->mapTo(m_tile.get(), QPoint(0, 0)), m_gif->size());
    EXPECT_EQ(m_progress->geometry(),
              QRect(gif.x() + (gif.width() - 120) / 2, gif.y() + gif.height() - 32 - 10, 120, 32));

    Movie()->setPaused(true);
    Movie()->jumpToFrame(371);
    EXPECT_EQ(Movie()->currentFrameNumber(), 250) << "the running loop goes back to its start";

    m_tile->setFinished();
    // Street's turn: its frames 302, 306 and so on.
    Movie()->jumpToFrame(301);
    EXPECT_EQ(Movie()->currentFrameNumber(), 301);
    Movie()->jumpToFrame(302);
    EXPECT_EQ(Movie()->currentFrameNumber(), 370);
    EXPECT_FALSE(m_progress->isVisible());
    // The tile no longer follows the movie: it plays its close alone.
    Movie()->jumpToFrame(380);
    EXPECT_EQ(Movie()->currentFrameNumber(), 380);
}

TEST_F(ProgressWidgetTest, ASearchEndingDuringTheOpeningClosesOnlyAfterIt) {
    m_tile->setSearchKind(Patrolvue::SearchKindAccess);
    m_tile->start();
    Movie()->setPaused(true);
    m_tile->setCancelled();
    Movie()->jumpToFrame(60);
    Movie()->jumpToFrame(100);
    EXPECT_EQ(Movie()->currentFrameNumber(), 100);
    // Access closes on its turn, at frames 104, 108 and so on.
    for (int frame = 101; frame <= 104; ++frame) {
        Movie()->jumpToFrame(frame);
    }
    EXPECT_EQ(Movie()->currentFrameNumber(), 370);
    EXPECT_FALSE(m_progress->isVisible()) << "the per-cent label never showed";
    // Reports after the cancel still update the texts.
    m_tile->setProgress({100, 2});
    EXPECT_EQ(m_progress->text(), QStringLiteral("100 %"));
    EXPECT_FALSE(m_progress->isVisible());
}

TEST_F(ProgressWidgetTest, TheFourTilesCloseOnFourFramesInARow) {
    std::set<int> closedAt;
    for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
        m_tile->setSearchKind(kind);
        m_tile->start();
        Movie()->setPaused(true);
        m_tile->setCancelled();
        int frame = 101;
        for (; frame < 110 && Movie()->currentFrameNumber() != 370; ++frame) {
            Movie()->jumpToFrame(frame);
        }
        ASSERT_EQ(Movie()->currentFrameNumber(), 370) << kind;
        closedAt.insert(frame - 1);
    }
    EXPECT_EQ(closedAt, (std::set<int>{101, 102, 103, 104}));
}

TEST_F(ProgressWidgetTest, AClosedAnimationLoopedPastTheCloseIsNotSentBack) {
    m_tile->setSearchKind(Patrolvue::SearchKindPosition);
    m_tile->start();
    Movie()->setPaused(true);
    Movie()->jumpToFrame(369);
    m_tile->setFinished();
    // Frame 371 is not Position's turn, but it is already closing.
    Movie()->jumpToFrame(371);
    EXPECT_EQ(Movie()->currentFrameNumber(), 371);
    EXPECT_FALSE(m_progress->isVisible());
}

TEST_F(ProgressWidgetTest, AClosedAnimationKeepsItsLastPictureButNotItsFramesAndPlaysAgain) {
    m_tile->setSearchKind(Patrolvue::SearchKindLift);
    m_tile->start();
    m_tile->setFinished();
    // Lift's turn to close.
    m_tile->onFrameChanged(103);
    QMovie* played = Movie();
    ASSERT_NE(played, nullptr);
    ASSERT_EQ(played->currentFrameNumber(), 370);
    const QImage last = [played] {
        played->setPaused(true);
        played->jumpToFrame(played->frameCount() - 1);
        return played->currentImage();
    }();
    played->setPaused(false);
    // The movie that held every frame it played is gone; the label shows the last of them.
    QTRY_VERIFY(Movie() == nullptr);
    const QImage shown = m_gif->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, last.convertToFormat(shown.format()));

    m_tile->start();
    ASSERT_NE(Movie(), nullptr);
    EXPECT_EQ(Movie()->state(), QMovie::Running);
    EXPECT_LT(Movie()->currentFrameNumber(), 100);
}

TEST(PngRollWidgetTest, RollsThroughFramesTwoToThirtyAndStopsOnOne) {
    uitest::InstallTranslationsAndSkin();
    Patrolvue::CPngRollWidget roll(nullptr);
    const auto frame = [&roll] {
        const QString style = roll.styleSheet();
        const QString prefix = QStringLiteral(
            "QWidget#m_pWidgetPngBg{border-image:url(:/SearchGif/Images/Patrolvista/SearchGif/");
        EXPECT_TRUE(style.startsWith(prefix)) << style.toStdString();
        return style.mid(prefix.size()).section(QLatin1Char('.'), 0, 0).toInt();
    };
    EXPECT_EQ(frame(), 1);
    roll.start();
    QList<int> seen;
    for (int tick = 0; tick < 31; ++tick) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&roll, "onRollTimeOut"));
        seen << frame();
    }
    QList<int> expected;
    for (int number = 2; number <= 30; ++number) {
        expected << number;
    }
    expected << 2 << 3;
    EXPECT_EQ(seen, expected);
    roll.stop();
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(QPixmap(QStringLiteral(":/SearchGif/Images/Patrolvista/SearchGif/30.png")).isNull());
}

} // namespace
