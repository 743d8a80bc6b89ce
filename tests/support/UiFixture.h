#pragma once

// What the tests of the screens share: the module's translations and the dark skin installed as the
// dashboard installs them, a look over a widget tree or a text for identifiers that never got
// translated, and the notices on screen.

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Glassmoor {
class CNoticeWindow;
}

namespace uitest {

// Loads every translation under :/translations/ and the skin, once per program.
void InstallTranslationsAndSkin();

// Every identifier of our translation files whose English wording differs from it.
const QSet<QString>& Identifiers();

// The identifiers that a text shows. A long identifier may hide inside a composed text; a short one is
// found only as the whole text, since it may be a word of a wording.
QStringList IdentifiersIn(const QString& text);

// The visible texts of a widget tree: texts, tool tips, window titles, placeholders, items, and the
// texts of the widgets' actions and of their menus.
QStringList VisibleTexts(const QWidget* root);

// The texts of the tree that are identifiers.
QStringList UntranslatedTexts(const QWidget* root);

// The notice windows on screen, in the order of the application's top-level windows.
QList<Glassmoor::CNoticeWindow*> NoticeWindows();

// Shows the screen that `build` fills in a frameless window at each resolution that operators use,
// keeps a picture of it in the build folder (screens/) to be looked at, and checks that no text is an
// identifier and that showing it printed no Qt warning.
void LookAt(const char* screen, const std::function<void(QWidget*)>& build);

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallTranslationsAndSkin(); }
};

} // namespace uitest
