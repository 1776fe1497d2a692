/*
 * Maps pages to button control IDs and back through one table, so the two directions cannot
 * disagree.
 */
#include "app/PageButtons.h"

namespace tempora {

namespace {

// The one place where a page meets its button's control ID.
struct PageButton {
    PageId page;
    int buttonId;
};
constexpr PageButton kPageButtons[] = {
    {PageId::LiveAlerts, 1019},
    {PageId::Coaching, 1020},
    {PageId::Charts, 1021},
    {PageId::About, 1022},
    {PageId::Replays, 1023},
};

}  // namespace

int PageButtonId(PageId page) {
    for (const PageButton& row : kPageButtons)
        if (row.page == page) return row.buttonId;
    // Reached only for a page without a row, which gets the LiveAlerts button.
    return kPageButtons[0].buttonId;
}

std::optional<PageId> PageOfButton(int buttonId) {
    for (const PageButton& row : kPageButtons)
        if (row.buttonId == buttonId) return row.page;
    return std::nullopt;
}

// A stored ID that matches no row, such as 0, opens LiveAlerts.
PageId PageToShow(int storedButtonId) { return PageOfButton(storedButtonId).value_or(PageId::LiveAlerts); }

}  // namespace tempora
