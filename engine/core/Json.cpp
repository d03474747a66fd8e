#include "engine/core/Json.h"

#include <cmath>
#include <cstdio>

namespace eng {

std::string Json::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string Json::NumberValue(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
}

void Json::Key(std::string_view key) {
    if (text_.size() > 1) text_ += ',';
    text_ += Quote(key) + ":";
}

Json& Json::Number(std::string_view key, double value) { return Raw(key, NumberValue(value)); }

Json& Json::Bool(std::string_view key, bool value) { return Raw(key, BoolValue(value)); }

Json& Json::String(std::string_view key, std::string_view value) { return Raw(key, Quote(value)); }

Json& Json::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text_ += json;
    return *this;
}

JsonList& JsonList::Raw(std::string_view json) {
    if (text_.size() > 1) text_ += ',';
    text_ += json;
    return *this;
}

}  // namespace eng
