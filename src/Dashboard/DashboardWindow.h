#pragma once

#include "Hearthgate/AIInterface.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace dashboard {

// The client's dashboard of analysis modules: a card for the module and, once the operator opens it, the
// module's widget with a bar to go back to the cards.
class CDashboardWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CDashboardWindow(std::unique_ptr<hearthgate::IAIInterface> module, QWidget* parent = nullptr);
    ~CDashboardWindow() override;

    QToolButton* ModuleCard() const { return m_pCard; }

private slots:
    void onCardClicked();
    void onBackClicked();

private:
    QWidget* BuildCardsPage();
    QWidget* BuildModulePage();

    std::unique_ptr<hearthgate::IAIInterface> m_pModule;
    QStackedWidget* m_pPages = nullptr;
    QToolButton* m_pCard = nullptr;
    QWidget* m_pModuleHost = nullptr;
    QLabel* m_pModuleTitle = nullptr;
    QPointer<hearthgate::IAIWidget> m_pModuleWidget;
};

} // namespace dashboard
