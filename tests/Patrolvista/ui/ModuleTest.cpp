// Loads the shipped module as the dashboard does, by its file and its one exported function, into a
// program that holds none of the module's code.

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
    }
    QApplication::removeTranslator(&translator);
}

} // namespace
