/*
 * Drives a real card list, single detail cards and the introduction card, and judges them by what
 * reaches the user: sizes, positions, painted pixels, label texts and emitted signals. The fixture
 * gives each test a fresh, empty list that is not yet shown; Show sizes and exposes it, and Record
 * supplies numbered records with a picture of one colour. Cards are found again through the widget
 * tree, in the order they were added. Their positions come from a layout that may run later, from
 * the event loop, so tests often wait for a position but read a new card's size at once.
 */
#include "Patrolvista/ui/BlankPictureFrame.h"
#include "Patrolvista/ui/DetaiCardList.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Patrolvista/ui/TypeIntroductionCard.h"
#include "support/MessageCapture.h"
#include "support/UiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using Patrolvue::CDetaiCardList;
using Patrolvue::CDetailCard;
using Patrolvue::tagSearchResultInfo;

// The serial goes into the camera name and the seconds, so a record can be told from its
// neighbours: serial 1 gives "Gate 1" at 08:30:11. The seconds are 10 + serial, which makes a
// valid two-digit value for serials from 0 to 49. The picture is one flat colour, so a single
// pixel is enough to recognise it.
tagSearchResultInfo Record(int serial, QColor colour = Qt::red) {
    tagSearchResultInfo record;
    record.strTime = "2026-03-14 08:30:" + std::to_string(10 + serial);
    record.strCameraName = "Gate " + std::to_string(serial);
    record.strEventType = "cityManagement";
    record.iSearchKind = Patrolvue::SearchKindStreet;
    record.strSubType = "dustbinOverflow";
    QPixmap picture(64, 36);
    picture.fill(colour);
    record.pixPicture = picture;
    return record;
}

