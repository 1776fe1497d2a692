#pragma once
#include "charts/BuildOrderChartRenderer.h"
#include "charts/win/ChartScrollBars.h"
#include "coaching/TrainingFile.h"
#include "ui/win32/Dialog.h"

namespace tempora {

// The build-order view: a plain, sizable modal window with one chart block
// per build order of a training file (the common ones are not shown), on
// black, scrolled by its bars and sideways by the wheel. It reads the file
// and changes nothing.
class CBuildOrderViewDlg : public Dialog {
public:
    CBuildOrderViewDlg(HWND parent, const TrainingFile& file);

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnPaint() override;
    void OnSize(int width, int height) override;

private:
    void SetScrollRanges();
    void Erase(HDC dc);

    const TrainingFile& file_;
    BuildOrderChartRenderer renderer_;
    ChartScrollBars bars_;
};

}  // namespace tempora
