#include "JsonWriter.h"

#include <cstdio>

#include "base/CodePageText.h"

namespace tempora::cli {

void JsonWriter::Key(const char* key) {
    if (depth_ > 0) {
        text_ += first_ ? "\n" : ",\n";
        text_.append(static_cast<size_t>(depth_) * 2, ' ');
    }
    first_ = false;
    if (key) text_ += Quoted(key) + ": ";
}

void JsonWriter::BeginObject(const char* key) {
    Key(key);
    text_ += "{";
    ++depth_;
    first_ = true;
}

void JsonWriter::BeginArray(const char* key) {
    Key(key);
    text_ += "[";
    ++depth_;
    first_ = true;
}

void JsonWriter::Close(char bracket) {
    --depth_;
    if (!first_) {
        text_ += "\n";
        text_.append(static_cast<size_t>(depth_) * 2, ' ');
    }
    text_ += bracket;
    first_ = false;
}

void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Field(const char* key, const std::string& value) {
    Key(key);
    text_ += Quoted(value);
}

void JsonWriter::Field(const char* key, int value) {
    Key(key);
    text_ += std::to_string(value);
}

void JsonWriter::Field(const char* key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
}

std::string JsonWriter::Quoted(const std::string& text) const {
    std::string quoted = "\"";
    for (char c : CodePageToUtf8(text, codePage_)) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                quoted += escape;
            } else {
                quoted += c;  // UTF-8 as it is
            }
        }
    }
    return quoted + "\"";
}

}  // namespace tempora::cli
