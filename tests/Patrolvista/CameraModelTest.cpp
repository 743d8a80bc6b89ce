/*
 * Checks the camera and device tree models against a small site that the fixture installs in the
 * shared site object before each test and clears afterwards. The models read that site when they
 * are built and follow later additions, removals and clearing by themselves, so tests change the
 * site and then look at the model again. Most of the checks concern how a check mark moves between
 * an area and its cameras, and which rows the query methods then return. The rest cover preview
 * decoration, header roles and icons.
 */
#include "Glassmoor/ModelRoles.h"
#include "Patrolvista/logical/CheckCameraModel.h"
#include "Patrolvista/logical/DeviceModel.h"
#include "Site/Site.h"
#include "Tessarine/DeviceManagerDelegate.h"
#include "support/TestCamera.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <functional>
#include <memory>

namespace {

using Glassmoor::ModelRole::kNodeType;

// Two areas and four cameras: North holds N1, N2 and N3, South holds S1. Both areas draw on both
// or one of the two devices, so a choice by device cuts across the areas. The areas answer to the
// ids "1" and "2", in the order in which they are added here.
class CameraModels : public ::testing::Test {
protected:
    void SetUp() override {
        site::SiteData data;
        // The last value of a device comes back from the device list as kDeviceType, 101 for
        // "dev-b".
        data.devices = {{"dev-a", "A", 2}, {"dev-b", "B", 101}};
        data.areas.push_back(
            {"North", {{"N1", "dev-a", 1, {}}, {"N2", "dev-b", 1, {}}, {"N3", "dev-a", 2, {}}}});
        data.areas.push_back({"South", {{"S1", "dev-b", 2, {}}}});
        site::CSite::Instance().Install(data);
    }
    // The site object is shared by the whole process, so a site left installed would leak into the
    // next test.
    void TearDown() override { site::CSite::Instance().Clear(); }

    // Turns a list of cameras into names that compare and print easily. An empty pointer becomes
    // "null", so a gap in the list stays visible at its position.
    static std::vector<std::string> Names(const QVector<std::shared_ptr<kestrix::IElement>>& cameras) {
        std::vector<std::string> names;
        for (const auto& camera : cameras) {
            names.push_back(camera ? camera->GetName() : "null");
        }
        return names;
    }
};

TEST_F(CameraModels, TreeFollowsTheSiteAndAnAreasCheckFollowsItsCameras) {
    Patrolvue::CCheckCameraModel model(nullptr, 256);
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex north = model.index(0, 0);
    EXPECT_EQ(north.data().toString(), "North");
    EXPECT_EQ(north.data(kNodeType).toUInt(), Glassmoor::NodeTypeArea);
    ASSERT_EQ(model.rowCount(north), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Glassmoor::ModelRole::kCheckLimit).toUInt(), 256u);

