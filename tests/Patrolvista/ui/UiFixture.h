#pragma once

// What the tests of the screens share: the module's translations and the dark skin installed as the
// dashboard installs them, and a look over a widget tree for texts that never got translated.

#include <gtest/gtest.h>

#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

namespace uitest {

// Loads every translation under :/translations/ and the skin, once per program.
void InstallTranslationsAndSkin();

// Every identifier of our translation files whose English wording differs from it.
const QSet<QString>& Identifiers();

// The visible texts of a widget tree: texts, tool tips, window titles, placeholders and items.
QStringList VisibleTexts(const QWidget* root);

// The texts of the tree that are identifiers.
QStringList UntranslatedTexts(const QWidget* root);

struct Resolution {
    const char* name;
    QSize size;
};
// The two screen sizes that operators use.
inline constexpr std::array<Resolution, 2> kResolutions{
    {{"1920x1080", {1920, 1080}}, {"1600x1000", {1600, 1000}}}};

// Makes a window a whole screen of the resolution, frameless at the top left, styled as the module's
// frame.
void PrepareScreenWindow(QWidget* window, const Resolution& resolution);
// Looks at a shown screen window as an operator would: no text of it is an identifier, and a picture of
// the screen goes to the build folder's screens/<screen>-<resolution>.png to be looked at.
void LookAtScreen(QWidget* window, const char* screen, const Resolution& resolution);

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallTranslationsAndSkin(); }
};

} // namespace uitest
