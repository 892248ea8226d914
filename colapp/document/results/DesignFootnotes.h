#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "colapp/model/ZPLRDoc.h"

namespace colapp {

// The axis that a moment turns about.
enum class Axis { X, Y };
const char* LetterOf(Axis axis);

// The footnotes of the model column's design. Each Mark returns what stands in the cell beside the value, which is
// empty when there is nothing to note, and raises the footnote that explains it.
class DesignFootnotes {
public:
    std::string MarkRegularDesign();
    std::string Mark(ReinforcementNote note);
    std::string MarkMinimumMoment(bool used);
    std::string MarkSmallEccentricity(bool small);
    std::string Mark(CreepNote note, Axis axis);
    // The creep eccentricity could not be determined in some run, which need not be a printed one.
    void WarnOfCreep(Axis axis);

    bool IsEmpty() const { return raised_.none(); }
    // A line for every footnote there is, empty unless it was raised.
    std::vector<std::string> GetLines(const ZPLRDoc& document) const;

private:
    enum Footnote {
        kRegularDesign,
        kMinimumUsed,
        kMinimumBelowCode,
        kMaximumExceeded,
        kMinimumMoment,
        kSmallEccentricity,
        kCreepLimited,
        kEulerLoadX,
        kEulerLoadY,
        kNoCompression,
        kCreepNegligible,
        kCreepWarningX,
        kCreepWarningY,
        kFootnoteCount
    };

    std::string Raise(Footnote footnote, const char* marker);
    std::string LineOf(Footnote footnote, const ZPLRDoc& document) const;
    const char* AxesWithoutCompression() const;

    std::bitset<kFootnoteCount> raised_;
    bool noCompressionX_ = false;
    bool noCompressionY_ = false;
};

}  // namespace colapp
