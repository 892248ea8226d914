/*
 * Gives the load kinds their behaviour from one table, kKinds, in place of overrides in each
 * class. A load fixes its kind in the constructor, and the methods of ZPLR_Last look up that
 * kind's row to learn how many values count, which nodes apply, which plane they act in and what
 * the kernel receives. CreateLoad makes a load through the same row, and Clone builds on it. The
 * ColumnLoads functions turn the general loads of a manager or group into ZPLR_Last, on which
 * FillKernelRecord can then be called.
 */
#include "colapp/model/loads/ZPLR_Last.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "colapp/model/StoredVersion.h"
#include "colapp/model/loads/KernelLoadRecord.h"
#include "colapp/model/loads/LoadKinds.h"

using namespace appframe;

namespace colapp {
namespace {

// Whether the record's positions are nodes or segments.
enum class Extent { Node, Segments };

// What SetKnoten does.
enum class Fit { WholeColumn, Head, Stays };

// The planes in which the values act.
enum class Planes { Both, OnlyXZ, OnlyYZ, FirstXZ, FirstYZ };

// Which stored values become the record's first and second value.
enum class Export { InOrder, Swapped, None };

// One row of kKinds. TraitsOf finds it by the value of LoadKind less 1, so the rows must keep the
// order of that enumeration. valueCount also fixes how many floats a load has in the file;
// changing it changes the stored layout.
struct KindTraits {
    std::string_view className;
    std::unique_ptr<ZPLR_Last> (*create)();
    std::size_t valueCount;
    std::string_view code;
    Export exported;
    Extent extent;
    Fit fit;
    Planes planes;
};

// The row has to stand at the place of the LoadKind that Load's constructor passes on. The lambda
// captures nothing and so converts to the plain function pointer in the row.
template <class Load>
constexpr KindTraits Kind(std::size_t valueCount, std::string_view code, Export exported, Extent extent, Fit fit,
                          Planes planes) {
    const auto create = []() -> std::unique_ptr<ZPLR_Last> { return std::make_unique<Load>(); };
    return {Load::kClassName, create, valueCount, code, exported, extent, fit, planes};
}

// In the order of LoadKind. A missing second value is exported as 0, which is how the kernel tells self weight and
// vertical force apart.
// clang-format off
constexpr KindTraits kKinds[kLoadKindCount] = {
    Kind<ZPLR_Eigengewicht>(      1, "V ", Export::InOrder, Extent::Segments, Fit::WholeColumn, Planes::Both),
    Kind<ZPLR_VertikalLast>(      1, "V ", Export::Swapped, Extent::Node,     Fit::Head,        Planes::Both),
    Kind<ZPLR_HorizontalLast>(    2, "H ", Export::InOrder, Extent::Node,     Fit::Head,        Planes::FirstXZ),
    Kind<ZPLR_EinzelMoment>(      2, "M ", Export::InOrder, Extent::Node,     Fit::Head,        Planes::FirstYZ),
    Kind<ZPLR_LinienLast_X>(      2, "LX", Export::InOrder, Extent::Segments, Fit::WholeColumn, Planes::OnlyXZ),
    Kind<ZPLR_LinienLast_Y>(      2, "LY", Export::InOrder, Extent::Segments, Fit::WholeColumn, Planes::OnlyYZ),
    Kind<ZPLR_LinienLast_Z>(      2, "LZ", Export::InOrder, Extent::Segments, Fit::WholeColumn, Planes::Both),
    Kind<ZPLR_Temperature>(       2, "DT", Export::InOrder, Extent::Segments, Fit::Stays,       Planes::FirstXZ),
    Kind<ZPLR_Zwangsverformung_X>(2, "ZX", Export::Swapped, Extent::Node,     Fit::Stays,       Planes::FirstYZ),
    Kind<ZPLR_Zwangsverformung_Y>(2, "ZY", Export::Swapped, Extent::Node,     Fit::Stays,       Planes::FirstXZ),
    Kind<ZPLR_Schiefstellung>(    2, "V1", Export::InOrder, Extent::Segments, Fit::Stays,       Planes::FirstXZ),
    Kind<ZPLR_Vorverformung>(     2, "V2", Export::InOrder, Extent::Segments, Fit::Stays,       Planes::FirstXZ),
    Kind<ZPLR_EndeMomente>(       4, "",   Export::None,    Extent::Segments, Fit::WholeColumn, Planes::Both),
};
// clang-format on

const KindTraits& TraitsOf(LoadKind kind) { return kKinds[static_cast<int>(kind) - 1]; }

// The cast to a reference throws std::bad_cast for a load of a foreign class, so the list has no
// null entries. The pointers do not own the loads and last only as long as these do.
template <class Load>
std::vector<Load*> AsColumnLoads(const auto& loads) {
    std::vector<Load*> columnLoads;
    columnLoads.reserve(loads.size());
    for (const auto& load : loads) columnLoads.push_back(&dynamic_cast<Load&>(*load));
    return columnLoads;
}

}  // namespace

ZPLR_Last::ZPLR_Last(LoadKind kind) : kind_(kind) { SetTypeNumber(TypeNumberOf(kind)); }

bool ZPLR_Last::ActsAtOneNode() const { return TraitsOf(kind_).extent == Extent::Node; }

// The kind's own part of values_. Storing, reading and the final test in ReduceToPlane go through
// this view and so leave the unused entries alone.
std::span<float> ZPLR_Last::Values() { return std::span(values_).first(TraitsOf(kind_).valueCount); }
std::span<const float> ZPLR_Last::Values() const { return std::span(values_).first(TraitsOf(kind_).valueCount); }

// False means only that the table is full. End moments have no record and count as done.
bool ZPLR_Last::FillKernelRecord(ColumnKernelBlock& block, float factor) const {
    const KindTraits& traits = TraitsOf(kind_);
    if (traits.exported == Export::None) return true;

    // Nodes a to b enclose the segments a to b - 1.
    const int lastPosition = ActsAtOneNode() ? bisKnoten_ : bisKnoten_ - 1;
    // Both values are read even for a kind that has one, so its second entry must stay 0. A self
    // weight of 25 goes out as (25, 0), a vertical force of 100 is swapped to (0, 100).
    KernelLoadRecord record{traits.code, vonKnoten_, lastPosition, values_[0], values_[1], factor, kriechFaktor_};
    if (traits.exported == Export::Swapped) std::swap(record.value1, record.value2);
    return AppendLoadRecord(block, record);
}

// For nodes 1 to 11, a line load gets 1 and 11, a vertical force gets 1 and 1, and a temperature
// load keeps the nodes it has.
void ZPLR_Last::SetKnoten(int first, int last) {
    const Fit fit = TraitsOf(kind_).fit;
    if (fit == Fit::Stays) return;
    SetVonKnoten(first);
    SetBisKnoten(fit == Fit::Head ? first : last);
}

// Removes what acts outside the plane and returns whether the load is still worth keeping. Kinds
// that act in both planes are left as they are and return true, even with all values at zero.
bool ZPLR_Last::ReduceToPlane(BendingPlane plane) {
    const Planes planes = TraitsOf(kind_).planes;
    if (planes == Planes::Both) return true;

    const bool firstInXZ = planes == Planes::OnlyXZ || planes == Planes::FirstXZ;
    // The first value stays when the plane and the value are both XZ or both not. For a moment,
    // whose first value acts in YZ, the plane XZ gives false: Mx is cleared and My stays.
    const bool keepsFirst = plane == BendingPlane::Skew || (plane == BendingPlane::XZ) == firstInXZ;
    // Here the two values are the ends of one line load in a single plane, so they stay or go
    // together. Their size is not tested.
    if (planes == Planes::OnlyXZ || planes == Planes::OnlyYZ) {
        if (!keepsFirst) values_.fill(0);
        return keepsFirst;
    }
    if (plane != BendingPlane::Skew) values_[keepsFirst ? 1 : 0] = 0;
    // Skew gets here with nothing cleared, so a load whose values are all below the limit returns
    // false there too.
    return std::ranges::any_of(Values(), [](float value) { return std::abs(value) >= kLeastLoadValue; });
}

// CreateLoad supplies the right derived class, and the assignment then copies the members of
// ZPLR_Last and its base. That is enough because the kinds add no data members; one added to a
// kind would be lost here.
std::unique_ptr<ZLoadBase> ZPLR_Last::Clone() const {
    auto copy = CreateLoad(kind_);
    *copy = *this;
    return copy;
}

std::string_view ZPLR_Last::ClassName() const { return TraitsOf(kind_).className; }

// The kind's version header comes first, then that of the common part. No version has another layout.
void ZPLR_Last::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteVersion(kStoredVersion);
    ZLoadBase::Serialize(archive);
    archive.WriteUInt16(vonKnoten_);
    archive.WriteUInt16(bisKnoten_);
    archive.WriteFloat(faktor_);
    archive.WriteFloat(kriechFaktor_);
    // The number of values is not written. The reader takes it from the kind of the object it
    // fills.
    for (float value : Values()) archive.WriteFloat(value);
}

