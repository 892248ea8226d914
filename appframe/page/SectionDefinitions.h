#pragma once

#include <cstdint>
#include <string>

#include "appframe/core/Archive.h"
#include "appframe/core/Texts.h"
#include "appframe/page/Geometry.h"

namespace appframe {

class ZViewBase;

// Bits of a section's state word. The others are stored and have no effect.
constexpr std::uint32_t kSectionUpdated = 1;         // the document's section update composes it
constexpr std::uint32_t kSectionHidden = 2;          // by the program
constexpr std::uint32_t kSectionTakenOut = 1 << 10;  // of the printout, by the user

enum class SectionKind { Graphics = 0, Result = 1, Text = 2 };

struct SectionScales {
    double length = kDefaultScale;  // the s of 1 : s; of graphics and result sections
    double value = 1;               // paper centimetres per unit of the result; of result sections

    bool operator==(const SectionScales&) const = default;
};

// Says how one section of the printed document is composed. A program derives from one of the three bases below, and
// supplies ClassName and Compose.
class ZSectionDefBase : public Storable {
public:
    // Fills the section, which is empty, through view.NewArea and view.SetSectionHeadline. The view may be a secondary
    // one, so reach the program's data through view.GetDocument() and never by casting the view.
    virtual void Compose(ZViewBase& view) = 0;

    // Deletes what the section shows in the view, and composes it anew if the view shows it. With `alone` the view
    // drops all its other sections, as the look view does.
    void UpdateSection(ZViewBase& view, bool alone = false);
    // The same at other scales, for a secondary view; the section keeps its own. False for scales that are not valid.
    bool UpdateSectionAt(ZViewBase& view, const SectionScales& scales, bool alone = false);

    int GetSectionNumber() const { return number_; }
    virtual SectionKind GetKind() const = 0;

    TextId GetTitle() const { return title_; }
    void SetTitle(TextId title) { title_ = title; }
    // The title's text.
    virtual std::string GetHeadlineString() const;

    // A change takes effect at the next update or refresh. ZViewBase has HideSection, ShowSection and TakeOutSection.
    std::uint32_t GetState() const { return state_; }
    void SetState(std::uint32_t state) { state_ = state; }
    void SetStateBits(std::uint32_t bits, bool set) { state_ = set ? state_ | bits : state_ & ~bits; }
    bool IsUpdatedByDocument() const { return (state_ & (kSectionUpdated | kSectionHidden)) == kSectionUpdated; }
    bool IsHidden() const { return (state_ & kSectionHidden) != 0; }
    bool IsTakenOut() const { return (state_ & kSectionTakenOut) != 0; }
    bool IsShown() const { return !IsHidden() && !IsTakenOut(); }

    // Whatever the kind: a scale that the kind does not have is ignored. False, and no change, when one that it has is
    // not valid.
    SectionScales GetScales() const { return scales_; }
    bool SetScales(const SectionScales& scales);

    // The stored form is StoredVersion() followed by SerializeData: title number, state word and section number (4
    // bytes each), then the scales that the kind has (doubles). A stored scale that is not valid is damage.
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    virtual ClassVersion StoredVersion() const { return {1, 0}; }
    virtual void SerializeData(ArchiveWriter& archive) const;
    virtual void SerializeData(ArchiveReader& archive);

protected:
    // Throws std::invalid_argument for scales that are not valid.
    ZSectionDefBase(const SectionScales& scales, std::uint32_t state, int number, TextId title);

private:
    TextId title_;
    std::uint32_t state_;
    int number_;
    SectionScales scales_;
};

// A section of tables.
class ZSectionDefText : public ZSectionDefBase {
public:
    SectionKind GetKind() const final { return SectionKind::Text; }

protected:
    ZSectionDefText(std::uint32_t state, int number, TextId title = {}) : ZSectionDefBase({}, state, number, title) {}
};

// A section of drawings at 1 : scale.
class ZSectionDefGraphics2D : public ZSectionDefBase {
public:
    SectionKind GetKind() const final { return SectionKind::Graphics; }
    double GetScale() const { return GetScales().length; }
    bool SetScale(double scale) { return SetScales({.length = scale}); }

protected:
    ZSectionDefGraphics2D(double scale, std::uint32_t state, int number, TextId title = {})
        : ZSectionDefBase({.length = scale}, state, number, title) {}
};

// A section of result diagrams.
class ZSectionDefResult2D : public ZSectionDefBase {
public:
    SectionKind GetKind() const final { return SectionKind::Result; }
    double GetLengthScale() const { return GetScales().length; }
    double GetValueScale() const { return GetScales().value; }
    bool SetLengthScale(double scale) { return SetScales({scale, GetValueScale()}); }
    bool SetValueScale(double scale) { return SetScales({GetLengthScale(), scale}); }

protected:
    ZSectionDefResult2D(double lengthScale, double valueScale, std::uint32_t state, int number, TextId title = {})
        : ZSectionDefBase({lengthScale, valueScale}, state, number, title) {}
};

}  // namespace appframe
