#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace Quilvane {

// Runs a task on the global thread pool behind a modal wait dialog, so that the GUI thread goes on
// handling events meanwhile. Reached through CUiSingleton.
class CWaitWatcher : public QObject, public CUiSingleton<CWaitWatcher> {
    Q_OBJECT
    friend class CUiSingleton<CWaitWatcher>;

public:
    // Shows a CChaseDialog (parent, animation, text) until `task` has ended. The dialog's close button
    // calls `cancelSlot` (a SLOT() text) of `receiver`. A dialog that ends otherwise (Escape, the program
    // quitting) calls it too, so a task that waits for a cancel ends; either way this returns only once
    // the task has ended.
    void RunTask(QObject* receiver, const std::function<void()>& task, const char* cancelSlot,
                 QWidget* parent, const QString& animation, const QString& text);

signals:
    // The dialog of the running task has been shown; tests and a host's automation use it.
    void signalDialogShown(QWidget* dialog);

private:
    CWaitWatcher() = default;
};

} // namespace Quilvane

// One for the whole process, held here (see Corlith::CSingleton).
extern template class Quilvane::CUiSingleton<Quilvane::CWaitWatcher>;
