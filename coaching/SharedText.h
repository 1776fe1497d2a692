#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tempora {

// An immutable text that its copies share: copying costs a count, not an
// allocation. A goal holds its text and sound this way, so a training file
// that names "Build Pylon" on a thousand goals holds that text once, and a
// goal copied into a game's results still shares it after the training file
// is gone. It reads like a const std::string (it converts to one), and a new
// text is given to it by assignment.
//
// The count is not atomic: the program is one-threaded by design, and texts
// are never handed between threads.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string_view text);
    SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
    SharedText(const char* text) : SharedText(std::string_view(text)) {}
    SharedText(const SharedText& other) noexcept : node_(other.node_) { Hold(); }
    SharedText(SharedText&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    SharedText& operator=(const SharedText& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText() { Release(); }

    const std::string& str() const { return node_ ? node_->text : Empty(); }
    operator const std::string&() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return size(); }
    bool empty() const { return node_ == nullptr; }
    void clear() { *this = SharedText(); }
    char operator[](std::size_t index) const { return str()[index]; }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }
    // The read-only operations of std::string that the texts' users need;
    // str() gives every other.
    std::size_t find(char c, std::size_t from = 0) const { return str().find(c, from); }
    std::size_t find(const char* text, std::size_t from = 0) const { return str().find(text, from); }
    std::size_t find(const std::string& text, std::size_t from = 0) const { return str().find(text, from); }
    std::size_t rfind(char c, std::size_t from = std::string::npos) const { return str().rfind(c, from); }
    std::string substr(std::size_t from = 0, std::size_t count = std::string::npos) const {
        return str().substr(from, count);
    }

    // Whether two texts are one and the same held text (not merely equal).
    bool SharesWith(const SharedText& other) const { return node_ == other.node_; }

private:
    struct Node {
        std::string text;
        long count;
    };
    static const std::string& Empty();
    void Hold() const {
        if (node_) ++node_->count;
    }
    void Release() noexcept;

    Node* node_ = nullptr;  // none for the empty text
};

// Exact overloads for each kind of text, so that no comparison is ambiguous.
inline bool operator==(const SharedText& a, const SharedText& b) {
    return a.SharesWith(b) || a.str() == b.str();
}
inline bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
inline bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
inline bool operator==(const std::string& a, const SharedText& b) { return b == a; }
inline bool operator==(const char* a, const SharedText& b) { return b == a; }
template <typename Other>
bool operator!=(const SharedText& a, const Other& b) { return !(a == b); }
inline bool operator!=(const std::string& a, const SharedText& b) { return !(b == a); }
inline bool operator!=(const char* a, const SharedText& b) { return !(b == a); }
inline bool operator<(const SharedText& a, const SharedText& b) { return a.str() < b.str(); }

inline std::string operator+(const std::string& a, const SharedText& b) { return a + b.str(); }
inline std::string operator+(std::string&& a, const SharedText& b) { return std::move(a) + b.str(); }
inline std::string operator+(const char* a, const SharedText& b) { return a + b.str(); }
inline std::string operator+(const SharedText& a, const std::string& b) { return a.str() + b; }
inline std::string operator+(const SharedText& a, const char* b) { return a.str() + b; }
inline std::string& operator+=(std::string& a, const SharedText& b) { return a += b.str(); }

std::ostream& operator<<(std::ostream& out, const SharedText& text);

}  // namespace tempora
