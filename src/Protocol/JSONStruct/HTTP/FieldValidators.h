#pragma once

// The validators that requests' Check operations call in sequence. Each tests one rule for one field and,
// when it fails, writes one fixed message with the field's name into the caller's error text.

#include "Protocol/JSONStruct/HTTP/IJSONStruct.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace protocol {

bool CheckNotEmpty(std::string& error, const std::string& name, const std::string& value);
bool CheckNotEmpty(std::string& error, const std::string& name, const std::vector<std::string>& list);
bool CheckNotEmpty(std::string& error, const std::string& name, const std::vector<int>& list);

// Any other list: fails with the same message when it has no element.
template <class T>
bool CheckNotEmpty(std::string& error, const std::string& name, const std::vector<T>& list);

bool CheckEnumValue(std::string& error, const std::string& name, const int& value,
                    const std::set<int>& allowed);
bool CheckEnumValue(std::string& error, const std::string& name, const std::string& value,
                    const std::set<std::string>& allowed);

// Leaves the error as it was when the value is within the bounds.
bool CheckRange(std::string& error, const std::string& name, const int& value, const int& min,
                const int& max);
bool CheckRange(std::string& error, const std::string& name, const std::int8_t& value, const std::int8_t& min,
                const std::int8_t& max);

// A whole-text ECMAScript match on the value's local code-page form, so counts in the pattern count bytes.
bool CheckFormat(std::string& error, const std::string& name, const std::string& value,
                 const std::string& pattern);
bool CheckInvalidChar(std::string& error, const std::string& name, const std::string& value);
bool CheckName(std::string& error, const std::string& name, const std::string& value);

bool CheckFieldExist(std::string& error, const IJSONStruct& data, const std::string& name, bool report);
bool CheckFieldsExist(std::string& error, const IJSONStruct& data, const std::vector<std::string>& names);
bool CheckAnyFieldExist(std::string& error, const IJSONStruct& data);

namespace details {
void SetEmptyError(std::string& error, const std::string& name);
}

template <class T>
bool CheckNotEmpty(std::string& error, const std::string& name, const std::vector<T>& list) {
    error.clear();
    if (list.empty()) {
        details::SetEmptyError(error, name);
        return false;
    }
    return true;
}

} // namespace protocol
