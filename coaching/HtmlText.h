#pragma once
#include <string>

namespace tempora {

// The readable text of an HTML page, for a system that cannot show the page
// itself: tags removed (the contents of scripts, styles and the title with
// them), character references decoded into the ANSI code page, runs of
// blanks folded as a browser folds them (but kept inside <pre>), and line
// breaks where blocks end (a blank line after paragraphs, headings, lists and
// tables; list items begin with "- "). Lines end with CR LF, for an edit
// control. Nothing of the page is run or fetched.
std::string HtmlPageText(const std::string& html);

}  // namespace tempora
