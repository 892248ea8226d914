/*
 * Writes the name and then the type number; the reader must keep the same order.
 */
#include "appframe/loads/ZLoadBase.h"

namespace appframe {

void ZLoadBase::Serialize(ArchiveWriter& archive) const {
    archive.WriteString(name_);
    archive.WriteInt32(typeNumber_);
}

void ZLoadBase::Serialize(ArchiveReader& archive) {
    name_ = archive.ReadString();
    typeNumber_ = archive.ReadInt32();
}

}  // namespace appframe
