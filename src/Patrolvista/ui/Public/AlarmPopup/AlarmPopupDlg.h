#pragma once

#include "Patrolvista/ui/Public/AlarmPopup/IAlarmPopup.h"
#include "Quilvane/BaseDialog.h"

#include <memory>

namespace Ui {
class AlarmPopupDlg;
}

namespace Patrolvue {

class CSmartPlayFrame;

// The pop-up of one found event: its picture, source, kind and time, and the clip of its camera from
// five seconds before to five seconds after. A page makes one and reuses it for every event.
class AlarmPopupDlg : public Quilvane::CBaseDialog, public IAlarmPopup {
    Q_OBJECT
public:
    explicit AlarmPopupDlg(QWidget* parent = nullptr);
    ~AlarmPopupDlg() override;

    void setEventInfo(const tagAlarmPopupInfo& info, kestrix::ICamera* camera, const qint64& start,
                      const qint64& stop) override;
    void clearEventInfo() override;
    void showPopup() override;
    int exec() override;
    QWidget* widget() override { return this; }

    CSmartPlayFrame* playFrame() const;

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onBtnClose();

private:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 736;

    void showPicture(const QPixmap& picture);

    std::unique_ptr<Ui::AlarmPopupDlg> m_pUi;
};

} // namespace Patrolvue
