#include "Patrolvista/ui/BlankPictureFrame.h"

#include "ui_BlankPictureFrame.h"

namespace Patrolvue {

CBlankPictureFrame::CBlankPictureFrame(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CBlankPictureFrame>()) {
    m_pUi->setupUi(this);
    setFixedSize(kWidth, kHeight);
}

CBlankPictureFrame::~CBlankPictureFrame() = default;

void CBlankPictureFrame::setText(const QString& text) {
    m_pUi->m_pDataLabel->setText(text);
}

} // namespace Patrolvue
