// Lists that are stored as one archived object: a count, then each element as an object.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "appframe/core/Archive.h"

namespace colapp {

// Exists only while a list is being written or read.
class ObjectList : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "CObArray";

    static void Write(appframe::ArchiveWriter& archive, std::vector<const appframe::Storable*> elements);

    // A missing list, a missing element and an element of another class are damage.
    template <class Element>
    static std::vector<std::unique_ptr<Element>> Read(appframe::ArchiveReader& archive) {
        const auto list = archive.ReadRequiredObject<ObjectList>();
        std::vector<std::unique_ptr<Element>> elements;
        for (auto& element : list->read_) {
            archive.Require(dynamic_cast<Element*>(element.get()) != nullptr, "Eine Liste enthält ein fremdes Objekt.");
            elements.emplace_back(static_cast<Element*>(element.release()));
        }
        return elements;
    }

    // The same for lists of values.
    template <class Element>
    static void WriteValues(appframe::ArchiveWriter& archive, const std::vector<Element>& values) {
        std::vector<const appframe::Storable*> elements;
        elements.reserve(values.size());
        for (const Element& value : values) elements.push_back(&value);
        Write(archive, std::move(elements));
    }

    // Before format 20 such a list was a count word and the elements' data without class tags.
    template <class Element>
    static std::vector<Element> ReadValues(appframe::ArchiveReader& archive, bool oldFormat) {
        std::vector<Element> values;
        if (oldFormat) {
            for (int left = archive.ReadUInt16(); left > 0; --left) values.emplace_back().Serialize(archive);
        } else {
            for (const auto& element : Read<Element>(archive)) values.push_back(*element);
        }
        return values;
    }

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

private:
    std::vector<const appframe::Storable*> toWrite_;
    std::vector<std::unique_ptr<appframe::Storable>> read_;
};

}  // namespace colapp
