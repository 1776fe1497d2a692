/*
 * Holds the list that each command file adds itself to during static initialisation, and takes out
 * the options that several commands share. Each Take function walks the arguments once and copies
 * what it does not know to `rest` in order, so calls can be chained, the `rest` of one being the
 * `args` of the next. The two must be different vectors, since `rest` grows while `args` is read.
 */
#include "CommandTable.h"

#include <cstdio>

#include "base/CodePageText.h"
#include "base/Folders.h"
#include "base/IntegerField.h"

namespace tempora::cli {
namespace {

// Built on first use, so that registrations in any file's static
// initialisation find it ready.
std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}

}  // namespace

CommandRegistration::CommandRegistration(const Command& command) { Table().push_back(command); }

const std::vector<Command>& Commands() { return Table(); }

bool TakeSoundsOption(const std::vector<std::string>& args, std::vector<std::string>& rest) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--sounds") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "tempora-cli: --sounds needs a folder\n");
            return false;
        }
        SetSoundsFolder(args[++i]);
    }
    return true;
}

bool TakeCodePageOption(const std::vector<std::string>& args, std::vector<std::string>& rest, unsigned& codePage) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--codepage") {
            rest.push_back(args[i]);
            continue;
        }
        int number = 0;
        // Presence is tested first, so args[i + 1] stays in range; the sign is tested before the
        // cast, which would turn -1 into a huge number.
        if (i + 1 >= args.size() || !ParseIntegerField(args[i + 1], number) || number <= 0 ||
            !IsKnownCodePage(static_cast<unsigned>(number))) {
            std::fprintf(stderr, "tempora-cli: --codepage needs the number of a code page, such as 1252 or 949\n");
            return false;
        }
        // Without the option codePage keeps the value the caller gave it; when repeated, the last
        // one wins.
        codePage = static_cast<unsigned>(number);
        ++i;
    }
    return true;
}

}  // namespace tempora::cli
