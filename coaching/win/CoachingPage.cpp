#include "coaching/win/CoachingPage.h"

#include "res/resource.h"

namespace tempora {

CCoachingPage::CCoachingPage(Profile& profile) : CSkinDialog(IDD_COACHING_PAGE, nullptr), profile_(profile) {}

}  // namespace tempora
