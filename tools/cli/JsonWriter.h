#pragma once
#include <string>

namespace tempora::cli {

// A small writer of indented JSON: objects, arrays, strings, numbers, booleans.
// Text is ANSI; bytes above 127 are written as the Latin-1 characters of
// those codes, so that the output is always valid JSON.
class JsonWriter {
public:
    void BeginObject(const char* key = nullptr);
    void EndObject();
    void BeginArray(const char* key);
    void EndArray();
    void Field(const char* key, const std::string& value);
    void Field(const char* key, int value);
    void Field(const char* key, long long value);
    void Field(const char* key, bool value);
    // UTF-8 text, written in ASCII: every other character as its \u escape,
    // so that the output is the same bytes whatever the console's code page.
    void Utf8Field(const char* key, const std::string& value);

    const std::string& Text() const { return text_; }

private:
    void Key(const char* key);
    void Close(char bracket);
    static std::string Quoted(const std::string& text);

    std::string text_;
    int depth_ = 0;
    bool first_ = true;  // nothing written yet at this depth
};

}  // namespace tempora::cli
