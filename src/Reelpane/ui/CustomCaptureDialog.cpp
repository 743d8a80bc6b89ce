/*
 * Shows a captured picture and settles the name of its file. SetCaptureInfo supplies the path, the
 * name and the device and camera that the picture came from. OK checks the typed name, completes
 * it with an extension and renames the file; only then does it pass the new path to the engine,
 * show the notice, record the picture and write the log. A refused name leaves the dialog open
 * with a tip at the name field, while Cancel removes the file.
 */
#include "Reelpane/ui/CustomCaptureDialog.h"

#include "Glassmoor/InformationMgr.h"
#include "Glassmoor/LocalLogManager.h"
#include "Quilvane/RegExpValidator.h"
#include "Quilvane/ToolTip.h"
#include "Quilvane/ValidateLineEdit.h"
#include "Quilvane/WidgetUtil.h"
#include "Reelpane/controller/Playback/Base/OperationLogType.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelwright/BasePlayback.h"
#include "Vistrel/BasePreview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Reelpane {

namespace {

constexpr QSize kPictureSize(386, 260);
const char* const kBitmapExtension = ".bmp";
const char* const kJpegExtension = ".jpg";

// The longest start of `name` that takes at most `bytes` in the local code page, cut between characters.
QString CutToBytes(const QString& name, int bytes) {
    QString cut;
    // With room for 5 bytes and characters of 2 bytes each, two characters (4 bytes) are kept,
    // because a third would make 6.
    for (int index = 0; index < name.size();) {
        // A surrogate pair is taken as one step of two units, so the cut can't leave half a
        // character behind.
        const int length = name.at(index).isHighSurrogate() && index + 1 < name.size() ? 2 : 1;
        const QString next = cut + name.mid(index, length);
        if (static_cast<int>(Quilvane::ConvertFromUnicode(next).size()) > bytes) {
            break;
        }
        cut = next;
        index += length;
    }
    return cut;
}

} // namespace

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* parent) : Quilvane::CBaseDialogWithBottom(parent) {
    setFixedSize(491, 430);
    setStyleSheet(QStringLiteral("QLabel#labelName,QLabel#labelPicture,QLabel#pTitleLabel{color:white;}"));
    SetCloseBtnVisible(true);
    SetupUi(GetSetUpUiWidget());
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtnClicked()));
    m_pEditName->setValidator(new Quilvane::CRegExpValidator(kMaxNameBytes, parentWidget()));
    m_pEditName->setFocus();
}

void CCustomCaptureDialog::SetupUi(QWidget* form) {
    if (form->objectName().isEmpty()) {
        form->setObjectName(QStringLiteral("CCustomCaptureDialog"));
    }
    form->resize(450, 364);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(25, 30, 40, 15);
    labelName = new QLabel(QCoreApplication::translate("CCustomCaptureDialog", "Name"), form);
    labelName->setObjectName(QStringLiteral("labelName"));
    labelName->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(labelName, 0, 0);
    m_pEditName = new Quilvane::CValidateLineEdit(form);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    m_pEditName->setMinimumHeight(28);
    gridLayout->addWidget(m_pEditName, 0, 1);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    labelPicture = new QLabel(QCoreApplication::translate("CCustomCaptureDialog", "Picture"), form);
    labelPicture->setObjectName(QStringLiteral("labelPicture"));
    labelPicture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    labelPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verticalLayout->addWidget(labelPicture);
    // The stretching spacer takes up the height left under the label and keeps it level with the
    // top of the picture.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gridLayout->addLayout(verticalLayout, 1, 0);
    m_pLabelPic = new QLabel(form);
    m_pLabelPic->setObjectName(QStringLiteral("m_pLabelPic"));
    m_pLabelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLabelPic->setBaseSize(300, 300);
    m_pLabelPic->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(m_pLabelPic, 1, 1);
}

