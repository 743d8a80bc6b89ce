#include "Nimbrel/PageController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace nimbrel {

namespace {
constexpr int kButtonSize = 28;
constexpr int kButtonSpacing = 6;
} // namespace

CPageController::CPageController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kButtonSpacing);
    m_pLabelTotal = new QLabel(this);
    m_pLabelTotal->setObjectName(QStringLiteral("m_pLabelTotal"));
    m_pLabelTotal->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pLabelTotal);
    m_pBtnPrevious = new QPushButton(QStringLiteral("\u2039"), this);
    m_pBtnPrevious->setObjectName(QStringLiteral("m_pBtnPrevious"));
    m_pBtnPrevious->setToolTip(tr("Previous page"));
    layout->addWidget(m_pBtnPrevious);
    for (int i = 0; i < kNumberButtons; ++i) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        layout->addWidget(button);
        m_numberButtons.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, button] { choosePage(button->text().toUInt()); });
    }
    m_pBtnNext = new QPushButton(QStringLiteral("\u203A"), this);
    m_pBtnNext->setObjectName(QStringLiteral("m_pBtnNext"));
    m_pBtnNext->setToolTip(tr("Next page"));
    layout->addWidget(m_pBtnNext);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFixedHeight(kButtonSize);
        button->setMinimumWidth(kButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_pBtnPrevious, &QPushButton::clicked, this, [this] { choosePage(m_uCurrentPage - 1); });
    connect(m_pBtnNext, &QPushButton::clicked, this, [this] { choosePage(m_uCurrentPage + 1); });
    InitPageInfo(0, 0);
}

void CPageController::InitPageInfo(int pages, int total) {
    m_iPageCount = std::max(pages, 0);
    m_iTotal = std::max(total, 0);
    m_uCurrentPage = 1;
    updateButtons();
}

void CPageController::SetCurrentPage(unsigned int page) {
    if (page < 1 || static_cast<int>(page) > m_iPageCount) {
        return;
    }
    m_uCurrentPage = page;
    updateButtons();
}

void CPageController::choosePage(unsigned int page) {
    if (page < 1 || static_cast<int>(page) > m_iPageCount || page == m_uCurrentPage) {
        updateButtons();
        return;
    }
    m_uCurrentPage = page;
    updateButtons();
    emit SignalPageChanged(page);
}

void CPageController::updateButtons() {
    m_pLabelTotal->setText(tr("Total: %1").arg(m_iTotal));
    const int current = static_cast<int>(m_uCurrentPage);
    // A window of page numbers around the current page, kept inside the pages there are.
    const int first = std::max(1, std::min(current - kNumberButtons / 2, m_iPageCount - kNumberButtons + 1));
    for (int i = 0; i < kNumberButtons; ++i) {
        QPushButton* button = m_numberButtons[static_cast<size_t>(i)];
        const int page = first + i;
        button->setVisible(page <= m_iPageCount);
        button->setText(QString::number(page));
        button->setChecked(page == current);
    }
    m_pBtnPrevious->setEnabled(current > 1);
    m_pBtnNext->setEnabled(current < m_iPageCount);
}

} // namespace nimbrel
