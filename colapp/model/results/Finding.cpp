/*
 * Turns the findings of a run into one message text and back. Writing groups them by kind under
 * heading lines; reading takes each heading as the kind of the lines that follow and judges a line
 * before any heading by its first words. Both directions load the same heading texts, so a heading
 * is recognised only as long as its text stays the same.
 */
#include "colapp/model/results/Finding.h"

#include <algorithm>
#include <optional>

#include "resources/colinput/Calculation.h"

using namespace appframe;

namespace colapp {
namespace {

// This is the order of the groups in the message. A kind missing here would be neither written nor
// recognised as a heading.
constexpr FindingKind kKinds[] = {FindingKind::NotMet, FindingKind::ToBeChecked};

std::optional<FindingKind> HeadingKind(std::string_view line) {
    for (FindingKind kind : kKinds) {
        if (line == LoadText(HeadingOf(kind))) return kind;
    }
    return std::nullopt;
}

// A message stored without headings tells a failed check by the words that begin its line.
FindingKind KindOfUnheadedLine(std::string_view line) {
    return line.starts_with(LoadText(text::CheckNotMet)) ? FindingKind::NotMet : FindingKind::ToBeChecked;
}

}  // namespace

TextId HeadingOf(FindingKind kind) {
    return kind == FindingKind::NotMet ? text::FindingsNotMetHeading : text::FindingsToBeCheckedHeading;
}

TextId NoticeOf(FindingKind kind) { return kind == FindingKind::NotMet ? text::NotMet : text::ToBeChecked; }

// The order is kept within a kind but not across kinds: a finding to be checked that precedes a
// failed check comes back behind it.
std::string FindingsMessage(const std::vector<Finding>& findings) {
    std::string message;
    const auto append = [&message](std::string_view line) {
        if (!message.empty()) message += "\r\n";
        message += line;
    };
    for (FindingKind kind : kKinds) {
        const auto ofKind = [kind](const Finding& finding) { return finding.kind == kind; };
        if (std::ranges::none_of(findings, ofKind)) continue;
        append(LoadText(HeadingOf(kind)));
        for (const Finding& finding : findings) {
            if (ofKind(finding)) append(finding.text);
        }
    }
    return message;
}

std::vector<Finding> ReadFindings(std::string_view message) {
    std::vector<Finding> findings;
    std::optional<FindingKind> heading;
    for (std::string_view line : MessageLines(message)) {
        if (const std::optional<FindingKind> kind = HeadingKind(line)) {
            heading = kind;
        } else if (!line.empty()) {
            // A heading holds until the next one; empty lines do not end it.
            findings.push_back({heading.value_or(KindOfUnheadedLine(line)), std::string(line)});
        }
    }
    return findings;
}

// An empty list gives ToBeChecked too, so whether there are findings at all must be asked
// separately.
FindingKind OverallKind(const std::vector<Finding>& findings) {
    const auto fails = [](const Finding& finding) { return finding.kind == FindingKind::NotMet; };
    return std::ranges::any_of(findings, fails) ? FindingKind::NotMet : FindingKind::ToBeChecked;
}

// The views point into the message, which must outlive them. An empty line between two separators
// is kept, while a separator at the very end adds no line.
std::vector<std::string_view> MessageLines(std::string_view message) {
    std::vector<std::string_view> lines;
    for (std::string_view rest = message; !rest.empty();) {
        const std::size_t end = std::min(rest.find("\r\n"), rest.size());
        lines.push_back(rest.substr(0, end));
        // The last line has no separator behind it, and removing more than is left would be
        // undefined.
        rest.remove_prefix(std::min(end + 2, rest.size()));
    }
    return lines;
}

}  // namespace colapp
