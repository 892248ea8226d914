/*
 * Reads and writes the parts from which stored results are built, the reading functions taking the
 * items in the order in which the writing ones put them and refusing damaged values through the
 * archive.
 */
#include "colapp/model/results/StoredResults.h"

#include <algorithm>

#include "appframe/core/Format.h"
#include "colapp/model/StoredVersion.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

using namespace appframe;

namespace colapp {

int ReadPointCount(ArchiveReader& archive) {
    const int count = archive.ReadInt16();
    // Checked before a caller sizes its arrays by the count, so a damaged file cannot ask for a
    // negative or huge size.
    archive.Require(count >= 0 && count <= colsolver::kMaxPoints, "Die Anzahl der Ergebnispunkte ist unzulässig.");
    return count;
}

// No count is written, so the reader needs an array that already has the right length.
void WriteExtremeValues(ArchiveWriter& archive, const ExtremeValues& values) {
    for (const ZPLR_ExtremeValue& extreme : values) {
        archive.WriteFloat(extreme.value);
        archive.WriteInt16(extreme.combination);
        archive.WriteInt16(extreme.variant);
    }
}

void ReadExtremeValues(ArchiveReader& archive, ExtremeValues& values, std::string_view label) {
    for (std::size_t point = 0; point < values.size(); ++point) {
        ZPLR_ExtremeValue& extreme = values[point];
        extreme.value = ReadFiniteResult(
            archive, [&] { return Format(text::StoredResultNotFinite, label, static_cast<int>(point) + 1); });
        extreme.combination = archive.ReadInt16();
        extreme.variant = archive.ReadInt16();
    }
}

bool AreFinite(const ExtremeValues& values) {
    return std::ranges::all_of(values, [](const ZPLR_ExtremeValue& extreme) { return std::isfinite(extreme.value); });
}

void WritePadding(ArchiveWriter& archive) { archive.WriteUInt16(0); }

void SkipPadding(ArchiveReader& archive, ClassVersion version) {
    // The old format has no padding; reading it there would shift all that follows by two bytes.
    if (!IsOldFormat(version)) archive.ReadUInt16();
}

}  // namespace colapp
