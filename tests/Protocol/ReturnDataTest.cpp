#include "AllocationLimit.h"
#include "MessageTestSupport.h"
#include "Protocol/JSONStruct/HTTP/DeviceRecord.h"
#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/HTTP/PassThrough.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <rapidjson/error/error.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <climits>
#include <functional>
#include <random>
#include <thread>

namespace {

using namespace protocoltest;
using Corlith::Error::ErrorCode;
using testing::HasSubstr;
using testing::Not;

TEST(ErrorCodeText, ConvertsPairsAndTolerantlyReadsTexts) {
    struct Case {
        const char* text;
        ErrorCode code;
        bool logs;
    };
    const Case cases[] = {
        {"68-1", {68, 1}, false},  {"-68-1", {68, 1}, false},
        {"68--1", {68, 1}, false}, {"68-1-", {68, 1}, false},
        {"-5-3", {5, 3}, false},   {"7x-2", {7, 2}, false},
        {"a-2", {0, 2}, false},    {"99999999999-1", {0, 1}, false},
        {"68", {0, 0}, true},      {"1-2-3", {0, 0}, true},
        {"", {0, 0}, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture capture;
        EXPECT_EQ(protocol::Str2ErrorCode(c.text), c.code) << c.text;
        EXPECT_EQ(capture.Contains(std::string("Invalid return code. code: [") + c.text + "]."), c.logs)
            << c.text;
    }
    EXPECT_EQ(protocol::ErrorCode2Str({0, 0}), "0-0");
    EXPECT_EQ(protocol::ErrorCode2Str({68, 1}), "68-1");
    EXPECT_EQ(protocol::ErrorCode2Str({-1, 5}), "-1-5");

    // The steps on their own: the parts are emptied first, and a number is read as a stream reads it.
    std::vector<std::string> parts = {"stale"};
    protocol::SplitCode(parts, "--68--1-");
    EXPECT_EQ(parts, (std::vector<std::string>{"68", "1"}));
    protocol::SplitCode(parts, "");
    EXPECT_TRUE(parts.empty());
    for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{
             {" 7x", 7}, {"+12", 12}, {"x7", 0}, {"", 0}, {"2147483648", 0}, {"-2147483648", INT_MIN}}) {
        EXPECT_EQ(protocol::StringToInt(text), value) << text;
    }
    EXPECT_EQ(protocol::IntToString(-5), "-5");
}

TEST(ReturnData, ReadsTheEnvelopeAndItsPayload) {
    auto payload = std::make_shared<protocol::KorvexPassThroughRsp>();
    protocol::ReturnData envelope(payload);
    ASSERT_TRUE(envelope.Parse(R"({"CODE": "68-4", "msg": "busy", "data": {"outBuffer": "x"}} trailing)"));
    EXPECT_EQ(envelope.code, (ErrorCode{68, 4}));
    EXPECT_EQ(envelope.msg, "busy");
    EXPECT_EQ(payload->outBuffer, "x");

    testsupport::LogCapture capture;
    ASSERT_TRUE(envelope.Parse(R"({"code": 5, "msg": 3})"));
    EXPECT_EQ(envelope.code, (ErrorCode{0, 0}));
    EXPECT_EQ(envelope.msg, "");
    EXPECT_TRUE(capture.Contains("Invalid return code. code: []."));
}

TEST(ReturnData, RefusesTextThatIsNotJsonAndKeepsItsMembers) {
    protocol::ReturnData envelope;
    envelope.msg = "kept";
    EXPECT_FALSE(envelope.Parse(""));
    testsupport::LogCapture capture;
    EXPECT_FALSE(envelope.Parse(R"({"msg": "x", oops})"));
    EXPECT_EQ(envelope.msg, "kept");
    EXPECT_TRUE(capture.Contains(R"(Failed to cJSON_Parse( [{"msg": "x", oops}] ). Error info: [ops}].)"));
}

// Each envelope's line for a text that does not parse: the cJSON one shows the rest of the text from where
// cJSON placed the failure, which is nothing for a text that breaks off, and the RapidJSON one the parser's
// error code and offset.
TEST(Envelopes, LogWhereATextStopsParsing) {
    struct Case {
        std::string text;
        const char* rest;
        rapidjson::ParseErrorCode rjCode;
        int rjOffset;
    };
    const Case cases[] = {
        {R"({"msg": "x", oops})", "ops}", rapidjson::kParseErrorObjectMissName, 13},
        {R"({"msg": "x")", "", rapidjson::kParseErrorObjectMissCommaOrCurlyBracket, 11},
        {"[1,", "", rapidjson::kParseErrorValueInvalid, 3},
        {"{", "", rapidjson::kParseErrorObjectMissName, 1},
        {"tru", "tru", rapidjson::kParseErrorValueInvalid, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::LogCapture capture;
        EXPECT_FALSE(protocol::ReturnData().Parse(c.text));
        EXPECT_FALSE(protocol::RJReturnData().parse(c.text));
        EXPECT_THAT(capture.LinesAt(log4cxx::Level::getError()),
                    testing::ElementsAre(
                        "Failed to cJSON_Parse( [" + c.text + "] ). Error info: [" + c.rest + "].",
                        "Parsing JSON fails.[ParseErrorCode=" + std::to_string(static_cast<int>(c.rjCode)) +
                            ",ErrorOffset=" + std::to_string(c.rjOffset) + ",json=" + c.text + "]"));
    }
}

TEST(ReturnData, PrintsCodeMsgAndPayloadIndented) {
    EXPECT_EQ(protocol::ReturnData().ToString(), "{\n\t\"code\":\t\"0-0\",\n\t\"msg\":\t\"\"\n}");
    auto payload = std::make_shared<protocol::SdkPassThroughResponse>();
    payload->outBufferBase64 = "MTI=";
    protocol::ReturnData envelope(payload);
    envelope.code = {68, 2};
    const Tree printed = ParseText(envelope.ToString());
    EXPECT_EQ(Print(printed.get()), R"({"code":"68-2","msg":"","data":{"outBufferBase64":"MTI="}})");
}

// Failing each of cJSON's allocations in turn: the text is "" when the object or the printing fails, and
// otherwise an object that holds what could be added, in its order.
TEST(ReturnData, PrintsNothingOrAWellFormedObjectWhenMemoryRunsOut) {
    auto payload = std::make_shared<protocol::SdkPassThroughResponse>();
    payload->outBufferBase64 = "MTI=";
    protocol::ReturnData envelope(payload);
    envelope.code = {68, 2};
    envelope.msg = "m";
    const std::string whole = R"({"code":"68-2","msg":"m","data":{"outBufferBase64":"MTI="}})";
    bool empty = false;
    for (long n = 1;; ++n) {
        std::string printed;
        bool failed = false;
        {
            const FailingAllocation failing(n, FailingAllocation::Through::CJSON);
            printed = envelope.ToString();
            failed = failing.Failed();
        }
        if (!failed) {
            EXPECT_EQ(Print(ParseText(printed).get()), whole);
            break;
        }
        if (n == 1 || printed.empty()) {
            EXPECT_EQ(printed, "") << "allocation " << n;
            empty = true;
            continue;
        }
        const Tree tree = ParseText(printed);
        ASSERT_TRUE(cJSON_IsObject(tree.get())) << "allocation " << n;
        const std::vector<std::string> keys = Keys(tree.get());
        const std::vector<std::string> order = {"code", "msg", "data"};
        auto at = order.begin();
        for (const std::string& key : keys) {
            at = std::find(at, order.end(), key);
            ASSERT_NE(at, order.end()) << key << ", allocation " << n;
        }
    }
    EXPECT_TRUE(empty);
}

TEST(EnvelopeLogs, MaskSecretValuesAlsoWhenTheTextBreaksOffInsideOne) {
    struct Case {
        std::string text;
        std::string secret;
    };
    const Case cases[] = {
        {R"({"password": "hunter2", oops})", "hunter2"},
        {R"({"a": 1, "Password":"s3cret\"still", "streamKey": "k" oops})", "still"},
        {R"({"accessToken": "tok-123)", "tok-123"},
        {R"({"appSecret": 98765 ])", "98765"},
        {R"({"tokenFileContent": "abc\n", "pushSecret": "p", "verificationCode": "v1v2", x})", "v1v2"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture capture;
        EXPECT_FALSE(protocol::ReturnData().Parse(c.text));
        EXPECT_FALSE(protocol::RJReturnData().parse(c.text));
        EXPECT_EQ(capture.Lines().size(), 2U) << c.text;
        EXPECT_THAT(capture.All(), Not(HasSubstr(c.secret))) << c.text;
        EXPECT_THAT(capture.All(), HasSubstr("***")) << c.text;
    }
    EXPECT_EQ(protocol::MaskSecrets(R"({"password":"abc","user":"me"})"), R"({"password"***,"user":"me"})");
    EXPECT_EQ(protocol::MaskSecrets(R"({"password":"abcdef"})", 15), R"(***})");
    // Other keys that hold a secret key's name are not secret.
    const std::string others =
        R"({"passwordHint":"pet", "oldpassword":"x", "password_":1, "msg":"password"})";
    EXPECT_EQ(protocol::MaskSecrets(others).substr(0, 60), others.substr(0, 60));
}

// Texts that do not parse, where a pairing of quotes from the start would go wrong or a value is more
// than one token. Nothing of a secret may reach either envelope's line, while what lies before the secret
// key and after the next place where a key could begin stays readable.
TEST(EnvelopeLogs, MaskWhateverFollowsASecretKeyHoweverBrokenTheText) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> secrets;
        std::string kept; // must stay readable
    };
    const Case cases[] = {
        {"a stray quote before the key", R"({"username":"bob, "password":"QZmcqWV"})", {"QZmcqWV"}, "bob"},
        {"an escape in the key", R"({"pass\u0077ord":"QZmcqWV", "user":"bob" oops})", {"QZmcqWV"}, "bob"},
        {"an escape in another key", R"({"stream\u004bey": "rtmp-key-42"]})", {"rtmp-key-42"}, "stream"},
        {"an upper-case escape and letter case", R"({"PASS\u0057ORD": "QZmcqWV", x})", {"QZmcqWV"}, "x}"},
        {"a NUL that ends the key", R"({"password\u0000":"QZmcqWV", "user":"bob"] )", {"QZmcqWV"}, "bob"},
        {"a comment between key and value",
         R"({"password" /* , */ : "QZmcqWV", "user":"bob"} x)",
         {"QZmcqWV"},
         "bob"},
        {"odd white space", "{\"password\"\v:\xC2\xA0\"QZmcqWV\", \"user\":\"bob\"}", {"QZmcqWV"}, "bob"},
        {"a missing colon", R"({"verificationCode" "QZmcqWV", "user":"bob"})", {"QZmcqWV"}, "bob"},
        {"an unquoted key", R"({accessToken: "QZmcqWV", "user":"bob"})", {"QZmcqWV"}, "bob"},
        {"single quotes", R"({'appSecret': 'QZ mc, qWV', 'user':'bob'})", {"QZ", "qWV"}, "bob"},
        {"an array value",
         R"({"password":["a", "secret", "more"], "user":"bob" oops})",
         {"secret", "more"},
         "bob"},
        {"an object value",
         R"({"pushSecret":{"a":"tok1", "b":["tok2"]}, "user":"bob" oops})",
         {"tok1", "tok2"},
         "bob"},
        {"commas and quotes inside the string",
         R"({"password":"a1,b2\", c3", "user":"bob" oops})",
         {"a1", "b2", "c3"},
         "bob"},
        {"a text that breaks off inside the value",
         R"({"user":"bob", "tokenFileContent":"-----BEGIN abc)",
         {"BEGIN", "abc"},
         "bob"},
        {"a bare value", R"({"password": 12345678 , "user":"bob" ])", {"12345678"}, "bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture capture;
        EXPECT_FALSE(protocol::ReturnData().Parse(c.text));
        EXPECT_FALSE(protocol::RJReturnData().parse(c.text));
        ASSERT_EQ(capture.Lines().size(), 2U) << c.text;
        for (const std::string& secret : c.secrets) {
            EXPECT_THAT(capture.All(), Not(HasSubstr(secret))) << c.text;
        }
        EXPECT_THAT(capture.Lines()[0], HasSubstr(c.kept));
        EXPECT_THAT(capture.Lines()[1], HasSubstr(c.kept));
    }

    // A code text is logged as it came, too, when it is not a pair.
    testsupport::LogCapture capture;
    const std::string codeText = R"({"code": "'password': 'QZmcqWV'"})";
    EXPECT_TRUE(protocol::ReturnData().Parse(codeText));
    EXPECT_TRUE(protocol::RJReturnData().parse(codeText));
    EXPECT_EQ(capture.Lines().size(), 2U);
    EXPECT_THAT(capture.All(), HasSubstr("Invalid return code. code: ['password'***]."));
}

