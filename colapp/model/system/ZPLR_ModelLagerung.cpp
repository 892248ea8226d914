/*
 * Turns the way a column is held at head and foot into a buckling length factor β and into the
 * support values of the analysis kernel. The fixed arrangements look their end codes up in a
 * table, while the EC2 kind weighs the stiffness of the adjoining members; both then pass two k
 * values through InterpolateBeta to the nomogram. ComputeBeta returns β without storing it, and
 * Compute multiplies the length by the stored `beta`, so a caller who wants a new β in
 * effectiveLength must assign it before calling Compute. The two Serialize overloads of a class
 * must keep the same field order.
 */
#include "colapp/model/system/ZPLR_ModelLagerung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "appframe/core/Format.h"
#include "codeparam/codeparam.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/system/Nomogram.h"
#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {

using namespace appframe;

namespace {

using Members = std::array<AdjoiningMember, ZPLR_ModelLagerungEC2::kMemberCount>;

constexpr double kNegligibleLength = 0.0005;
// A factor of 0.9996 still counts as fixed, while 0.75 matches neither the fixed nor the pinned
// case.
constexpr double kFactorTolerance = 0.0005;
// Takes a modulus from N/mm² to the kN/m² of the adjoining members: 30000 becomes 30,000,000.
constexpr double kKnPerM2 = 1000;  // to the N/mm²

struct Arrangement {
    EndCode head;
    EndCode foot;
};

// In the order of EndConditionType.
constexpr Arrangement kArrangements[] = {{EndCode::Free, EndCode::Fixed},
                                         {EndCode::Fixed, EndCode::Fixed},
                                         {EndCode::Pinned, EndCode::Fixed},
                                         {EndCode::Pinned, EndCode::Pinned}};

// The enumeration starts at 1 and the table at 0, so KonAuf (3) reads entry 2. The type must be
// one of the four fixed arrangements, because EC2 (5) has no entry.
const Arrangement& ArrangementOf(EndConditionType type) { return kArrangements[static_cast<int>(type) - 1]; }

bool IsBraced(EndConditionType type) { return ArrangementOf(type).head != EndCode::Free; }
// A free end gets the same k as a pinned one. What tells KonFrei from KonAuf is the braced flag
// that goes to the nomogram with the k values.
double KOf(EndCode end) { return end == EndCode::Fixed ? 0 : kInfiniteK; }
float SupportValue(bool held) { return held ? colsolver::kRigidSupport : colsolver::kFreeSupport; }

// The members that meet at one end.
struct Joint {
    int column;
    std::array<int, 2> beams;
};

constexpr Joint kHead{ZPLR_ModelLagerungEC2::kColumnAbove,
                      {ZPLR_ModelLagerungEC2::kHeadBeam1, ZPLR_ModelLagerungEC2::kHeadBeam2}};
constexpr Joint kFoot{ZPLR_ModelLagerungEC2::kColumnBelow,
                      {ZPLR_ModelLagerungEC2::kFootBeam1, ZPLR_ModelLagerungEC2::kFootBeam2}};

// E·I/L [kNm].
double Stiffness(const AdjoiningMember& member) { return member.IsPresent() ? member.E * member.I / member.L : 0; }

// The columns' stiffness over the beams' (EC2 equation 4.60).
double StiffnessRatio(const Members& members, const Joint& joint, const AdjoiningMember& ownColumn) {
    double beams = 0;
    // A beam pinned at its far end counts half, and one that is free there adds nothing. Columns
    // of 40000 and 20000 kNm over one pinned beam of 60000 kNm give 60000 / 30000 = 2.
    for (int beam : joint.beams) beams += members[beam].farEndFactor * Stiffness(members[beam]);
    // Absent members contribute exactly 0, so the comparison catches a joint without beams before
    // the division. The cap below keeps very soft beams from giving more than that same k.
    if (beams == 0) return kInfiniteK;
    return std::min((Stiffness(members[joint.column]) + Stiffness(ownColumn)) / beams, kInfiniteK);
}

// The moment that turns a member's near end by one radian is 4·E·I/L with the far end fixed and 3·E·I/L with it pinned.
double RotationalStiffness(const Members& members, const Joint& joint) {
    double sum = 0;
    for (int index : {joint.column, joint.beams[0], joint.beams[1]}) {
        const AdjoiningMember& member = members[index];
        // Unlike the ratio above, the factor selects a case here and is no multiplier, and it
        // counts for the column too. A fixed and a pinned beam of 10000 kNm each give 40000 +
        // 30000 = 70000 kNm/rad; a far end that is neither adds nothing.
        const auto farEndIs = [&](double factor) { return std::abs(member.farEndFactor - factor) < kFactorTolerance; };
        if (farEndIs(AdjoiningMember::kFarEndFixed)) sum += 4 * Stiffness(member);
        if (farEndIs(AdjoiningMember::kFarEndPinned)) sum += 3 * Stiffness(member);
    }
    return sum;
}

}  // namespace

