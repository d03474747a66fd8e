#pragma once
#include <string>
#include <string_view>

namespace eng {

// A flat JSON object written field by field.
class Json {
public:
    Json& Number(std::string_view key, double value);
    Json& Bool(std::string_view key, bool value);
    Json& String(std::string_view key, std::string_view value);
    Json& Raw(std::string_view key, std::string_view json);
    std::string Close() const { return text_ + "}"; }

    // Values on their own, written as the fields above write them.
    static std::string NumberValue(double value);
    static std::string BoolValue(bool value) { return value ? "true" : "false"; }
    static std::string Quote(std::string_view text);

private:
    void Key(std::string_view key);
    std::string text_ = "{";
};

// A JSON list written item by item.
class JsonList {
public:
    JsonList& Number(double value) { return Raw(Json::NumberValue(value)); }
    JsonList& Raw(std::string_view json);
    std::string Close() const { return text_ + "]"; }

private:
    std::string text_ = "[";
};

}  // namespace eng
