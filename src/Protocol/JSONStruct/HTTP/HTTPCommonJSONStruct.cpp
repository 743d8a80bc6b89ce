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

// Masking cannot lean on the text's structure: the texts it serves are those that did not parse, where one
// stray quote shifts every pairing that starts from the beginning. So a secret key is looked for at every
// position, in every spelling that a parser, or a reader of a broken text, could take for it, and what
// follows it is masked up to the next place where another key could begin.

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

int hexValue(char c) {
    constexpr int kTen = 10;
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + kTen;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + kTen;
    }
    return -1;
}

// One character of a key name as the parsers decode it, at `at`: a \uXXXX escape gives its code (a code
// beyond ASCII gives -1, which no key name holds), any other escape the escaped character, and a plain byte
// itself. `at` moves past what was read.
int decodedChar(std::string_view text, std::size_t& at) {
    if (text[at] != '\\' || at + 1 >= text.size()) {
        return static_cast<unsigned char>(text[at++]);
    }
    constexpr std::size_t kEscapeLength = 6; // \uXXXX
    constexpr int kAscii = 0x80;
    constexpr int kHexDigitBits = 4;
    if (text[at + 1] == 'u' && at + kEscapeLength <= text.size()) {
        int code = 0;
        for (std::size_t i = 2; i < kEscapeLength; ++i) {
            const int digit = hexValue(text[at + i]);
            if (digit < 0) {
                code = -1;
                break;
            }
            code = (code << kHexDigitBits) | digit;
        }
        if (code >= 0) {
            at += kEscapeLength;
            return code < kAscii ? code : -1;
        }
    }
    at += 2;
    return static_cast<unsigned char>(text[at - 1]);
}

// The end of the secret key name `key` when it stands at `at`, or npos. Letter case is folded as cJSON's
// lookup folds it (RapidJSON's exact match is the narrower case). A name that goes on with more name
// characters is another key; a decoded NUL ends it, as it ends the key that cJSON compares.
std::size_t keyEnd(std::string_view text, std::size_t at, std::string_view key) {
    if (at > 0 && isNameChar(text[at - 1])) {
        return std::string_view::npos;
    }
    for (const char wanted : key) {
        if (at >= text.size()) {
            return std::string_view::npos;
        }
        const int got = decodedChar(text, at);
        if (got <= 0 || details::AsciiLower(static_cast<char>(got)) != details::AsciiLower(wanted)) {
            return std::string_view::npos;
        }
    }
    if (at >= text.size()) {
        return at;
    }
    std::size_t next = at;
    const int following = decodedChar(text, next);
    if (following > 0 && isNameChar(static_cast<char>(following))) {
        return std::string_view::npos;
    }
    // What stands after the NUL up to the closing quote is still the key, which cJSON never sees.
    while (following == 0 && at < text.size() && text[at] != '"' && text[at] != '\'') {
        at += text[at] == '\\' ? 2 : 1;
    }
    return std::min(at, text.size());
}

