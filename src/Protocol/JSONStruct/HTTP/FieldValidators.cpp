#include "Protocol/JSONStruct/HTTP/FieldValidators.h"

#include "Corlith/Encoding.h"
#include "Corlith/StringUtil.h"

#include <regex>

namespace protocol {

namespace {

constexpr int kMaxNameBytes = 32;

// The message names the characters that a name may not hold; the quotation mark among them is the
// full-width left one (U+201C) in code page 936, bytes A1 B0, as the service's peers expect.
constexpr const char* kInvalidCharFormat = "%s contain invalid char [/:*?\xA1\xB0<>|].";

} // namespace

namespace details {
void SetEmptyError(std::string& error, const std::string& name) {
    error = Corlith::StringUtil::FormatString("%s can't be empty!", name.c_str());
}
} // namespace details

bool CheckNotEmpty(std::string& error, const std::string& name, const std::string& value) {
    error.clear();
    if (value.empty()) {
        details::SetEmptyError(error, name);
        return false;
    }
    return true;
}

bool CheckNotEmpty(std::string& error, const std::string& name, const std::vector<std::string>& list) {
    return CheckNotEmpty<std::string>(error, name, list);
}

bool CheckNotEmpty(std::string& error, const std::string& name, const std::vector<int>& list) {
    return CheckNotEmpty<int>(error, name, list);
}

bool CheckEnumValue(std::string& error, const std::string& name, const int& value,
                    const std::set<int>& allowed) {
    error.clear();
    if (allowed.count(value) == 0) {
        error = Corlith::StringUtil::FormatString("Unknown %s value.", name.c_str());
        return false;
    }
    return true;
}

bool CheckEnumValue(std::string& error, const std::string& name, const std::string& value,
                    const std::set<std::string>& allowed) {
    error.clear();
    if (allowed.count(value) == 0) {
        error = Corlith::StringUtil::FormatString("Unknown %s value.", name.c_str());
        return false;
    }
    return true;
}

bool CheckRange(std::string& error, const std::string& name, const int& value, const int& min,
                const int& max) {
    if (value < min) {
        error = Corlith::StringUtil::FormatString("%s is lesser than %d.", name.c_str(), min);
        return false;
    }
    if (value > max) {
        error = Corlith::StringUtil::FormatString("%s is greater than %d.", name.c_str(), max);
        return false;
    }
    return true;
}

bool CheckRange(std::string& error, const std::string& name, const std::int8_t& value, const std::int8_t& min,
                const std::int8_t& max) {
    return CheckRange(error, name, int{value}, int{min}, int{max});
}

bool CheckFormat(std::string& error, const std::string& name, const std::string& value,
                 const std::string& pattern) {
    if (!CheckNotEmpty(error, name, value)) {
        return false;
    }
    error.clear();
    const std::regex expression(pattern, std::regex::ECMAScript);
    if (!std::regex_match(Corlith::UTF8ToLocal(value), expression)) {
        error = Corlith::StringUtil::FormatString("%s not match format!", name.c_str());
        return false;
    }
    return true;
}

bool CheckInvalidChar(std::string& error, const std::string& name, const std::string& value) {
    if (Corlith::StringUtil::StringEraseInvalidChar(value) == value) {
        return true;
    }
    error = Corlith::StringUtil::FormatString(kInvalidCharFormat, name.c_str());
    return false;
}

bool CheckName(std::string& error, const std::string& name, const std::string& value) {
    if (!CheckNotEmpty(error, name, value) || !CheckInvalidChar(error, name, value)) {
        return false;
    }
    if (Corlith::UTF8ToLocal(value).size() <= static_cast<std::size_t>(kMaxNameBytes)) {
        return true;
    }
    error = Corlith::StringUtil::FormatString("%s length is greater than %d.", name.c_str(), kMaxNameBytes);
    return false;
}

bool CheckFieldExist(std::string& error, const IJSONStruct& data, const std::string& name, bool report) {
    error.clear();
    if (data.existFields.count(name) != 0) {
        return true;
    }
    if (report) {
        error = Corlith::StringUtil::FormatString("%s field not exist!", name.c_str());
    }
    return false;
}

bool CheckFieldsExist(std::string& error, const IJSONStruct& data, const std::vector<std::string>& names) {
    error.clear();
    for (const std::string& name : names) {
        if (data.existFields.count(name) == 0) {
            error = Corlith::StringUtil::FormatString("%s field not exist!", name.c_str());
            return false;
        }
    }
    return true;
}

bool CheckAnyFieldExist(std::string& error, const IJSONStruct& data) {
    error.clear();
    if (data.existFields.empty()) {
        error = "no field exist!";
        return false;
    }
    return true;
}

} // namespace protocol
