/*
 * Shows an analysis module as a card and, once the card is clicked, as a full page with a way
 * back. Both pages are built up front in a stacked widget, but the module's own widget is made
 * only on the first click and then kept. Opening and going back switch the page, and the module's
 * state is read when its widget is made and saved on each return.
 */
#include "Dashboard/DashboardWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace dashboard {

namespace {
constexpr int kCardWidth = 220;
constexpr int kCardHeight = 180;
constexpr int kCardIconSize = 96;
constexpr int kHeaderHeight = 48;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;
} // namespace

// The module must not be null: both page builders ask it for its name, which is why it is moved
// into its member before they run.
CDashboardWindow::CDashboardWindow(std::unique_ptr<hearthgate::IAIInterface> module, QWidget* parent)
    : QMainWindow(parent), m_pModule(std::move(module)) {
    setObjectName(QStringLiteral("DashboardWindow"));
    setWindowTitle(tr("Patrolvue dashboard"));
    m_pPages = new QStackedWidget(this);
    // The order fixes the page numbers that the click handlers use: 0 for the cards, 1 for the
    // module. The stack becomes the parent of both pages, which are created without one.
    m_pPages->addWidget(BuildCardsPage());
    m_pPages->addWidget(BuildModulePage());
    setCentralWidget(m_pPages);
    resize(kWindowWidth, kWindowHeight);
}

// Members are destroyed before the QMainWindow base deletes its child widgets. Without the
// explicit delete, m_pModule would go while the widget it made still stood in the page.
CDashboardWindow::~CDashboardWindow() {
    // The module's widget goes with its parent, before the entry object that made it.
    delete m_pPages;
}

QWidget* CDashboardWindow::BuildCardsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DashboardCardsPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(40, 32, 40, 32);
    layout->setSpacing(24);
    auto* title = new QLabel(tr("Analysis modules"), page);
    title->setObjectName(QStringLiteral("DashboardTitle"));
    layout->addWidget(title);

    m_pCard = new QToolButton(page);
    m_pCard->setObjectName(m_pModule->getObjectName());
    m_pCard->setText(m_pModule->getAIName());
    m_pCard->setToolTip(m_pModule->getAIName());
    m_pCard->setIcon(QIcon(m_pModule->getAIIconUrl()));
    m_pCard->setIconSize(QSize(kCardIconSize, kCardIconSize));
    m_pCard->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pCard->setFixedSize(kCardWidth, kCardHeight);
    m_pCard->setCursor(Qt::PointingHandCursor);
    m_pCard->setProperty("dashboardCard", QVariant(true));
    connect(m_pCard, &QToolButton::clicked, this, &CDashboardWindow::onCardClicked);

    auto* cards = new QHBoxLayout;
    cards->addWidget(m_pCard);
    // The stretches here and below the row take up the spare room, which keeps the fixed-size card
    // at the top left.
    cards->addStretch(1);
    layout->addLayout(cards);
    layout->addStretch(1);
    return page;
}

QWidget* CDashboardWindow::BuildModulePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DashboardModulePage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("DashboardModuleHeader"));
    header->setFixedHeight(kHeaderHeight);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 0, 16, 0);
    auto* back = new QPushButton(tr("Back to the dashboard"), header);
    back->setObjectName(QStringLiteral("DashboardBackButton"));
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QPushButton::clicked, this, &CDashboardWindow::onBackClicked);
    headerLayout->addWidget(back);
    m_pModuleTitle = new QLabel(m_pModule->getAIName(), header);
    m_pModuleTitle->setObjectName(QStringLiteral("DashboardModuleTitle"));
    headerLayout->addSpacing(16);
    headerLayout->addWidget(m_pModuleTitle, 1);
    layout->addWidget(header);

    // Stays empty until the first click on the card; its layout exists already so that
    // onCardClicked can simply add the module's widget.
    m_pModuleHost = new QWidget(page);
    m_pModuleHost->setObjectName(QStringLiteral("DashboardModuleHost"));
    auto* hostLayout = new QVBoxLayout(m_pModuleHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pModuleHost, 1);
    return page;
}

void CDashboardWindow::onCardClicked() {
    if (m_pModuleWidget.isNull()) {
        m_pModuleWidget = m_pModule->getAIWidget(m_pModuleHost);
        // When the module gives no widget, the cards page stays in view and the next click asks
        // again.
        if (m_pModuleWidget.isNull()) {
            return;
        }
        m_pModuleHost->layout()->addWidget(m_pModuleWidget);
        // Runs once for each widget made, after it has its place in the layout. A later click
        // finds the widget as it was left and does not read the state again.
        m_pModuleWidget->readState();
    }
    m_pModuleWidget->show();
    m_pPages->setCurrentIndex(1);
}

void CDashboardWindow::onBackClicked() {
    // The module is told of the closing first, so the state saved is the one after its own closing
    // work. The widget is not deleted here; the next click on the card shows it again.
    if (!m_pModuleWidget.isNull()) {
        m_pModuleWidget->onCloseBtnClicked();
        m_pModuleWidget->saveState();
    }
    m_pPages->setCurrentIndex(0);
}

} // namespace dashboard