// Scans what follows a secret key and its closing quote: anything (a colon or not, comments, a string, a
// number, an array or object) up to a comma or closing bracket outside strings, comments and brackets,
// where another key could begin. Quotes of either kind open a string there, since a broken text may use
// single ones. Gives that position, or the end of the text.
std::size_t valueEnd(std::string_view text, std::size_t at, std::size_t& budget) {
    int depth = 0;
    char quote = 0;
    for (; at < text.size(); ++at) {
        if (budget == 0) {
            return text.size();
        }
        --budget;
        const char c = text[at];
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (quote != 0) {
            if (c == '\\') {
                ++at;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && next == '*') {
            const std::size_t close = text.find("*/", at + 2);
            at = close == std::string_view::npos ? text.size() : close + 1;
        } else if (c == '/' && next == '/') {
            at = std::min(text.find('\n', at), text.size());
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}' || c == ',') && depth == 0) {
            return at;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// The spans of text that a secret key's value may occupy, in order and merged. Each position is tried as
// the start of each secret key; the scans of what follows are held to a few passes over the text in all,
// past which the rest of the text counts as secret.
std::vector<std::pair<std::size_t, std::size_t>> secretValues(std::string_view text) {
    constexpr std::size_t kPasses = 4;
    std::size_t budget = kPasses * text.size();
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char first = details::AsciiLower(text[at]);
        if (first != '\\' &&
            std::none_of(kSecretKeys.begin(), kSecretKeys.end(), [first](std::string_view key) {
                return details::AsciiLower(key.front()) == first;
            })) {
            continue;
        }
        for (const std::string_view key : kSecretKeys) {
            std::size_t begin = keyEnd(text, at, key);
            if (begin == std::string_view::npos) {
                continue;
            }
            if (begin < text.size() && (text[begin] == '"' || text[begin] == '\'')) {
                ++begin;
            }
            const std::size_t end = valueEnd(text, begin, budget);
            if (!spans.empty() && begin <= spans.back().second) {
                spans.back().first = std::min(spans.back().first, begin);
                spans.back().second = std::max(spans.back().second, end);
            } else {
                spans.emplace_back(begin, end);
            }
            break;
        }
    }
    return spans;
}

void logCJSONFailure(const std::string& text, std::size_t failedAt) {
    CORLITH_LOG_ERROR("", "Failed to cJSON_Parse( [%s] ). Error info: [%s].", MaskSecrets(text).c_str(),
                      MaskSecrets(text, failedAt).c_str());
}

using CJSONTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

constexpr const char* kOutOfMemory = "out of memory";

// The line for a parse that ran out of memory, written once the failure has given back what it held. Should
// the masked text itself not fit any more, the line goes without it; should not even that, there is none.
template <class WriteLine> void logOutOfMemory(WriteLine writeLine, const std::string& text) noexcept {
    try {
        writeLine(MaskSecrets(text));
        return;
    } catch (const std::bad_alloc&) {
    }
    try {
        writeLine("...");
    } catch (const std::bad_alloc&) {
    }
}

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
        CORLITH_LOG_ERROR("", "Invalid return code. code: [%s].", MaskSecrets(text).c_str());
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
    try {
        // Given its length, cJSON would place a failure at the end of a text that breaks off on its last
        // character, and the line would show that character as the rest; read up to the terminator, the rest
        // of such a text is empty.
        const char* failedAt = nullptr;
        const CJSONTree tree(cJSON_ParseWithOpts(text.c_str(), &failedAt, 0), &cJSON_Delete);
        if (!tree) {
            const std::size_t offset = failedAt != nullptr && failedAt >= text.data()
                                           ? static_cast<std::size_t>(failedAt - text.data())
                                           : 0;
            logCJSONFailure(text, offset);
            return false;
        }
        // The members change only once the whole envelope has been read.
        Corlith::Error::ErrorCode readCode = code;
        std::string readMsg = msg;
        if (const cJSON* item = cJSON_GetObjectItem(tree.get(), "code")) {
            readCode = Str2ErrorCode(json::ReadString(item));
        }
        if (const cJSON* item = cJSON_GetObjectItem(tree.get(), "msg")) {
            readMsg = json::ReadString(item);
        }
        if (const cJSON* item = cJSON_GetObjectItem(tree.get(), "data"); item != nullptr && data) {
            const details::ParseNesting nesting;
            data->Parse(item);
        }
        code = readCode;
        msg = std::move(readMsg);
        return true;
    } catch (const std::bad_alloc&) {
        logOutOfMemory(
            [](const std::string& shown) {
                CORLITH_LOG_ERROR("", "Failed to cJSON_Parse( [%s] ). Error info: [%s].", shown.c_str(),
                                  kOutOfMemory);
            },
            text);
        return false;
    }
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
    try {
        return parseText(json);
    } catch (const std::bad_alloc&) {
        logOutOfMemory(
            [](const std::string& shown) {
                CORLITH_LOG_ERROR("", "Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]",
                                  static_cast<int>(rapidjson::kParseErrorTermination), 0, shown.c_str());
            },
            json);
        return false;
    }
}

bool RJReturnData::parseText(const std::string& json) {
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
    // The members change only once the whole envelope has been read.
    Corlith::Error::ErrorCode readCode = code;
    std::string readMsg = msg;
    if (document.HasMember("code")) {
        readCode = Str2ErrorCode(rapidString(document, "code"));
    }
    if (document.HasMember("msg")) {
        readMsg = rapidString(document, "msg");
    }
    // Found by name first rather than by comparing member iterators, which C++20 finds ambiguous.
    if (data && document.HasMember("data")) {
        const rapidjson::Value& payload = document.FindMember("data")->value;
        if (payload.IsObject()) {
            const details::ParseNesting nesting;
            data->FromRJValue(payload);
        }
    }
    code = readCode;
    msg = std::move(readMsg);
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
