/*
 * Reorders the library's list by taking one file out and reinserting it; currentFile stays
 * unchanged, so the caller must select the returned index.
 */
#include "coaching/TrainingOrder.h"

#include <memory>

#include "coaching/TrainingLibrary.h"

namespace tempora {

int MoveTrainingFile(TrainingLibrary& library, int index, MoveTo where) {
    auto& files = library.files;
    const int count = static_cast<int>(files.size());
    if (count < 2 || index < 0 || index >= count) return -1;
    int target = index;
    switch (where) {
    case MoveTo::Top: target = 0; break;
    case MoveTo::Up: target = index > 0 ? index - 1 : index; break;
    case MoveTo::Down: target = index + 1 < count ? index + 1 : index; break;
    case MoveTo::Bottom: target = count - 1; break;
    }
    std::unique_ptr<TrainingFile> moved = std::move(files[static_cast<std::size_t>(index)]);
    files.erase(files.begin() + index);
    // The list is one shorter here, so Bottom's count - 1 is its end; Down from 0 in A, B, C gives
    // B, A, C.
    files.insert(files.begin() + target, std::move(moved));
    return target;
}

}  // namespace tempora