// What a tool tip shows: Qt renders a tip that looks like markup as rich text.
QString TipShows(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    // The document drops tags and resolves entities as a rich tip does. An escaped tag comes back
    // as its own characters, whereas an unescaped one vanishes, so comparing the result with the
    // wanted text shows whether the tip was escaped.
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

class CardListTest : public uitest::UiTest {
protected:
    void SetUp() override { m_list = std::make_unique<CDetaiCardList>(nullptr); }

    void Show(QSize size) {
        m_list->resize(size);
        m_list->show();
        // A failed wait ends this helper alone; the failure is recorded and the calling test
        // carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_list.get()));
    }
    QList<CDetailCard*> Cards() const { return m_list->findChildren<CDetailCard*>(); }
    bool PlaceholderShown() const { return m_list->findChild<Patrolvue::CBlankPictureFrame*>()->isVisible(); }

    std::unique_ptr<CDetaiCardList> m_list;
};

struct SizeCase {
    int mode;
    QSize list;
    int rows;
    int columns;
    QSize card;
    QPoint first; // where the first card stands in the scrolled content
};

// The cards' size, the margins round them and the spacing of 10 between them, in each layout mode.
TEST_F(CardListTest, CardsShareTheListByRowsAndColumns) {
    // Plain cards take what the gaps leave, rounded down: (1000 - 3 * 10) / 4 = 242, and (1200 - 4
    // * 10) / 5 = 232 by (870 - 3 * 10) / 4 = 210. The framed mode has margins as well: a height
    // of 274 and twice 13 fill the 300, and four cards of 236 with three gaps take 974 of the
    // width, starting 11 from the left.
    const SizeCase cases[] = {
        {CDetaiCardList::LayoutModePlain, {1000, 300}, 1, 4, {242, 300}, {0, 0}},
        {CDetaiCardList::LayoutModeFramed, {1000, 300}, 1, 4, {236, 274}, {11, 13}},
        {CDetaiCardList::LayoutModePlain, {1200, 870}, 4, 5, {232, 210}, {0, 0}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.columns << " columns");
        // A new list for each case, so that no cards, margins or numbers carry over from the one
        // before.
        m_list = std::make_unique<CDetaiCardList>(nullptr);
        m_list->setLayoutMode(c.mode, c.rows, c.columns);
        Show(c.list);
        m_list->addCards({Record(1), Record(2)});
        ASSERT_EQ(Cards().size(), 2);
        const CDetailCard* first = Cards().at(0);
        const CDetailCard* second = Cards().at(1);
        EXPECT_EQ(first->size(), c.card);
        // The size is there as soon as a card is added, but the position needs a layout pass, so
        // it is waited for. Once the second card has its place, the same pass has placed the
        // first, which can then be compared at once. In the framed case the second card stands at
        // x = 11 + 236 + 10 = 257.
        QTRY_COMPARE(second->pos(), c.first + QPoint(c.card.width() + 10, 0));
        EXPECT_EQ(first->pos(), c.first);
    }
    // A later mode takes the margins of the earlier one away again.
    m_list->setLayoutMode(CDetaiCardList::LayoutModeFramed, 1, 4);
    // This is the last list of the loop with its two cards still in it, so the change of mode has
    // to move existing cards.
    QTRY_COMPARE(Cards().at(0)->pos(), QPoint(11, 13));
    m_list->setLayoutMode(CDetaiCardList::LayoutModePlain, 1, 4);
    QTRY_COMPARE(Cards().at(0)->pos(), QPoint(0, 0));
}

TEST_F(CardListTest, AFullRowFitsWithoutAScrollBar) {
    for (const int mode : {CDetaiCardList::LayoutModePlain, CDetaiCardList::LayoutModeFramed}) {
        m_list = std::make_unique<CDetaiCardList>(nullptr);
        m_list->setLayoutMode(mode, 1, 4);
        // The cards are added before the list is shown, the reverse of the test above, so they
        // must be resized when the list gets its size. Four plain cards and three gaps need 4 *
        // 242 + 30 = 998 of the 1000 pixels: losing more than two pixels to a margin or a bar
        // would push the fourth card into a second row.
        m_list->addCards({Record(1), Record(2), Record(3), Record(4)});
        Show({1000, 300});
        QApplication::processEvents();
        for (const CDetailCard* card : Cards()) {
            EXPECT_EQ(card->y(), Cards().first()->y()) << mode;
        }
        EXPECT_EQ(m_list->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0) << mode;
    }
}

TEST_F(CardListTest, AResizeByOnePixelBothWaysIsIgnoredAndNoResizePrints) {
    // Starts before the list is shown, so that messages from the first layout count too.
    const testsupport::MessageCapture messages;
    Show({1000, 300});
    m_list->addCard(Record(1));
    CDetailCard* card = Cards().first();
    ASSERT_EQ(card->size(), QSize(242, 300));
    m_list->resize(1001, 301);
    QApplication::processEvents();
    // Only the height can betray a reaction here: at 1001 the width would still be (1001 - 30) / 4
    // = 242, but a recomputed height would be 301.
    EXPECT_EQ(card->size(), QSize(242, 300));
    m_list->resize(1000, 300);
    QApplication::processEvents();
    EXPECT_EQ(card->size(), QSize(242, 300));
    // Four pixels are past the tolerance and just enough to change the result: (1004 - 30) / 4 =
    // 243.
    m_list->resize(1004, 300);
    QTRY_COMPARE(card->size(), QSize(243, 300));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CardListTest, NumbersTheRecordsFromOneAndReportsAClickByNumber) {
    Show({1000, 300});
    QSignalSpy clicked(m_list.get(), &CDetaiCardList::signalPicClickedWithIndex);
    // An empty batch hands out no numbers and must leave the placeholder in view.
    EXPECT_TRUE(m_list->addCards({}).isEmpty());
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_EQ(m_list->addCards({Record(1), Record(2), Record(3)}), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(PlaceholderShown());
    QTest::mouseClick(Cards().at(1), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    // takeFirst also empties the spy, so the next count starts from zero.
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 2);

    EXPECT_TRUE(m_list->clearAll());
    EXPECT_TRUE(Cards().isEmpty());
    EXPECT_TRUE(PlaceholderShown());
    // Clearing starts the numbering over, and the number comes from the list, not the record: the
    // record made with serial 9 becomes number 1.
    EXPECT_EQ(m_list->addCard(Record(9)), 1);
    EXPECT_FALSE(PlaceholderShown());
    QTest::mouseClick(Cards().first(), Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(Cards().first(), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 1);

    EXPECT_TRUE(m_list->removeCard(1));
    EXPECT_TRUE(Cards().isEmpty());
    // Numbers that no card has are no error. The result is true for an empty list here, and
    // further down for 7 given together with the valid 2.
    EXPECT_TRUE(m_list->removeCards({5, 6}));

    // Removing a record takes its own card; the others keep their numbers, and numbering goes on.
    m_list->clearAll();
    m_list->addCards({Record(1), Record(2), Record(3)});
    EXPECT_TRUE(m_list->removeCards({2, 7}));
    ASSERT_EQ(Cards().size(), 2);
    for (CDetailCard* card : Cards()) {
        QTest::mouseClick(card, Qt::LeftButton);
    }
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 3);
    // Two cards are left, yet the next number is 4 and not 3: a number freed by a removal is not
    // given out again, so a number already reported cannot come to mean another record.
    EXPECT_EQ(m_list->addCard(Record(4)), 4);
}

TEST_F(CardListTest, ACardShowsItsRecordAsPlainText) {
    tagSearchResultInfo record = Record(1, Qt::green);
    record.strCameraName = "<b>Gate</b> 1";
    // With the first sub type empty, the card has to take its event text from the second one. The
    // type label joins the kind's name, "Street order", and the event's text, "Overflowing bin".
    record.strSubType.clear();
    record.strSubType2 = "dustbinOverflow";
    CDetailCard card(nullptr);
    card.resize(300, 240);
    card.setRecord(record);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    auto* camera = card.findChild<QLabel*>(QStringLiteral("m_pLabelCamera"));
    EXPECT_EQ(camera->text(), QStringLiteral("<b>Gate</b> 1"));
    EXPECT_EQ(camera->textFormat(), Qt::PlainText);
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("m_pLabelTime"))->text(),
              QStringLiteral("2026-03-14 08:30:11"));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("m_pLabelType"))->text(),
              QStringLiteral("Street order Overflowing bin"));

    const QLabel* picture = card.findChild<QLabel*>(QStringLiteral("m_pLabelPicture"));
    // Judging the painted pixel rather than the label's pixmap also catches a picture that is set
    // but covered. The centre is mapped into the card because the grabbed image starts at the
    // card's top left corner.
    const QImage shown = card.grab().toImage();
    const QPoint centre = picture->mapTo(&card, picture->rect().center());
    EXPECT_EQ(shown.pixelColor(centre), QColor(Qt::green));
}

