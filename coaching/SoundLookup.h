#pragma once
#include <string>
#include <unordered_map>

namespace tempora {

// Answers whether a goal's sound file is in the sounds folder, asking the file
// system once per name: a training file names the same few sounds over and
// over, and a folder of them is loaded at once. One lookup serves one load.
class SoundLookup {
public:
    SoundLookup();
    bool Exists(const std::string& name);

private:
    std::string folder_;
    std::unordered_map<std::string, bool> known_;
};

}  // namespace tempora
