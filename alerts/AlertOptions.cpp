#include "alerts/AlertOptions.h"

#include "alerts/AlertMonitor.h"

namespace tempora {

AlertOptions AlertOptions::Of(const AlertMonitor& monitor) {
    AlertOptions options;
    options.limit = monitor.limit;
    options.useSound = monitor.useSound;
    options.sound = monitor.sound;
    options.beepFreq = monitor.beepFreq;
    options.useText = monitor.useText;
    options.text = monitor.text;
    options.timeMin = monitor.timeMin;
    options.timeMax = monitor.timeMax;
    return options;
}

void AlertOptions::ApplyTo(AlertMonitor& monitor) const {
    monitor.limit = limit;
    monitor.useSound = useSound;
    monitor.sound = sound;
    monitor.beepFreq = beepFreq;
    monitor.useText = useText;
    monitor.text = text.substr(0, kMaxTextLength);
    monitor.timeMin = timeMin;
    monitor.timeMax = timeMax;
}

std::string SoundNameOf(const std::string& pickedPath) {
    const std::size_t slash = pickedPath.find_last_of("\\/:");
    return slash == std::string::npos ? pickedPath : pickedPath.substr(slash + 1);
}

}  // namespace tempora