// A RapidJSON payload that keeps the "outBuffer" text of the object it is handed.
class RJOutBuffer final : public protocol::IRJSONStruct {
public:
    void FromRJValue(const rapidjson::Value& value) override {
        const auto member = value.FindMember("outBuffer");
        if (member != value.MemberEnd() && member->value.IsString()) {
            outBuffer = member->value.GetString();
        }
    }
    rapidjson::Value ToRJValue(rapidjson::Document::AllocatorType& allocator) const override {
        rapidjson::Value object(rapidjson::kObjectType);
        object.AddMember("outBuffer", rapidjson::Value(outBuffer.c_str(), allocator), allocator);
        return object;
    }

    std::string outBuffer;
};

// Both envelopes read a text that parses the same way, step by step: each key that is there sets its
// member (a code or msg that is not a string reads as empty, a code as {0, 0} with its line), a payload
// reads only an object, and what is absent keeps its value. Only the cJSON envelope folds letter case.
TEST(Envelopes, ReadEachKeyThatIsThereAndKeepWhatIsNot) {
    struct Case {
        const char* text;
        ErrorCode code;
        const char* msg;
        const char* outBuffer;
        bool logs;
        bool foldedNames; // the RapidJSON envelope reads none of its keys
    };
    const ErrorCode before{1, 2};
    const Case cases[] = {
        {R"({"code":"68-4","msg":"m","data":{"outBuffer":"x"}})", {68, 4}, "m", "x", false, false},
        {"{}", before, "old", "old", false, false},
        {R"({"msg":"m"})", before, "m", "old", false, false},
        {R"({"code":7,"msg":false,"data":"x"})", {0, 0}, "", "old", true, false},
        {R"({"code":"68","data":[{"outBuffer":"x"}]})", {0, 0}, "old", "old", true, false},
        {R"([{"code":"68-4","msg":"m"}])", before, "old", "old", false, false},
        {R"({"Code":"68-4","MSG":"m","Data":{"outBuffer":"x"}})", {68, 4}, "m", "x", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::LogCapture capture;
        auto payload = std::make_shared<protocol::KorvexPassThroughRsp>();
        payload->outBuffer = "old";
        protocol::ReturnData envelope(payload);
        envelope.code = before;
        envelope.msg = "old";
        EXPECT_TRUE(envelope.Parse(c.text));
        EXPECT_EQ(envelope.code, c.code);
        EXPECT_EQ(envelope.msg, c.msg);
        EXPECT_EQ(payload->outBuffer, c.outBuffer);

        auto rjPayload = std::make_shared<RJOutBuffer>();
        rjPayload->outBuffer = "old";
        protocol::RJReturnData rjEnvelope(rjPayload);
        rjEnvelope.code = before;
        rjEnvelope.msg = "old";
        EXPECT_TRUE(rjEnvelope.parse(c.text));
        EXPECT_EQ(rjEnvelope.code, c.foldedNames ? before : c.code);
        EXPECT_EQ(rjEnvelope.msg, c.foldedNames ? "old" : c.msg);
        EXPECT_EQ(rjPayload->outBuffer, c.foldedNames ? "old" : c.outBuffer);

        const std::size_t lines = c.logs ? 2U : 0U;
        EXPECT_EQ(capture.LinesAt(log4cxx::Level::getError()).size(), lines);
        EXPECT_EQ(capture.Lines().size(), lines);
    }

    // Without a payload the data is passed over; with one the RapidJSON envelope writes it last.
    EXPECT_TRUE(protocol::ReturnData().Parse(R"({"data":{"outBuffer":"x"}})"));
    EXPECT_TRUE(protocol::RJReturnData().parse(R"({"data":{"outBuffer":"x"}})"));
    auto rjPayload = std::make_shared<RJOutBuffer>();
    protocol::RJReturnData rjEnvelope(rjPayload);
    ASSERT_TRUE(rjEnvelope.parse(R"({"code":"68-4","msg":"m","data":{"outBuffer":"x"}})"));
    EXPECT_EQ(rjEnvelope.toString(), R"({"code":"68-4","msg":"m","data":{"outBuffer":"x"}})");
}

TEST(RJReturnData, MatchesNamesExactlyAndReadsOnlyObjects) {
    protocol::RJReturnData envelope;
    ASSERT_TRUE(envelope.parse(R"({"CODE": "68-4", "code": "64-7", "msg": "m"})"));
    EXPECT_EQ(envelope.code, (ErrorCode{64, 7}));
    EXPECT_EQ(envelope.msg, "m");
    EXPECT_TRUE(envelope.parse("[1, 2]"));
    EXPECT_FALSE(envelope.parse(""));
    EXPECT_EQ(envelope.toString(), R"({"code":"64-7","msg":"m"})");
}

TEST(Envelopes, RefuseDeepNestingWithoutCrashing) {
    const std::string deep(1'000'000, '[');
    testsupport::LogCapture capture;
    EXPECT_FALSE(protocol::ReturnData().Parse(deep));
    EXPECT_FALSE(protocol::RJReturnData().parse(deep));
    EXPECT_THAT(capture.All(), HasSubstr("Parsing JSON fails.[ParseErrorCode="));
    EXPECT_EQ(capture.Lines().size(), 2U);
}

TEST(Envelopes, GiveTrueOrFalseForAnyBytes) {
    std::mt19937 random(20261229);
    // Built with its length, since the NUL inside would end a plain literal's string there.
    constexpr char kAlphabet[] = "{}[]\":,0123456789.-+eEtruefalsn\\ \x00\xFF\xC3password";
    const std::string alphabet(kAlphabet, sizeof(kAlphabet) - 1);
    auto payload = std::make_shared<protocol::KorvexPassThroughRspData>();
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 64, ' ');
        for (char& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        protocol::ReturnData envelope(payload);
        (void)envelope.Parse(text);
        (void)protocol::RJReturnData().parse(text);
        (void)protocol::MaskSecrets(text, random() % (text.size() + 2));
    }
    SUCCEED();
}

