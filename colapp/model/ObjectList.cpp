/*
 * Writes and reads a list through a temporary ObjectList: writing borrows the caller's element
 * pointers, while reading collects owned elements in read_, from which the header's Read hands
 * them on under their own class.
 */
#include "colapp/model/ObjectList.h"

namespace colapp {

using namespace appframe;

void ObjectList::Write(ArchiveWriter& archive, std::vector<const Storable*> elements) {
    ObjectList list;
    list.toWrite_ = std::move(elements);
    archive.WriteObject(&list);
}

void ObjectList::Serialize(ArchiveWriter& archive) const {
    archive.WriteCount(toWrite_.size());
    for (const Storable* element : toWrite_) archive.WriteObject(element);
}

void ObjectList::Serialize(ArchiveReader& archive) {
    constexpr std::size_t kTagSize = 2;
    for (std::size_t left = archive.ReadCount(kTagSize); left > 0; --left) {
        read_.push_back(archive.ReadRequiredObject<Storable>());
    }
}

}  // namespace colapp
