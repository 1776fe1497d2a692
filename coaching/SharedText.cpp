/*
 * Counts the holders of each text node: a new text starts at one, a copy adds one, and the release
 * that reaches zero deletes the node.
 */
#include "coaching/SharedText.h"

#include <ostream>

namespace tempora {

SharedText::SharedText(std::string_view text) {
    if (!text.empty()) node_ = new Node{std::string(text), 1};
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
    Node* node = other.node_;
    other.Hold();  // first, so that assigning a text to itself keeps it
    Release();
    node_ = node;
    return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    // Without this test, moving a text to itself would release its node and lose the text.
    if (this != &other) {
        Release();
        node_ = other.node_;
        other.node_ = nullptr;
    }
    return *this;
}

void SharedText::Release() noexcept {
    if (node_ && --node_->count == 0) delete node_;
    node_ = nullptr;
}

const std::string& SharedText::Empty() {
    // Lives until the program ends, so str() can return a reference even for a text with no node.
    static const std::string empty;
    return empty;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }

}  // namespace tempora
