#pragma once

#include "appframe/page/ZViewBase.h"

namespace warm {

// The only section of warm's printed document: a sheet for each record of its CWarmeschutzDoc.
class CVodeFormulars : public appframe::ZSectionDefText {
public:
    static constexpr std::string_view kClassName = "CVodeFormulars";

    CVodeFormulars();

    std::string_view ClassName() const override { return kClassName; }
    void Compose(appframe::ZViewBase& view) override;
};

// warm's printed document.
class FormPages : public appframe::ZViewBase {
public:
    using ZViewBase::ZViewBase;

    // Once for each new document; a loaded one brings its section along.
    void InsertFormSection();

    // Forms carry no head, so this only names the print job. Unlike the title it outlasts a report that cannot be read,
    // and the sheets stay as they are.
    appframe::PageHead GetPageHead() const override;

    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;
};

}  // namespace warm
