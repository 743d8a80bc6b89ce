/*
 * Calls the four services of the communication layer against a small site installed in the
 * process-wide site object, with no device on a network. The fixture installs the site before the
 * test and clears it afterwards. Each service is wrapped in a function of one common shape, which
 * turns its reply into a single string. A table then pairs each wrapper with a target, the
 * expected result, the filled text and the last error, and one loop checks them all.
 */
#include "Corlith/Encrypt.h"
#include "Corlith/ErrorCode.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Linkwright/DataStatisticsComm.h"
#include "Linkwright/DeviceDownloadsComm.h"
#include "Linkwright/GetChannelInfoComm.h"
#include "Site/Site.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Corlith::Error::ErrorCode;

constexpr const char* kDeviceId = "dev-1";
// Planted as the last error before each call, so that a service which succeeds without clearing
// it, or fails without setting its own, is noticed.
constexpr ErrorCode kStale{9, 9};
constexpr ErrorCode kNoSuchDevice{Glassmoor::ErrorModule::kCommunication,
                                  linkwright::CommError::kNoSuchDevice};

// The layer's four services on a site of one device with one camera: each leaves the reason for a false in
// the last error and clears it on success, and fills only its reply and out strings.
class CommunicationLayer : public ::testing::Test {
protected:
    void SetUp() override {
        site::SiteData data;
        // The reference points into the vector: adding a second device while it is in use could
        // leave it dangling.
        site::DeviceSpec& device = data.devices.emplace_back();
        device.id = kDeviceId;
        device.name = "Analyser";
        data.areas.push_back({"North gate", {{"Gate 1", kDeviceId, 1, {}}}});
        site::CSite::Instance().Install(data);
        // Taken from the installed site because the channel information service needs the camera's
        // GUID and ID. If it is null, the fatal assertion keeps the test body from running and
        // dereferencing it.
        m_camera = site::CSite::Instance().FindCamera(kDeviceId, 1);
        ASSERT_NE(m_camera, nullptr);
    }
    // The site object outlives the test, so its data would otherwise leak into whichever test runs
    // next in the process.
    void TearDown() override { site::CSite::Instance().Clear(); }

    std::shared_ptr<site::CSiteCamera> m_camera;
};

TEST_F(CommunicationLayer, EachServiceAnswersOrLeavesItsReasonInTheLastError) {
    // Runs the service and gives what it filled: the reply's text or the out strings.
    using Call = std::function<bool(const std::string& deviceOrGuid, std::string& filled)>;
    const Call korvex = [](const std::string& device, std::string& filled) {
        protocol::KorvexPassThroughReq request;
        request.requestUrl = "GET /Korvex/Tvor/Management/EventSearchAsync/capabilities?format=json\r\n";
        protocol::KorvexPassThroughRspData reply;
        const bool ok = linkwright::CDataStatisticsComm::korvexRequest(device, reply, request);
        // The capabilities text itself is not compared; the marker only tells a filled buffer from
        // an empty one.
        filled = reply.korvexPassThroughRsp.outBuffer.empty() ? "" : "outBuffer";
        return ok;
    };
    const Call dravik = [](const std::string& device, std::string& filled) {
        protocol::DravikPassThroughReq request;
        request.func = "QOLT_SDKChannelToKorvex";
        request.resourceNo = 1;
        protocol::DravikPassThroughRspData reply;
        const bool ok = linkwright::CDataStatisticsComm::dravikrequest(device, reply, request);
        // The converted channel comes back as Base64 text. Channel 1 on the client's side is 33 on
        // the device's, hence the "33" in the table.
        filled = Corlith::Encrypt::Base64Decode(reply.dravikPassThroughRsp.outBuffer);
        return ok;
    };
    const Call download = [](const std::string& device, std::string& filled) {
        std::string data;
        std::string extra;
        const bool ok = linkwright::CDeviceDownloadsComm::request(data, extra, device, "/pictures/none.jpg");
        // Joined, so that a failed download which fills either of the two strings is caught.
        filled = data + extra;
        return ok;
    };
    const Call channelInfo = [this](const std::string& guid, std::string& filled) {
        protocol::ChannelInfoData info;
        // The camera ID stays valid in both rows, so the refusal in the second can only come from
        // the changed GUID.
        const bool ok = linkwright::CGetChannelInfoComm::request(info, guid, m_camera->GetCameraID());
        filled = info.channelInfo.name;
        return ok;
    };
    const std::string guid = m_camera->GetCameraGUID();
    struct Row {
        const char* what;
        // A reference to one of the named functions above, which must outlive the table.
        const Call& call;
        std::string target;
        bool ok;
        std::string filled;
        ErrorCode error;
    };
    const Row rows[] = {
        {"API request", korvex, kDeviceId, true, "outBuffer", {}},
        {"API request to an unknown device", korvex, "dev-9", false, "", kNoSuchDevice},
        {"SDK command", dravik, kDeviceId, true, "33", {}},
        {"SDK command to an unknown device", dravik, "dev-9", false, "", kNoSuchDevice},
        {"download of a picture the device lacks",
         download,
         kDeviceId,
         false,
         "",
         {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}},
        {"download from an unknown device", download, "dev-9", false, "", kNoSuchDevice},
        {"channel information", channelInfo, guid, true, "Gate 1", {}},
        {"channel information of an unknown camera", channelInfo, guid + "x", false, "", kNoSuchDevice},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Corlith::Error::SetLastError(kStale);
        // Each wrapper overwrites this on success and on failure, so "unset" never matches a row.
        std::string filled = "unset";
        EXPECT_EQ(row.call(row.target, filled), row.ok);
        EXPECT_EQ(filled, row.filled);
        EXPECT_EQ(Corlith::Error::GetLastError(), row.error);
    }
}

} // namespace
