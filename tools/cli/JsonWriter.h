#pragma once
#include <string>

namespace tempora::cli {

// A small writer of indented JSON (UTF-8): objects, arrays, strings, numbers,
// booleans. The texts handed in are in the program's code page and are
// converted, so "\x80" of Windows-1252 comes out as the euro sign it is.
class JsonWriter {
public:
    explicit JsonWriter(unsigned codePage) : codePage_(codePage) {}

    void BeginObject(const char* key = nullptr);
    void EndObject();
    void BeginArray(const char* key);
    void EndArray();
    void Field(const char* key, const std::string& value);
    void Field(const char* key, int value);
    void Field(const char* key, long long value);
    void Field(const char* key, bool value);
    // null: a value that is not known.
    void Null(const char* key);
    // A fraction, with up to three decimals (0.3).
    void Field(const char* key, double value);
    // UTF-8 text, written in ASCII: every other character as its \u escape,
    // so that the output is the same bytes whatever the console's code page.
    void Utf8Field(const char* key, const std::string& value);
    // A path as the system gives it (UTF-8 on Linux, the ANSI code page on
    // Windows), written as UTF-8: the standard library's path knows the
    // system's text, the program's code page does not.
    void PathField(const char* key, const std::string& path);

    const std::string& Text() const { return text_; }

private:
    void Key(const char* key);
    void Close(char bracket);
    std::string Quoted(const std::string& text) const;

    unsigned codePage_;

    std::string text_;
    int depth_ = 0;
    bool first_ = true;  // nothing written yet at this depth
};

}  // namespace tempora::cli
