#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "appframe/loads/ZLoadBase.h"

namespace appframe {

// The loads of one load case or alternative. A copy has loads of its own.
class ZLoadGroup {
public:
    ZLoadGroup() = default;
    ZLoadGroup(const ZLoadGroup& other);
    ZLoadGroup& operator=(const ZLoadGroup&) = delete;
    ~ZLoadGroup() = default;

    const std::vector<std::unique_ptr<ZLoadBase>>& GetLoadArray() const { return loads_; }
    bool IsEmpty() const { return loads_.empty(); }

    ZLoadBase& AddLoad(std::unique_ptr<ZLoadBase> load);
    // Puts the replacement in the place of a load of this group, which is destroyed.
    ZLoadBase& ReplaceLoad(const ZLoadBase& load, std::unique_ptr<ZLoadBase> replacement);
    void DeleteLoad(const ZLoadBase& load);
    // Returns the number of loads deleted.
    int DeleteLoadsIf(const std::function<bool(ZLoadBase&)>& condition);

    void Serialize(ArchiveWriter& archive) const;
    void Serialize(ArchiveReader& archive);

private:
    std::vector<std::unique_ptr<ZLoadBase>> loads_;
};

}  // namespace appframe