// The border runs round the whole card, light grey, and turns blue while the mouse is over the card.
TEST_F(CardListTest, TheBorderTurnsBlueWhileTheMouseIsOverTheCard) {
    CDetailCard card(nullptr);
    card.resize(300, 240);
    card.setRecord(Record(1));
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // Grabs the card anew at each call and samples the outermost pixel halfway along the left,
    // right, top and bottom sides, so a border missing on one side fails by itself.
    const auto edges = [&card] {
        const QImage shown = card.grab().toImage();
        const int w = shown.width();
        const int h = shown.height();
        return std::vector<QColor>{shown.pixelColor(0, h / 2), shown.pixelColor(w - 1, h / 2),
                                   shown.pixelColor(w / 2, 0), shown.pixelColor(w / 2, h - 1)};
    };
    // Grey has nearly equal red and blue, so the difference stays close to 0, while a blue border
    // lifts it above 40. The exact shades may change without breaking the test as long as they
    // keep to these bounds.
    const auto blueness = [](const QColor& colour) { return colour.blue() - colour.red(); };
    for (const QColor& edge : edges()) {
        EXPECT_LT(std::abs(blueness(edge)), 12) << edge.name().toStdString();
    }
    // The events go straight to the card, so the result does not hang on where the real pointer
    // is. sendEvent returns once the card has handled the event, and the next grab can follow at
    // once.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&card, &enter);
    for (const QColor& edge : edges()) {
        EXPECT_GT(blueness(edge), 40) << edge.name().toStdString();
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&card, &leave);
    for (const QColor& edge : edges()) {
        EXPECT_LT(std::abs(blueness(edge)), 12) << edge.name().toStdString();
    }
}

