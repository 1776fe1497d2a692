/*
 * Turns an HTML page into plain text with "\r\n" line ends. HtmlPageText walks the page once,
 * dropping comments and the contents of script, style and title, turning other tags into breaks or
 * blanks and decoding character references. What is left goes to a TextBuilder, which collapses
 * blanks and decides, as each line ends, whether an empty line goes before it. Finish must come
 * last, since it adds the line still being built.
 */
#include "coaching/HtmlText.h"

#include <cctype>
#include <cstdlib>

namespace tempora {

namespace {

// Named references a strategy page is likely to hold, with their byte in the
// ANSI code page (Windows-1252).
struct NamedReference {
    // The name without its "&" and ";", matched with its case: "Eacute" and "eacute" are different
    // letters.
    const char* name;
    unsigned char byte;
};
constexpr NamedReference kNamedReferences[] = {
    {"amp", '&'},     {"lt", '<'},       {"gt", '>'},      {"quot", '"'},     {"apos", '\''},
    {"nbsp", ' '},    {"copy", 0xA9},    {"reg", 0xAE},    {"deg", 0xB0},     {"laquo", 0xAB},
    {"raquo", 0xBB},  {"middot", 0xB7},  {"times", 0xD7},  {"frac12", 0xBD},  {"agrave", 0xE0},
    {"aacute", 0xE1}, {"acirc", 0xE2},   {"auml", 0xE4},   {"ccedil", 0xE7},  {"egrave", 0xE8},
    {"eacute", 0xE9}, {"ecirc", 0xEA},   {"euml", 0xEB},   {"icirc", 0xEE},   {"iuml", 0xEF},
    {"ocirc", 0xF4},  {"ouml", 0xF6},    {"ugrave", 0xF9}, {"ucirc", 0xFB},   {"uuml", 0xFC},
    {"szlig", 0xDF},  {"Eacute", 0xC9},  {"ndash", 0x96},  {"mdash", 0x97},   {"lsquo", 0x91},
    {"rsquo", 0x92},  {"ldquo", 0x93},   {"rdquo", 0x94},  {"bull", 0x95},    {"hellip", 0x85},
    {"euro", 0x80},   {"trade", 0x99},
};

// Code points above the Latin-1 range that the ANSI code page holds.
struct WideCharacter {
    long codePoint;
    unsigned char byte;
};
constexpr WideCharacter kWideCharacters[] = {
    {8211, 0x96}, {8212, 0x97}, {8216, 0x91}, {8217, 0x92}, {8220, 0x93}, {8221, 0x94},
    {8226, 0x95}, {8230, 0x85}, {8364, 0x80}, {8482, 0x99},
};

// How strongly a tag separates text: not at all, by a new line, or by an empty line between.
enum class Break { None, Line, Paragraph };

// Expects the tag name in lower case. A name in neither list, such as "b" or "span", gives None,
// so the text around it stays joined.
Break BreakOf(const std::string& tag) {
    static const char* const paragraphs[] = {"p", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol",
                                             "table", "blockquote", "pre", "hr", "dl"};
    static const char* const lines[] = {"br", "div", "li", "tr", "dt", "dd", "section", "article",
                                        "header", "footer", "center", "form", "caption"};
    for (const char* name : paragraphs) {
        if (tag == name) return Break::Paragraph;
    }
    for (const char* name : lines) {
        if (tag == name) return Break::Line;
    }
    return Break::None;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Only the text is lowered, so `prefix` must be in lower case. A text that ends before the prefix
// does is no match.
bool StartsWithNoCase(const std::string& text, std::size_t at, const char* prefix) {
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (at + i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
    }
    return true;
}

// Builds the text line by line.
class TextBuilder {
public:
    void Character(char c) {
        // A run of blanks becomes one space, added only once a character follows; at the start of
        // a line it is dropped.
        if (pendingBlank_ && !line_.empty()) line_ += ' ';
        pendingBlank_ = false;
        line_ += c;
    }
    void Blank() { pendingBlank_ = true; }
    // Preformatted text: blanks and line ends as they stand.
    void Verbatim(char c) {
        pendingBlank_ = false;
        // EndLine writes "\r\n" itself, so the line feed alone ends the line.
        if (c == '\r') return;
        if (c == '\n') {
            EndLine(true);
            return;
        }
        line_ += c;
    }
    void Break(Break kind) {
        if (kind == Break::None) return;
        EndLine(false);
        // Set after EndLine, which would otherwise use it up on the line just finished. It waits
        // for the next line with text: "<p>One</p><p>Two</p>" gives One, an empty line, Two.
        if (kind == Break::Paragraph) wantBlankLine_ = true;
    }
    // <br>: a line end even after an empty line.
    void HardBreak() { EndLine(true); }
    std::string Finish() {
        EndLine(false);
        return text_;
    }

private:
    void EndLine(bool evenIfEmpty) {
        pendingBlank_ = false;
        while (!line_.empty() && line_.back() == ' ') line_.pop_back();
        // Leaving here keeps `wantBlankLine_` set, so several block tags in a row still make a
        // single empty line.
        if (line_.empty() && !evenIfEmpty) return;
        // The line end goes before a line, not after it, so the result has none after its last
        // text. For "a<br><br>b" the second break adds "\r\n" alone and b adds another, which
        // leaves one empty line between them.
        if (!text_.empty()) text_ += wantBlankLine_ && !line_.empty() ? "\r\n\r\n" : "\r\n";
        else if (line_.empty()) return;  // no blank lines at the top
        wantBlankLine_ = false;
        text_ += line_;
        line_.clear();
    }

    std::string text_;
    std::string line_;
    bool pendingBlank_ = false;
    bool wantBlankLine_ = false;
};

// The ANSI bytes of a character given by its number: control characters
// (but tab and line feed) give none, characters the code page lacks "?".
std::string CharacterOf(long code) {
    // Must come before the range test below, which would return the no-break space as byte 160
    // instead of a plain blank.
    if (code == 160) return " ";
    // From 160 up the code page agrees with Latin-1, so the number is the byte: 233 gives 0xE9.
    if (code == '\t' || code == '\n' || (code >= 32 && code < 256 && code != 127))
        return std::string(1, static_cast<char>(code));
    if (code < 32 || code == 127) return std::string();
    for (const WideCharacter& wide : kWideCharacters) {
        if (wide.codePoint == code) return std::string(1, static_cast<char>(wide.byte));
    }
    return "?";
}

// Decodes the reference starting at `at` (on its '&'). Returns the bytes and
// moves `at` past it; a text that is no known reference stays as it is.
std::string DecodeReference(const std::string& html, std::size_t& at) {
    const std::size_t end = html.find(';', at + 1);
    // A semicolon this far away belongs to later text; a lone "&" is then shown as it stands, and
    // the caller goes on with the character after it.
    if (end == std::string::npos || end - at > 12) {
        ++at;
        return "&";
    }
    const std::string name = html.substr(at + 1, end - at - 1);
    std::string decoded;
    bool known = false;
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        // Seven digits at most keep the value within a 32-bit long, even in hexadecimal.
        known = !digits.empty() && digits.size() <= 7;
        for (char digit : digits) {
            // Each digit is checked here because strtol would also take a sign or stop early at a
            // wrong character.
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(digit)) : std::isdigit(static_cast<unsigned char>(digit))))
                known = false;
        }
        if (known) decoded = CharacterOf(std::strtol(digits.c_str(), nullptr, hex ? 16 : 10));
    } else {
        for (const NamedReference& reference : kNamedReferences) {
            if (name == reference.name) {
                decoded = std::string(1, static_cast<char>(reference.byte));
                known = true;
            }
        }
    }
    // A separate flag is needed because a known reference may decode to nothing: "&#0;" is skipped
    // whole, not shown.
    if (!known) {
        ++at;
        return "&";
    }
    at = end + 1;
    return decoded;
}

