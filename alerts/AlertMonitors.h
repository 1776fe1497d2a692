#pragma once
#include <memory>
#include <vector>

#include "alerts/AlertMonitor.h"

namespace tempora {

// The six kinds. They add no data: each gives its key prefix and defaults, and
// its direction of comparison (value < limit, or value > limit for the "high" ones).
class ApmLowMonitor : public AlertMonitor {
public:
    using AlertMonitor::AlertMonitor;
    void Persist(bool load) override;
    bool IsTriggered(int value) const override { return value < limit; }
};

class MineralLowMonitor : public AlertMonitor {
public:
    using AlertMonitor::AlertMonitor;
    void Persist(bool load) override;
    bool IsTriggered(int value) const override { return value < limit; }
};

class MineralHighMonitor : public AlertMonitor {
public:
    using AlertMonitor::AlertMonitor;
    void Persist(bool load) override;
    bool IsTriggered(int value) const override { return value > limit; }
};

class GasLowMonitor : public AlertMonitor {
public:
    using AlertMonitor::AlertMonitor;
    void Persist(bool load) override;
    bool IsTriggered(int value) const override { return value < limit; }
};

class GasHighMonitor : public AlertMonitor {
public:
    using AlertMonitor::AlertMonitor;
    void Persist(bool load) override;
    bool IsTriggered(int value) const override { return value > limit; }
};

class SupplyLowMonitor : public AlertMonitor {
public:
    using AlertMonitor::AlertMonitor;
    void Persist(bool load) override;
    bool IsTriggered(int value) const override { return value < limit; }
};

// A new monitor of the kind, its settings loaded from the profile.
std::unique_ptr<AlertMonitor> MakeAlertMonitor(AlertKind kind, Profile& profile, SoundPlayer& sounds);
// The six monitors in kind order, their settings loaded.
std::vector<std::unique_ptr<AlertMonitor>> MakeAlertMonitors(Profile& profile, SoundPlayer& sounds);

}  // namespace tempora