void ZPLR_Last::Serialize(ArchiveReader& archive) {
    archive.ReadVersion();
    archive.ReadVersion();
    ZLoadBase::Serialize(archive);
    vonKnoten_ = archive.ReadUInt16();
    bisKnoten_ = archive.ReadUInt16();
    faktor_ = archive.ReadFiniteFloat();
    kriechFaktor_ = archive.ReadNonNegativeFloat();
    for (float& value : Values()) value = archive.ReadFiniteFloat();
}

std::unique_ptr<ZPLR_Last> CreateLoad(LoadKind kind) { return TraitsOf(kind).create(); }

std::vector<ZPLR_Last*> ColumnLoads(ZLoadManager& manager) { return AsColumnLoads<ZPLR_Last>(manager.GetLoads()); }

std::vector<const ZPLR_Last*> ColumnLoads(const ZLoadManager& manager) {
    return AsColumnLoads<const ZPLR_Last>(manager.GetLoads());
}

std::vector<const ZPLR_Last*> ColumnLoads(const ZLoadGroup& group) {
    return AsColumnLoads<const ZPLR_Last>(group.GetLoadArray());
}

// An empty manager gives false. A load of a foreign class makes ColumnLoads throw before any kind
// is compared.
bool HasLoadOfKind(const ZLoadManager& manager, LoadKind kind) {
    return std::ranges::any_of(ColumnLoads(manager), [kind](const auto* load) { return load->GetLoadKind() == kind; });
}

// This list is not derived from kKinds, so a new kind has to be entered in both.
void RegisterLoadClasses(ClassRegistry& registry) {
    RegisterLoadManagerClasses(registry);
    registry.Add<ZPLR_Eigengewicht, ZPLR_VertikalLast, ZPLR_HorizontalLast, ZPLR_EinzelMoment, ZPLR_LinienLast_X,
                 ZPLR_LinienLast_Y, ZPLR_LinienLast_Z, ZPLR_Temperature, ZPLR_Zwangsverformung_X,
                 ZPLR_Zwangsverformung_Y, ZPLR_Schiefstellung, ZPLR_Vorverformung, ZPLR_EndeMomente>();
}

}  // namespace colapp
