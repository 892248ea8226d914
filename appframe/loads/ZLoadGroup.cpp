/*
 * Owns loads through unique pointers and identifies a load by its address, never by its name or
 * content. Copying clones each load, and storing writes the count followed by the loads as
 * objects.
 */
#include "appframe/loads/ZLoadGroup.h"

#include <algorithm>
#include <stdexcept>

namespace appframe {

ZLoadGroup::ZLoadGroup(const ZLoadGroup& other) {
    for (const auto& load : other.loads_) loads_.push_back(load->Clone());
}

ZLoadBase& ZLoadGroup::AddLoad(std::unique_ptr<ZLoadBase> load) { return *loads_.emplace_back(std::move(load)); }

ZLoadBase& ZLoadGroup::ReplaceLoad(const ZLoadBase& load, std::unique_ptr<ZLoadBase> replacement) {
    // The projection compares the raw pointers, so two loads with equal content are not confused.
    const auto place = std::ranges::find(loads_, &load, &std::unique_ptr<ZLoadBase>::get);
    if (place == loads_.end()) throw std::invalid_argument("the load belongs to another group");
    *place = std::move(replacement);
    // The parameter load refers to a destroyed object from here on, unlike the returned reference.
    return **place;
}

void ZLoadGroup::DeleteLoad(const ZLoadBase& load) {
    // Only the address is compared; a load of another group matches nothing and nothing is
    // deleted.
    DeleteLoadsIf([target = &load](const ZLoadBase& candidate) { return &candidate == target; });
}

int ZLoadGroup::DeleteLoadsIf(const std::function<bool(ZLoadBase&)>& condition) {
    return static_cast<int>(std::erase_if(loads_, [&](const auto& load) { return condition(*load); }));
}

void ZLoadGroup::Serialize(ArchiveWriter& archive) const {
    archive.WriteCount(loads_.size());
    for (const auto& load : loads_) archive.WriteObject(load.get());
}

void ZLoadGroup::Serialize(ArchiveReader& archive) {
    std::vector<std::unique_ptr<ZLoadBase>> loads(archive.ReadCount(sizeof(std::uint16_t)));
    for (auto& load : loads) load = archive.ReadRequiredObject<ZLoadBase>();
    // The previous loads are destroyed only now that all new ones have been read.
    loads_ = std::move(loads);
}

}  // namespace appframe