    // One checked camera out of three makes the area partly checked. Checking the area row next
    // passes the mark down to all three.
    model.setData(model.index(0, 0, north), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(north.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(Names(model.getCheckedCameras()), (std::vector<std::string>{"N1"}));
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(Names(model.getCheckedCameras()), (std::vector<std::string>{"N1", "N2", "N3"}));

    // The area is addressed by its id, "2" for South, and the existing model has to show the
    // second row without being rebuilt.
    ASSERT_TRUE(site::CSite::Instance().AddCamera("2", {"S2", "dev-a", 3, {}}));
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 2);
    // The new camera arrives unchecked, so the checked area becomes partly checked.
    ASSERT_TRUE(site::CSite::Instance().AddCamera("1", {"N4", "dev-a", 4, {}}));
    EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // Row 3 is the N4 just added. With it gone, the three cameras left are all checked, so the
    // area has to return from partly to fully checked.
    ASSERT_TRUE(site::CSite::Instance().RemoveCamera(model.index(3, 0, model.index(0, 0))
                                                         .data(Glassmoor::ModelRole::kElementId)
                                                         .toString()
                                                         .toStdString()));
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 3);
    EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// The result page's tree lists the cameras and draws a check box for no row, while the filter's tree
// reads every row that nothing has checked as unchecked.
TEST_F(CameraModels, OnlyTheCheckBoxTreeGivesItsRowsACheckState) {
    const Patrolvue::CCameraModel listed(nullptr, false);
    const Patrolvue::CCheckCameraModel checkable(nullptr, 256);
    ASSERT_EQ(listed.rowCount(), 2);
    int rows = 0;
    for (int area = 0; area < listed.rowCount(); ++area) {
        // Camera -1 stands for the area row itself, so one loop visits areas and cameras alike.
        for (int camera = -1; camera < listed.rowCount(listed.index(area, 0)); ++camera, ++rows) {
            const auto row = [&](const QAbstractItemModel& model) {
                const QModelIndex top = model.index(area, 0);
                return camera < 0 ? top : model.index(camera, 0, top);
            };
            SCOPED_TRACE(row(listed).data().toString().toStdString());
            EXPECT_FALSE(row(listed).data(Qt::CheckStateRole).isValid());
            const QVariant state = row(checkable).data(Qt::CheckStateRole);
            // Validity is checked separately because an invalid QVariant also converts to 0, the
            // value of Qt::Unchecked.
            EXPECT_TRUE(state.isValid());
            EXPECT_EQ(state.toInt(), Qt::Unchecked);
        }
    }
    // Two areas and four cameras make six rows. The count proves that the loops did not pass by
    // visiting nothing.
    EXPECT_EQ(rows, 6);
}

TEST_F(CameraModels, ChecksExactlyTheCamerasOfADevice) {
    Patrolvue::CCheckCameraModel model(nullptr, 0);
    // A limit of 0 means no limit, and the header then gives no value at all instead of 0.
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Glassmoor::ModelRole::kCheckLimit).isValid());
    // Starting with everything checked shows that the call also unchecks: N2 and S1 of "dev-b"
    // lose their marks, N1 and N3 keep theirs.
    model.setAllChecked(true);
    EXPECT_TRUE(model.checkCamerasOfDevice("dev-a", QModelIndex()));
    EXPECT_EQ(Names(model.getCheckedCameras()), (std::vector<std::string>{"N1", "N3"}));
    EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    QStringList areas;
    model.getCheckedAreaNames(areas);
    // North is listed although only two of its three cameras are checked, so a partly checked area
    // counts here.
    EXPECT_EQ(areas, QStringList{"North"});
    EXPECT_EQ(model.data(QModelIndex(), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(CameraModels, CheckedCamerasAreSavedAndRestoredByTheirKeys) {
    Patrolvue::CCheckCameraModel model(nullptr, 256);
    const QModelIndex north = model.index(0, 0);
    model.setData(model.index(1, 0, north), Qt::Checked, Qt::CheckStateRole);             // N2 of dev-b
    model.setData(model.index(0, 0, model.index(1, 0)), Qt::Checked, Qt::CheckStateRole); // S1 of dev-b
    // Each key pairs a camera id with the id of its device.
    Patrolvue::CCheckCameraModel::CameraKeys keys;
    model.getCheckedCameraKeys(keys, QModelIndex());
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].second, "dev-b");
    EXPECT_EQ(model.getCheckedCameraIdsDeep(QModelIndex()).size(), 2);
    EXPECT_EQ(model.findCheckedName(keys[1].first), "S1");
    // The lookup takes area ids as well as camera ids, and it finds North though only one of its
    // cameras is checked. An id that nothing has gives an empty name.
    EXPECT_EQ(model.findCheckedName("1"), "North");
    EXPECT_EQ(model.findCheckedName("nobody"), "");

    // Every row is checked before the restore, so the result also proves that rows outside the
    // saved keys are cleared.
    model.setAllChecked(true);
    model.restoreCheckedCameras(keys, QModelIndex());
    EXPECT_EQ(Names(model.getCheckedCameras()), (std::vector<std::string>{"N2", "S1"}));
    EXPECT_EQ(Names(model.getCheckedCamerasOfArea("2")), (std::vector<std::string>{"S1"}));
    EXPECT_EQ(Names(model.getCheckedCamerasOfArea("1")), (std::vector<std::string>{"N2"}));
    EXPECT_TRUE(model.getCheckedCamerasOfArea("9").isEmpty());
    // N2 was the last checked camera of North, so the area drops out of the checked area numbers
    // below and South's 2 remains.
    model.setCameraChecked(model.index(1, 0, north), false);
    EXPECT_EQ(Names(model.getCheckedCameras()), (std::vector<std::string>{"S1"}));
    QVector<uint> areas;
    model.getCheckedAreaNumbers(areas);
    EXPECT_EQ(areas, QVector<uint>{2});
}

