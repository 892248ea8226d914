#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "appframe/loads/ZLoadManager.h"
#include "colapp/model/options/BendingPlane.h"

struct ColumnKernelBlock;

namespace colapp {

// Each is named after its class in LoadKinds.h.
enum class LoadKind {
    Eigengewicht = 1,
    VertikalLast,
    HorizontalLast,
    EinzelMoment,
    LinienLast_X,
    LinienLast_Y,
    LinienLast_Z,
    Temperature,
    Zwangsverformung_X,
    Zwangsverformung_Y,
    Schiefstellung,
    Vorverformung,
    EndeMomente
};
inline constexpr int kLoadKindCount = 13;

// The largest magnitude of a stored load value that still counts as no load, in the value's own unit: kN for the
// vertical force at the head of a model column, m/m for an inclination and m for an initial bow. Up to it a vertical
// force adds nothing to the model column's axial force, and an inclination or bow is neither printed nor drawn. A
// float, as the values are; compared with their double copies it separates them in the same place.
inline constexpr float kNegligibleLoadValue = 5e-6f;

// The largest magnitude of a force, a moment or a temperature difference of a load that the table of the loads does not
// print and the load picture does not draw [kN, kNm, K]. A float, as the values are.
inline constexpr float kNegligibleForce = 0.0005f;

// A load's value counts from this magnitude on, for every kind; a load without such a value is empty. A float, as the
// values are.
inline constexpr float kLeastLoadValue = 0.0005f;

// The type number with which a load of this kind starts: the key of its icon.
constexpr int TypeNumberOf(LoadKind kind) { return static_cast<int>(kind) + 9; }

// A load on the column. Node 1 is the head; a load acts from VonKnoten down to BisKnoten, which are equal for the
// kinds that act at one node.
class ZPLR_Last : public appframe::ZLoadBase {
public:
    ~ZPLR_Last() override = default;

    LoadKind GetLoadKind() const { return kind_; }
    // True for forces, moments and imposed deformations.
    bool ActsAtOneNode() const;

    int GetVonKnoten() const { return vonKnoten_; }
    int GetBisKnoten() const { return bisKnoten_; }
    int SetVonKnoten(int node) { return vonKnoten_ = static_cast<std::uint16_t>(node); }
    int SetBisKnoten(int node) { return bisKnoten_ = static_cast<std::uint16_t>(node); }
    // Stored only: the kernel gets the factor of the combination.
    float GetFaktor() const { return faktor_; }
    // The share of the load that acts long enough to cause creep.
    float GetKriechFaktor() const { return kriechFaktor_; }
    void SetKriechFaktor(float factor) { kriechFaktor_ = factor; }

    // The kind's one, two or four values in stored order; the classes of LoadKinds.h give them their names.
    std::span<float> Values();
    std::span<const float> Values() const;

    // Appends the load's record, with the combination's factor, to the block's load table; end moments have none.
    // False when the table is full.
    [[nodiscard]] bool FillKernelRecord(ColumnKernelBlock& block, float factor) const;

    // Fits the load to a model column with these end nodes. Self weight, line loads and end moments take the range,
    // forces and moments go to the first node, and the other kinds stay where they are.
    void SetKnoten(int first, int last);

    // Clears the values that do not act in the plane. False when nothing is left and the load should be deleted.
    bool ReduceToPlane(BendingPlane plane);

    std::unique_ptr<appframe::ZLoadBase> Clone() const override;
    std::string_view ClassName() const override;
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

protected:
    explicit ZPLR_Last(LoadKind kind);
    ZPLR_Last(const ZPLR_Last&) = default;
    ZPLR_Last& operator=(const ZPLR_Last&) = default;

    std::array<float, 4> values_{};

private:
    LoadKind kind_;
    std::uint16_t vonKnoten_ = 0;
    std::uint16_t bisKnoten_ = 0;
    float faktor_ = 1.0f;
    float kriechFaktor_ = 0.7f;
};

// A new load of the kind's class, with its default values.
std::unique_ptr<ZPLR_Last> CreateLoad(LoadKind kind);

// The loads of a column's load manager, or of one of its groups, in order.
std::vector<ZPLR_Last*> ColumnLoads(appframe::ZLoadManager& manager);
std::vector<const ZPLR_Last*> ColumnLoads(const appframe::ZLoadManager& manager);
std::vector<const ZPLR_Last*> ColumnLoads(const appframe::ZLoadGroup& group);

bool HasLoadOfKind(const appframe::ZLoadManager& manager, LoadKind kind);

// The load manager and the thirteen kinds.
void RegisterLoadClasses(appframe::ClassRegistry& registry);

}  // namespace colapp
