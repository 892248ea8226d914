#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appframe/core/Archive.h"
#include "appframe/loads/ZActionBase.h"

namespace appframe {

// The loads of a position as a tree: actions, their load cases, the alternatives of these, and a group of loads in
// each load case and alternative. A copy shares nothing with the original. Every item keeps its address until it is
// deleted or the manager is assigned to.
class ZLoadManager : public Storable {
public:
    static constexpr std::string_view kClassName = "ZLoadManager";

    ZLoadManager() = default;
    ZLoadManager(const ZLoadManager& other);
    ZLoadManager(ZLoadManager&&) = default;
    ZLoadManager& operator=(const ZLoadManager& other);
    ZLoadManager& operator=(ZLoadManager&&) = default;
    ~ZLoadManager() override = default;

    // In the order in which they were added, whatever their kind.
    const std::vector<std::unique_ptr<ZActionBase>>& GetActions() const { return actions_; }

    // New items go to the end of their list. A load case or alternative gets the lowest free number.
    ZActionBase& AddAction(ActionKind kind, std::string name);
    ZLoadCaseEntry& AddLoadCase(ZActionBase& action, std::string name);
    // Given an alternative, adds another one to the same load case.
    ZLoadCaseEntry& AddAlternative(ZLoadCaseEntry& loadCase, std::string name);
    int NextLoadCaseNumber() const;

    // Each deletes everything below the item too. DeleteLoadCase also takes an alternative.
    void DeleteAction(const ZActionBase& action);
    void DeleteLoadCase(const ZLoadCaseEntry& entry);
    // Returns the number of loads deleted.
    int DeleteLoadsIf(const std::function<bool(ZLoadBase&)>& condition);

    // The group of the load case or alternative with this number, or null.
    ZLoadGroup* GetLoadGroup(int number);
    const ZLoadGroup* GetLoadGroup(int number) const;

    // The loads of the whole tree, in its order.
    std::vector<ZLoadBase*> GetLoads();
    std::vector<const ZLoadBase*> GetLoads() const;
    int GetLoadCount() const;
    // Whether a load of exactly this name exists.
    bool CheckLoadName(std::string_view name) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

private:
    std::vector<std::unique_ptr<ZActionBase>> actions_;
};

// The load manager; the program adds its kinds of load.
void RegisterLoadManagerClasses(ClassRegistry& registry);

}  // namespace appframe
