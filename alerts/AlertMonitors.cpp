/*
 * Gives each alert kind its default settings and builds the monitors. Each Persist hands its load
 * flag and one row of defaults to PersistWith, so loading and saving name the same kind and
 * values. The factory picks the class for a kind and loads it before handing it over; the list
 * version does this for all kinds in enum order.
 */
#include "alerts/AlertMonitors.h"

namespace tempora {

void ApmLowMonitor::Persist(bool load) {
    // The values are given by position, so their order must match the fields they fill.
    PersistWith(load, {AlertKind::ApmLow, "apmlow.wav", "APM too low! Move it, move it!", 50, 5, 1,
                       1, 1, 2, 9999});
}

void MineralLowMonitor::Persist(bool load) {
    PersistWith(load, {AlertKind::MineralLow, "minlow.wav", "You are low on MINERAL!", 100, 10, 1, 1,
                       0, 4, 9999});
}

void MineralHighMonitor::Persist(bool load) {
    PersistWith(load, {AlertKind::MineralHigh, "minhigh.wav", "Use more MINERAL!", 1500, 10, 1, 1, 0,
                       4, 45});
}

void GasLowMonitor::Persist(bool load) {
    PersistWith(load, {AlertKind::GasLow, "gaslow.wav", "You are low on GAS!", 100, 10, 1, 1, 0, 4,
                       9999});
}

void GasHighMonitor::Persist(bool load) {
    PersistWith(load, {AlertKind::GasHigh, "gashigh.wav", "Use more GAS!", 1500, 10, 1, 1, 0, 4, 45});
}

void SupplyLowMonitor::Persist(bool load) {
    PersistWith(load, {AlertKind::SupplyLow, "supplylow.wav", "Supply needed !", 8, 10, 1, 1, 0, 5,
                       60});
}

std::unique_ptr<AlertMonitor> MakeAlertMonitor(AlertKind kind, Profile& profile, SoundPlayer& sounds) {
    std::unique_ptr<AlertMonitor> monitor;
    // Only these cases create a monitor, so a new kind needs its own case before Persist is called
    // below.
    switch (kind) {
    case AlertKind::ApmLow: monitor = std::make_unique<ApmLowMonitor>(profile, sounds); break;
    case AlertKind::MineralLow: monitor = std::make_unique<MineralLowMonitor>(profile, sounds); break;
    case AlertKind::MineralHigh: monitor = std::make_unique<MineralHighMonitor>(profile, sounds); break;
    case AlertKind::GasLow: monitor = std::make_unique<GasLowMonitor>(profile, sounds); break;
    case AlertKind::GasHigh: monitor = std::make_unique<GasHighMonitor>(profile, sounds); break;
    case AlertKind::SupplyLow: monitor = std::make_unique<SupplyLowMonitor>(profile, sounds); break;
    }
    // Called once the object is complete, so the virtual call reaches the kind's own Persist; from
    // the base constructor it would not.
    monitor->Persist(true);
    return monitor;
}

std::vector<std::unique_ptr<AlertMonitor>> MakeAlertMonitors(Profile& profile, SoundPlayer& sounds) {
    std::vector<std::unique_ptr<AlertMonitor>> monitors;
    for (int index = 0; index < kAlertKindCount; ++index)
        monitors.push_back(MakeAlertMonitor(static_cast<AlertKind>(index), profile, sounds));
    return monitors;
}

}  // namespace tempora
