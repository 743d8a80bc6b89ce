#include "Quilvane/WaitWatcher.h"

#include "Quilvane/ChaseDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace Quilvane {

namespace {
// SLOT() texts start with a code digit before the signature.
QByteArray slotName(const char* slot) {
    QByteArray signature(slot + 1);
    return signature.left(signature.indexOf('('));
}
} // namespace

void CWaitWatcher::RunTask(QObject* receiver, const std::function<void()>& task, const char* cancelSlot,
                           QWidget* parent, const QString& animation, const QString& text) {
    QPointer<QObject> target(receiver);
    QPointer<CChaseDialog> dialog = new CChaseDialog(parent, animation, text, true);
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcher<void>::finished, dialog, &CChaseDialog::OnImmediatelyStopChase);
    CBaseDialogWithBottom::ReConnect(dialog->GetCloseBtn(), SIGNAL(clicked()), receiver, cancelSlot);
    watcher.setFuture(QtConcurrent::run(task));
    QTimer::singleShot(0, dialog, [this, dialog] { emit signalDialogShown(dialog); });
    if (!watcher.isFinished()) {
        dialog->exec();
    }
    if (!watcher.isFinished()) {
        if (target) {
            QMetaObject::invokeMethod(target, slotName(cancelSlot).constData(), Qt::DirectConnection);
        }
        // Not a nested event loop: once the program has been told to quit, every new loop returns at
        // once, and the task would outlive this call.
        while (!watcher.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    delete dialog.data();
}

} // namespace Quilvane

template class Quilvane::CUiSingleton<Quilvane::CWaitWatcher>;
