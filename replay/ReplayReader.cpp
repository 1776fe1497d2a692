/*
 * Walks a replay's sections in file order: ID, header, commands, map data, then for the newer
 * forms player names and tagged sections. SectionReader holds the position and checks the chunks,
 * so the calls must keep the file's order. The form, settled from the ID and sometimes the next
 * chunk, picks the compression before the header is read. The first fault ends the reading, with
 * its place in the error text.
 */
#include "replay/ReplayReader.h"

#include <cstring>

#include "replay/CommandStream.h"
#include "replay/HeaderFields.h"
#include "replay/LittleEndian.h"
#include "replay/ReplayLimits.h"
#include "replay/Sections.h"

namespace tempora::replay {
namespace {

constexpr size_t kPlayerNamesSize = 0x300;

// Steps over the tagged sections at the end of newer files, from `at` to
// the end: a 4-letter ID and a u32 size each, their contents skipped unread.
bool SkipTaggedSections(const uint8_t* data, size_t size, size_t at, std::string& error) {
    while (at < size) {
        // The section's ID, as far as the file has it, printable.
        std::string id;
        for (size_t i = at; i < at + 4 && i < size; ++i) id += data[i] >= 0x20 && data[i] < 0x7F ? char(data[i]) : '?';
        const std::string where = "section 6 (tagged sections), \"" + id + "\": ";
        if (size - at < 8) {
            error = where + "the file ends in the section's head (offset " + std::to_string(at) + ")";
            return false;
        }
        const uint32_t length = U32At(data + at + 4);
        // At least 8 bytes are left here, so the subtraction cannot wrap. With 20 bytes left, a
        // size of 12 ends exactly at the file's end and 13 is refused.
        if (length > size - at - 8) {
            error = where + "size " + std::to_string(length) + " past the end of the file (offset " +
                    std::to_string(at + 4) + ")";
            return false;
        }
        at += 8 + length;
    }
    return true;
}

}  // namespace

bool ReadReplay(const uint8_t* data, size_t size, bool commands, Replay& replay, std::string& error) {
    // Clears any earlier result; after a failure the replay may still hold the fields read before
    // it.
    replay = Replay{};
    SectionReader sections(data, size);
    uint32_t tagged = 0;  // where the tagged sections start (1.21 on)
    std::vector<uint8_t> bytes;
    if (!sections.Read(1, "replay ID", 4, bytes, error)) return false;
    ReplayHeader& header = replay.header;
    if (std::memcmp(bytes.data(), "seRS", 4) == 0) {
        header.form = ReplayForm::V121;
        const size_t at = sections.Offset();
        if (size - at < 4) {
            // RefusalWords looks for "tagged sections" in a section 1 error to call the file
            // damaged instead of not a replay, so those words must stay in this message.
            error = "section 1 (replay ID): the file ends before the tagged sections' offset (offset " +
                    std::to_string(at) + ")";
            return false;
        }
        tagged = U32At(data + at);
        sections.MoveTo(at + 4);
        if (tagged > size) {
            error = "section 1 (replay ID): the tagged sections' offset " + std::to_string(tagged) +
                    " is past the end of the file";
            return false;
        }
    } else if (std::memcmp(bytes.data(), "reRS", 4) == 0) {
        // Both older forms carry this ID, so the header's first chunk, next at the reader's
        // position, decides between them.
        header.form = sections.NextChunkIsZlib(kHeaderSize) ? ReplayForm::V118 : ReplayForm::Classic;
    } else {
        error = "section 1 (replay ID): not a replay";
        return false;
    }
    sections.SetCompression(header.form == ReplayForm::Classic ? ChunkCompression::Implode : ChunkCompression::Zlib);

    if (!sections.Read(2, "header", kHeaderSize, bytes, error)) return false;
    ParseHeader(bytes.data(), header);
    if (header.frames > kMaxReplayFrames) {
        error = "section 2 (header): " + std::to_string(header.frames) + " frames, more than the " +
                std::to_string(kMaxReplayFrames) + " of a four-hour game";
        return false;
    }

    if (!sections.Read(3, "commands", 4, bytes, error)) return false;
    // A section of 4 bytes holds the size of the one that follows. It is copied out here because
    // the next Read overwrites the buffer.
    const uint32_t commandBytes = U32At(bytes.data());
    if (commandBytes > kMaxCommandSectionBytes) {
        error = "section 3 (commands): " + std::to_string(commandBytes) + " bytes, more than the " +
                std::to_string(kMaxCommandSectionBytes) + " a replay may have";
        return false;
    }
    if (commands) {
        if (!sections.Read(3, "commands", commandBytes, bytes, error)) return false;
        if (!ReadCommands(bytes.data(), bytes.size(), header.form == ReplayForm::V121, header.frames, replay.commands,
                          error)) {
            return false;
        }
    } else if (!sections.Skip(3, "commands", commandBytes, error)) {
        return false;
    }

    if (!sections.Read(4, "map data", 4, bytes, error)) return false;
    // The map's size has no limit like that of the commands, as Skip only checks the chunks
    // against the file and makes no buffer for their contents.
    if (!sections.Skip(4, "map data", U32At(bytes.data()), error)) return false;

    if (header.form == ReplayForm::Classic) return true;
    if (!sections.Skip(5, "player names", kPlayerNamesSize, error)) return false;
    // 1.21 says where its tagged sections are; 1.18 files may end with some too.
    return SkipTaggedSections(data, size, header.form == ReplayForm::V121 ? tagged : sections.Offset(), error);
}

}  // namespace tempora::replay
