#pragma once
#include <optional>
#include <string>

namespace tempora {

struct AlertOptions;

// The values an alert can use. The options dialog refuses anything else, and
// a stored setting outside its range reads as the setting's default, so no
// value from the registry can reach the monitor that the dialog would refuse.
struct IntegerRange {
    int min;
    int max;
    bool Holds(int value) const { return value >= min && value <= max; }
};

namespace alert_range {
// A threshold is an amount of APM, minerals, gas or supply: never negative.
constexpr IntegerRange kLimit{0, 99999};
// At least a second: a repeat of 0 would play the sound at every evaluation,
// and each play holds the game loop for the sound's length. At most an hour.
constexpr IntegerRange kRepeat{1, 3600};
// Minutes of game time; the stop must lie after the start.
constexpr IntegerRange kStart{0, 9998};
constexpr IntegerRange kStop{1, 9999};
constexpr IntegerRange kSwitch{0, 1};
}  // namespace alert_range

// The options dialog's number fields, in the order they stand in the dialog.
enum class AlertField { Limit, Repeat, Start, Stop };

struct AlertFieldProblem {
    AlertField field;
    std::string message;  // what the user is told, naming the field
};

// The first field (top to bottom) whose value no alert can use, or nothing.
std::optional<AlertFieldProblem> FindAlertFieldProblem(const AlertOptions& options);

}  // namespace tempora
