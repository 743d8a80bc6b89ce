/*
 * Reads a JSON site file into SiteData and refuses it at the first fault. LoadSiteFile checks and
 * parses the file, then Loader walks the document, using an ObjectReader for each object to check
 * keys, types and ranges. Any reader reports a fault by throwing Fault with its place, and
 * LoadSiteFile catches it and writes the error line. Devices are read before areas and areas
 * before events, because each step checks its references against what the earlier ones stored in
 * m_channels.
 */
#include "Site/SiteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace site {

namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
constexpr char16_t kFirstPrintable = 0x20;

// A fault at a place of the file; the loader turns it into its one line.
struct Fault : std::runtime_error {
    // The message travels as UTF-8 in what(), and the place separately, so that the loader can put
    // the file's path in front of both.
    Fault(const QString& place, const QString& what) : std::runtime_error(what.toStdString()), place(place) {}
    QString place;
};

// The longest site file read: a site of a hundred thousand events is a tenth of it.
constexpr qint64 kMaxFileBytes = qint64{64} << 20;

// A key or a file name may hold any character, a line break too; the fault stays one line because their
// control characters are written as escapes.
QString printable(const QString& text) {
    QString printable;
    for (const QChar c : text) {
        if (c.unicode() >= kFirstPrintable) {
            printable += c;
        } else if (c == u'\n') {
            printable += QStringLiteral("\\n");
        } else if (c == u'\t') {
            printable += QStringLiteral("\\t");
        } else {
            printable += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        }
    }
    return printable;
}

// At the top level the parent is empty and the key stands alone, as in "devices"; below it,
// "devices[1]" and "latencyMs" give "devices[1].latencyMs". Only the key is escaped, as the parent
// has already been through here.
QString placeIn(const QString& parent, const QString& key) {
    return parent.isEmpty() ? printable(key) : parent + "." + printable(key);
}
QString placeAt(const QString& parent, int index) {
    return QStringLiteral("%1[%2]").arg(parent).arg(index);
}

// Walks one object: every key must be known, and the reader takes each key at most once.
class ObjectReader {
public:
    // Unknown keys are refused at once, so a misspelt optional key is reported instead of silently
    // leaving its default in force.
    ObjectReader(const QJsonValue& value, QString place, const std::set<QString>& known)
        : m_place(std::move(place)) {
        if (!value.isObject()) {
            throw Fault(m_place, QStringLiteral("must be an object"));
        }
        m_object = value.toObject();
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!known.contains(it.key())) {
                throw Fault(placeIn(m_place, it.key()), QStringLiteral("is not a known key"));
            }
        }
    }

    const QString& Place() const { return m_place; }
    QString PlaceOf(const QString& key) const { return placeIn(m_place, key); }
    bool Has(const QString& key) const { return m_object.contains(key); }
    QJsonValue Value(const QString& key) const { return m_object.value(key); }

    // An absent optional key and an empty text both give an empty string. `allowEmpty` matters
    // only when the key is present, so a text that must have content needs required = true and
    // allowEmpty = false. A JSON null counts as present and is refused as not being a text.
    std::string Text(const QString& key, bool required, bool allowEmpty = true) const {
        if (!Has(key)) {
            if (required) {
                throw Fault(PlaceOf(key), QStringLiteral("is missing"));
            }
            return {};
        }
        const QJsonValue value = Value(key);
        if (!value.isString()) {
            throw Fault(PlaceOf(key), QStringLiteral("must be a text"));
        }
        if (!allowEmpty && value.toString().isEmpty()) {
            throw Fault(PlaceOf(key), QStringLiteral("must not be empty"));
        }
        return value.toString().toStdString();
    }

    // The fallback is returned without a range check, so a caller whose fallback lies outside the
    // range must test Has() first, as the channel readers do. JSON has a single number type: 3.0
    // is accepted as 3, while 2.5 is refused because it differs from its truncated value.
    int Number(const QString& key, int fallback, int minimum,
               int maximum = std::numeric_limits<int>::max()) const {
        if (!Has(key)) {
            return fallback;
        }
        const QJsonValue value = Value(key);
        const double number = value.toDouble(-1);
        // The range is checked before the number is made an int, which a larger one would not fit.
        if (!value.isDouble() || number < minimum || number > maximum || number != std::trunc(number)) {
            // Both ends are named: a number above the largest that fits is refused as well.
            throw Fault(PlaceOf(key),
                        QStringLiteral("must be a whole number from %1 to %2").arg(minimum).arg(maximum));
        }
        return static_cast<int>(number);
    }

    // Only JSON's own true and false pass; 1 or "true" is a fault.
    bool Flag(const QString& key, bool fallback) const {
        if (!Has(key)) {
            return fallback;
        }
        if (!Value(key).isBool()) {
            throw Fault(PlaceOf(key), QStringLiteral("must be true or false"));
        }
        return Value(key).toBool();
    }

    // An absent optional list reads as an empty one, so callers can loop over the result without
    // asking whether it was there.
    QJsonArray List(const QString& key, bool required) const {
        if (!Has(key)) {
            if (required) {
                throw Fault(PlaceOf(key), QStringLiteral("is missing"));
            }
            return {};
        }
        if (!Value(key).isArray()) {
            throw Fault(PlaceOf(key), QStringLiteral("must be a list"));
        }
        return Value(key).toArray();
    }

