#pragma once
#include <string>
#include <vector>

namespace tempora::cli {

// The `library` commands, each with the arguments after its name.
int RunLibraryAdd(const std::vector<std::string>& args);
int RunLibrarySearch(const std::vector<std::string>& args);
int RunLibraryOpenings(const std::vector<std::string>& args);
int RunLibraryPlan(const std::vector<std::string>& args);

}  // namespace tempora::cli
