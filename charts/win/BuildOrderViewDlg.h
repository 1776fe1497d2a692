#pragma once
#include "charts/BuildOrderChartRenderer.h"
#include "charts/ChartSheets.h"
#include "charts/win/ChartScrollBars.h"
#include "coaching/TrainingFile.h"
#include "ui/win32/Dialog.h"

namespace tempora {

// The build-order view: a plain, sizable modal window over the build orders
// of a training file (the common ones are not shown), in two views picked at
// its top. "Chart": one chart block per build order, on black, scrolled by
// the window's bars and sideways by the wheel. "Table": the plain table a
// player studies (time, supply, action, duration) in a fixed-pitch font. It
// opens at the size of the chart, and takes the table's size when the table
// is shown, within the screen. It reads the file and
// changes nothing.
class CBuildOrderViewDlg : public Dialog {
public:
    CBuildOrderViewDlg(HWND parent, const TrainingFile& file);
    ~CBuildOrderViewDlg() override;

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnPaint() override;
    void OnSize(int width, int height) override;

private:
    void FillTable();
    ContentSize Content() const;
    // The size `table` takes in the table's font.
    ContentSize TableContent(const std::string& table) const;
    // The window at the size that shows `content` whole, within the screen, centred.
    void SizeTo(ContentSize content);
    void ShowView(bool table);
    // The table's box under the strip of a client area `width` x `height`,
    // with the scroll bars it needs there and no others.
    void LayOutTable(int width, int height);
    void SetScrollRanges();
    void Erase(HDC dc);
    RECT Strip() const;

    const TrainingFile& file_;
    BuildOrderChartRenderer renderer_;
    ChartScrollBars bars_;
    HFONT tableFont_ = nullptr;
    bool table_ = false;
    int stripHeight_ = 0;
    ContentSize content_;     // the chart's, measured once
    ContentSize tableSize_;  // the table's, measured once
};

}  // namespace tempora
