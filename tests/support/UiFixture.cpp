/*
 * Prepares the application for screen tests and inspects what a screen shows. The translation
 * sources yield a set of identifiers, the widget tree yields its texts, and a text in which an
 * identifier turns up counts as untranslated. LookAt joins these steps for a whole screen: it
 * builds and shows the window, checks texts and Qt warnings, and saves a picture. Translations and
 * skin must be installed before a screen is built, as its texts are usually looked up then.
 */
#include "support/UiFixture.h"

#include "Glassmoor/NoticeWindow.h"
#include "support/MessageCapture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace uitest {

namespace {
constexpr int kComposedIdentifierLength = 12;

struct Resolution {
    const char* name;
    QSize size;
};
const Resolution kResolutions[] = {{"1920x1080", {1920, 1080}}, {"1600x1000", {1600, 1000}}};

// Composes the picture from the program's own visible top-level windows, each rendered at its
// position on black, so nothing from other programs gets in. Parts outside `size` are cut off.
QPixmap ScreenOf(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    // Pop-ups last, as they lie above the windows that they belong to.
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QWidget* window) { return window->windowType() != Qt::Popup; });
    for (QWidget* window : windows) {
        if (window->isVisible()) {
            painter.drawPixmap(window->pos(), window->grab());
        }
    }
    return picture;
}
} // namespace

void InstallTranslationsAndSkin() {
    static bool installed = false;
    if (installed) {
        return;
    }
    // Set before the work, so a failed load is reported once and not tried again by later suites.
    installed = true;
    const QDir folder(QStringLiteral(":/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("*.qm")})) {
        // installTranslator does not take ownership; the application as parent keeps the
        // translator alive.
        auto* translator = new QTranslator(qApp);
        EXPECT_TRUE(translator->load(folder.filePath(name))) << name.toStdString();
        QApplication::installTranslator(translator);
    }
    QFile skin(QStringLiteral(":/skin/dark.qss"));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
}

// Read from the .ts sources on the first call and kept for the whole run.
const QSet<QString>& Identifiers() {
    static const QSet<QString> identifiers = [] {
        QSet<QString> found;
        const QDir folder(QStringLiteral(PATROLVUE_TRANSLATIONS_DIR));
        for (const QString& name : folder.entryList({QStringLiteral("*.ts")})) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            QXmlStreamReader reader(&file);
            QString source;
            while (!reader.atEnd()) {
                if (reader.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (reader.name() == QLatin1String("source")) {
                    source = reader.readElementText();
                } else if (reader.name() == QLatin1String("translation")) {
                    // Within a message the source comes before its translation, so `source` holds
                    // the matching text. Equal pairs are left out, since their translated text
                    // could not be told from an untranslated one. One differing file is enough to
                    // include the identifier.
                    if (reader.readElementText() != source) {
                        found.insert(source);
                    }
                }
            }
        }
        return found;
    }();
    return identifiers;
}

namespace {
// Calls VisibleTexts for a menu, which calls back here for the menu's own actions, so submenus are
// followed to any depth.
void AddActionTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (const QAction* action : actions) {
        texts << action->text() << action->toolTip();
        if (action->menu() != nullptr) {
            texts << VisibleTexts(action->menu());
        }
    }
}
} // namespace

// Hidden children are included too, so pages that are not open get checked. A text may appear more
// than once.
QStringList VisibleTexts(const QWidget* root) {
    QStringList texts;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) {
        widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->windowTitle();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            texts << edit->text() << edit->placeholderText();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        }
        AddActionTexts(widget->actions(), texts);
    }
    texts.removeAll(QString());
    return texts;
}

// With a limit of 12, an identifier of 12 characters is found inside a longer text, while one of
// 11 must be the whole text.
QStringList IdentifiersIn(const QString& text) {
    QStringList found;
    for (const QString& identifier : Identifiers()) {
        if (identifier.size() >= kComposedIdentifierLength ? text.contains(identifier) : text == identifier) {
            found << identifier;
        }
    }
    return found;
}

QStringList UntranslatedTexts(const QWidget* root) {
    QStringList untranslated;
    for (const QString& text : VisibleTexts(root)) {
        if (!IdentifiersIn(text).isEmpty()) {
            untranslated << text;
        }
    }
    return untranslated;
}

// The list does not own the windows; a pointer is good only until its notice is deleted.
QList<Glassmoor::CNoticeWindow*> NoticeWindows() {
    QList<Glassmoor::CNoticeWindow*> notices;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<Glassmoor::CNoticeWindow*>(widget);
        if (notice != nullptr && notice->isVisible()) {
            notices << notice;
        }
    }
    return notices;
}

// `build` runs once for each resolution, each time with a new window, so it must not keep pointers
// into the previous one.
void LookAt(const char* screen, const std::function<void(QWidget*)>& build) {
    for (const Resolution& resolution : kResolutions) {
        // Starts before the window exists, so warnings from `build` count as well. As only one
        // capture may live at a time, neither the caller nor `build` may hold another.
        const testsupport::MessageCapture messages;
        auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        window->setObjectName(QStringLiteral("PatrolvueDlg"));
        // Lets a plain QWidget paint the background that the style sheet gives it.
        window->setAttribute(Qt::WA_StyledBackground);
        window->setGeometry(QRect(QPoint(0, 0), resolution.size));
        build(window.get());
        window->show();
        // A failure here leaves LookAt and skips the remaining resolutions; the EXPECT checks
        // below let it go on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Keeps the event loop running, so that queued signals and short timers can take effect
        // before the texts and the picture are taken.
        QTest::qWait(300);
        const QStringList untranslated = UntranslatedTexts(window.get());
        EXPECT_TRUE(untranslated.isEmpty()) << screen << ": " << untranslated.join(", ").toStdString();
        const QPixmap picture = ScreenOf(resolution.size);
        QDir().mkpath(QStringLiteral(PATROLVUE_SCREENS_DIR));
        const QString file = QStringLiteral(PATROLVUE_SCREENS_DIR "/%1-%2.png")
                                 .arg(QLatin1String(screen), QLatin1String(resolution.name));
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
    }
}

} // namespace uitest
