#pragma once

// A family's messages held against the table that describes them, one row a message: its base, a request's
// node name and whether it keeps the default Check, and its shape, the output of a message built from
// nothing with one element in each list (so that the elements' own keys and a list's element type show).
// The round trip of CatalogueHarness proves that every key comes back; this proves that the keys are the
// right ones, spelt and ordered as peers expect, with the right type and default.

#include "CatalogueHarness.h"
#include "Protocol/JSONStruct/HTTP/IJSONStruct.h"
#include "RequestCheck.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace resourcetest {

enum class CheckKind {
    Default, // accepts anything and leaves the error text as it was
    Own,     // validates: an empty request fails (the family's tests give its rules)
};

struct TableRow {
    catalogue::Entry entry;
    std::string shape;
    const char* nodeName = nullptr; // null for a response or an element
    CheckKind check = CheckKind::Default;
    const char* (*builtNodeName)() = nullptr;
    bool (*checkEmpty)(std::string& error) = nullptr;
};

template <class M> TableRow ResponseRow(std::string name, std::string shape) {
    static_assert(std::is_base_of_v<protocol::IReturnData, M> &&
                      !std::is_base_of_v<protocol::IInboundData, M>,
                  "a response or an element has no node name and no Check");
    return TableRow{catalogue::MakeEntry<M>(std::move(name)), std::move(shape)};
}

template <class M>
TableRow RequestRow(std::string name, const char* nodeName, CheckKind check, std::string shape) {
    static_assert(std::is_base_of_v<protocol::IInboundData, M>, "a request has a node name and a Check");
    TableRow row{catalogue::MakeEntry<M>(std::move(name)), std::move(shape), nodeName, check};
    row.builtNodeName = [] { return M().GetNodeName(); };
    row.checkEmpty = [](std::string& error) { return M().Check(error); };
    return row;
}

#define RESPONSE_ROW(Type, shape) ::resourcetest::ResponseRow<::protocol::Type>(#Type, shape)
#define REQUEST_ROW(Type, nodeName, check, shape)                                                            \
    ::resourcetest::RequestRow<::protocol::Type>(#Type, nodeName, ::resourcetest::CheckKind::check, shape)

// The shape of a wrapper: its payload's shape under its one key.
inline std::string Wrapped(const char* key, const std::string& payload) {
    return std::string(R"({")") + key + R"(":)" + payload + "}";
}

inline void ExpectTable(std::initializer_list<TableRow> rows) {
    for (const TableRow& row : rows) {
        EXPECT_EQ(protocoltest::Print(catalogue::FullShape(row.entry).get()), row.shape) << row.entry.name;
        if (row.nodeName == nullptr) {
            continue;
        }
        EXPECT_STREQ(row.builtNodeName(), row.nodeName) << row.entry.name;
        std::string error = kEarlierError;
        if (row.check == CheckKind::Default) {
            EXPECT_TRUE(row.checkEmpty(error)) << row.entry.name;
            EXPECT_EQ(error, kEarlierError) << row.entry.name;
        } else {
            EXPECT_FALSE(row.checkEmpty(error)) << row.entry.name;
        }
    }
}

} // namespace resourcetest