TEST_F(CardListTest, TextsTooLongForTheCardEndInAnEllipsisWithTheWholeTextAsPlainTip) {
    // Five columns make narrow cards, (1000 - 4 * 10) / 5 = 192 pixels wide, so that both the
    // camera name and the event text have to be cut.
    m_list->setLayoutMode(CDetaiCardList::LayoutModePlain, 1, 5);
    Show({1000, 300});
    tagSearchResultInfo record = Record(1);
    // The device names its cameras; markup in a name is shown as it stands, in the tip too.
    record.strCameraName = "<b>Gate</b> <img src=x> north lane &amp; 12";
    record.strSubType = "illegalOutdoorAdvertisement";
    m_list->addCard(record);
    const CDetailCard* card = Cards().first();
    const QString whole[] = {QString::fromStdString(record.strCameraName),
                             Patrolvue::getEventDisplayText(record.iSearchKind, record.strSubType)};
    const char* labels[] = {"m_pLabelCamera", "m_pLabelType"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(labels[i]);
        const QLabel* label = card->findChild<QLabel*>(QLatin1String(labels[i]));
        // The cut depends on the width that the layout gives the label, so it is waited for.
        // U+2026 is the single ellipsis character; three full stops would not match.
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        EXPECT_EQ(TipShows(label->toolTip()).toStdString(), whole[i].toStdString());
        // Neither wider than the card nor cut by the label's own width.
        const int shown = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(shown, card->width() - 14);
        EXPECT_LE(shown, label->contentsRect().width());
    }
    // The time fits into the same narrow card, so it stays whole and has no tip.
    const QLabel* time = card->findChild<QLabel*>(QStringLiteral("m_pLabelTime"));
    EXPECT_EQ(time->text(), QString::fromStdString(record.strTime));
    EXPECT_TRUE(time->toolTip().isEmpty());
}

// Every card of a page paints its own picture over the whole picture area, and paints it again at the
// new size when the list's size changes the cards'.
TEST_F(CardListTest, EachCardPaintsItsOwnPictureScaledToItsSizeAsTheSizeChanges) {
    m_list->setLayoutMode(CDetaiCardList::LayoutModePlain, 2, 5);
    std::vector<QColor> colours;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees spread the ten cards over the hues 0 to 324, so no two share a
        // colour. The conversion to RGB is needed for the comparison below: QColor's equality also
        // compares the colour model, and a pixel read from an image is RGB.
        colours.push_back(QColor::fromHsv(i * 36, 255, 220).toRgb());
        tagSearchResultInfo record = Record(i, colours.back());
        // A full-HD picture whose last column is white: it shows at the label's right edge only when
        // the picture is scaled to the label's width.
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(colours.back());
        for (int y = 0; y < picture.height(); ++y) {
            // The white strip is 96 of 1920 columns, a twentieth of the width. On a label 200
            // pixels wide it is about 10 pixels wide, enough for one sample near the edge to hit
            // it.
            for (int x = picture.width() - 96; x < picture.width(); ++x) {
                picture.setPixelColor(x, y, Qt::white);
            }
        }
        record.pixPicture = QPixmap::fromImage(picture);
        m_list->addCard(record);
    }
    // The first size gives cards of (1200 - 40) / 5 = 232 by (500 - 10) / 2 = 245, the second 172
    // by 205. The same ten cards live through both, so the second turn needs the pictures scaled
    // again.
    for (const QSize size : {QSize(1200, 500), QSize(900, 420)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        Show(size);
        // Delivers pending layout requests now, so that the grab finds the cards in their places.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage shown = m_list->grab().toImage();
        const QList<CDetailCard*> cards = Cards();
        ASSERT_EQ(cards.size(), 10);
        for (int i = 0; i < cards.size(); ++i) {
            const QLabel* label = cards[i]->findChild<QLabel*>(QStringLiteral("m_pLabelPicture"));
            const QRect area(label->mapTo(m_list.get(), QPoint()), label->size());
            EXPECT_EQ(shown.pixelColor(area.center()), colours[static_cast<std::size_t>(i)]) << "card " << i;
            EXPECT_EQ(shown.pixelColor(area.topRight() + QPoint(-1, 1)), QColor(Qt::white)) << "card " << i;
        }
    }
}

