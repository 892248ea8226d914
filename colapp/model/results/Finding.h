// What a finished calculation found that its results do not prove, and how the calculation message stores it.
//
// A finding does not stop a run: the results are stored and printed as they are, and the findings take the place of
// "fehlerfrei". The message holds the findings of each kind under a heading line of that kind, the failed checks
// first, all lines separated by CR LF. A message written before the headings were stored has its lines alone; each
// line of a failed check then begins with text::CheckNotMet, as it still does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "appframe/core/Texts.h"

namespace colapp {

enum class FindingKind {
    NotMet,       // the design fails a check
    ToBeChecked,  // the results hold, but ask the engineer to check them
};

struct Finding {
    FindingKind kind = FindingKind::NotMet;
    std::string text;

    bool operator==(const Finding&) const = default;
};

// The heading line of the findings of a kind, as it stands in the message and on paper.
appframe::TextId HeadingOf(FindingKind kind);

// The notice of a finished calculation whose findings are of this kind as a whole; it takes the position's name.
appframe::TextId NoticeOf(FindingKind kind);

// The calculation message of a run with these findings; empty without any.
std::string FindingsMessage(const std::vector<Finding>& findings);

// The findings of a calculation message, in the order in which they are stored.
std::vector<Finding> ReadFindings(std::string_view message);

// The kind that heads the findings as a whole: NotMet where any check fails.
FindingKind OverallKind(const std::vector<Finding>& findings);

// The lines of a calculation message, which separates them by CR LF.
std::vector<std::string_view> MessageLines(std::string_view message);

}  // namespace colapp