// The end of the tag that starts at `at` (its '>'), quoted values skipped;
// npos when it never ends.
std::size_t TagEnd(const std::string& html, std::size_t at) {
    // Holds the quote that opened the value, so the other kind inside it does not close it, and
    // the ">" in title="a > b" does not end the tag.
    char quote = 0;
    for (std::size_t i = at + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

std::string HtmlPageText(const std::string& html) {
    TextBuilder text;
    // Counts open "pre" tags, so that text stays preformatted until the outermost one closes.
    int preformatted = 0;
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<' && html.compare(at, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", at + 4);
            // A comment that is never closed takes the rest of the page with it.
            at = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        // A "<" followed by anything else is ordinary text, as in "a < b".
        const bool startsTag = c == '<' && at + 1 < html.size() &&
                               (std::isalpha(static_cast<unsigned char>(html[at + 1])) || html[at + 1] == '/' ||
                                html[at + 1] == '!' || html[at + 1] == '?');
        if (startsTag) {
            const std::size_t end = TagEnd(html, at);
            if (end == std::string::npos) break;  // an unfinished tag at the end shows nothing
            std::size_t nameStart = at + 1;
            const bool closing = html[nameStart] == '/';
            if (closing) ++nameStart;
            std::string name;
            // Stops at the first character that is no letter or digit, so attributes stay out; a
            // "<!" or "<?" tag gets an empty name and causes no break.
            for (std::size_t i = nameStart; i < end && std::isalnum(static_cast<unsigned char>(html[i])); ++i)
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i])));
            // Moved on before the branches below, as each of them continues the loop without
            // advancing past this tag.
            at = end + 1;
            if (!closing && (name == "script" || name == "style" || name == "title")) {
                // Their content is no text of the page: up to their end tag.
                std::size_t close = at;
                while ((close = html.find("</", close)) != std::string::npos &&
                       !StartsWithNoCase(html, close + 2, name.c_str()))
                    close += 2;
                if (close == std::string::npos) break;
                const std::size_t closeEnd = TagEnd(html, close);
                at = closeEnd == std::string::npos ? html.size() : closeEnd + 1;
                continue;
            }
            // A stray closing tag must not take the count below zero, where it would read as
            // preformatted.
            if (name == "pre") preformatted += closing ? (preformatted > 0 ? -1 : 0) : 1;
            if (name == "br") {
                text.HardBreak();
            } else if (name == "td" || name == "th") {
                // Keeps neighbouring cells apart on one line: A and B in two cells of a row give
                // "A B".
                text.Blank();
            } else {
                // Opening and closing tags both break, so text after a block also starts on a new
                // line.
                text.Break(BreakOf(name));
                if (name == "li" && !closing) {
                    text.Character('-');
                    text.Blank();
                }
            }
            continue;
        }
        if (c == '&') {
            // Decoded characters skip the IsBlank test below, so two "&nbsp;" in a row stay two
            // spaces within a line.
            for (char decoded : DecodeReference(html, at)) {
                if (preformatted) {
                    text.Verbatim(decoded);
                } else {
                    text.Character(decoded);
                }
            }
            continue;
        }
        ++at;
        if (preformatted) {
            text.Verbatim(c);
        } else if (IsBlank(c)) {
            text.Blank();
        } else {
            text.Character(c);
        }
    }
    return text.Finish();
}

}  // namespace tempora
