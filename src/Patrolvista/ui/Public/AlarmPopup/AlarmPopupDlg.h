#pragma once

#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupInfo.h"
#include "Quilvane/BaseDialog.h"

#include <memory>

namespace Ui {
class AlarmPopupDlg;
}

namespace kestrix {
class ICamera;
}

namespace Patrolvue {

class CSmartPlayFrame;

// The pop-up of one found event: its picture, source, kind and time, and the clip of its camera from
// five seconds before to five seconds after. A page makes one at set-up, as its child, and reuses it for
// every event it opens, in the order clearEventInfo, showPopup, setEventInfo, exec.
class AlarmPopupDlg : public Quilvane::CBaseDialog {
    Q_OBJECT
public:
    explicit AlarmPopupDlg(QWidget* parent = nullptr);
    ~AlarmPopupDlg() override;

    // Fills the pop-up and starts the clip of `camera` from `start` to `stop` (seconds since 1970-01-01
    // UTC). A null camera means no clip; the texts and the picture still show.
    void setEventInfo(const tagAlarmPopupInfo& info, kestrix::ICamera* camera, const qint64& start,
                      const qint64& stop);
    // Empties the pop-up and stops its clip.
    void clearEventInfo();
    // Shows the pop-up, laid out and already modal, so that setEventInfo scales the picture to its real
    // size and the exec that follows keeps it modal.
    void showPopup();

    CSmartPlayFrame* playFrame() const;

    // The pop-up's fixed size, which the pages give it as well; a smaller screen makes it smaller.
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 736;

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onBtnClose();

private:
    void showPicture(const QPixmap& picture);

    std::unique_ptr<Ui::AlarmPopupDlg> m_pUi;
};

} // namespace Patrolvue
