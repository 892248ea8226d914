#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "appframe/core/Archive.h"

namespace appframe {

// How far the work on a position has come.
enum class DOC_STATE { InputIncomplete = 1, ReadyToCalculate = 2, Calculated = 3 };

// The document of one position. A program's document overrides the two Serialize operations and calls the base's
// at the place where the framework's data stand in its file.
class ZDocument {
public:
    ZDocument() = default;
    ZDocument(const ZDocument&) = delete;
    ZDocument& operator=(const ZDocument&) = delete;
    virtual ~ZDocument() = default;

    // Readies the document of a new position: untitled and not modified.
    virtual bool OnNewDocument();

    virtual void Serialize(ArchiveWriter& archive) const;
    virtual void Serialize(ArchiveReader& archive);
    // Adds the classes that the document's file may hold.
    virtual void RegisterClasses(ClassRegistry& classes) const;

    // Reads the file and binds the document to it. Throws FileError or DamagedFile; the document must then be
    // discarded.
    void Load(const std::filesystem::path& file);
    // Saves safely and binds the document to the file. Throws FileError and then leaves file and document as they were.
    void Save(const std::filesystem::path& file);

    Bytes ToBytes() const;
    // Throws DamagedFile, as Load does.
    void FromBytes(std::span<const std::uint8_t> bytes);

    // Empty while the document is bound to no file.
    const std::filesystem::path& GetPathName() const { return path_; }

    // The folder of the project that the position belongs to: that of its file, or else the one it was given when it
    // was made; empty when it has neither.
    std::filesystem::path GetProjectFolder() const { return path_.empty() ? projectFolder_ : path_.parent_path(); }
    void SetProjectFolder(std::filesystem::path folder) { projectFolder_ = std::move(folder); }

    // The name of the document's window: the file's name unless it is set.
    const std::string& GetTitle() const { return title_; }
    void SetTitle(std::string title);

    // What the head of a printed page calls the position; stored with the document and empty until it is given.
    const std::string& GetPositionName() const { return positionName_; }
    void SetPositionName(std::string name);

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);

    virtual DOC_STATE GetStateDocument() const { return DOC_STATE::InputIncomplete; }
    // Whether the results of a calculated document came with findings, such as a check that fails.
    virtual bool HasFindings() const { return false; }
    virtual void SetStateDocument(DOC_STATE /*state*/) {}

    // Called after a change of the file, the title, the position's name or the modified flag.
    void SetChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }

protected:
    // For a reader that puts something else in the place of the file's content: Load then leaves the document
    // unbound, so that saving cannot overwrite the file.
    void DisownFile() { disownsFile_ = true; }

private:
    void BindTo(const std::filesystem::path& file);
    void Changed() const;

    std::filesystem::path path_;
    std::filesystem::path projectFolder_;
    std::string title_;
    std::string positionName_;
    bool modified_ = false;
    bool disownsFile_ = false;
    std::function<void()> changeListener_;
};

}  // namespace appframe
