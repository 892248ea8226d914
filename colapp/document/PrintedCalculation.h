#pragma once

#include <initializer_list>

#include "appframe/page/ZViewBase.h"
#include "colapp/document/SectionNumbers.h"
#include "colapp/model/ZPLRDoc.h"

namespace colapp {

// The printed structural calculation of one column: its 33 sections, which of them are shown, and at what scales.
// The rules and scale choices read the document as it is now and compose nothing: RefreshSections follows them.
// All of them need the sections, from BuildSections or from a file.
class PrintedCalculation : public appframe::ZViewBase {
public:
    PrintedCalculation(ZPLRDoc& document, const appframe::TextMeasurer& measurer);

    // Replaces the section definitions by those of a new document of the document's method.
    void BuildSections();

    // Recomposes the section if its state says that the document updates it; see DocumentHost::UpdateSection.
    void UpdateSection(int number);

    // --- What follows a change of the document

    // After the system has been entered: the scale of the cross-sections and, in the general method,
    // ShowCrossSectionSections and the scale of the column's length: chosen anew when the number of segments has
    // changed, or when the program had chosen it for the segments as they were before (`former`). A scale that the
    // user set stays while the number of segments stays.
    void FollowSystem(bool segmentCountChanged, const ZPLR_Geometrie* former = nullptr);
    // After a successful calculation: the value scales of the diagrams and, for a model column,
    // ShowModelResultSections.
    void FollowCalculation();

    // --- Visibility rules of the general method. They do nothing for a model column.

    // The one of the next three that the options' bending plane asks for.
    void ShowSectionsForPlane();
    void ShowSectionsForPlaneX();
    void ShowSectionsForPlaneY();
    void ShowSectionsForSkewBending();
    // When the answer of CreepCounts has changed.
    void ShowCreepSections();
    // A section given by its values has no drawing, and a column with one has no design.
    void ShowCrossSectionSections();

    // The sections of the slenderness check, which a model column may not have needed.
    void ShowModelResultSections(bool hide);

    // --- The user's scale for the column's length

    double GetColumnScale() const;
    // For every drawing and diagram but that of the cross-sections. A scale that is not valid changes nothing.
    void SetColumnScale(double scale);

    // --- The view's part of the file; see DocumentHost. The readers throw appframe::DamagedFile.

    static void RegisterClasses(appframe::ClassRegistry& classes);
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
    void ReadOldSectionSettings(int major, appframe::ArchiveReader& archive);

private:
    appframe::ZSectionDefBase& Section(int number) const;
    void SetShown(std::initializer_list<int> numbers, bool shown);
    void ShowSectionsForPlanes(bool xz, bool yz, bool creep);
    void AdaptToModelColumn();
    void RequireAllSections(appframe::ArchiveReader& archive) const;

    const ZPLRDoc& column_;
};

// Whether the options give a creep coefficient other than 0.
bool CreepCounts(const ZPLR_BerechnungsOption& options);

}  // namespace colapp
