#include "appframe/page/SectionDefinitions.h"

#include <stdexcept>

#include "appframe/page/ZViewBase.h"

namespace appframe {
namespace {

bool AreValid(const SectionScales& scales) { return IsValidScale(scales.length) && IsValidScale(scales.value); }

}  // namespace

ZSectionDefBase::ZSectionDefBase(const SectionScales& scales, std::uint32_t state, int number, TextId title)
    : title_(title), state_(state), number_(number), scales_(scales) {
    if (!AreValid(scales)) throw std::invalid_argument("A section's scales must be finite and positive");
}

void ZSectionDefBase::UpdateSection(ZViewBase& view, bool alone) {
    if (alone) view.DeleteAll();
    view.Delete(number_);
    if (view.Shows(*this)) Compose(view);
}

bool ZSectionDefBase::UpdateSectionAt(ZViewBase& view, const SectionScales& scales, bool alone) {
    // Puts the section's own scales back however the update ends.
    class Restorer {
    public:
        explicit Restorer(SectionScales& kept) : kept_(kept), own_(kept) {}
        Restorer(const Restorer&) = delete;
        Restorer& operator=(const Restorer&) = delete;
        ~Restorer() { kept_ = own_; }

    private:
        SectionScales& kept_;
        SectionScales own_;
    } restorer(scales_);

    if (!SetScales(scales)) return false;
    UpdateSection(view, alone);
    return true;
}

std::string ZSectionDefBase::GetHeadlineString() const { return LoadText(title_); }

bool ZSectionDefBase::SetScales(const SectionScales& scales) {
    SectionScales wanted = scales_;
    if (GetKind() != SectionKind::Text) wanted.length = scales.length;
    if (GetKind() == SectionKind::Result) wanted.value = scales.value;
    if (!AreValid(wanted)) return false;
    scales_ = wanted;
    return true;
}

void ZSectionDefBase::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(StoredVersion());
    SerializeData(archive);
}

void ZSectionDefBase::Serialize(ArchiveReader& archive) {
    archive.ReadVersion();
    SerializeData(archive);
}

void ZSectionDefBase::SerializeData(ArchiveWriter& archive) const {
    archive.WriteInt32(static_cast<std::int32_t>(title_));
    archive.WriteUInt32(state_);
    archive.WriteInt32(number_);
    if (GetKind() != SectionKind::Text) archive.WriteDouble(scales_.length);
    if (GetKind() == SectionKind::Result) archive.WriteDouble(scales_.value);
}

void ZSectionDefBase::SerializeData(ArchiveReader& archive) {
    title_ = static_cast<TextId>(archive.ReadInt32());
    state_ = archive.ReadUInt32();
    number_ = archive.ReadInt32();
    SectionScales scales;
    if (GetKind() != SectionKind::Text) scales.length = archive.ReadDouble();
    if (GetKind() == SectionKind::Result) scales.value = archive.ReadDouble();
    archive.Require(SetScales(scales), "Der Maßstab eines Abschnitts ist ungültig.");
}

}  // namespace appframe
