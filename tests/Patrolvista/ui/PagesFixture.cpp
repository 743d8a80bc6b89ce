#include "PagesFixture.h"

#include "Glassmoor/NoticeWindow.h"
#include "Kestrix/Element.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/DetailCard.h"
#include "UiFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace pagestest {

CRecordingPopup::CRecordingPopup(QWidget* parent) : QDialog(parent) {
    resize(320, 240);
}

void CRecordingPopup::clearEventInfo() {
    info = {};
    camera = nullptr;
    cameraName.clear();
    start = 0;
    stop = 0;
}

void CRecordingPopup::showPopup() {
    setModal(true);
    show();
}

void CRecordingPopup::setEventInfo(const Patrolvue::tagAlarmPopupInfo& newInfo, kestrix::ICamera* newCamera,
                                   const qint64& newStart, const qint64& newStop) {
    info = newInfo;
    camera = newCamera;
    start = newStart;
    stop = newStop;
}

int CRecordingPopup::exec() {
    ++execs;
    QTimer::singleShot(0, this, [this] {
        modalInExec = isModal() && isVisible();
        if (whileOpen) {
            whileOpen(*this);
        }
        if (camera != nullptr) {
            cameraName = camera->GetDisplayName();
        }
        if (isVisible()) {
            accept();
        }
    });
    return QDialog::exec();
}

void PagesTest::SetUpTestSuite() {
    uitest::InstallTranslationsAndSkin();
}

void PagesTest::SetUp() {
    EngineTest::SetUp();
    Patrolvue::setAlarmPopupMaker([](QWidget* parent) { return new CRecordingPopup(parent); });
    m_window = std::make_unique<QWidget>();
    m_window->resize(1600, 1000);
    m_coordinator = Patrolvue::CSearchManager::Instance(m_window.get());
    m_shared = Patrolvue::CShareDataMgr::Instance(m_window.get());
}

void PagesTest::TearDown() {
    if (m_device != nullptr) {
        m_device->SetHook({});
    }
    m_window.reset();
    Patrolvue::setAlarmPopupMaker({});
    TakeNotices();
    EngineTest::TearDown();
}

void PagesTest::RunSearch(const std::array<int, 4>& counts) {
    InstallSite(counts, 0);
    m_shared->setSearchTime(QString::fromLatin1(kSearchStart), QString::fromLatin1(kSearchEnd));
    m_shared->setDeviceId(enginetest::kDeviceId);
    m_coordinator->reset();
    for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
        m_coordinator->addSearchCondition(Condition(kind));
    }
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
}

CRecordingPopup* PagesTest::PopupOf(QWidget* page) {
    return page->findChild<CRecordingPopup*>();
}

int PagesTest::CardCount(QWidget* cardList) {
    return cardList->findChildren<Patrolvue::CDetailCard*>().size();
}

void PagesTest::ClickCard(QWidget* cardList, int number, CRecordingPopup* popup) {
    const QList<Patrolvue::CDetailCard*> cards = cardList->findChildren<Patrolvue::CDetailCard*>();
    for (Patrolvue::CDetailCard* card : cards) {
        if (card->getRecordNumber() == number) {
            const int execs = popup->execs;
            QTest::mouseClick(card, Qt::LeftButton);
            QTRY_VERIFY(popup->execs > execs && !popup->isVisible());
            return;
        }
    }
    ADD_FAILURE() << "no card " << number;
}

QStringList PagesTest::TakeNotices() {
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<Glassmoor::CNoticeWindow*>(widget);
        if (notice != nullptr && notice->isVisible()) {
            texts << notice->Text();
            notice->close();
        }
    }
    return texts;
}

} // namespace pagestest
