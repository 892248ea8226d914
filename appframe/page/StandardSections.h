#pragma once

#include <string>
#include <string_view>

#include "appframe/page/SectionDefinitions.h"

namespace appframe {

// The position's name as the title of the document, and below it the user's free text.
class ZSecDef_PosText : public ZSectionDefText {
public:
    static constexpr std::string_view kClassName = "ZSecDef_PosText";

    explicit ZSecDef_PosText(int number = 0) : ZSectionDefText(kSectionUpdated, number) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    std::string_view ClassName() const override { return kClassName; }
    std::string GetHeadlineString() const override { return "Positionstext"; }
    void Compose(ZViewBase& view) override;
    void SerializeData(ArchiveWriter& archive) const override;
    void SerializeData(ArchiveReader& archive) override;

private:
    std::string text_;
};

// The heading above the input sections.
class ZSecDef_InputDataText : public ZSectionDefText {
public:
    static constexpr std::string_view kClassName = "ZSecDef_InputDataText";

    explicit ZSecDef_InputDataText(int number = 1) : ZSectionDefText(kSectionUpdated, number) {}

    std::string_view ClassName() const override { return kClassName; }
    std::string GetHeadlineString() const override { return "Eingabedaten"; }
    void Compose(ZViewBase& view) override;
};

// The heading above the result sections.
class ZSecDef_OutputDataText : public ZSectionDefText {
public:
    static constexpr std::string_view kClassName = "ZSecDef_OutputDataText";

    explicit ZSecDef_OutputDataText(int number = 12) : ZSectionDefText(kSectionUpdated, number) {}

    std::string_view ClassName() const override { return kClassName; }
    std::string GetHeadlineString() const override { return "Ergebnisse"; }
    void Compose(ZViewBase& view) override;
};

// The three classes above.
void RegisterPageClasses(ClassRegistry& classes);

}  // namespace appframe
