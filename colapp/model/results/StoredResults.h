// What the stored forms of both results classes share.
#pragma once

#include <cmath>
#include <string_view>

#include "appframe/core/Archive.h"
#include "colapp/model/results/ZPLR_ExtremeValue.h"

namespace colapp {

// Refuses more points than a column can have.
int ReadPointCount(appframe::ArchiveReader& archive);

void WriteExtremeValues(appframe::ArchiveWriter& archive, const ExtremeValues& values);
// Reads as many values as the array has. A value that is no finite number is damage, named by `label` as the printout
// names the array ("max. My_II") and by its point.
void ReadExtremeValues(appframe::ArchiveReader& archive, ExtremeValues& values, std::string_view label);
// Whether each of the values is a finite number, as ReadExtremeValues requires.
bool AreFinite(const ExtremeValues& values);

// A stored result that must be a finite number; `reason` gives the German sentence that names it, and is called only
// when it is not.
template <class Reason>
float ReadFiniteResult(appframe::ArchiveReader& archive, const Reason& reason) {
    const float value = archive.ReadFloat();
    if (!std::isfinite(value)) archive.Require(false, reason());
    return value;
}

// Two bytes without meaning, which align the records of the current format.
void WritePadding(appframe::ArchiveWriter& archive);
void SkipPadding(appframe::ArchiveReader& archive, appframe::ClassVersion version);

// A 2-byte code of an enumeration that counts from 0 to `last`.
template <class Code>
Code ReadCode(appframe::ArchiveReader& archive, Code last) {
    const std::int16_t code = archive.ReadInt16();
    archive.Require(code >= 0 && code <= static_cast<std::int16_t>(last), "Ein Hinweis der Bemessung ist unbekannt.");
    return static_cast<Code>(code);
}

template <class Code>
void WriteCode(appframe::ArchiveWriter& archive, Code code) {
    archive.WriteInt16(static_cast<std::int16_t>(code));
}

}  // namespace colapp
