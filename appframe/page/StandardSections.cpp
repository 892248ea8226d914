#include "appframe/page/StandardSections.h"

#include <sstream>

#include "appframe/page/ZTableArea.h"
#include "appframe/page/ZViewBase.h"

namespace appframe {

void ZSecDef_PosText::Compose(ZViewBase& view) {
    view.SetSectionHeadline(GetSectionNumber(), view.GetPageHead().position, FontIndex::Chapter);

    // A row a line, so that a long text can run over pages.
    auto& table = view.NewArea<ZTableArea>(GetSectionNumber());
    table.SetTableColumnWidth(1, view.GetPageWidth());
    std::istringstream lines(text_);
    int row = 0;
    for (std::string line; std::getline(lines, line);) {
        constexpr const char* kNoBreakSpace = "\u00a0";  // keeps an empty line from being dropped
        table.InputCell(++row, 1, line.empty() ? kNoBreakSpace : line);
    }
}

void ZSecDef_PosText::SerializeData(ArchiveWriter& archive) const {
    ZSectionDefText::SerializeData(archive);
    archive.WriteString(text_);
}

void ZSecDef_PosText::SerializeData(ArchiveReader& archive) {
    ZSectionDefText::SerializeData(archive);
    text_ = archive.ReadString();
}

void ZSecDef_InputDataText::Compose(ZViewBase& view) {
    view.SetSectionHeadline(GetSectionNumber(), GetHeadlineString(), FontIndex::Chapter);
}

void ZSecDef_OutputDataText::Compose(ZViewBase& view) {
    view.SetSectionHeadline(GetSectionNumber(), GetHeadlineString(), FontIndex::Chapter);
}

void RegisterPageClasses(ClassRegistry& classes) {
    classes.Add<ZSecDef_PosText, ZSecDef_InputDataText, ZSecDef_OutputDataText>();
}

}  // namespace appframe
