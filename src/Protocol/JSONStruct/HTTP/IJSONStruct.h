#pragma once

#include <cjson/cJSON.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace protocol {

// Which keys a Serialize leaves out. Both members are public: a caller that wants a filtered output
// sets them before building.
struct SerializationIgnoreItemFeatures {
    enum Mode : int {
        IgnoreListedItems = 0,   // leave out the keys named in ignoreItems
        IgnoreUnlistedItems = 1, // leave out every key not named there
    };

    int ignoreMode = IgnoreListedItems;
    std::vector<std::string> ignoreItems;

    SerializationIgnoreItemFeatures() = default;
    SerializationIgnoreItemFeatures(const SerializationIgnoreItemFeatures&) = default;
    SerializationIgnoreItemFeatures(SerializationIgnoreItemFeatures&&) noexcept = default;
    // Assignment copies: the features are a virtual base, which a move assignment could move twice.
    SerializationIgnoreItemFeatures& operator=(const SerializationIgnoreItemFeatures&) = default;

    // Keys compare byte for byte; a null or empty key is never ignored, nor is any key in another mode.
    bool IsIgnored(const char* key) const;

    bool AddBoolIfNotIgnored(cJSON* object, const char* key, bool value) const;
    bool AddNumberIfNotIgnored(cJSON* object, const char* key, double value) const;
    bool AddStringIfNotIgnored(cJSON* object, const char* key, const char* value) const;
    // Takes the item: it is added, or deleted when the key is ignored.
    bool AddItemIfNotIgnored(cJSON* object, const char* key, cJSON* item) const;

protected:
    ~SerializationIgnoreItemFeatures() = default;
};

// The root of every message. A message is destroyed through its own type or one of the two bases below,
// never through this one, so the destructor is protected and not virtual.
class IJSONStruct {
public:
    // The key literals that the message's parses found, in the message's own letter case. Parses only
    // add to it; a caller that needs a clean record constructs a new message.
    std::unordered_set<std::string> existFields;

    virtual void Parse(const cJSON* node) = 0;
    // A new tree that the caller owns and frees with cJSON_Delete; null only when the object itself
    // could not be allocated.
    virtual cJSON* Serialize() const = 0;

protected:
    IJSONStruct() = default;
    IJSONStruct(const IJSONStruct&) = default;
    // A moved-from message keeps its presence set: only its texts and lists are taken over. Copying the set
    // can run out of memory, so a move may throw: a list of messages that grows then copies its elements
    // and stays whole, where a move that promised not to throw would end the program.
    // NOLINTNEXTLINE(performance-move-constructor-init,performance-noexcept-move-constructor): as above
    IJSONStruct(IJSONStruct&& other) : existFields(other.existFields) {}
    IJSONStruct& operator=(const IJSONStruct&) = default;
    // Copies the set as the move constructor does, so it may throw for the same reason.
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): as above
    IJSONStruct& operator=(IJSONStruct&& other) {
        existFields = other.existFields;
        return *this;
    }
    ~IJSONStruct() = default;
};

// The base of request messages, and of a few elements that are built like requests.
class IInboundData : public IJSONStruct, public virtual SerializationIgnoreItemFeatures {
public:
    void Parse(const cJSON* node) override = 0;
    cJSON* Serialize() const override = 0;
    virtual const char* GetNodeName() const = 0;
    virtual ~IInboundData() = default;
    // Validates the request; on failure the error holds the message of the first rule broken.
    virtual bool Check(std::string& error) const;

protected:
    IInboundData() = default;
    IInboundData(const IInboundData&) = default;
    IInboundData(IInboundData&&) = default;
    IInboundData& operator=(const IInboundData&) = default;
};

// The base of response messages and of their elements.
class IReturnData : public IJSONStruct, public virtual SerializationIgnoreItemFeatures {
public:
    void Parse(const cJSON* node) override = 0;
    cJSON* Serialize() const override = 0;
    virtual ~IReturnData() = default;

protected:
    IReturnData() = default;
    IReturnData(const IReturnData&) = default;
    IReturnData(IReturnData&&) = default;
    IReturnData& operator=(const IReturnData&) = default;
};

} // namespace protocol
