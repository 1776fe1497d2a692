#pragma once
#include <string>

#include "ui/win32/ListView.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class SoundPlayer;

// The Sounds Package dialog: every sound the program can play, with its file
// in the sounds folder as it is now (or "<missing>"), and "Listen" to play the
// selected one. Made anew each time it is opened.
class CSoundsDlg : public CSkinDialog {
public:
    CSoundsDlg(HWND parent, SoundPlayer& sound);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnNotify(int id, NMHDR& header, LRESULT& result) override;

private:
    void OnItemChanged(const NMLISTVIEW& change);

    SoundPlayer& sound_;
    ListView list_;
    std::string selectedFile_;  // the third column of the selected row
};

}  // namespace tempora
