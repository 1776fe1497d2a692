#pragma once

namespace tempora {

class TrainingLibrary;

// Where the Coaching page's move buttons put the selected training file.
enum class MoveTo { Top, Up, Down, Bottom };

// Moves the library's file at `index` within the list and returns its new
// index. A library of fewer than two files, or an index outside the list,
// moves nothing and gives -1. A file already first (Up) or last (Down) stays
// where it is and keeps its index; Top and Bottom always take it out and put
// it back, even where it already is. Nothing is written to disk.
int MoveTrainingFile(TrainingLibrary& library, int index, MoveTo where);

}  // namespace tempora
