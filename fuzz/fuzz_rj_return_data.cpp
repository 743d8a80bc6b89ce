// The RapidJSON envelope with the device list as its payload. The payload crosses from RapidJSON to the
// message's own reader and back through text, as a caller of this envelope holding a catalogue message
// does. Whatever the envelope accepts, it prints again, and the printed text reads back the same. A secret
// planted in the text never shows in a log line.

#include "PlantedSecrets.h"
#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"
#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class DeviceListPayload final : public protocol::IRJSONStruct {
public:
    void FromRJValue(const rapidjson::Value& value) override {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        if (!value.Accept(writer)) {
            return;
        }
        const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(
            cJSON_ParseWithLength(buffer.GetString(), buffer.GetSize()), &cJSON_Delete);
        message.Parse(tree.get());
    }

    rapidjson::Value ToRJValue(rapidjson::Document::AllocatorType& allocator) const override {
        const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(message.Serialize(), &cJSON_Delete);
        const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(tree.get()),
                                                                   &cJSON_free);
        rapidjson::Document document(&allocator);
        if (printed == nullptr || document.Parse(printed.get()).HasParseError()) {
            std::abort();
        }
        return rapidjson::Value(document, allocator);
    }

    protocol::DeviceResponseListData message;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzsupport::CaptureLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzsupport::Planted planted = fuzzsupport::Plant(data, size);
    protocol::RJReturnData envelope(std::make_shared<DeviceListPayload>());
    fuzzsupport::ClearLines();
    const bool parsed = envelope.parse(planted.text);
    fuzzsupport::CheckLines(planted);
    if (!parsed) {
        return 0;
    }
    const std::string printed = envelope.toString();
    protocol::RJReturnData reread(std::make_shared<DeviceListPayload>());
    if (!reread.parse(printed) || reread.toString() != printed) {
        std::abort();
    }
    return 0;
}
