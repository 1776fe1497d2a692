/*
 * Copies a file's bytes unchanged into a string.
 */
#include "fakes/FileContent.h"

#include <fstream>
#include <sstream>

namespace tempora {

std::string FileContent(const std::string& path) {
    // Text mode would turn CR LF into LF on Windows.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace tempora