TEST_F(CardListTest, ARecordWithoutAPictureShowsTheEmptyPicture) {
    tagSearchResultInfo record = Record(1);
    record.pixPicture = QPixmap();
    CDetailCard card(nullptr);
    card.resize(300, 240);
    card.setRecord(record);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    const QLabel* picture = card.findChild<QLabel*>(QStringLiteral("m_pLabelPicture"));
    // Scaled to the label's size without keeping the proportions, as the card is expected to do,
    // so that the two centres can be compared. Red is the colour Record uses by default and must
    // not show up.
    const QImage expected = QPixmap(QStringLiteral(":/Image/Images/Patrolvista/Image/empty_picture.png"))
                                .scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    const QImage shown = card.grab(QRect(picture->mapTo(&card, QPoint(0, 0)), picture->size())).toImage();
    const QPoint centre = picture->rect().center();
    EXPECT_EQ(shown.pixelColor(centre), expected.pixelColor(centre));
    EXPECT_NE(shown.pixelColor(centre), QColor(Qt::red));
}

TEST_F(CardListTest, TheLastRowThatIsNotFullCanBeScrolledTo) {
    m_list->setLayoutMode(CDetaiCardList::LayoutModePlain, 1, 5);
    // Seven cards at five to a row need a second row: 2 * 300 + 10 = 610 pixels of content in a
    // list 300 high.
    Show({1000, 300});
    m_list->addCards({Record(1), Record(2), Record(3), Record(4), Record(5), Record(6), Record(7)});
    QScrollBar* bar = m_list->findChild<QScrollArea*>()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    const QWidget* viewport = m_list->findChild<QScrollArea*>()->viewport();
    CDetailCard* last = Cards().last();
    const auto shown = [&] {
        // The maximum can still grow while the layout settles, so each try scrolls to the end anew
        // before it measures the card in viewport coordinates.
        bar->setValue(bar->maximum());
        return QRect(last->mapTo(viewport, QPoint(0, 0)), last->size());
    };
    QTRY_VERIFY2(viewport->rect().contains(shown()), "the last card stays out of reach");
}

TEST_F(CardListTest, NewCardsKeepTheLastGoodSizeWhenTheListIsTooSmall) {
    Show({1000, 300});
    m_list->setLayoutMode(CDetaiCardList::LayoutModePlain, 10, 10);
    // Nine gaps of 10 need 90 pixels, so ten columns in 60 would be (60 - 90) / 10 = -3 wide. A
    // new card then falls back on 242 by 300, the size from the first showing.
    m_list->resize(60, 60);
    QApplication::processEvents();
    m_list->addCard(Record(1));
    EXPECT_EQ(Cards().first()->size(), QSize(242, 300));
}

// The size of new cards, the flow's margins and its spacing, set directly: a size only when both sides
// are positive.
TEST_F(CardListTest, TheCardSizeMarginsAndSpacingSetDirectly) {
    Show({600, 300});
    m_list->setFlowMargins(5, 7, 0, 0);
    m_list->setFlowSpacing(20, 30);
    struct SizeRow {
        QSize set;
        QSize card;
    };
    // The list starts with cards of (600 - 3 * 10) / 4 = 142 by 300. A pair with a zero or
    // negative side is refused whole, so {100, -1} does not even change the width, and after {100,
    // 80} the last two rows keep that size.
    const SizeRow rows[] = {{{0, 80}, {142, 300}},
                            {{100, -1}, {142, 300}},
                            {{100, 80}, {100, 80}},
                            {{-5, -5}, {100, 80}},
                            {{0, 0}, {100, 80}}};
    for (const SizeRow& row : rows) {
        m_list->setCardSize(row.set.width(), row.set.height());
        m_list->addCard(Record(1));
        EXPECT_EQ(Cards().last()->size(), row.card) << row.set.width() << " x " << row.set.height();
    }
    const QList<CDetailCard*> cards = Cards();
    QTRY_COMPARE(cards.at(0)->pos(), QPoint(5, 7));
    // Each card starts where the one before it ends plus 20: 5, 167, 329, and 329 + 100 + 20 =
    // 449. The fifth would run from 569 to 669, past the 600 of the list, so it wraps. The new row
    // starts below the tallest card of the first: 7 + 300 + 30 = 337.
    const QPoint expected[] = {
        {5, 7}, {5 + 142 + 20, 7}, {5 + 2 * (142 + 20), 7}, {5 + 2 * (142 + 20) + 120, 7}, {5, 7 + 300 + 30}};
    for (int i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards.at(i)->pos(), expected[i]) << "card " << i;
    }
}

