#include "Site/SiteFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class SiteFile : public ::testing::Test {
protected:
    QString Write(const QByteArray& text) {
        const QString path = m_folder.filePath("site.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    QTemporaryDir m_folder;
};

constexpr const char* kDevice = R"({"id": "dev-1", "name": "Gatehouse analyser"})";

TEST_F(SiteFile, ReadsDefaultsAndResolvesPathsFromTheFilesFolder) {
    const QString path = Write(QByteArray(R"({"devices": [)") + kDevice + R"(],
        "areas": [{"name": "North gate", "cameras": [{"name": "Gate 1", "device": "dev-1", "channel": 1,
                                                     "recording": "gate.mp4"}]}],
        "events": [{"device": "dev-1", "channel": 1, "time": "2026-03-14 08:30:00", "type": "cityManagement",
                    "subType": "packGarbage", "picture": "pictures/0001.jpg"}]})");
    std::string error;
    const auto site = site::LoadSiteFile(path, error);
    ASSERT_TRUE(site) << error;
    ASSERT_EQ(site->devices.size(), 1u);
    EXPECT_EQ(site->devices[0].type, 2);
    EXPECT_EQ(site->devices[0].searchMs, 3000);
    EXPECT_TRUE(site->devices[0].online);
    EXPECT_EQ(site->devices[0].eventTypes.size(), 4u);
    EXPECT_EQ(site->areas[0].cameras[0].recording, m_folder.filePath("gate.mp4"));
    EXPECT_EQ(site->events[0].picture, m_folder.filePath("pictures/0001.jpg"));
    EXPECT_EQ(site->events[0].time.time().hour(), 8);
}

TEST_F(SiteFile, AnInvalidFileGivesOneLineWithFilePlaceAndFault) {
    struct Case {
        QByteArray text;
        std::string place;
        std::string fault;
    };
    const QByteArray devices = QByteArray(R"({"devices": [)") + kDevice + "]";
    const std::vector<Case> cases{
        {"{\"devices\": [\n  {\"id\": 1,}", "line 2, column", ""},
        {R"({"devices": [], "colour": 1})", "colour", "is not a known key"},
        {R"({"devices": [{"id": "a", "latencyMs": -3}]})", "devices[0].latencyMs", "at least 0"},
        {R"({"devices": [{"id": "a", "searchMs": 1e300}]})", "devices[0].searchMs", "at least 0"},
        {R"({"devices": [{"id": "a", "type": 2147483648}]})", "devices[0].type", "at least 0"},
        {"{\"devices\": [], \"are\nas\x01\": []}", "are\\nas\\u0001", "is not a known key"},
        {R"({"devices": [{"id": "a", "eventTypes": ["parking"]}]})", "devices[0].eventTypes[0]",
         "not an event type"},
        {devices +
             R"(, "areas": [{"name": "A", "cameras": [{"name": "C", "device": "dev-2", "channel": 1}]}]})",
         "areas[0].cameras[0].device", "names no device"},
        {devices +
             R"(, "events": [{"device": "dev-1", "channel": 4, "time": "2026-03-14 08:30:00", "type": "x"}]})",
         "events[0].channel", "no camera's channel"},
        {devices + R"(, "areas": [{"name": "A", "cameras": [{"name": "C", "device": "dev-1", "channel": 1}]}],
            "events": [{"device": "dev-1", "channel": 1, "time": "14.03.2026", "type": "x"}]})",
         "events[0].time", "local time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString path = Write(c.text);
        std::string error;
        EXPECT_FALSE(site::LoadSiteFile(path, error));
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_TRUE(error.starts_with(path.toStdString() + ": " + c.place)) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

} // namespace
