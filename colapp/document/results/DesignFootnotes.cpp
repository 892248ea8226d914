/*
 * Collects the footnotes of the design tables while their cells are written. A Mark method returns
 * the marker for the cell and remembers the footnote, so that a marker and its explanation appear
 * together. GetLines then turns what was remembered into text and must therefore be called after
 * the last cell. The wording of some notes depends on the document or on the axes concerned.
 */
#include "colapp/document/results/DesignFootnotes.h"

#include "appframe/core/Format.h"
#include "colapp/model/sections/SimpleSections.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

namespace {

// A section that is neither of these two shapes, or a null pointer, fails both casts and counts as
// having a ratio given by the user.
MinReinfRule RuleOf(const ZPLRQuerschnitt* section) {
    if (const auto* rectangle = dynamic_cast<const ZPLRRechteck*>(section)) return rectangle->limits.rule;
    if (const auto* circle = dynamic_cast<const ZPLRKreis*>(section)) return circle->limits.rule;
    return MinReinfRule::UserRatio;
}

TextId MinimumUsedNote(const ZPLRDoc& document) {
    // Needs a model column, since its geometry is dereferenced without a test.
    switch (RuleOf(document.GetModelGeometrie()->section)) {
        case MinReinfRule::CompressionMember: return text::NoteColumnMinimumUsed;
        case MinReinfRule::Beam: return text::NoteBeamMinimumUsed;
        case MinReinfRule::Wall: return text::NoteWallMinimumUsed;
        case MinReinfRule::UserRatio: break;
    }
    return text::NoteGivenMinimumUsed;
}

TextId CurvatureNote(const ZPLRDoc& document) {
    const bool uncracked = document.GetBerechnungsOption().curvatureRule == CurvatureRule::StateI;
    return uncracked ? text::NoteCurvatureUncracked : text::NoteCurvatureByEquation;
}

std::string EulerLoadNote(Axis axis) { return Format(text::NoteCreepBeyondEulerLoad, LetterOf(axis), LetterOf(axis)); }

}  // namespace

const char* LetterOf(Axis axis) { return axis == Axis::X ? "x" : "y"; }

std::string DesignFootnotes::MarkRegularDesign() { return Raise(kRegularDesign, " *)"); }

std::string DesignFootnotes::Mark(ReinforcementNote note) {
    // The markers with letters are padded to four characters, "d)  " like "d1) ", so the numbers
    // beside them stay aligned.
    switch (note) {
        case ReinforcementNote::MinimumUsed: return Raise(kMinimumUsed, "d)  ");
        case ReinforcementNote::MinimumBelowCode: return Raise(kMinimumBelowCode, "d1) ");
        case ReinforcementNote::MaximumExceeded: return Raise(kMaximumExceeded, "d2) ");
        case ReinforcementNote::None: break;
    }
    return {};
}

std::string DesignFootnotes::MarkMinimumMoment(bool used) { return used ? Raise(kMinimumMoment, "e)  ") : ""; }

std::string DesignFootnotes::MarkSmallEccentricity(bool small) {
    return small ? Raise(kSmallEccentricity, "f)  ") : "";
}

std::string DesignFootnotes::Mark(CreepNote note, Axis axis) {
    switch (note) {
        case CreepNote::Negligible: return Raise(kCreepNegligible, "m)  ");
        case CreepNote::LimitedToE2: return Raise(kCreepLimited, "g)  ");
        case CreepNote::EulerLoadExceeded:
            return axis == Axis::X ? Raise(kEulerLoadX, "hx) ") : Raise(kEulerLoadY, "hy) ");
        // Both axes share the marker k), so the axis is remembered separately for
        // AxesWithoutCompression to name in the note.
        case CreepNote::NoCompression:
            (axis == Axis::X ? noCompressionX_ : noCompressionY_) = true;
            return Raise(kNoCompression, "k)  ");
        case CreepNote::None: break;
    }
    return {};
}

// Gives no marker for a cell; it only makes the note appear among the lines.
void DesignFootnotes::WarnOfCreep(Axis axis) { raised_.set(axis == Axis::X ? kCreepWarningX : kCreepWarningY); }

std::string DesignFootnotes::Raise(Footnote footnote, const char* marker) {
    // Setting the bit again changes nothing, so a footnote is listed once however many cells refer
    // to it.
    raised_.set(footnote);
    return marker;
}

std::vector<std::string> DesignFootnotes::GetLines(const ZPLRDoc& document) const {
    // There is a line for every footnote, in the order of the enumeration; those not raised stay
    // empty.
    std::vector<std::string> lines(kFootnoteCount);
    for (int footnote = 0; footnote < kFootnoteCount; ++footnote) {
        if (raised_[footnote]) lines[footnote] = LineOf(static_cast<Footnote>(footnote), document);
    }
    return lines;
}

std::string DesignFootnotes::LineOf(Footnote footnote, const ZPLRDoc& document) const {
    switch (footnote) {
        case kRegularDesign: return LoadText(text::NoteFromStandardDesign);
        case kMinimumUsed: return LoadText(MinimumUsedNote(document));
        case kMinimumBelowCode: return LoadText(text::NoteMinimumBelowColumnRule);
        case kMaximumExceeded: return LoadText(text::NoteAboveMaximum);
        case kMinimumMoment: return LoadText(text::NoteMinimumMomentUsed);
        case kSmallEccentricity: return LoadText(CurvatureNote(document));
        case kCreepLimited: return LoadText(text::NoteCreepLimited);
        // The warning has the same wording as the marked note for its axis.
        case kEulerLoadX:
        case kCreepWarningX: return EulerLoadNote(Axis::X);
        case kEulerLoadY:
        case kCreepWarningY: return EulerLoadNote(Axis::Y);
        case kNoCompression: return Format(text::NoteCreepNoCompression, AxesWithoutCompression());
        case kCreepNegligible: return LoadText(text::NoteCreepNeglected);
        case kFootnoteCount: break;
    }
    return {};
}

const char* DesignFootnotes::AxesWithoutCompression() const {
    if (noCompressionX_ && noCompressionY_) return "x/y";
    // The note is raised only together with one of the two flags, so if X is not set it must be Y.
    return LetterOf(noCompressionX_ ? Axis::X : Axis::Y);
}

}  // namespace colapp
