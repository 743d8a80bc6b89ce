// The cJSON envelope with the largest message of the catalogue, the device list, as its payload. Whatever
// the envelope accepts, it prints again, and the printed text reads back to the same envelope. A secret
// planted in the text never shows in a log line.

#include "PlantedSecrets.h"
#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"
#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzsupport::CaptureLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzsupport::Planted planted = fuzzsupport::Plant(data, size);
    auto payload = std::make_shared<protocol::DeviceResponseListData>();
    protocol::ReturnData envelope(payload);
    fuzzsupport::ClearLines();
    const bool parsed = envelope.Parse(planted.text);
    fuzzsupport::CheckLines(planted);
    if (!parsed) {
        return 0;
    }
    const std::string printed = envelope.ToString();
    auto again = std::make_shared<protocol::DeviceResponseListData>();
    protocol::ReturnData reread(again);
    if (!reread.Parse(printed) || reread.ToString() != printed) {
        std::abort();
    }
    return 0;
}
