#pragma once

#include <cjson/cJSON.h>

#include <string>

// How every message reads a present JSON value into a member. These follow cJSON's own readings, except
// that JSON true always reads as 1: a true that cJSON_CreateTrue made holds the integer 0.
namespace protocol::json {

// A number truncated toward zero and held within the int range; true gives 1; anything else 0.
int ReadInt(const cJSON* item);
// True exactly when ReadInt gives 1: JSON true, or a number from 1 up to but not including 2.
bool ReadBool(const cJSON* item);
// The number's value; 0 for anything but a number.
double ReadDouble(const cJSON* item);
// The string's bytes; "" for anything but a string.
std::string ReadString(const cJSON* item);

} // namespace protocol::json
