#pragma once
#include <string>
#include <vector>

#include "replaylibrary/GameListColumns.h"
#include "replaylibrary/ReplaysPageModel.h"
#include "skin/win/SkinDialog.h"
#include "ui/win32/ListView.h"

namespace tempora {

class Profile;

namespace replaylibrary {
class TrainingFolderDoor;
}

// The Replays page (112): the replay folders of the library and their
// indexing, which runs a few replays at a time on a timer so that the window
// keeps answering; the filters; the games and the openings they find; and the
// doors into the training folder (a game imported, a plan made), which the
// Coaching page then shows selected. The library is opened when the page is
// first shown.
class CReplaysPage : public CSkinDialog {
public:
    CReplaysPage(Profile& profile, const std::string& libraryPath, replaylibrary::TrainingFolderDoor& training);

    void OnShown() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnNotify(int id, NMHDR& header, LRESULT& result) override;
    bool OnTimer(UINT_PTR timerId) override;
    void OnDestroy() override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string ToolTipNow(HWND control) override;

private:
    void SetUpControls();
    void FillFolderList();
    void AddFolder();
    void StartIndexing();
    void ShowProgress();
    void ReadFilters();
    void FillLists();
    void EnableRowButtons();
    void FillGames();
    void FitGameColumns();
    replaylibrary::CellMeasure GameCellMeasure() const;
    int GameUnderMouse() const;
    void FillSteps();
    void OnSize(int width, int height) override;
    void ImportGame();
    void MakePlan();
    void Warn(const std::string& text);

    replaylibrary::ReplaysPageModel model_;
    replaylibrary::TrainingFolderDoor& training_;
    ListView games_;
    ListView openings_;
    ListView steps_;  // the selected opening's steps
    int listsTop_ = 0;
    int margin_ = 0;
    int buttonsHeight_ = 0;
    POINT smallest_{};  // the dialog's own size: the page never lays out smaller
    std::vector<replaylibrary::GameRow> gameRows_;
    size_t playerColumns_ = 0;  // the games list's player columns
    std::vector<int> gameCellsWidest_;   // each column's widest text
    std::vector<int> gameColumnWidths_;  // as fitted to the list
    int gameUnderMouse_ = -1;
    std::vector<replaylibrary::OpeningRow> openingRows_;
    bool opened_ = false;
};

}  // namespace tempora
