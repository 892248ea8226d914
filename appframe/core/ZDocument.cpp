/*
 * Moves a document between memory and its file. Loading turns the file's bytes into an archive and
 * hands it to the virtual Serialize, and saving goes the opposite way; both normally end in
 * BindTo, which takes over path and title and clears the modified flag. The setters report to the
 * change listener through Changed.
 */
#include "appframe/core/ZDocument.h"

#include "appframe/core/Files.h"

namespace appframe {

namespace {

constexpr ClassVersion kVersion{1, 0};

}  // namespace

bool ZDocument::OnNewDocument() {
    path_.clear();
    SetModifiedFlag(false);
    return true;
}

void ZDocument::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kVersion);
    archive.WriteString(positionName_);
}

void ZDocument::Serialize(ArchiveReader& archive) {
    archive.Require(archive.ReadVersion() == kVersion, "Sie ist kein Dokument dieses Programms.");
    positionName_ = archive.ReadString();
}

void ZDocument::RegisterClasses(ClassRegistry& /*classes*/) const {}

void ZDocument::Load(const std::filesystem::path& file) {
    FromBytes(ReadWholeFile(file));
    // Serialize may have called DisownFile while FromBytes ran; path, title and modified flag then
    // stay as they were.
    if (!disownsFile_) BindTo(file);
}

void ZDocument::Save(const std::filesystem::path& file) {
    // Binding follows the writing, so an exception from SaveFileSafely leaves path, title and
    // modified flag untouched.
    SaveFileSafely(file, ToBytes());
    BindTo(file);
}

Bytes ZDocument::ToBytes() const {
    ArchiveWriter archive;
    Serialize(archive);
    return archive.Data();
}

void ZDocument::FromBytes(std::span<const std::uint8_t> bytes) {
    ClassRegistry classes;
    RegisterClasses(classes);
    ArchiveReader archive(bytes, std::move(classes));
    // Must be cleared before Serialize, which is where a reader may set it again.
    disownsFile_ = false;
    Serialize(archive);
}

void ZDocument::SetTitle(std::string title) {
    title_ = std::move(title);
    Changed();
}

void ZDocument::SetPositionName(std::string name) {
    positionName_ = std::move(name);
    Changed();
}

void ZDocument::SetModifiedFlag(bool modified) {
    modified_ = modified;
    Changed();
}

void ZDocument::BindTo(const std::filesystem::path& file) {
    // An absolute path still names the same file after the current directory changes.
    path_ = std::filesystem::absolute(file);
    title_ = file.filename().string();
    // Comes last because it calls the listener, which then already sees the new path and title.
    SetModifiedFlag(false);
}

void ZDocument::Changed() const {
    if (changeListener_) changeListener_();
}

}  // namespace appframe
