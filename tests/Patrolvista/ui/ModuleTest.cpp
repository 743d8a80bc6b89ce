// Loads the shipped module as the dashboard does, by its file and the function that makes its entry
// object, into a program that holds none of the module's code.

#include "Glassmoor/InformationMgr.h"
#include "Glassmoor/NoticeWindow.h"
#include "Hearthgate/AIInterface.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The module's function that makes its entry object, found as the dashboard finds it.
hearthgate::CreateAIInterfaceFunction LoadModule(QLibrary& module) {
    EXPECT_TRUE(module.load()) << module.errorString().toStdString();
    return reinterpret_cast<hearthgate::CreateAIInterfaceFunction>(
        module.resolve(hearthgate::kCreateAIInterfaceSymbol));
}

TEST(ModuleTest, MakesTheEntryObjectWithItsResourcesAndTranslations) {
    QLibrary module(QStringLiteral(PATROLVUE_MODULE));
    const auto create = LoadModule(module);
    ASSERT_NE(create, nullptr);

    const QDir translations(QStringLiteral(":/translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.qm")});
    EXPECT_TRUE(files.contains(QStringLiteral("patrolvue_frame_en.qm")));
    QTranslator translator;
    ASSERT_TRUE(translator.load(translations.filePath(QStringLiteral("patrolvue_frame_en.qm"))));
    QApplication::installTranslator(&translator);

    const std::unique_ptr<hearthgate::IAIInterface> entry(create());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getObjectName(), QStringLiteral("m_PatrolvueBtn"));
    EXPECT_EQ(entry->getAIName(), QStringLiteral("Patrolvue"));
    EXPECT_FALSE(QPixmap(entry->getAIIconUrl()).isNull());
    {
        QWidget parent;
        hearthgate::IAIWidget* widget = entry->getAIWidget(&parent);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &parent);
        EXPECT_EQ(entry->getAIWidget(nullptr), widget);

        // The module keeps its symbols to itself; what the host knows of the widget it learns through
        // the client's types, by meta object and by type information alike.
        QWidget* asWidget = widget;
        EXPECT_EQ(qobject_cast<hearthgate::IAIWidget*>(asWidget), widget);
        EXPECT_EQ(dynamic_cast<hearthgate::IAIWidget*>(asWidget), widget);
        EXPECT_TRUE(asWidget->inherits("hearthgate::IAIWidget"));
        EXPECT_STREQ(asWidget->metaObject()->className(), "Patrolvue::CPatrolvue");
        EXPECT_EQ(asWidget->metaObject()->superClass(), &hearthgate::IAIWidget::staticMetaObject);
        for (const char* slot : {"onConfigBtnClicked", "onMinmumBtnClicked", "onCloseBtnClicked"}) {
            EXPECT_TRUE(QMetaObject::invokeMethod(asWidget, slot)) << slot;
        }
    }
    QApplication::removeTranslator(&translator);
}

// The module keeps its symbols to itself, yet it shows its notices through the host's one notice
// manager: a notice of the module stacks above the host's instead of covering it.
TEST(ModuleTest, ShowsItsNoticesInTheHostsStack) {
    QLibrary module(QStringLiteral(PATROLVUE_MODULE));
    const auto create = LoadModule(module);
    ASSERT_NE(create, nullptr);
    const std::unique_ptr<hearthgate::IAIInterface> entry(create());
    QWidget window;
    window.resize(1200, 900);
    hearthgate::IAIWidget* widget = entry->getAIWidget(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Glassmoor::CInformationMgr::GetInstance()->ShowInformationAtScreenRightBottom(
        QStringLiteral("From the host."), &window);
    // No site is installed, so the home page has no device to search.
    QTest::mouseClick(widget->findChild<QPushButton*>(QStringLiteral("m_pBtnSearch")), Qt::LeftButton);
    QTRY_COMPARE(uitest::NoticeWindows().size(), 2);
    const QList<Glassmoor::CNoticeWindow*> notices = uitest::NoticeWindows();
    EXPECT_FALSE(notices.at(0)->frameGeometry().intersects(notices.at(1)->frameGeometry()));
    qDeleteAll(notices);
}

} // namespace
