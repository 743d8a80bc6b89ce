#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"

#include "Corlith/Log.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

namespace protocol {

namespace {

// cJSON refuses deeper text by itself; the RapidJSON envelope is held to the same depth.
constexpr int kMaxNesting = 1000;

constexpr std::array<std::string_view, 7> kSecretKeys = {"password",        "streamKey", "verificationCode",
                                                         "accessToken",     "appSecret", "pushSecret",
                                                         "tokenFileContent"};
constexpr std::string_view kMask = "***";

bool isSecretKey(std::string_view key) {
    return std::any_of(kSecretKeys.begin(), kSecretKeys.end(), [key](std::string_view secret) {
        return secret.size() == key.size() &&
               std::equal(secret.begin(), secret.end(), key.begin(),
                          [](char a, char b) { return details::AsciiLower(a) == details::AsciiLower(b); });
    });
}

// The end of the string whose content starts at `begin`: the position of its closing quote, or the end of
// the text when it breaks off.
std::size_t stringEnd(std::string_view text, std::size_t begin) {
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return text.size();
}

std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    return at;
}

// The spans of text that hold the values of secret keys.
std::vector<std::pair<std::size_t, std::size_t>> secretValues(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t at = 0;
    while ((at = text.find('"', at)) != std::string_view::npos) {
        const std::size_t keyBegin = at + 1;
        const std::size_t keyEnd = stringEnd(text, keyBegin);
        at = keyEnd + 1;
        if (keyEnd >= text.size()) {
            break;
        }
        std::size_t next = skipSpace(text, at);
        if (next >= text.size() || text[next] != ':' ||
            !isSecretKey(text.substr(keyBegin, keyEnd - keyBegin))) {
            continue;
        }
        next = skipSpace(text, next + 1);
        if (next < text.size() && text[next] == '"') {
            const std::size_t valueEnd = stringEnd(text, next + 1);
            spans.emplace_back(next + 1, valueEnd);
            at = valueEnd + 1;
        } else {
            const std::size_t valueEnd = std::min(text.find_first_of(",}] \t\r\n", next), text.size());
            spans.emplace_back(next, valueEnd);
            at = valueEnd;
        }
    }
    return spans;
}

void logCJSONFailure(const std::string& text, std::size_t failedAt) {
    CORLITH_LOG_ERROR("", "Failed to cJSON_Parse( [%s] ). Error info: [%s].", MaskSecrets(text).c_str(),
                      MaskSecrets(text, failedAt).c_str());
}

using CJSONTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Counts nesting and gives up past the limit, so that deep text is refused before a document is built.
struct DepthGuard : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthGuard> {
    int depth = 0;
    bool Default() { return true; }
    bool StartObject() { return ++depth <= kMaxNesting; }
    bool EndObject(rapidjson::SizeType /*members*/) {
        --depth;
        return true;
    }
    bool StartArray() { return ++depth <= kMaxNesting; }
    bool EndArray(rapidjson::SizeType /*elements*/) {
        --depth;
        return true;
    }
};

std::string rapidString(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member->value.IsString() ? std::string(member->value.GetString(), member->value.GetStringLength())
                                    : std::string();
}

} // namespace

void SplitCode(std::vector<std::string>& parts, const std::string& text) {
    parts.clear();
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('-', begin), text.size());
        if (end > begin) {
            parts.push_back(text.substr(begin, end - begin));
        }
        begin = end + 1;
    }
}

int StringToInt(const std::string& text) {
    std::istringstream stream(text);
    int value = 0;
    if (!(stream >> value)) {
        return 0;
    }
    return value;
}

std::string IntToString(int value) {
    return std::to_string(value);
}

Corlith::Error::ErrorCode Str2ErrorCode(const std::string& text) {
    std::vector<std::string> parts;
    SplitCode(parts, text);
    if (parts.size() != 2) {
        CORLITH_LOG_ERROR("", "Invalid return code. code: [%s].", text.c_str());
        return kNoError;
    }
    return {StringToInt(parts[0]), StringToInt(parts[1])};
}

std::string ErrorCode2Str(const Corlith::Error::ErrorCode& code) {
    return IntToString(code.module) + "-" + IntToString(code.code);
}

std::string MaskSecrets(const std::string& text, std::size_t from) {
    std::string masked;
    std::size_t at = std::min(from, text.size());
    for (const auto& [begin, end] : secretValues(text)) {
        if (end <= at) {
            continue;
        }
        masked.append(text, at, begin > at ? begin - at : 0);
        masked.append(kMask);
        at = end;
    }
    masked.append(text, at, std::string::npos);
    return masked;
}