void ZPLR_ModelLagerung::Compute(double length, double E, double I) {
    // Called for the k values and markers it refreshes. The returned β is dropped, so that a
    // `beta` set elsewhere, by the user for instance, stays in force.
    ComputeBeta(length, E, I);
    effectiveLength = beta * length;
}

double ZPLR_ModelLagerung::InterpolateBeta(double kA, double kB, bool braced) {
    // The markers record the raising but do not carry it out: ReadNomogram gets both k values as
    // they came in. A k of exactly kSmallestK leaves its marker at 0.
    kARaised = kA < kSmallestK ? kSmallestK : 0;
    kBRaised = kB < kSmallestK ? kSmallestK : 0;
    return ReadNomogram(kA, kB, braced);
}

void ZPLR_ModelLagerung::SupplyMissingBeta(double length, double E, double I) {
    // Zero stands for a missing β, which is what the reader leaves when the archive holds none.
    if (beta == 0) beta = ComputeBeta(length, E, I);
}

void ZPLR_ModelLagerung::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    archive.WriteDouble(effectiveLength);
    archive.WriteFlag(nonSway);
    archive.WriteDouble(beta);
    archive.WriteFlag(restraintInKernel);
    archive.WriteFlag(betaByUser);
    // The spare values keep their place between the markers and the slenderness, where the reader
    // expects them.
    for (double value : {kARaised, kBRaised, spare_[0], spare_[1], slenderness}) archive.WriteDouble(value);
}

void ZPLR_ModelLagerung::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    effectiveLength = archive.ReadFiniteDouble();
    nonSway = archive.ReadUInt16() == 1;
    // Cleared before the version is looked at, so that an object read over an earlier state keeps
    // none of these values when the archive lacks them. A `beta` left at 0 is the sign
    // SupplyMissingBeta looks for.
    beta = kARaised = kBRaised = slenderness = 0;
    betaByUser = false;
    spare_ = {};
    if (HoldsItemOfMinor(version, 1)) {
        beta = archive.ReadNonNegativeDouble();
        restraintInKernel = archive.ReadUInt16() == 1;
    }
    if (HoldsItemOfMinor(version, 2)) {
        betaByUser = archive.ReadFlag();
        kARaised = archive.ReadFiniteDouble();
        kBRaised = archive.ReadFiniteDouble();
        for (double& value : spare_) value = archive.ReadDouble();
    }
    if (HoldsItemOfMinor(version, 3)) slenderness = archive.ReadFiniteDouble();
}

FixedArrangement::FixedArrangement(EndConditionType type) : type_(type) {
    nonSway = IsBraced(type);
    // Within the constructor this call reaches the version of this class, which needs type_ to be
    // set already. It ignores its arguments, hence the zeros.
    beta = ComputeBeta(0, 0, 0);
}

std::unique_ptr<ZPLR_ModelLagerung> FixedArrangement::Clone() const {
    // This class does not know which of its subclasses it belongs to, so the factory creates the
    // object from the type, and Assign copies the shared fields.
    auto clone = CreateEndCondition(type_);
    clone->Assign(*this);
    return clone;
}

void FixedArrangement::Assign(const ZPLR_ModelLagerung& source) {
    // The types are compared because a cast to FixedArrangement would also accept one of the other
    // three arrangements.
    if (source.GetTyp() != type_) throw std::bad_cast();
    ZPLR_ModelLagerung::operator=(source);
}

double FixedArrangement::ComputeBeta(double /*length*/, double /*E*/, double /*I*/) {
    return InterpolateBeta(GetKA(), GetKB(), IsBraced(type_));
}

EndSprings FixedArrangement::GetKernelConditions() const {
    // KonAuf, for example, gives a head that is held but free to turn and a foot that is rigid in
    // both, thus -1, 0, -1, -1.
    const auto [head, foot] = ArrangementOf(type_);
    return {SupportValue(head != EndCode::Free), SupportValue(head == EndCode::Fixed),
            SupportValue(foot != EndCode::Free), SupportValue(foot == EndCode::Fixed)};
}

EndCode FixedArrangement::GetEndCodeA() const { return ArrangementOf(type_).head; }
EndCode FixedArrangement::GetEndCodeB() const { return ArrangementOf(type_).foot; }
double FixedArrangement::GetKA() const { return KOf(ArrangementOf(type_).foot); }
double FixedArrangement::GetKB() const { return KOf(ArrangementOf(type_).head); }

void FixedArrangement::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    ZPLR_ModelLagerung::Serialize(archive);
}

