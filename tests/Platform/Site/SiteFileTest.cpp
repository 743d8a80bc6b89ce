/*
 * Writes site descriptions as JSON into a temporary folder, loads them and checks either the
 * resulting site or the error line. A load gives a site or nothing, and in the second case the
 * error string holds one line of file, place and fault. The place is a line and column for broken
 * JSON, a path such as devices[0].type for a bad value, or "file" when the file itself is refused.
 * The fixture gives each test its own folder, and its writer reuses one file name within it.
 */
#include "Site/SiteFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class SiteFile : public ::testing::Test {
protected:
    // Each call replaces the text of the call before, so a test must load a file before it writes
    // the next. The file is closed on return, which puts the text on disk before the loader opens
    // it.
    QString Write(const QByteArray& text) {
        const QString path = m_folder.filePath("site.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    QTemporaryDir m_folder;
};

// Names only the ID and the name, so that everything else about the device must come from the
// loader's defaults.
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
    // None of the next four values stands in the text; they pin the defaults.
    EXPECT_EQ(site->devices[0].type, 2);
    EXPECT_EQ(site->devices[0].searchMs, 3000);
    EXPECT_TRUE(site->devices[0].online);
    EXPECT_EQ(site->devices[0].eventTypes.size(), 4u);
    // Relative paths count from the folder of the site file, not from the working directory of the
    // process.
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
    // Left without its closing brace, so that a case can append further keys and close the object
    // itself.
    const QByteArray devices = QByteArray(R"({"devices": [)") + kDevice + "]";
    // Most cases have a single fault, placed by its path from the root with zero-based indexes.
    // The number cases sit at or beyond the ends of the range: -3, 1e300 and 2147483648, which is
    // one more than the largest int. The key with a newline and a control character must come back
    // escaped, or the error would spread over two lines. In the case with two cameras the first
    // has the highest channel allowed, so the fault must name cameras[1].
    const std::vector<Case> cases{
        {"{\"devices\": [\n  {\"id\": 1,}", "line 2, column", ""},
        {R"({"devices": [], "colour": 1})", "colour", "is not a known key"},
        {R"({"devices": [{"id": "a", "latencyMs": -3}]})", "devices[0].latencyMs",
         "must be a whole number from 0 to 2147483647"},
        {R"({"devices": [{"id": "a", "searchMs": 1e300}]})", "devices[0].searchMs",
         "must be a whole number from 0 to 2147483647"},
        {R"({"devices": [{"id": "a", "type": 2147483648}]})", "devices[0].type",
         "must be a whole number from 0 to 2147483647"},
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
        // The device numbers its channels from 33 on, so higher channels than these it cannot number.
        {devices + R"(, "areas": [{"name": "A", "cameras": [
            {"name": "C", "device": "dev-1", "channel": 2147483615},
            {"name": "D", "device": "dev-1", "channel": 2147483616}]}]})",
         "areas[0].cameras[1].channel", "must be a whole number from 1 to 2147483615"},
        {devices + R"(, "areas": [{"name": "A", "cameras": [{"name": "C", "device": "dev-1", "channel": 1}]}],
            "events": [{"device": "dev-1", "channel": 2147483647, "time": "2026-03-14 08:30:00", "type": "x"}]})",
         "events[0].channel", "must be a whole number from 1 to 2147483615"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString path = Write(c.text);
        std::string error;
        EXPECT_FALSE(site::LoadSiteFile(path, error));
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // The line must begin with the path and the place, while the fault may stand anywhere
        // after them.
        EXPECT_TRUE(error.starts_with(path.toStdString() + ": " + c.place)) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// Faults of the file itself, whose place is "file"; the name in the line is escaped as a key is.
TEST_F(SiteFile, RefusesWhatIsNoRegularFileOrIsTooLarge) {
    const QString large = m_folder.filePath("large.json");
    {
        // The inner block closes the file before the loader opens it.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 64 MiB plus one byte, the smallest size that must be refused.
        ASSERT_TRUE(file.resize((qint64{64} << 20) + 1)); // sparse: no disk is written
    }
    // The newline in the name must appear as a backslash and an n in the error, which keeps it to
    // one line.
    const QString broken = m_folder.filePath("si\nte.json");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Still buffered at this point; the end of the block closes the file and writes the brace
        // out. The object then ends after one character, which places the fault at column 2.
        file.write("{");
    }
    struct Case {
        QString path;
        std::string line;
    };
    const std::string folder = m_folder.path().toStdString();
    const Case cases[] = {
        {m_folder.path(), folder + ": file: is not a regular file"},
        {"/dev/null", "/dev/null: file: is not a regular file"},
        {large, folder + "/large.json: file: is larger than 64 MiB"},
        {broken, folder + "/si\\nte.json: line 1, column 2: unterminated object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(site::LoadSiteFile(c.path, error));
        EXPECT_EQ(error, c.line);
    }
}

// A fault is placed by the characters before it on its line, as an editor shows the column.
TEST_F(SiteFile, PlacesAFaultAfterNonAsciiTextByItsCharacters) {
    std::string ascii;
    std::string error;
    // Both texts have the same number of characters before the stray x, but in UTF-8 the second
    // takes five bytes more: three for the umlauts and accent, two for the Chinese character. A
    // column counted in bytes would differ by 5. Both go to the same path, so the whole lines can
    // be compared.
    EXPECT_FALSE(site::LoadSiteFile(Write(R"({"devices": [{"id": "Aeu", "name": "z" x}]})"), ascii));
    EXPECT_FALSE(site::LoadSiteFile(Write(R"({"devices": [{"id": "Äéü", "name": "中" x}]})"), error));
    EXPECT_EQ(error, ascii);
    EXPECT_NE(error.find("line 1, column "), std::string::npos) << error;
}

} // namespace
