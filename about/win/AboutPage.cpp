#include "about/win/AboutPage.h"

#include "res/resource.h"

namespace tempora {

CAboutPage::CAboutPage(Profile& profile) : CSkinDialog(IDD_ABOUT_PAGE, nullptr), profile_(profile) {}

}  // namespace tempora
