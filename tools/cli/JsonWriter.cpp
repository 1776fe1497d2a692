/*
 * Builds indented JSON by appending to a single string, with no tree in memory. Each value first
 * goes through Key, which writes the comma, line break, indent and name; depth_ and first_ carry
 * the layout from one call to the next. Begin and End calls must therefore pair up, and values
 * inside an array pass a null key.
 */
#include "JsonWriter.h"

#include <cstdio>
#include <filesystem>

#include "base/CodePageText.h"
#include "base/NativeFiles.h"

namespace tempora::cli {

void JsonWriter::Key(const char* key) {
    // The outermost value gets no line break or indent, so the text starts with its bracket.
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
    // An empty container stays on one line as [] or {}. Afterwards first_ is false, because the
    // parent now holds at least this one.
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

void JsonWriter::Field(const char* key, long long value) {
    Key(key);
    text_ += std::to_string(value);
}

void JsonWriter::Null(const char* key) {
    Key(key);
    text_ += "null";
}

void JsonWriter::Field(const char* key, double value) {
    Key(key);
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    // Trailing zeros go first, then a bare point: 0.300 becomes 0.3, and 100.000 becomes 100,
    // since the point stops the loop before the whole digits.
    std::string number = text;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    text_ += number;
}

void JsonWriter::PathField(const char* key, const std::string& path) {
    std::filesystem::path native;
    // When no native path can be made, the bytes are passed on as they came.
    Utf8Field(key, ToNativePath(path, native) ? native.u8string() : path);
}

void JsonWriter::Utf8Field(const char* key, const std::string& value) {
    Key(key);
    std::string quoted = "\"";
    auto escape = [&quoted](unsigned code) {
        char text[8];
        std::snprintf(text, sizeof text, "\\u%04x", code);
        quoted += text;
    };
    for (size_t i = 0; i < value.size();) {
        unsigned char lead = static_cast<unsigned char>(value[i]);
        if (lead < 0x80) {
            // Borrows the escapes of Quoted for ASCII and cuts off the quotes it adds.
            std::string one = Quoted(std::string(1, value[i]));
            quoted += one.substr(1, one.size() - 2);
            ++i;
            continue;
        }
        // The text is valid UTF-8 (the replay reader's texts are).
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // The mask keeps the payload bits of the lead byte. For E2 82 AC, more is 2 and the mask
        // 0x0F, leaving 2; the two following bytes add six bits each, giving 0x20AC.
        unsigned code = lead & (0x3F >> more);
        for (int k = 1; k <= more && i + k < value.size(); ++k) code = code << 6 | (value[i + k] & 0x3F);
        i += more + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            escape(0xD800 + (code >> 10));
            escape(0xDC00 + (code & 0x3FF));
        } else {
            escape(code);
        }
    }
    text_ += quoted + "\"";
}

void JsonWriter::Field(const char* key, bool value) {
    Key(key);
    text_ += value ? "true" : "false";
}

std::string JsonWriter::Quoted(const std::string& text) const {
    std::string quoted = "\"";
    // Converted before escaping: in some double-byte code pages a second byte can equal a
    // backslash, which in UTF-8 cannot happen.
    for (char c : CodePageToUtf8(text, codePage_)) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and would count as control characters.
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
