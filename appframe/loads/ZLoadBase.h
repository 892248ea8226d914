#pragma once

#include <memory>
#include <string>
#include <utility>

#include "appframe/core/Archive.h"

namespace appframe {

// What the load manager knows of a load. Each program derives its own kinds and registers them for reading.
class ZLoadBase : public Storable {
public:
    virtual std::unique_ptr<ZLoadBase> Clone() const = 0;

    const std::string& GetNameText() const { return name_; }
    void SetNameText(std::string name) { name_ = std::move(name); }

    // The key of the load's icon in the load manager's tree.
    int GetTypeNumber() const { return typeNumber_; }
    void SetTypeNumber(int typeNumber) { typeNumber_ = typeNumber; }

    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

private:
    std::string name_;
    int typeNumber_ = 0;
};

}  // namespace appframe
