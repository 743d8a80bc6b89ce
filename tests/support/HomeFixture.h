#pragma once

// What the tests of the home page and of the export share: the real engine over the scripted site,
// the module's translations and skin, a window for the pages, the notices that reached the screen, and
// ways to answer the modal dialogs that the pages open in their own nested event loops.

#include "EngineFixture.h"
#include "support/UiFixture.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Patrolvue {
class CSearchManager;
}

namespace hometest {

// Holds a device request on its thread until opened; a bounded wait, so a failing test cannot hang.
class Gate {
public:
    void Wait();
    void Open();

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_open = false;
};

// A small file system mounted for one test, to run out of space or to refuse writing; not every machine
// lets a test mount one.
class ScopedVolume {
public:
    ScopedVolume(const QString& path, int kilobytes, bool readOnly);
    ~ScopedVolume();
    ScopedVolume(const ScopedVolume&) = delete;
    ScopedVolume& operator=(const ScopedVolume&) = delete;
    bool IsMounted() const { return m_bMounted; }

private:
    QString m_path;
    bool m_bMounted = false;
};

class HomeUiTest : public enginetest::EngineTest {
protected:
    static void SetUpTestSuite() { uitest::InstallTranslationsAndSkin(); }
    void SetUp() override;
    void TearDown() override;

    // The texts of the notices on screen; each test starts with none.
    QStringList Notices() const;
    int NoticeCount(const QString& text) const;
    // Runs `action` once, from the event loop that is running then, as soon as `condition` holds.
    void When(std::function<bool()> condition, std::function<void()> action);
    // Answers the next folder dialog with `folder`, or cancels it when `folder` is empty; `whileOpen`
    // runs just before the answer.
    void AnswerFolderDialog(const QString& folder, std::function<void()> whileOpen = {});
    // The workbooks in a folder.
    static QStringList Workbooks(const QString& folder);

    std::unique_ptr<QWidget> m_window;
    Patrolvue::CSearchManager* m_coordinator = nullptr;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

} // namespace hometest
