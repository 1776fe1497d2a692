#include "alerts/AlertTable.h"

namespace tempora {

namespace {

// In kind order. The defaults read: limit, use sound, sound, repeat, use text,
// text, start, stop. The sound files are spoken from these texts at build time.
const AlertRow kRows[kAlertKindCount] = {
    {AlertKind::ApmLow, "apm", "APM Too Low", AlertMeasure::Apm, AlertDirection::Below, true,
     {50, true, "apmlow.wav", 5, true, "APM too low! Move it, move it!", 2, 9999}},
    {AlertKind::MineralLow, "minlow", "Min Too Low", AlertMeasure::Minerals, AlertDirection::Below, true,
     {100, false, "minlow.wav", 10, true, "You are low on MINERAL!", 4, 9999}},
    {AlertKind::MineralHigh, "minhi", "Min Too High", AlertMeasure::Minerals, AlertDirection::Above, true,
     {1500, false, "minhigh.wav", 10, true, "Use more MINERAL!", 4, 45}},
    {AlertKind::GasLow, "gaslow", "Gas Too Low", AlertMeasure::Gas, AlertDirection::Below, true,
     {100, false, "gaslow.wav", 10, true, "You are low on GAS!", 4, 9999}},
    {AlertKind::GasHigh, "gashi", "Gas Too High", AlertMeasure::Gas, AlertDirection::Above, true,
     {1500, false, "gashigh.wav", 10, true, "Use more GAS!", 4, 45}},
    {AlertKind::SupplyLow, "sply", "Supply Too Low", AlertMeasure::FreeSupply, AlertDirection::Below, true,
     {8, false, "supplylow.wav", 10, true, "Supply needed !", 5, 60}},
};

}  // namespace

const AlertRow& AlertRowOf(AlertKind kind) { return kRows[static_cast<int>(kind)]; }

}  // namespace tempora