// A catalogue message as the payload of the RapidJSON envelope, read through text as a caller holding one
// would read it.
class RJDeviceList final : public protocol::IRJSONStruct {
public:
    void FromRJValue(const rapidjson::Value& value) override {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        value.Accept(writer);
        const Tree tree(cJSON_ParseWithLength(buffer.GetString(), buffer.GetSize()), &cJSON_Delete);
        message.Parse(tree.get());
    }
    rapidjson::Value ToRJValue(rapidjson::Document::AllocatorType& /*allocator*/) const override {
        return {};
    }

    protocol::DeviceResponseListData message;
};

// A million zeros in the device list, 2 MB of text, would make a million default devices of more than a
// kilobyte each.
TEST(Envelopes, GiveFalseForAHugeListThatRunsOutOfMemory) {
    std::string text = R"({"code":"68-4","msg":"huge","data":{"deviceResponseList":[0)";
    for (int i = 1; i < 1'000'000; ++i) {
        text += ",0";
    }
    text += "]}}";
    const Tree tree = ParseText(text);
    auto payload = std::make_shared<protocol::DeviceResponseListData>();
    protocol::ReturnData envelope(payload);
    envelope.msg = "kept";
    auto rjPayload = std::make_shared<RJDeviceList>();
    protocol::RJReturnData rjEnvelope(rjPayload);
    protocol::DeviceResponseListData own;
    testsupport::LogCapture capture;
    bool parsed = true;
    bool rjParsed = true;
    {
        constexpr std::size_t kLimit = 256U << 20U;
        const AllocationLimit limit(kLimit);
        parsed = envelope.Parse(text);
        rjParsed = rjEnvelope.parse(text);
        own.Parse(cJSON_GetObjectItem(tree.get(), "data")); // nothing escapes the message's own Parse
    }
    EXPECT_FALSE(parsed);
    EXPECT_FALSE(rjParsed);
    EXPECT_EQ(envelope.msg, "kept");
    EXPECT_EQ(envelope.code, (ErrorCode{0, 0}));
    EXPECT_TRUE(payload->deviceResponseList.empty());
    EXPECT_TRUE(rjPayload->message.deviceResponseList.empty());
    EXPECT_TRUE(own.deviceResponseList.empty());
    const std::vector<std::string> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], HasSubstr("Error info: [out of memory]."));
    EXPECT_THAT(lines[1], HasSubstr("Parsing JSON fails.[ParseErrorCode=16,ErrorOffset=0,json={\"code\""));

    // Memory that runs out half-way through the elements: the list already read is given back on the way,
    // so that the line can still show the text.
    std::string devices = R"({"data":{"deviceResponseList":[{"guid":"d"})";
    constexpr int kDevices = 100'000;
    for (int i = 1; i < kDevices; ++i) {
        devices += R"(,{"guid":"d"})";
    }
    devices += "]}}";
    testsupport::LogCapture halfWay;
    {
        constexpr std::size_t kMargin = 8U << 20U;
        const AllocationLimit limit(kDevices * sizeof(protocol::DeviceResponse) + kMargin);
        parsed = envelope.Parse(devices);
    }
    EXPECT_FALSE(parsed);
    EXPECT_EQ(halfWay.Lines().size(), 1U);
    EXPECT_TRUE(halfWay.Contains(R"(Failed to cJSON_Parse( [{"data":{"deviceResponseList":[{"guid":"d"},)"));

    // With the memory back, the same envelopes read again.
    EXPECT_TRUE(envelope.Parse(R"({"msg":"small","data":{"deviceResponseList":[{"guid":"d"}]}})"));
    EXPECT_EQ(envelope.msg, "small");
    ASSERT_EQ(payload->deviceResponseList.size(), 1U);
    EXPECT_EQ(payload->deviceResponseList[0].guid, "d");
}