private:
    QString m_place;
    QJsonObject m_object;
};

// Serves one load only: m_channels fills up as the document is read, and a second document would
// meet the devices of the first.
class Loader {
public:
    explicit Loader(const QDir& folder) : m_folder(folder) {}

    SiteData Load(const QJsonDocument& document) {
        if (!document.isObject()) {
            throw Fault(QStringLiteral("top level"), QStringLiteral("must be an object"));
        }
        const ObjectReader top(document.object(), QString(), {"devices", "areas", "events"});
        SiteData data;
        // The order of these three calls matters, not the order of the keys in the file: cameras
        // name devices, and events name cameras' channels. "devices" must be present but may be an
        // empty list.
        ForEach(top, "devices", true, [&](const QJsonValue& value, const QString& place) {
            data.devices.push_back(ReadDevice(value, place));
        });
        ForEach(top, "areas", false, [&](const QJsonValue& value, const QString& place) {
            data.areas.push_back(ReadArea(value, place));
        });
        ForEach(top, "events", false, [&](const QJsonValue& value, const QString& place) {
            data.events.push_back(ReadEvent(value, place));
        });
        return data;
    }

private:
    // Hands each element to `read` along with its place, counted from 0, such as
    // "areas[0].cameras[2]". An exception from `read` ends the walk.
    void ForEach(const ObjectReader& reader, const QString& key, bool required,
                 const std::function<void(const QJsonValue&, const QString&)>& read) {
        const QJsonArray list = reader.List(key, required);
        for (int i = 0; i < list.size(); ++i) {
            read(list.at(i), placeAt(reader.PlaceOf(key), i));
        }
    }

    DeviceSpec ReadDevice(const QJsonValue& value, const QString& place) {
        const ObjectReader reader(value, place,
                                  {"id", "name", "type", "eventTypes", "online", "latencyMs", "searchMs"});
        DeviceSpec device;
        device.id = reader.Text("id", true, false);
        if (m_channels.contains(device.id)) {
            throw Fault(reader.PlaceOf("id"), QStringLiteral("names a device that is already defined"));
        }
        // The subscript creates an empty set of channels, and that entry is what makes the device
        // known to KnownDevice and to the duplicate check above.
        m_channels[device.id];
        device.name = reader.Text("name", false);
        device.type = reader.Number("type", DeviceSpec::kDefaultType, 0);
        // Without the key the device keeps all event types; an empty list leaves it with none.
        if (reader.Has("eventTypes")) {
            device.eventTypes.clear();
            const QJsonArray types = reader.List("eventTypes", false);
            for (int i = 0; i < types.size(); ++i) {
                // An element that is not a text becomes an empty string here, which matches no
                // event type and so is refused below.
                const std::string type = types.at(i).toString().toStdString();
                if (std::find(kAllEventTypes.begin(), kAllEventTypes.end(), type) == kAllEventTypes.end()) {
                    throw Fault(placeAt(reader.PlaceOf("eventTypes"), i),
                                QStringLiteral("is not an event type"));
                }
                device.eventTypes.push_back(type);
            }
        }
        device.online = reader.Flag("online", true);
        device.latencyMs = reader.Number("latencyMs", 0, 0);
        device.searchMs = reader.Number("searchMs", DeviceSpec::kDefaultSearchMs, 0);
        return device;
    }

    AreaSpec ReadArea(const QJsonValue& value, const QString& place) {
        const ObjectReader reader(value, place, {"name", "cameras"});
        AreaSpec area;
        area.name = reader.Text("name", true, false);
        ForEach(reader, "cameras", false, [&](const QJsonValue& cameraValue, const QString& cameraPlace) {
            area.cameras.push_back(ReadCamera(cameraValue, cameraPlace));
        });
        return area;
    }