void FixedArrangement::Serialize(ArchiveReader& archive) {
    // The version is not evaluated, but it has to be read to bring the archive to the base class's
    // own version.
    archive.ReadVersion();
    ZPLR_ModelLagerung::Serialize(archive);
    SupplyMissingBeta(0, 0, 0);
}

bool AdjoiningMember::IsPresent() const { return L > kNegligibleLength; }

std::unique_ptr<ZPLR_ModelLagerung> ZPLR_ModelLagerungEC2::Clone() const {
    return std::make_unique<ZPLR_ModelLagerungEC2>(*this);
}

void ZPLR_ModelLagerungEC2::Assign(const ZPLR_ModelLagerung& source) {
    *this = dynamic_cast<const ZPLR_ModelLagerungEC2&>(source);
}

double ZPLR_ModelLagerungEC2::ComputeBeta(double length, double E, double I) {
    // The length divides E·I, so a column of negligible length counts as absent and adds nothing
    // at either joint.
    const AdjoiningMember ownColumn{.E = E * kKnPerM2, .I = I, .L = length};
    kA = StiffnessRatio(members, kHead, ownColumn);
    kB = StiffnessRatio(members, kFoot, ownColumn);
    return InterpolateBeta(kA, kB, nonSway);
}

EndSprings ZPLR_ModelLagerungEC2::GetKernelConditions() const {
    // A spring of stiffness 0, as at an end without members, is the same value as a free support.
    // Both translations are rigid whatever nonSway says; that flag acts through the nomogram.
    const auto spring = [this](double stiffness) {
        return restraintInKernel ? static_cast<float>(stiffness) : colsolver::kFreeSupport;
    };
    return {colsolver::kRigidSupport, spring(GetBeamStiffnessA()), colsolver::kRigidSupport,
            spring(GetBeamStiffnessB())};
}

double ZPLR_ModelLagerungEC2::GetBeamStiffnessA() const { return RotationalStiffness(members, kHead); }
double ZPLR_ModelLagerungEC2::GetBeamStiffnessB() const { return RotationalStiffness(members, kFoot); }

void ZPLR_ModelLagerungEC2::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    ZPLR_ModelLagerung::Serialize(archive);
    for (const AdjoiningMember& member : members) {
        for (double value : {member.E, member.I, member.L, member.farEndFactor}) archive.WriteDouble(value);
    }
    archive.WriteDouble(kA);
    archive.WriteDouble(kB);
    // The member flags follow the k values in a block of their own and are not stored beside their
    // members, so the reader needs a second loop as well.
    for (const AdjoiningMember& member : members) archive.WriteFlag(member.memberWord);
}

// A missing β depends on the column, whose reader supplies it.
void ZPLR_ModelLagerungEC2::Serialize(ArchiveReader& archive) {
    const ClassVersion version = archive.ReadVersion();
    ZPLR_ModelLagerung::Serialize(archive);
    for (AdjoiningMember& member : members) {
        for (double* value : {&member.E, &member.I, &member.L, &member.farEndFactor}) {
            *value = archive.ReadNonNegativeDouble();
        }
    }
    kA = HoldsItemOfMinor(version, 1) ? archive.ReadFiniteDouble() : 0;
    kB = HoldsItemOfMinor(version, 1) ? archive.ReadFiniteDouble() : 0;
    for (AdjoiningMember& member : members) {
        member.memberWord = HoldsItemOfMinor(version, 2) ? archive.ReadFlag() : true;
    }
}

std::unique_ptr<ZPLR_ModelLagerung> CreateEndCondition(EndConditionType type) {
    switch (type) {
        case EndConditionType::KonFrei: return std::make_unique<ZPLR_ModelLagerungKonFrei>();
        case EndConditionType::KonKon: return std::make_unique<ZPLR_ModelLagerungKonKon>();
        case EndConditionType::KonAuf: return std::make_unique<ZPLR_ModelLagerungKonAuf>();
        case EndConditionType::AufAuf: return std::make_unique<ZPLR_ModelLagerungAufAuf>();
        case EndConditionType::EC2: return std::make_unique<ZPLR_ModelLagerungEC2>();
    }
    // Reached by a number that matches no enumerator, as a cast from a stored integer can produce.
    throw std::invalid_argument("unknown kind of end condition");
}

bool ZPLR_ModelLagerung::IsTooSlender() const {
    // With a limit of 140, a slenderness of 139.996 prints as 140.00 and is too slender, while
    // 139.994 prints as 139.99 and passes. The text is parsed back so that the comparison sees the
    // rounded number.
    const std::string printed = Format("%.2f", slenderness);
    double value = slenderness;
    std::from_chars(printed.data(), printed.data() + printed.size(), value);
    return value >= Lambda_maximum();
}

}  // namespace colapp
