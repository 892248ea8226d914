#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appframe/loads/ZLoadCaseEntry.h"

namespace appframe {

// A transfer action holds design values taken over from another member; it enters every combination unfactored.
enum class ActionKind : std::uint16_t { Permanent = 1, Variable = 2, Accidental = 4, Transfer = 8 };

// The combination coefficients of a variable action: rare, frequent and quasi-permanent.
struct PsiValues {
    double psi0 = 1.0;
    double psi1 = 1.0;
    double psi2 = 1.0;

    bool operator==(const PsiValues&) const = default;
};

// Categories 1 to 6 take their coefficients from the national parameters; this one has the action's own.
inline constexpr int kOwnPsiCategory = 7;

struct ActionCategory {
    int number;
    std::string_view name;  // as the user reads it
};

std::span<const ActionCategory> ActionCategories();
PsiValues PsiOfCategory(int category);

// An action of any kind with its load cases, which all act together. The values of the other kinds are kept, so that
// the kind can be changed back and forth. ZLoadManager adds and deletes the load cases.
class ZActionBase {
public:
    ZActionBase(ActionKind kind, std::string name);
    ZActionBase(const ZActionBase& other);
    ZActionBase& operator=(const ZActionBase&) = delete;
    ~ZActionBase() = default;

    ActionKind GetKind() const { return kind_; }
    void SetKind(ActionKind kind) { kind_ = kind; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Of a variable action: 1 to kOwnPsiCategory.
    int GetCategory() const { return category_; }
    void SetCategory(int category) { category_ = category; }
    const PsiValues& GetPrivPsi() const { return privPsi_; }
    void SetPrivPsi(const PsiValues& psi) { privPsi_ = psi; }
    // The coefficients that apply: the category's or the action's own.
    PsiValues GetPsi() const;

    // The partial factor of an accidental action.
    double GetFactor() const { return factor_; }
    void SetFactor(double factor) { factor_ = factor; }

    const std::vector<std::unique_ptr<ZLoadCaseEntry>>& GetLoadCases() const { return loadCases_; }
    // Each load case followed by its alternatives.
    std::vector<ZLoadCaseEntry*> GetEntries();
    std::vector<const ZLoadCaseEntry*> GetEntries() const;
    bool HasLoads() const;

private:
    friend class ZLoadManager;

    ActionKind kind_;
    std::string name_;
    int category_ = 1;
    PsiValues privPsi_;
    double factor_ = 1.0;
    std::vector<std::unique_ptr<ZLoadCaseEntry>> loadCases_;
};

}  // namespace appframe
