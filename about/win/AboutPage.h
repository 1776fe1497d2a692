#pragma once
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;

// The About page: version, credits, the web site, the sounds folder and the update check.
// A child dialog of the main window, shown when its page button is selected.
class CAboutPage : public CSkinDialog {
public:
    explicit CAboutPage(Profile& profile);
    ~CAboutPage() override;

protected:
    bool OnInitDialog() override;
    bool OnPaint() override;

private:

    Profile& profile_;
    HBITMAP logo_ = nullptr;  // bitmap 140, drawn at (10, 30) of the page
};

}  // namespace tempora
