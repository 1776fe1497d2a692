#pragma once
#include <string>
#include <vector>

#include "ui/win32/ListView.h"
#include "replay/ImportRequest.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

// The players of a replay chosen for import (dialog 111): name, race and
// APM of each player who gave commands, the first one preselected, and how
// far into the game the build order goes ("Until", 07:00 at first). OK
// keeps the rows selected then and the time.
class CImportPlayersDlg : public CSkinDialog {
public:
    CImportPlayersDlg(HWND parent, const std::vector<replay::ImportablePlayer>& players);

    const std::vector<int>& Chosen() const { return chosen_; }
    int UntilFrame() const { return untilFrame_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<replay::ImportablePlayer>& players_;
    ListView list_;
    std::vector<int> chosen_;
    int untilFrame_ = 0;
};

}  // namespace tempora
