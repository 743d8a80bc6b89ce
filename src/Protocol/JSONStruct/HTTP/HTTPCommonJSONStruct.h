#pragma once

// The HTTP return envelope {"code": "module-code", "msg": ..., "data": payload}, read and written with
// cJSON (ReturnData) or RapidJSON (RJReturnData), the error-pair text, and the SDK pass-through messages.

#include "Corlith/ErrorCode.h"
#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace protocol {

// {0, 0}, shared by both envelopes and the code conversion.
inline constexpr Corlith::Error::ErrorCode kNoError{};

// "68-1" gives {68, 1}. Empty pieces are dropped, so -68-1 reads as {68, 1}; any other number of pieces
// than two gives {0, 0} and a log line.
Corlith::Error::ErrorCode Str2ErrorCode(const std::string& text);
std::string ErrorCode2Str(const Corlith::Error::ErrorCode& code);
void SplitCode(std::vector<std::string>& parts, const std::string& text);
int StringToInt(const std::string& text);
std::string IntToString(int value);

// The envelopes carry passwords, keys and tokens. What they log of a text from outside has whatever follows
// such a key replaced, up to where another key could begin, however broken the text: the key is found in
// any spelling that a parser reads as it (escapes, letter case), quoted or not, and its value may be a
// string, a number, an array or an object. `from` gives the masked text from that position on.
std::string MaskSecrets(const std::string& text, std::size_t from = 0);

struct ReturnData {
    Corlith::Error::ErrorCode code = kNoError;
    std::string msg;
    std::shared_ptr<IJSONStruct> data;

    explicit ReturnData(std::shared_ptr<IJSONStruct> payload = nullptr);

    // False for empty text, text that is not JSON, or a parse that ran out of memory; the members then
    // keep their values (a payload keeps what it had read, with the lists it was reading empty).
    bool Parse(const std::string& text);
    std::string ToString() const;
};

// The payload of a RapidJSON envelope.
class IRJSONStruct {
public:
    virtual void FromRJValue(const rapidjson::Value& value) = 0;
    virtual rapidjson::Value ToRJValue(rapidjson::Document::AllocatorType& allocator) const = 0;

protected:
    IRJSONStruct() = default;
    IRJSONStruct(const IRJSONStruct&) = default;
    IRJSONStruct& operator=(const IRJSONStruct&) = default;
    ~IRJSONStruct() = default;
};

struct RJReturnData {
    Corlith::Error::ErrorCode code = kNoError;
    std::string msg;
    std::shared_ptr<IRJSONStruct> data;

    explicit RJReturnData(std::shared_ptr<IRJSONStruct> payload = nullptr);

    // Member names match exactly here. Text nested deeper than the parser allows is refused. False, as for
    // the other envelope, also for a payload that ran out of memory.
    bool parse(const std::string& json);
    std::string toString() const;

private:
    bool parseText(const std::string& json);
};

struct SdkPassThrough : Message<SdkPassThrough, IInboundData> {
    std::string func;
    int commandType = 0;
    int channelNo = 0;
    std::string inBufferBase64;

    PROTOCOL_MESSAGE(SdkPassThrough);
    const char* GetNodeName() const override { return "sdkPassThrough"; }
};

struct SdkPassThroughResponse : Message<SdkPassThroughResponse, IReturnData> {
    std::string outBufferBase64;

    PROTOCOL_MESSAGE(SdkPassThroughResponse);
};

struct SdkPassThroughResponseData : Message<SdkPassThroughResponseData, IReturnData> {
    SdkPassThroughResponse sdkPassThroughResponse;

    PROTOCOL_MESSAGE(SdkPassThroughResponseData);
};

} // namespace protocol
