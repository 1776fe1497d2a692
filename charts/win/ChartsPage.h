#pragma once
#include <memory>

#include "charts/ChartedResults.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;

// The Charts page: the results of coached games drawn as timelines.
// A child dialog of the main window, shown when its page button is selected. It owns the results it charts.
class CChartsPage : public CSkinDialog {
public:
    explicit CChartsPage(Profile& profile);

    const ChartedResults& Results() const { return results_; }
    // The results of a game just played: charted first.
    void AddResults(std::unique_ptr<GameResults> results);

    void OnShown() override;

private:
    Profile& profile_;
    ChartedResults results_;
};

}  // namespace tempora
