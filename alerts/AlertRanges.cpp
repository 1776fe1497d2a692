/*
 * Checks an alert's four numbers and returns the first problem as a field and a message, or
 * nullopt when there is none.
 */
#include "alerts/AlertRanges.h"

#include "alerts/AlertOptions.h"

namespace tempora {

namespace {

std::string OutOfRange(const IntegerRange& range, const char* label) {
    return "Please enter an integer between " + std::to_string(range.min) + " and " +
           std::to_string(range.max) + " for \"" + label + "\".";
}

}  // namespace

std::optional<AlertFieldProblem> FindAlertFieldProblem(const AlertOptions& options) {
    const struct {
        AlertField field;
        int value;
        IntegerRange range;
        const char* label;
    } fields[] = {
        {AlertField::Limit, options.limit, alert_range::kLimit, "Threshold value"},
        {AlertField::Repeat, options.beepFreq, alert_range::kRepeat, "Repeat sounds every"},
        {AlertField::Start, options.timeMin, alert_range::kStart, "Start alerting after"},
        {AlertField::Stop, options.timeMax, alert_range::kStop, "Stop alerting after"},
    };
    // The table's order decides which problem is reported: with both threshold and repeat out of
    // range, only the threshold is named.
    for (const auto& f : fields)
        if (!f.range.Holds(f.value)) return AlertFieldProblem{f.field, OutOfRange(f.range, f.label)};
    // Equal times are refused too, as start 4 and stop 4 leave no minute to alert in. The problem
    // is attached to the stop field.
    if (options.timeMax <= options.timeMin)
        return AlertFieldProblem{AlertField::Stop,
                                 "Please enter a \"Stop alerting after\" later than \"Start alerting after\"."};
    return std::nullopt;
}

}  // namespace tempora
