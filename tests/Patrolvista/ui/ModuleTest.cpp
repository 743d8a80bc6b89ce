// Loads the shipped module as the dashboard does, by its file and the function that makes its entry
// object, into a program that holds none of the module's code.

#include "Hearthgate/AIInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QPixmap>
#include <QTranslator>

#include <memory>

namespace {

TEST(ModuleTest, MakesTheEntryObjectWithItsResourcesAndTranslations) {
    QLibrary module(QStringLiteral(PATROLVUE_MODULE));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    const auto create = reinterpret_cast<hearthgate::CreateAIInterfaceFunction>(
        module.resolve(hearthgate::kCreateAIInterfaceSymbol));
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
        EXPECT_TRUE(QMetaObject::invokeMethod(asWidget, "onCloseBtnClicked"));
    }
    QApplication::removeTranslator(&translator);
}

} // namespace
