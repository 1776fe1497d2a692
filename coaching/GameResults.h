#pragma once
#include <ctime>
#include <string>

#include "coaching/TrainingFile.h"

namespace tempora {

// The recording of one coached game, a file of kind "results": first the
// player's build order "PLAYERBO" (confirmation times, delays in `repeat`),
// then the planned build order.
class GameResults : public TrainingFile {
public:
    GameResults() : TrainingFile(false, FileKind::Results) {}

    // Completes the recording with the planned build order and the game's APM,
    // dates it and writes it into the results folder (created when missing):
    // the "main" section is created, or its four values are replaced in place
    // when the file exists, then both build orders are appended. Returns 0, or
    // -30 when the file cannot be written.
    int Write(int gameApm, const BuildOrder& plannedBuildOrder);
    int Write(int gameApm, const BuildOrder& plannedBuildOrder, const std::tm& now);

    // Reads a results file by its full path; the code also goes to loadResult.
    int Load(const std::string& fullPath);

    int loadResult = 0;
};

// "<player>-<yymmdd-HHMM>.res": the name of the results file of a game whose
// first goal was confirmed at `firstConfirmation`. The player's name comes
// from the game, so characters that cannot stand in a file name or would
// change its folder become "_".
std::string ResultsFileName(const std::string& player, const std::tm& firstConfirmation);

// `name` with \ / : * ? " < > | and control characters replaced by "_".
std::string SafeFileName(const std::string& name);

}  // namespace tempora
