#include "replay/CommandStream.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "replay/CommandTable.h"
#include "replay/LittleEndian.h"
#include "replay/ReplayLimits.h"

namespace tempora::replay {
namespace {

// Gives `payload` the typed payload of a command whose bytes are known to
// fit, made in its place.
void FillPayload(const CommandLayout& layout, const uint8_t* p, Payload& payload) {
    switch (static_cast<CommandType>(layout.type)) {
    case CommandType::Build:
        payload.emplace<BuildPayload>(BuildPayload{p[0], U16At(p + 1), U16At(p + 3), U16At(p + 5)});
        return;
    case CommandType::Train:
    case CommandType::UnitMorph:
    case CommandType::BuildingMorph: payload.emplace<UnitPayload>(UnitPayload{U16At(p)}); return;
    case CommandType::Tech:
    case CommandType::Upgrade: payload.emplace<ResearchPayload>(ResearchPayload{p[0]}); return;
    default: break;
    }
    if (layout.shape == PayloadShape::Selection2 || layout.shape == PayloadShape::Selection4) {
        const int width = layout.shape == PayloadShape::Selection2 ? 2 : 4;
        SelectionPayload& selection = payload.emplace<SelectionPayload>();
        for (int i = 0; i < p[0]; ++i) selection.Add(FieldAt(p + 1 + i * width, width));
        return;
    }
    if (layout.shape == PayloadShape::Blob || layout.fieldCount == 0) return;  // stays std::monostate
    FieldsPayload& fields = payload.emplace<FieldsPayload>();
    for (int i = 0; i < layout.fieldCount; ++i) {
        const FieldLayout& field = layout.fields[i];
        if (field.bytes <= 4) fields.values[fields.count++] = FieldAt(p, field.bytes);
        p += field.bytes;
    }
}

// The payload's size, or -1 when its own count or size is not in the block.
int64_t PayloadSize(const CommandLayout& layout, const uint8_t* p, size_t left) {
    switch (layout.shape) {
    case PayloadShape::Fields: return layout.fieldBytes;
    case PayloadShape::Selection2: return left < 1 ? -1 : 1 + p[0] * 2;
    case PayloadShape::Selection4: return left < 1 ? -1 : 1 + p[0] * 4;
    case PayloadShape::Blob: return left < 4 ? -1 : 4 + static_cast<int64_t>(U32At(p));
    }
    return -1;
}

std::string Problem(uint32_t frame, size_t offset, const std::string& what) {
    return "section 3 (commands): frame " + std::to_string(frame) + ", offset " + std::to_string(offset) + ": " +
           what;
}

}  // namespace

namespace {

// Walks the section's commands, handing each with its layout and payload to
// `take`; false with `error` at the first damage.
template <typename Take>
bool WalkCommands(const uint8_t* data, size_t size, bool newForm, uint32_t lastFrame, std::string& error, Take take) {
    // The form's layouts by type byte, looked up once a section rather than
    // once a command (a call into the table's unit each time).
    std::array<const CommandLayout*, 256> layouts;
    for (size_t type = 0; type < layouts.size(); ++type)
        layouts[type] = FindCommandLayout(static_cast<uint8_t>(type), newForm);
    size_t at = 0;
    uint32_t frame = 0;
    size_t count = 0;
    while (at < size) {
        if (size - at < 5) {
            error = Problem(frame, at, "the section ends in a block's head");
            return false;
        }
        const uint32_t before = frame;
        frame = U32At(data + at);
        // Blocks follow the game's time: the model subtracts and adds frames
        // and must never meet one the game could not have reached.
        if (frame < before) {
            error = Problem(frame, at, "before the frame of the block before it (" + std::to_string(before) + ")");
            return false;
        }
        if (frame > lastFrame) {
            error = Problem(frame, at, "past the game's last frame (" + std::to_string(lastFrame) + ")");
            return false;
        }
        const size_t blockEnd = at + 5 + data[at + 4];
        if (blockEnd > size) {
            error = Problem(frame, at, "the block of " + std::to_string(data[at + 4]) +
                                           " bytes goes past the end of the section");
            return false;
        }
        at += 5;
        while (at < blockEnd) {
            if (blockEnd - at < 2) {
                error = Problem(frame, at, "a command is cut by the end of its block");
                return false;
            }
            if (++count > kMaxReplayCommands) {
                error = Problem(frame, at, "more than " + std::to_string(kMaxReplayCommands) +
                                               " commands, the most a replay may have");
                return false;
            }
            const uint8_t type = data[at + 1];
            const CommandLayout* layout = layouts[type];
            if (!layout) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", type);
                error = Problem(frame, at, std::string("unknown command type ") + hex);
                return false;
            }
            const uint8_t* payload = data + at + 2;
            const size_t left = blockEnd - at - 2;
            const int64_t payloadSize = PayloadSize(*layout, payload, left);
            if (payloadSize < 0 || static_cast<size_t>(payloadSize) > left) {
                error = Problem(frame, at,
                                std::string("the ") + layout->name + " command is cut by the end of its block");
                return false;
            }
            take(frame, data[at], *layout, payload);
            at += 2 + static_cast<size_t>(payloadSize);
        }
    }
    return true;
}

}  // namespace

bool ReadCommands(const uint8_t* data, size_t size, bool newForm, uint32_t lastFrame, std::vector<Command>& commands,
                  std::string& error) {
    commands.clear();
    // One walk checks and makes: the list is bounded as it grows (no more
    // than kMaxReplayCommands, room for the usual density of a command in
    // about 12 bytes at once, so that it is rarely moved), and a damaged
    // section leaves it empty.
    commands.reserve(std::min(size / 10, kMaxReplayCommands));
    const bool read = WalkCommands(data, size, newForm, lastFrame, error,
                                   [&commands](uint32_t frame, uint8_t player, const CommandLayout& layout,
                                               const uint8_t* payload) {
                                       Command& command = commands.emplace_back();
                                       command.frame = frame;
                                       command.player = player;
                                       command.type = layout.type;
                                       FillPayload(layout, payload, command.payload);
                                   });
    if (!read) commands = std::vector<Command>();
    return read;
}

}  // namespace tempora::replay
