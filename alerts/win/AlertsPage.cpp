#include "alerts/win/AlertsPage.h"

#include "alerts/AlertTable.h"
#include "alerts/MemoryAlerts.h"
#include "alerts/win/AlertOptionsDlg.h"
#include "base/Anchor.h"
#include "ui/win32/DataExchange.h"
#include "res/resource.h"

namespace tempora {

namespace {

// The controls of one alert on the page.
struct AlertControls {
    AlertKind kind;
    int check;    // "Alert when ..."
    int limit;    // the read-only threshold
    int options;  // "Options..."
};

// In kind order.
constexpr AlertControls kAlerts[] = {
    {AlertKind::ApmLow, IDC_APM_ENABLE, IDC_APM_LIMIT, IDC_APM_OPTIONS},
    {AlertKind::MineralLow, IDC_MINLOW_ENABLE, IDC_MINLOW_LIMIT, IDC_MINLOW_OPTIONS},
    {AlertKind::MineralHigh, IDC_MINHI_ENABLE, IDC_MINHI_LIMIT, IDC_MINHI_OPTIONS},
    {AlertKind::GasLow, IDC_GASLOW_ENABLE, IDC_GASLOW_LIMIT, IDC_GASLOW_OPTIONS},
    {AlertKind::GasHigh, IDC_GASHI_ENABLE, IDC_GASHI_LIMIT, IDC_GASHI_OPTIONS},
    {AlertKind::SupplyLow, IDC_SUPPLY_ENABLE, IDC_SUPPLY_LIMIT, IDC_SUPPLY_OPTIONS},
};

struct SwitchControl {
    AlertSwitch which;
    int check;
};
constexpr SwitchControl kSwitches[] = {
    {AlertSwitch::ShowApm, IDC_SHOW_APM},
    {AlertSwitch::ShowTimer, IDC_SHOW_TIMER},
    {AlertSwitch::EnableAlerts, IDC_ENABLE_ALERTS},
};

const AlertControls& ControlsOf(AlertKind kind) { return kAlerts[static_cast<int>(kind)]; }

// On a larger page the groups and the note widen and each "Options..." keeps
// to the groups' right edge; the rest stays where it is.
const AnchorTable kAnchors{
    {Follow::Near, Follow::Near},
    {
        {IDC_APM_GROUP, {Follow::Both, Follow::Near}},
        {IDC_MINERAL_GROUP, {Follow::Both, Follow::Near}},
        {IDC_GAS_GROUP, {Follow::Both, Follow::Near}},
        {IDC_SUPPLY_GROUP, {Follow::Both, Follow::Near}},
        {IDC_OTHER_GROUP, {Follow::Both, Follow::Near}},
        {IDC_APM_OPTIONS, {Follow::Far, Follow::Near}},
        {IDC_MINLOW_OPTIONS, {Follow::Far, Follow::Near}},
        {IDC_MINHI_OPTIONS, {Follow::Far, Follow::Near}},
        {IDC_GASLOW_OPTIONS, {Follow::Far, Follow::Near}},
        {IDC_GASHI_OPTIONS, {Follow::Far, Follow::Near}},
        {IDC_SUPPLY_OPTIONS, {Follow::Far, Follow::Near}},
        {IDC_MEMORY_ALERTS_NOTE, {Follow::Both, Follow::Near}},
    }};

}  // namespace

CAlertsPage::CAlertsPage(Profile& profile, SoundPlayer& sounds)
    : CSkinDialog(IDD_ALERTS_PAGE, nullptr), sounds_(sounds), settings_(profile) {
    SetToolTipOffset(IDS_ALERTS_TIPS);
}

void CAlertsPage::DoDataExchange(DataExchange& exchange) {
    // The switches, then the alerts' check boxes, then their thresholds.
    for (const SwitchControl& control : kSwitches) exchange.Check(control.check, settings_.Switch(control.which));
    for (const AlertControls& alert : kAlerts) exchange.Check(alert.check, settings_.Monitor(alert.kind).enable);
    // The thresholds are read-only here: the monitors hold them, the options dialog changes them.
    if (exchange.Saving()) return;
    for (const AlertControls& alert : kAlerts) exchange.Int(alert.limit, settings_.Monitor(alert.kind).options.limit);
}

bool CAlertsPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    FollowEdges(kAnchors);
    for (const AlertControls& alert : kAlerts) EnableAlertControls(alert.kind);
    // Every start writes the six monitors once, so the profile holds every setting.
    settings_.SaveAllMonitors();
    return true;
}

bool CAlertsPage::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return false;
    for (const AlertControls& alert : kAlerts) {
        if (id == alert.check) {
            OnAlertChecked(alert.kind);
            return true;
        }
        if (id == alert.options) {
            OnOptions(alert.kind);
            return true;
        }
    }
    for (const SwitchControl& control : kSwitches) {
        if (id == control.check) {
            UpdateData(true);
            settings_.SaveSwitch(control.which);
            return true;
        }
    }
    return false;
}

void CAlertsPage::OnAlertChecked(AlertKind kind) {
    UpdateData(true);
    settings_.SaveMonitor(kind);
    EnableAlertControls(kind);
    ShowMemoryAlertsNote();
}

void CAlertsPage::ShowClockedGame(bool clocked) {
    clockedGame_ = clocked;
    ShowMemoryAlertsNote();
}

void CAlertsPage::ShowMemoryAlertsNote() { SetItemText(IDC_MEMORY_ALERTS_NOTE, MemoryAlertsNote(clockedGame_, settings_)); }

void CAlertsPage::EnableAlertControls(AlertKind kind) {
    const bool on = settings_.Monitor(kind).enable;
    EnableItem(ControlsOf(kind).limit, on);
    EnableItem(ControlsOf(kind).options, on);
}

void CAlertsPage::OnOptions(AlertKind kind) {
    // A modal dialog is owned by a top-level window: the main window, not the page.
    CAlertOptionsDlg options(settings_.Monitor(kind), AlertRowOf(kind).title, sounds_, GetAncestor(Handle(), GA_ROOT));
    if (options.DoModal() != IDOK) return;
    // The monitor has its new options: saved at once, its threshold shown.
    settings_.SaveMonitor(kind);
    UpdateData(false);
}

void CAlertsPage::OnDestroy() { settings_.SaveSwitches(); }

}  // namespace tempora
