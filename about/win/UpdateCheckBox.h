#pragma once

namespace tempora {

class Profile;

// Runs the update check and tells the user its result in a message box of its
// own (no owner window). True when the user chose to download a newer
// version: the web site has been opened and the program should end.
bool RunUpdateCheck(Profile& profile);

}  // namespace tempora