// The walks over rows, ids and keys that the pages leave to other callers, each by its own rule.
TEST_F(CameraModels, EachWalkOverRowsIdsAndKeysKeepsItsRule) {
    using Keys = Patrolvue::CCheckCameraModel::CameraKeys;
    Patrolvue::CCheckCameraModel model(nullptr, 0);
    const QModelIndex north = model.index(0, 0);
    const QModelIndex south = model.index(1, 0);
    // Gives the index of a camera row under an area, counted from 0: row(north, 2) is N3.
    const auto row = [&](const QModelIndex& area, int camera) { return model.index(camera, 0, area); };
    const auto text = [](const QModelIndex& index, int role) {
        return index.data(role).toString().toStdString();
    };
    const std::string n1 = text(row(north, 0), Glassmoor::ModelRole::kCameraId);
    const std::string n3 = text(row(north, 2), Glassmoor::ModelRole::kCameraId);
    const std::string s1 = text(row(south, 0), Glassmoor::ModelRole::kCameraId);

    // The element id belongs to camera rows only.
    EXPECT_EQ(model.getCameraElementId(row(north, 1)), text(row(north, 1), Glassmoor::ModelRole::kElementId));
    EXPECT_FALSE(model.getCameraElementId(row(north, 1)).empty());
    EXPECT_EQ(model.getCameraElementId(north), "");
    EXPECT_EQ(model.getCameraElementId(QModelIndex()), "");

    model.setCheckLimit(12);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Glassmoor::ModelRole::kCheckLimit).toInt(), 12);

    // N1, N3 and S1 checked: both areas partly checked.
    for (const QModelIndex& camera : {row(north, 0), row(north, 2), row(south, 0)}) {
        model.setData(camera, Qt::Checked, Qt::CheckStateRole);
    }
    EXPECT_EQ(model.getCheckedCameraIds(north), (QVector<std::string>{n1, n3}));
    EXPECT_TRUE(model.getCheckedCameraIds(QModelIndex()).isEmpty()) << "the top level holds areas only";
    // This walk goes down through all areas and appends, so the entry already in the list stays in
    // front. The area walk below replaces its list instead, and "dropped" disappears.
    QVector<std::string> ids{"kept"};
    EXPECT_TRUE(model.collectCheckedCameraIds(ids, QModelIndex()));
    EXPECT_EQ(ids, (QVector<std::string>{"kept", n1, n3, s1}));
    QVector<std::string> areas{"dropped"};
    EXPECT_TRUE(model.getCheckedAreaIds(areas));
    EXPECT_EQ(areas, (QVector<std::string>{"1", "2"}));

    // A camera that shows in two rows gives one key. An area unchecked with its cameras leaves them out of
    // the deep walk and of the checked keys, but not out of the keys of every camera.
    ASSERT_TRUE(model.setData(row(north, 1), QString::fromStdString(n1), Glassmoor::ModelRole::kCameraId));
    ASSERT_TRUE(model.setData(row(north, 1), "dev-a", Glassmoor::ModelRole::kDeviceId));
    Keys keys{{"old", "key"}};
    // The return value is no sign of an empty result: it is false here although two keys are
    // delivered. The list is replaced, so the old pair is gone.
    EXPECT_FALSE(model.getCameraKeys(keys, north));
    EXPECT_EQ(keys, (Keys{{n1, "dev-a"}, {n3, "dev-a"}}));
    EXPECT_FALSE(model.getCameraKeys(keys, row(north, 0)));
    EXPECT_TRUE(keys.empty()) << "a camera row has no children";
    // All three rows of North are now checked, yet together with S1 they yield three keys, since
    // the first two rows share one.
    model.setData(row(north, 1), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(model.getCheckedCameraKeys(keys, QModelIndex()));
    EXPECT_EQ(keys, (Keys{{n1, "dev-a"}, {n3, "dev-a"}, {s1, "dev-b"}}));
    // Unchecking the area takes the marks off its cameras too, which leaves S1 as the one checked
    // camera.
    model.setData(north, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(model.getCheckedCameraIdsDeep(QModelIndex()), (QVector<std::string>{s1}));
    EXPECT_TRUE(model.getCheckedCameraKeys(keys, QModelIndex()));
    EXPECT_EQ(keys, (Keys{{s1, "dev-b"}}));
    // This walk ignores check marks, so the unchecked area still gives its two distinct keys.
    EXPECT_FALSE(model.getCameraKeys(keys, north));
    EXPECT_EQ(keys.size(), 2u);
}

// The cameras of one area are asked of the group manager by their camera id, and an answer of
// nothing stays in the list, so that it holds one entry for each checked camera.
TEST_F(CameraModels, CheckedCamerasOfAnAreaAreTheGroupManagersAnswersByCameraId) {
    Patrolvue::CCheckCameraModel model(nullptr, 256);
    const QModelIndex north = model.index(0, 0);
    model.setData(north, Qt::Checked, Qt::CheckStateRole);
    // Replaces the camera id in N2's row with one that finds no camera, while the row stays
    // checked.
    ASSERT_TRUE(model.setData(model.index(1, 0, north), "unknown to the group manager",
                              Glassmoor::ModelRole::kCameraId));
    EXPECT_EQ(Names(model.getCheckedCamerasOfArea("1")), (std::vector<std::string>{"N1", "null", "N3"}));
    // The query over the whole tree still returns N2, so it does not depend on the id that was
    // overwritten in the row.
    EXPECT_EQ(Names(model.getCheckedCameras()), (std::vector<std::string>{"N1", "N2", "N3"}));
    EXPECT_TRUE(model.getCheckedCamerasOfArea("2").isEmpty()) << "an unchecked area gives nothing";
}

TEST_F(CameraModels, APreviewTreeDecoratesItsCamerasAndThoseAddedLater) {
    Patrolvue::CCameraModel model(nullptr, true);
    const QModelIndex south = model.index(1, 0);
    EXPECT_EQ(model.index(0, 0, south).data(Glassmoor::ModelRole::kPreviewText).toString(), "Preview");
    EXPECT_EQ(model.getAreaId(south), "2");
    EXPECT_EQ(model.getAreaNumber(south), 2u);
    // A camera row has no area number and answers with the largest 32-bit value. Callers must test
    // for it before using the number.
    EXPECT_EQ(model.getAreaNumber(model.index(0, 0, south)), 0xFFFFFFFFu);
    ASSERT_TRUE(site::CSite::Instance().AddCamera("2", {"S2", "dev-a", 3, {}}));
    // A camera added later gets a different text from the ones present when the model was built,
    // whose text is "Preview".
    EXPECT_EQ(model.index(1, 0, south).data(Glassmoor::ModelRole::kPreviewText).toString(),
              "ViewAllCamerasInGroup");
}

// Rows reported as inserted, several at once: only the first is looked at. A camera row is decorated
// itself; an area row has every camera of its area decorated; a row that is not there changes nothing.
TEST_F(CameraModels, InsertedRowsDecorateOnlyTheFirstOfThem) {
    const QString preview = QStringLiteral("Preview");
    const QString group = QStringLiteral("ViewAllCamerasInGroup");
    // One reported insertion and the preview texts expected in the whole tree afterwards, so that
    // a change to a wrong row shows as well.
    struct Row {
        const char* name;
        bool underNorth; // else at the top level
        int first;
        int last;
        QStringList north; // the preview texts of North's three cameras afterwards
        QString south;     // and of South's one camera
    };
    // The top level has rows 0 and 1. The second case therefore reaches South and changes its
    // camera S1, while the third begins at row 2, which does not exist.
    const Row rows[] = {
        {"three camera rows", true, 0, 2, {group, preview, preview}, preview},
        {"the second of two area rows", false, 1, 1, {preview, preview, preview}, group},
        {"rows past the end", false, 2, 4, {preview, preview, preview}, preview},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each case needs a new model, because the decoration of one case would remain in the
        // next.
        Patrolvue::CCameraModel model(nullptr, true);
        const QModelIndex north = model.index(0, 0);
        // The slot is called by its name with the rows already in place, so nothing is really
        // inserted. The call returns false if the name or the argument types no longer match the
        // slot. Model and test share a thread, so the slot has run when the call returns.
        ASSERT_TRUE(QMetaObject::invokeMethod(&model, "OnGroupRowsAdd",
                                              Q_ARG(QModelIndex, row.underNorth ? north : QModelIndex()),
                                              Q_ARG(int, row.first), Q_ARG(int, row.last)));
        QStringList texts;
        for (int camera = 0; camera < model.rowCount(north); ++camera) {
            texts << model.index(camera, 0, north).data(Glassmoor::ModelRole::kPreviewText).toString();
            EXPECT_FALSE(model.index(camera, 0, north)
                             .data(Glassmoor::ModelRole::kPreviewPixmap)
                             .value<QPixmap>()
                             .isNull());
        }
        EXPECT_EQ(texts, row.north);
        EXPECT_EQ(model.index(0, 0, model.index(1, 0)).data(Glassmoor::ModelRole::kPreviewText).toString(),
                  row.south);
    }
}

TEST_F(CameraModels, DeviceListShowsItsSecondTextInColumnOne) {
    Patrolvue::CDeviceModel model({}, std::make_shared<tessarine::CDeviceManagerDelegate>(), nullptr);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "B");
    // Column 1 shows the device id beside the name in column 0.
    EXPECT_EQ(model.index(1, 1).data().toString(), "dev-b");
    EXPECT_EQ(model.index(1, 0).data(Glassmoor::ModelRole::kDeviceType).toInt(), 101);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Glassmoor::ModelRole::kHeaderCheckable).toBool(), true);
    // The model has to empty itself as soon as the site is cleared. TearDown clears the site a
    // second time, which must do no harm.
    site::CSite::Instance().Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// The header of each model, role by role; a role that the model does not set is invalid.