// Each kind's icon, name and description, as the introduction card shows them.
struct IntroductionRow {
    int kind;
    const char* iconStyle;
    const char* name;
    const char* description;
};

// The order matters: the last row is also what the test expects for the values that are no single
// kind.
const IntroductionRow kIntroductions[] = {
    {1, "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/PosiDetection.png);",
     "Post duty", "Finds guards who leave their post or fall asleep on duty."},
    {2, "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/StreetDetection.png);",
     "Street order", "Finds street stalls, heaps, stray bicycles, adverts and rubbish in the streets."},
    {3, "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/LiftDetection.png);",
     "Lift safety", "Finds electric bikes and other hazards taken into the lifts."},
    {4, "border-image: url(:/SearchTypeIcon/Images/Patrolvista/SearchTypeIcon/AccessDetection.png);",
     "Fire escape", "Finds fire escapes and passages that are blocked."},
};

TEST_F(CardListTest, TheIntroductionCardOfEachKind) {
    Patrolvue::CTypeIntroductionCard card(nullptr);
    QSignalSpy more(&card, &Patrolvue::CTypeIntroductionCard::signalBtnMoreClicked);
    auto* name = card.findChild<QLabel*>(QStringLiteral("m_pLabelTypeName"));
    auto* intro = card.findChild<QLabel*>(QStringLiteral("m_pLabelIntro"));
    auto* icon = card.findChild<QWidget*>(QStringLiteral("m_pWidgetTypePicture"));
    auto* button = card.findChild<QAbstractButton*>(QStringLiteral("m_pBtnViewMore"));
    // As narrow as the result page makes it.
    card.setFixedWidth(205);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // The card starts blank, and its button stays hidden until setViewMoreVisible asks for it.
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(intro->text().isEmpty());
    for (const IntroductionRow& row : kIntroductions) {
        SCOPED_TRACE(row.kind);
        card.setSearchKind(row.kind);
        EXPECT_EQ(icon->styleSheet(), QLatin1String(row.iconStyle));
        EXPECT_EQ(name->text(), QLatin1String(row.name));
        EXPECT_EQ(intro->text(), QLatin1String(row.description));
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
    }
    const IntroductionRow& last = kIntroductions[std::size(kIntroductions) - 1];
    for (const int other : {Patrolvue::SearchKindUnknown, Patrolvue::SearchKindAll}) {
        card.setSearchKind(other);
        EXPECT_EQ(icon->styleSheet(), QLatin1String(last.iconStyle)) << other;
        EXPECT_EQ(name->text(), QLatin1String(last.name)) << other;
        EXPECT_EQ(intro->text(), QLatin1String(last.description)) << other;
    }
    // A name longer than the card ends in an ellipsis, whole in its tip.
    card.resize(150, card.height());
    card.setFixedWidth(150);
    // The card still shows the last kind's name, "Fire escape", which fitted at a width of 205 and
    // no longer does at 150.
    QTRY_VERIFY(name->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(TipShows(name->toolTip()), QStringLiteral("Fire escape"));
    card.setViewMoreVisible(true);
    EXPECT_EQ(button->text(), QStringLiteral("View more"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(more.count(), 1);
}

} // namespace
