#pragma once
#include <functional>
#include <string>

#include "about/AboutSettings.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;
class SoundPlayer;

// The About page: version, credits, the web site, the sounds folder with its
// Sounds Package list, and the update check. A child dialog of the main window,
// shown when its page button is selected. Made with the main window, before
// any training file is read: the stored sounds folder is in use from then on.
class CAboutPage : public CSkinDialog {
public:
    // `endProgram` is called when the user leaves to download a newer version.
    CAboutPage(Profile& profile, SoundPlayer& sound, std::function<void()> endProgram);
    ~CAboutPage() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnPaint() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void ChooseSoundsFolder();
    void ShowSoundsPackage();
    void CheckForUpdate();

    Profile& profile_;
    SoundPlayer& sound_;
    std::function<void()> endProgram_;
    AboutSettings settings_;
    std::string webSite_;        // field 1022
    std::string soundsFolder_;   // field 1073
    // Bitmap 140, drawn at (10, 30) of the page inside the upper frame; its
    // corners are see-through.
    HBITMAP logo_ = nullptr;
};

}  // namespace tempora
