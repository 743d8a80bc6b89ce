/*
 * Holds one captured picture with its device and camera, plus two optional engine pointers. The
 * picture and its engine are set first; the two slots then finish the job, and OK tells an engine
 * where the file went.
 */
#pragma once

#include "Kestrix/PlaybackRecords.h"
#include "Quilvane/BaseDialog.h"

#include <QString>

class QGridLayout;
class QLabel;
class QValidator;
class QVBoxLayout;

namespace Quilvane {
class CValidateLineEdit;
}
namespace Reelwright {
class CBasePlayback;
}
namespace Vistrel {
class CBasePreview;
}

namespace Reelpane {

// Lets the operator name a picture that was just captured: OK renames the file, Cancel deletes it.
class CCustomCaptureDialog : public Quilvane::CBaseDialogWithBottom {
    Q_OBJECT
public:
    // Counts bytes in the local code page, with the extension included.
    static constexpr int kMaxNameBytes = 64;

    explicit CCustomCaptureDialog(QWidget* parent);

    // The path must end with the name, because OK takes the folder from what stands before it.
    void SetCaptureInfo(const QString& path, const QString& name, const PlaybackDeviceInfo& device,
                        const PlaybackCameraInfo& camera);
    void SetImageName(const QString& name);
    // The engine whose last snapshot the picture is; null once the engine is gone.
    void SetPlayback(Reelwright::CBasePlayback* playback) { m_pPlayback = playback; }
    // The dialog doesn't own the engine but calls it on OK, so the pointer must be valid or null
    // by then.
    void SetPreview(Vistrel::CBasePreview* preview) { m_pPreview = preview; }
    void SetNameValidator(QValidator* validator);
    void SetNameLabelText(const QString& text);
    QString GetImagePath() const { return m_strImagePath; }
    QString GetImageName() const;

public slots:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupUi(QWidget* form);
    void ShowRefusal(const QString& text);
    void RemovePicture();

    QGridLayout* gridLayout = nullptr;
    QLabel* labelName = nullptr;
    Quilvane::CValidateLineEdit* m_pEditName = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* labelPicture = nullptr;
    QLabel* m_pLabelPic = nullptr;

    // Moves to the new path after a rename.
    QString m_strImagePath;
    QString m_strCaptureName;
    // Kept with an empty password.
    PlaybackDeviceInfo m_struDevice;
    PlaybackCameraInfo m_struCamera;
    Vistrel::CBasePreview* m_pPreview = nullptr;
    Reelwright::CBasePlayback* m_pPlayback = nullptr;
};

} // namespace Reelpane