TEST_F(CameraModels, EachModelsHeaderCarriesItsRoles) {
    struct Row {
        const char* name;
        // A function that builds the model, since models cannot be copied into the table. Each one
        // is made when its case runs and destroyed at the end of it.
        std::function<std::unique_ptr<QAbstractItemModel>()> make;
        QVariant text; // invalid: the client's own
        QVariant checkState;
        QVariant limit;
        QVariant checkable;
    };
    const Row rows[] = {
        {"camera tree",
         [] { return std::make_unique<Patrolvue::CCameraModel>(nullptr, false); },
         "All",
         {},
         {},
         {}},
        {"check-box tree with a limit",
         [] { return std::make_unique<Patrolvue::CCheckCameraModel>(nullptr, 256); }, "SelectAll", 0, 256u,
         true},
        {"check-box tree without a limit",
         [] { return std::make_unique<Patrolvue::CCheckCameraModel>(nullptr, 0); },
         "SelectAll",
         0,
         {},
         true},
        {"device list",
         [] {
             return std::make_unique<Patrolvue::CDeviceModel>(
                 Glassmoor::VideoDeviceNodeParam{}, std::make_shared<tessarine::CDeviceManagerDelegate>(),
                 nullptr);
         },
         {},
         0,
         {},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QAbstractItemModel> model = row.make();
        const auto header = [&model](int role) { return model->headerData(0, Qt::Horizontal, role); };
        // An invalid expected text means that the test makes no demand on it. For the other
        // columns an invalid value is compared and means that the role must be unset.
        if (row.text.isValid()) {
            EXPECT_EQ(header(Qt::EditRole), row.text);
        }
        EXPECT_EQ(header(Qt::TextAlignmentRole).toInt(), 129);
        EXPECT_EQ(header(Qt::CheckStateRole), row.checkState);
        EXPECT_EQ(header(Glassmoor::ModelRole::kCheckLimit), row.limit);
        EXPECT_EQ(header(Glassmoor::ModelRole::kHeaderCheckable), row.checkable);
    }
}

// A camera is shown available only when both of its flags are set, and then playing or not.
TEST_F(CameraModels, ACamerasIconFollowsItsAvailabilityAndWhetherItPlays) {
    // Icons have no comparison by content, so they are drawn at one fixed size and compared as
    // images, pixel by pixel.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage(); };
    const QString folder = QStringLiteral(":/publicIcon/Images/public/PublicIcon/");
    const QImage playing = picture(QIcon(folder + "CameraPlaying.svg"));
    const QImage available = picture(QIcon(folder + "Camera.svg"));
    const QImage offline = picture(QIcon(folder + "CameraOffline.svg"));
    // The three pictures must load and differ from each other. If two were equal, a wrong icon
    // could pass for the right one in the table below.
    ASSERT_FALSE(playing.isNull());
    ASSERT_NE(playing, available);
    ASSERT_NE(available, offline);
    ASSERT_NE(playing, offline);
    struct Row {
        bool online;
        bool enabled;
        bool playing;
        const QImage* icon;
    };
    // Playing matters only once both flags are set: a camera that is enabled and playing but not
    // online still shows the offline picture.
    const Row rows[] = {
        {true, true, true, &playing},    {true, true, false, &available}, {false, true, true, &offline},
        {false, true, false, &offline},  {true, false, true, &offline},   {true, false, false, &offline},
        {false, false, false, &offline},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "online " << row.online << ", enabled " << row.enabled
                                        << ", playing " << row.playing);
        testsupport::TestCamera camera;
        camera.camera.bOnline = row.online;
        camera.camera.bEnable = row.enabled;
        EXPECT_EQ(picture(Patrolvue::CCameraModel::getCameraIcon(camera, row.playing)), *row.icon);
    }

    // A camera row of the tree takes the icon of its camera; an area row and an invalid index none.
    Patrolvue::CCameraModel model(nullptr, false);
    const QModelIndex north = model.index(0, 0);
    model.updateCameraIcon(model.index(0, 0, north), true);
    // The area row and the invalid index must be ignored quietly, neither failing nor putting an
    // icon on another row.
    model.updateCameraIcon(north, true);
    model.updateCameraIcon(QModelIndex(), true);
    EXPECT_EQ(picture(model.index(0, 0, north).data(Qt::DecorationRole).value<QIcon>()), playing);
    // N2 was not updated and has no icon, so the model sets none on camera rows until it is told
    // to.
    EXPECT_FALSE(model.index(1, 0, north).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(north.data(Qt::DecorationRole).isValid());
}

} // namespace