ReturnData::ReturnData(std::shared_ptr<IJSONStruct> payload) : data(std::move(payload)) {}

bool ReturnData::Parse(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    const char* failedAt = nullptr;
    const CJSONTree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &failedAt, 0), &cJSON_Delete);
    if (!tree) {
        const std::size_t offset = failedAt != nullptr && failedAt >= text.data()
                                       ? static_cast<std::size_t>(failedAt - text.data())
                                       : 0;
        logCJSONFailure(text, offset);
        return false;
    }
    if (const cJSON* item = cJSON_GetObjectItem(tree.get(), "code")) {
        code = Str2ErrorCode(json::ReadString(item));
    }
    if (const cJSON* item = cJSON_GetObjectItem(tree.get(), "msg")) {
        msg = json::ReadString(item);
    }
    if (const cJSON* item = cJSON_GetObjectItem(tree.get(), "data"); item != nullptr && data) {
        data->Parse(item);
    }
    return true;
}

std::string ReturnData::ToString() const {
    const CJSONTree tree(cJSON_CreateObject(), &cJSON_Delete);
    if (!tree) {
        return {};
    }
    cJSON_AddStringToObject(tree.get(), "code", ErrorCode2Str(code).c_str());
    cJSON_AddStringToObject(tree.get(), "msg", msg.c_str());
    if (data) {
        if (cJSON* payload = data->Serialize();
            payload != nullptr && !cJSON_AddItemToObject(tree.get(), "data", payload)) {
            cJSON_Delete(payload);
        }
    }
    const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_Print(tree.get()), &cJSON_free);
    return printed ? std::string(printed.get()) : std::string();
}

RJReturnData::RJReturnData(std::shared_ptr<IRJSONStruct> payload) : data(std::move(payload)) {}

bool RJReturnData::parse(const std::string& json) {
    if (json.empty()) {
        return false;
    }
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag;
    rapidjson::Document document;
    {
        DepthGuard guard;
        rapidjson::Reader reader;
        rapidjson::MemoryStream stream(json.data(), json.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(stream);
        const rapidjson::ParseResult checked = reader.Parse<kFlags>(input, guard);
        if (checked.IsError()) {
            CORLITH_LOG_ERROR("", "Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]",
                              static_cast<int>(checked.Code()), static_cast<int>(checked.Offset()),
                              MaskSecrets(json).c_str());
            return false;
        }
    }
    document.Parse<kFlags>(json.data(), json.size());
    if (document.HasParseError()) {
        CORLITH_LOG_ERROR("", "Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]",
                          static_cast<int>(document.GetParseError()),
                          static_cast<int>(document.GetErrorOffset()), MaskSecrets(json).c_str());
        return false;
    }
    if (!document.IsObject()) {
        return true;
    }
    if (document.HasMember("code")) {
        code = Str2ErrorCode(rapidString(document, "code"));
    }
    if (document.HasMember("msg")) {
        msg = rapidString(document, "msg");
    }
    // Looked up by name rather than by comparing member iterators, which C++20 finds ambiguous.
    if (data && document.HasMember("data") && document["data"].IsObject()) {
        data->FromRJValue(document["data"]);
    }
    return true;
}

std::string RJReturnData::toString() const {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    const std::string codeText = ErrorCode2Str(code);
    document.AddMember("code", rapidjson::Value(codeText.c_str(), allocator), allocator);
    document.AddMember("msg",
                       rapidjson::Value(msg.c_str(), static_cast<rapidjson::SizeType>(msg.size()), allocator),
                       allocator);
    if (data) {
        document.AddMember("data", data->ToRJValue(allocator), allocator);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const FieldTable<SdkPassThrough>& SdkPassThrough::Fields() {
    using M = SdkPassThrough;
    static const FieldTable<M> table{
        Field<&M::func>("func"),
        Field<&M::commandType>("commandType"),
        Field<&M::channelNo>("channelNo"),
        Field<&M::inBufferBase64>("inBufferBase64"),
    };
    return table;
}

const FieldTable<SdkPassThroughResponse>& SdkPassThroughResponse::Fields() {
    static const FieldTable<SdkPassThroughResponse> table{
        Field<&SdkPassThroughResponse::outBufferBase64>("outBufferBase64"),
    };
    return table;
}

const FieldTable<SdkPassThroughResponseData>& SdkPassThroughResponseData::Fields() {
    static const FieldTable<SdkPassThroughResponseData> table{
        Field<&SdkPassThroughResponseData::sdkPassThroughResponse>("sdkPassThroughResponse"),
    };
    return table;
}

} // namespace protocol
