#pragma once

// Two passes that every message of the catalogue goes through, so that each subject's tests can keep to its
// departures and its rules. Each test file lists its messages once:
//
//     using catalogue::CatalogueMessage;
//     INSTANTIATE_TEST_SUITE_P(DeviceRecord, CatalogueMessage,
//                              testing::Values(CATALOGUE_ENTRY(DeviceResponse),
//                                              CATALOGUE_ENTRY(SoftHardwareCapabilities)
//                                                  .NotReturned({"videoInNum"})),
//                              catalogue::EntryName);
//
// The round trip gives every key of the message's full shape (its default output, with one element in
// each list) a value of its own, parses that, builds it again and names every key whose value did not come
// back: a key bound to its neighbour's member shows, as does a member of the wrong kind, and so do the keys
// written under another name than they are read. The robustness pass hands the message scalars, arrays, deep
// and random trees, and its own shape with every key given every kind of value, then builds it; the sanitizer
// build catches what leaks or crashes.

#include "Protocol/JSONStruct/HTTP/IJSONStruct.h"
#include "Protocol/MessageTestSupport.h"
#include "RequestCheck.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace catalogue {

using protocoltest::Tree;

// A message's output together with the keys its parse recorded.
struct Outcome {
    Tree output{nullptr, &cJSON_Delete};
    std::unordered_set<std::string> recorded;
};

struct Entry {
    std::string name;
    // Constructs the message from the input (null for none) and builds it.
    Outcome (*construct)(const cJSON* input) = nullptr;
    // Constructs, parses again over what it holds, copies, moves and builds.
    Tree (*exercise)(const cJSON* first, const cJSON* second) = nullptr;
    // Key paths ("a.b", "list[].c") whose value a parse and a build do not bring back.
    std::set<std::string> notReturned;
    // Keys of the message itself that a parse does not record as present.
    std::set<std::string> unrecorded;
    // A request's node name and its Check of a request built from nothing; null for a response.
    const char* (*nodeName)() = nullptr;
    bool (*checkEmpty)(std::string& error) = nullptr;

    Entry NotReturned(std::set<std::string> paths) const {
        Entry entry = *this;
        entry.notReturned = std::move(paths);
        return entry;
    }
    Entry Unrecorded(std::set<std::string> keys) const {
        Entry entry = *this;
        entry.unrecorded = std::move(keys);
        return entry;
    }
};

template <class M> Entry MakeEntry(std::string name) {
    Entry entry;
    entry.name = std::move(name);
    entry.construct = [](const cJSON* input) {
        const M message(input);
        return Outcome{protocoltest::Own(message.Serialize()), message.existFields};
    };
    entry.exercise = [](const cJSON* first, const cJSON* second) {
        M message(first);
        message.Parse(second);
        M copy(message);
        copy.Parse(first);
        const M moved(std::move(copy));
        return protocoltest::Own(moved.Serialize());
    };
    if constexpr (std::is_base_of_v<protocol::IInboundData, M>) {
        entry.nodeName = [] { return M().GetNodeName(); };
        entry.checkEmpty = [](std::string& error) { return M().Check(error); };
    }
    return entry;
}

#define CATALOGUE_ENTRY(Type) ::catalogue::MakeEntry<::protocol::Type>(#Type)

inline std::string EntryName(const testing::TestParamInfo<Entry>& info) {
    return info.param.name;
}

inline void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name;
}

enum class CheckKind {
    Default, // accepts anything and leaves the error text as it was
    Own,     // validates: an empty request fails (the family's tests give its rules)
};

// A message held against the table that describes it, one row a message: its shape, the output of the message
// built from nothing with one element in each list (so that every key, its place, kind and default, a list's
// element type and the elements' own keys show), a request's node name, which a response has none of, and
// whether the request keeps the default Check. The round trip proves that every key comes back; this proves
// that the keys are the right ones, spelt and ordered as peers expect.
struct TableRow {
    Entry entry;
    std::string shape;
    const char* nodeName = nullptr;
    CheckKind check = CheckKind::Default;
};

void ExpectTable(std::initializer_list<TableRow> rows);

// The shape of a wrapper: its payload's shape under its one key.
std::string Wrapped(const char* key, const std::string& payload);

// The message's default output grown until every list holds one element.
Tree FullShape(const Entry& entry);

// A copy of the shape in which every string and number is distinct; the flags follow `pass`, so that
// over FlagPasses(shape) passes every two flags differ at least once.
Tree WithDistinctValues(const cJSON* shape, int pass);
int FlagPasses(const cJSON* shape);

// The key paths of `expected` whose value `actual` lacks or holds otherwise.
std::set<std::string> LostPaths(const cJSON* expected, const cJSON* actual);

// The values that the robustness pass puts in every place.
std::vector<Tree> HostileValues();

// Calls `visit` with copies of the shape in which one key at a time holds each hostile value.
void ForEachHostileVariant(const cJSON* shape, const std::function<void(const cJSON*)>& visit);

class CatalogueMessage : public testing::TestWithParam<Entry> {};

} // namespace catalogue
