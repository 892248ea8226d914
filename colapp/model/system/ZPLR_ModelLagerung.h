// How the model column is held at its two ends in one bending plane. End A is the head, end B the foot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "appframe/core/Archive.h"

namespace colapp {

// Each is named after its class: the foot first, then the head; Kon is fixed, Auf pinned and Frei free.
enum class EndConditionType : std::uint16_t { KonFrei = 1, KonKon = 2, KonAuf = 3, AufAuf = 4, EC2 = 5 };

// What the sketch draws at one end.
enum class EndCode : std::uint16_t { Free = 0, Pinned = 1, Fixed = 3, Elastic = 9 };

// The kernel's support values: 0 free, -1 rigid, above 0 a spring [kNm/rad].
struct EndSprings {
    float headTranslation = 0;
    float headRotation = 0;
    float footTranslation = 0;
    float footRotation = 0;

    bool operator==(const EndSprings&) const = default;
};

class ZPLR_ModelLagerung : public appframe::Storable {
public:
    ~ZPLR_ModelLagerung() override = default;

    double kARaised = 0;         // 0.4 when the last reading of the nomogram raised its first k to that, else 0
    double kBRaised = 0;         // the same for the second k
    double effectiveLength = 0;  // l0 = β·L [m], as of the last Compute
    bool nonSway = true;
    double beta = 1;
    bool betaByUser = false;
    bool restraintInKernel = true;  // EC2 only: the adjoining members act as rotational springs in the analysis
    double slenderness = 0;         // written by the calculation

    // Whether the slenderness reaches the largest that EC2 4.3.5.3.5 admits. It is judged as it is printed, to two
    // decimals, so that a slenderness printed as 140.00 fails wherever it stands.
    bool IsTooSlender() const;

    virtual EndConditionType GetTyp() const = 0;
    virtual std::unique_ptr<ZPLR_ModelLagerung> Clone() const = 0;
    // Throws std::bad_cast for a source of another kind.
    virtual void Assign(const ZPLR_ModelLagerung& source) = 0;

    // The β of the nomogram for a column of this length [m], modulus [N/mm²] and second moment [m⁴], which only the EC2
    // kind looks at. Refreshes the k values and their markers, but leaves `beta` to the caller.
    virtual double ComputeBeta(double length, double E, double I) = 0;
    // Refreshes the k values likewise and sets effectiveLength from the stored `beta`.
    void Compute(double length, double E, double I);
    // Reads the nomogram and sets the two markers.
    double InterpolateBeta(double kA, double kB, bool braced);

    // End moments can be given only where the analysed column is free to turn at both ends.
    bool AdmitsEndMoments() const {
        return GetTyp() == EndConditionType::AufAuf || (GetTyp() == EndConditionType::EC2 && !restraintInKernel);
    }

    virtual EndSprings GetKernelConditions() const = 0;
    virtual EndCode GetEndCodeA() const = 0;
    virtual EndCode GetEndCodeB() const = 0;
    // The nomogram's arguments: head and foot for the EC2 kind, but foot and head for the others, as in their names.
    virtual double GetKA() const = 0;
    virtual double GetKB() const = 0;
    // The rotational stiffness of the members that adjoin the end [kNm/rad].
    virtual double GetBeamStiffnessA() const { return 0; }
    virtual double GetBeamStiffnessB() const { return 0; }

    // The oldest files have no β. Gives such an object the computed one; the arguments are those of ComputeBeta.
    void SupplyMissingBeta(double length, double E, double I);

    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

protected:
    ZPLR_ModelLagerung() = default;
    ZPLR_ModelLagerung(const ZPLR_ModelLagerung&) = default;
    ZPLR_ModelLagerung& operator=(const ZPLR_ModelLagerung&) = default;

private:
    std::array<double, 2> spare_{};  // stored, and used for nothing
};

// The four arrangements whose k values are constants.
class FixedArrangement : public ZPLR_ModelLagerung {
public:
    EndConditionType GetTyp() const final { return type_; }
    std::unique_ptr<ZPLR_ModelLagerung> Clone() const final;
    void Assign(const ZPLR_ModelLagerung& source) final;
    double ComputeBeta(double length, double E, double I) final;
    EndSprings GetKernelConditions() const final;
    EndCode GetEndCodeA() const final;
    EndCode GetEndCodeB() const final;
    double GetKA() const final;
    double GetKB() const final;

    void Serialize(appframe::ArchiveWriter& archive) const final;
    void Serialize(appframe::ArchiveReader& archive) final;

protected:
    explicit FixedArrangement(EndConditionType type);

private:
    EndConditionType type_;
};

class ZPLR_ModelLagerungKonFrei final : public FixedArrangement {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelLagerungKonFrei";
    ZPLR_ModelLagerungKonFrei() : FixedArrangement(EndConditionType::KonFrei) {}
    std::string_view ClassName() const override { return kClassName; }
};

class ZPLR_ModelLagerungKonKon final : public FixedArrangement {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelLagerungKonKon";
    ZPLR_ModelLagerungKonKon() : FixedArrangement(EndConditionType::KonKon) {}
    std::string_view ClassName() const override { return kClassName; }
};

class ZPLR_ModelLagerungKonAuf final : public FixedArrangement {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelLagerungKonAuf";
    ZPLR_ModelLagerungKonAuf() : FixedArrangement(EndConditionType::KonAuf) {}
    std::string_view ClassName() const override { return kClassName; }
};

class ZPLR_ModelLagerungAufAuf final : public FixedArrangement {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelLagerungAufAuf";
    ZPLR_ModelLagerungAufAuf() : FixedArrangement(EndConditionType::AufAuf) {}
    std::string_view ClassName() const override { return kClassName; }
};

// A column or beam that meets an end of the model column.
struct AdjoiningMember {
    static constexpr double kFarEndFixed = 1.0;
    static constexpr double kFarEndPinned = 0.5;
    static constexpr double kFarEndFree = 0.0;

    bool memberWord = false;  // has been through the dialog; no computation reads it
    double E = 0;             // [kN/m²]
    double I = 0;             // [m⁴]
    double L = 0;             // [m]
    double farEndFactor = kFarEndFixed;

    // A member of no length is left out of every sum.
    bool IsPresent() const;
};

// Elastic restraint by the adjoining members (EC2 4.3.5.3.5).
class ZPLR_ModelLagerungEC2 final : public ZPLR_ModelLagerung {
public:
    static constexpr std::string_view kClassName = "ZPLR_ModelLagerungEC2";
    // Indices of `members`.
    enum Member { kColumnAbove, kColumnBelow, kHeadBeam1, kHeadBeam2, kFootBeam1, kFootBeam2, kMemberCount };

    double kA = 0;  // as of the last ComputeBeta
    double kB = 0;
    std::array<AdjoiningMember, kMemberCount> members;

    ZPLR_ModelLagerungEC2() { restraintInKernel = false; }

    EndConditionType GetTyp() const override { return EndConditionType::EC2; }
    std::unique_ptr<ZPLR_ModelLagerung> Clone() const override;
    void Assign(const ZPLR_ModelLagerung& source) override;
    double ComputeBeta(double length, double E, double I) override;
    EndSprings GetKernelConditions() const override;
    EndCode GetEndCodeA() const override { return EndCode::Elastic; }
    EndCode GetEndCodeB() const override { return EndCode::Elastic; }
    double GetKA() const override { return kA; }
    double GetKB() const override { return kB; }
    double GetBeamStiffnessA() const override;
    double GetBeamStiffnessB() const override;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

std::unique_ptr<ZPLR_ModelLagerung> CreateEndCondition(EndConditionType type);

}  // namespace colapp
