#pragma once
#include <string>
#include <vector>

#include "ui/win32/ListView.h"
#include "replay/ImportRequest.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

// The players of a replay chosen for import (dialog 111): the game (matchup,
// map, date, length) above the list; name, race and APM of each player who
// gave commands, the first one preselected, several may be picked (Ctrl+A
// picks all); how far into the game the build order goes ("Until", 07:00 at
// first, a bare number is minutes); and whether the workers are listed. OK
// keeps the rows selected then, the time and the workers' box.
class CImportPlayersDlg : public CSkinDialog {
public:
    // The list starts with the player `preselected` (an index of `players`) selected.
    CImportPlayersDlg(HWND parent, const std::vector<replay::ImportablePlayer>& players, std::string game,
                      int preselected = 0);

    const std::vector<int>& Chosen() const { return chosen_; }
    int UntilFrame() const { return untilFrame_; }
    bool Workers() const { return workers_; }

protected:
    bool OnInitDialog() override;
    bool OnNotify(int id, NMHDR& header, LRESULT& result) override;
    void OnOK() override;

private:
    const std::vector<replay::ImportablePlayer>& players_;
    std::string game_;
    int preselected_ = 0;
    ListView list_;
    std::vector<int> chosen_;
    int untilFrame_ = 0;
    bool workers_ = false;
};

}  // namespace tempora