    CameraSpec ReadCamera(const QJsonValue& value, const QString& place) {
        const ObjectReader reader(value, place, {"name", "device", "channel", "recording"});
        CameraSpec camera;
        camera.name = reader.Text("name", true, false);
        camera.device = KnownDevice(reader);
        // Checked by hand because Number would return its fallback of 0 for an absent key, a
        // channel below the permitted minimum of 1.
        if (!reader.Has("channel")) {
            throw Fault(reader.PlaceOf("channel"), QStringLiteral("is missing"));
        }
        // The upper limit is 2147483647 - 32 = 2147483615, so adding the device API's offset still
        // fits an int.
        camera.channel = reader.Number("channel", 0, 1, kMaxChannel);
        // The insert both records the channel and detects a duplicate. The set belongs to the
        // device, so two cameras may not share a channel even in different areas, while the same
        // number on another device is fine.
        if (!m_channels[camera.device].insert(camera.channel).second) {
            throw Fault(reader.PlaceOf("channel"), QStringLiteral("is already taken by another camera"));
        }
        camera.recording = Path(reader.Text("recording", false));
        return camera;
    }

    EventSpec ReadEvent(const QJsonValue& value, const QString& place) {
        const ObjectReader reader(value, place, {"device", "channel", "time", "type", "subType", "picture"});
        EventSpec event;
        event.device = KnownDevice(reader);
        if (!reader.Has("channel")) {
            throw Fault(reader.PlaceOf("channel"), QStringLiteral("is missing"));
        }
        event.channel = reader.Number("channel", 0, 1, kMaxChannel);
        // By now the sets hold the channels of every camera in the file, so an event can only
        // refer to a camera that exists.
        if (!m_channels[event.device].contains(event.channel)) {
            throw Fault(reader.PlaceOf("channel"), QStringLiteral("is no camera's channel on that device"));
        }
        // An empty time is let through here and fails to parse below, where the fault shows the
        // expected format.
        const std::string time = reader.Text("time", true);
        // Impossible values, such as 30 February or hour 25, give an invalid QDateTime as
        // malformed text does.
        event.time = QDateTime::fromString(QString::fromStdString(time), kTimeFormat);
        if (!event.time.isValid()) {
            throw Fault(reader.PlaceOf("time"),
                        QStringLiteral("must be a local time \"yyyy-MM-dd hh:mm:ss\""));
        }
        event.type = reader.Text("type", true, false);
        event.subType = reader.Text("subType", false);
        event.picture = Path(reader.Text("picture", false));
        return event;
    }

    // Returns the id that the object's "device" key names. It holds only after all devices have
    // been read, since an id missing from m_channels is a fault.
    std::string KnownDevice(const ObjectReader& reader) {
        std::string device = reader.Text("device", true, false);
        if (!m_channels.contains(device)) {
            throw Fault(reader.PlaceOf("device"), QStringLiteral("names no device of the site"));
        }
        return device;
    }

    // Empty stays empty, meaning no file; resolving it would give the folder itself. With the
    // folder /data/site, "../rec/a.mp4" becomes "/data/rec/a.mp4", and an absolute path keeps its
    // own root. Whether the file exists is not checked here.
    QString Path(const std::string& text) const {
        return text.empty() ? QString()
                            : QDir::cleanPath(m_folder.absoluteFilePath(QString::fromStdString(text)));
    }

    QDir m_folder;
    std::map<std::string, std::set<int>> m_channels; // the cameras' channels of each device
};

// Line and column of an offset, for a fault in the JSON itself. The column counts characters, as an
// editor shows them: the bytes that continue a UTF-8 character do not count.
QString lineAndColumn(const QByteArray& text, int offset) {
    // A continuation byte has the bits 10xxxxxx. For "é", the bytes C3 A9, the first masks to C0
    // and is counted, while the second masks to 80 and is not.
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & kContinuationMask) != kContinuation) {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

std::optional<SiteData> LoadSiteFile(const QString& path, std::string& error) {
    // Escapes the path only, as a key's place is escaped when it is built. It returns nullopt, so
    // a caller can set the error and leave in one statement.
    const auto fail = [&](const QString& place, const QString& what) {
        error = QStringLiteral("%1: %2: %3").arg(printable(path), place, what).toStdString();
        return std::nullopt;
    };
    // A FIFO or a device would hold the program in open or read for ever.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        return fail(QStringLiteral("file"), QStringLiteral("is not a regular file"));
    }
    // A path that does not exist passes the check above and fails here, with the system's own
    // message.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("file"), file.errorString());
    }
    // Asking for one byte more than the limit tells a file of exactly 67108864 bytes, which is
    // accepted, from a longer one, without reading the rest of it.
    const QByteArray text = file.read(kMaxFileBytes + 1);
    if (text.size() > kMaxFileBytes) {
        return fail(QStringLiteral("file"), QStringLiteral("is larger than %1 MiB").arg(kMaxFileBytes >> 20));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return fail(lineAndColumn(text, parseError.offset), parseError.errorString());
    }
    try {
        // The folder is made absolute, so the recordings' and pictures' paths do not depend on the
        // working directory later on.
        return Loader(QFileInfo(path).absoluteDir()).Load(document);
    } catch (const Fault& fault) {
        return fail(fault.place, QString::fromStdString(fault.what()));
    }
}

} // namespace site