// Fails the first allocation of a parse, then the second, and so on until the parse gets through: each
// failure gives false with its line, never an exception, and leaves the envelope's members as they were.
TEST(Envelopes, GetThroughAFailureOfEachAllocation) {
    const std::string text = R"({"code":"68-4","msg":"busy","data":{"deviceResponseList":[
        {"guid":"d1","password":"p","channelList":[{"no":1,"name":"Gate"}],"loginFailParam":{"lock":true}},
        {"guid":"d2","zoneList":[{"name":"Hall"}, 7]}]}})";
    const Tree tree = ParseText(text);
    const std::string expected =
        Build(protocol::DeviceResponseListData(cJSON_GetObjectItem(tree.get(), "data")));
    // Runs a parse with the n-th allocation failing and tells whether it did.
    const auto withFailure = [](long n, bool& failed, const std::function<bool()>& parse) {
        const FailingAllocation failing(n);
        const bool parsed = parse();
        failed = failing.Failed();
        return parsed;
    };
    struct Reader {
        const char* name;
        // False when the parse said it failed; `printed` then holds the envelope's msg.
        std::function<bool(long n, bool& failed, std::string& printed)> read;
        const char* line; // the failure's line
    };
    const Reader readers[] = {
        {"cJSON envelope",
         [&](long n, bool& failed, std::string& printed) {
             auto payload = std::make_shared<protocol::DeviceResponseListData>();
             protocol::ReturnData envelope(payload);
             envelope.msg = "kept";
             const bool parsed = withFailure(n, failed, [&] { return envelope.Parse(text); });
             printed = parsed ? Build(*payload) : envelope.msg;
             return parsed;
         },
         "Error info: [out of memory]."},
        {"RapidJSON envelope",
         [&](long n, bool& failed, std::string& printed) {
             auto payload = std::make_shared<RJDeviceList>();
             protocol::RJReturnData envelope(payload);
             envelope.msg = "kept";
             const bool parsed = withFailure(n, failed, [&] { return envelope.parse(text); });
             printed = parsed ? Build(payload->message) : envelope.msg;
             return parsed;
         },
         "Parsing JSON fails.[ParseErrorCode=16"},
        {"the message's own Parse",
         [&](long n, bool& failed, std::string& printed) {
             protocol::DeviceResponseListData message;
             withFailure(n, failed, [&] {
                 message.Parse(cJSON_GetObjectItem(tree.get(), "data"));
                 return true;
             });
             printed = Build(message);
             return true;
         },
         nullptr},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        long failures = 0;
        for (long n = 1;; ++n) {
            testsupport::LogCapture capture;
            std::string printed;
            bool failed = false;
            const bool parsed = reader.read(n, failed, printed);
            if (!failed) {
                EXPECT_TRUE(parsed);
                EXPECT_EQ(printed, expected);
                EXPECT_TRUE(capture.Lines().empty());
                break;
            }
            ++failures;
            if (reader.line == nullptr) {
                continue; // nothing escaped, which is all the message promises
            }
            EXPECT_FALSE(parsed) << "allocation " << n;
            EXPECT_EQ(printed, "kept") << "allocation " << n;
            EXPECT_EQ(capture.Lines().size(), 1U) << "allocation " << n;
            EXPECT_THAT(capture.All(), HasSubstr(reader.line)) << "allocation " << n;
        }
        EXPECT_GT(failures, 20);
    }
}

TEST(ReturnData, ReportsTheFailurePlaceOfItsOwnCallWhileOtherThreadsParse) {
    std::atomic<bool> stop{false};
    std::thread noise([&stop] {
        while (!stop) {
            cJSON_Delete(cJSON_Parse("{\"a\": ]"));
        }
    });
    for (int i = 0; i < 200; ++i) {
        testsupport::LogCapture capture;
        EXPECT_FALSE(protocol::ReturnData().Parse(R"({"msg": tail-of-mine})"));
        EXPECT_TRUE(capture.Contains("Error info: [tail-of-mine}]."));
    }
    stop = true;
    noise.join();
}

} // namespace