void CCustomCaptureDialog::SetCaptureInfo(const QString& path, const QString& name,
                                          const PlaybackDeviceInfo& device,
                                          const PlaybackCameraInfo& camera) {
    m_strImagePath = path;
    m_strCaptureName = name;
    m_struDevice = device;
    // The device record is kept here for the operation log, which needs no password.
    m_struDevice.szPassword.clear();
    m_struCamera = camera;
    // A file that can't be loaded as a picture only empties the preview; the path and name are
    // already stored, so it can still be renamed or removed.
    const QPixmap picture(path);
    if (picture.isNull()) {
        m_pLabelPic->clear();
        return;
    }
    // The picture is stretched to 386 by 260 whatever its shape.
    m_pLabelPic->setPixmap(picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CCustomCaptureDialog::SetImageName(const QString& name) {
    m_pEditName->setText(name);
}

// Null is ignored and leaves the validator in place. The one set here also decides in
// OnOKBtnClicked whether a name is accepted.
void CCustomCaptureDialog::SetNameValidator(QValidator* validator) {
    if (validator != nullptr) {
        m_pEditName->setValidator(validator);
    }
}

void CCustomCaptureDialog::SetNameLabelText(const QString& text) {
    labelName->setText(text);
}

// Reads the field as OnOKBtnClicked does. An extension added there isn't written back to the
// field, so it doesn't show up here.
QString CCustomCaptureDialog::GetImageName() const {
    return m_pEditName->text().trimmed();
}

void CCustomCaptureDialog::ShowRefusal(const QString& text) {
    Quilvane::CToolTip::ShowText(m_pEditName->mapToGlobal(QPoint(0, 0)), text, m_pEditName);
}

// All checks come before the file is touched, and each early return leaves the dialog open for
// another try.
void CCustomCaptureDialog::OnOKBtnClicked() {
    QString name = m_pEditName->text().trimmed();
    if (name.isEmpty()) {
        ShowRefusal(tr("TheInputCannotBeEmpty"));
        return;
    }
    // The limit counts bytes in the local code page, not characters: 40 characters of 2 bytes each
    // make 80 and are refused.
    const int length = static_cast<int>(Quilvane::ConvertFromUnicode(name).size());
    if (length > kMaxNameBytes) {
        ShowRefusal(tr("NoMoreThan%1CharactersCanBeInput").arg(kMaxNameBytes));
        return;
    }
    // A name set by code passes no input filter; a separator would move the file out of its folder.
    int position = 0;
    const QValidator* validator = m_pEditName->validator();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        (validator != nullptr && validator->validate(name, position) != QValidator::Acceptable)) {
        ShowRefusal(tr("TheNameContainsCharactersThatAreNotAllowed"));
        return;
    }
    ISavedFileService* service = PlaybackServiceRegistry::Instance().GetSavedFileService();
    // The settings decide the extension, so without them nothing is renamed.
    const ICaptureSettings* settings = service != nullptr ? service->GetCaptureSettings() : nullptr;
    if (settings == nullptr) {
        return;
    }
    const QString extension = QLatin1String(
        settings->GetPictureFormat() == ICaptureSettings::kBitmapFormat ? kBitmapExtension : kJpegExtension);
    // The comparison respects case: with the JPEG format, "a.JPG" becomes "a.JPG.jpg".
    if (!name.endsWith(extension, Qt::CaseSensitive)) {
        // The extension is ASCII, so its 4 characters are 4 bytes and leave 60 for the name. A
        // name of 62 bytes is cut to 60 at most, which keeps the result within 64.
        const int room = kMaxNameBytes - static_cast<int>(extension.size());
        name = (length > room ? CutToBytes(name, room) : name) + extension;
    }
    // Cutting the captured name off the end of the path leaves the folder with its separator:
    // "C:/pics/a.jpg" has 13 characters, less 5 for "a.jpg" gives "C:/pics/".
    const QString newPath = m_strImagePath.left(m_strImagePath.size() - m_strCaptureName.size()) + name;
    // QFile::rename doesn't replace an existing file, so an unchanged name would fail against
    // itself; the comparison lets it pass.
    const bool done = newPath == m_strImagePath || QFile::rename(m_strImagePath, newPath);
    if (!done) {
        ShowRefusal(tr("TheImageFileAlreadyExistsPleaseEditTheName"));
        return;
    }
    m_strImagePath = newPath;
    const std::string path = newPath.toStdString();
    int logType = OperationLogType::kPreviewSnapshot;
    // A preview takes precedence when both engines are set. The log type changes only for a
    // playback, so a picture with no engine is logged as a preview snapshot.
    if (m_pPreview != nullptr) {
        m_pPreview->SetLastSnapshotPath(path);
    } else if (m_pPlayback != nullptr) {
        m_pPlayback->SetLastSnapshotPath(path);
        logType = OperationLogType::kPictureSaved;
    }
    Glassmoor::CInformationMgr::GetInstance()->ShowSnapshotAtScreenRightBottom(newPath, parentWidget());
    // Stays empty when there is no recorder; the log entry is written either way.
    std::string recorded;
    if (IFileRecorder* recorder = PlaybackServiceRegistry::Instance().GetFileRecorder()) {
        recorded = recorder->RecordPicture(m_struCamera.szCameraGUID, m_struCamera.szDeviceID,
                                           IFileRecorder::FileNameOf(path), path,
                                           QDateTime::currentSecsSinceEpoch());
    }
    Glassmoor::CLocalLogManager::writeOperationLog(
        logType, m_struDevice.szDeviceID, m_struDevice.iDeviceCategory, m_struCamera.szCameraID,
        m_struCamera.szDisplayName, OperationLogType::kCameraElement, m_struCamera.szCameraGUID,
        std::string(), recorded, std::string());
    close();
}

// Works on the current path, which follows a rename; an empty path or a file that is already gone
// is passed over.
void CCustomCaptureDialog::RemovePicture() {
    if (QFile::exists(m_strImagePath)) {
        QFile::remove(m_strImagePath);
    }
}

void CCustomCaptureDialog::OnCancelBtnClicked() {
    RemovePicture();
    close();
}

// The keys for Return, Enter and Select confirm, and Key_Exit cancels. Escape is a different key
// in Qt and goes to the base class like the rest.
void CCustomCaptureDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    case Qt::Key_Exit:
        OnCancelBtnClicked();
        return;
    default:
        Quilvane::CBaseDialogWithBottom::keyPressEvent(event);
    }
}

} // namespace Reelpane
