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

void Json::Key(std::string_view key) {
    if (text_.size() > 1) text_ += ',';
    text_ += Quote(key) + ":";
}

Json& Json::Number(std::string_view key, double value) {
    Key(key);
    if (!std::isfinite(value)) {
        text_ += "null";
        return *this;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    text_ += buf;
    return *this;
}

Json& Json::Bool(std::string_view key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
    return *this;
}

Json& Json::String(std::string_view key, std::string_view value) {
    Key(key);
    text_ += Quote(value);
    return *this;
}

Json& Json::Raw(std::string_view key, std::string_view json) {
    Key(key);
    text_ += json;
    return *this;
}

}  // namespace eng
