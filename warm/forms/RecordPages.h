#pragma once

#include "appframe/page/ZViewBase.h"
#include "warm/report/Records.h"

namespace warm {

// Appends the record's sheet to the section. The sheet keeps no reference to the record.
void Compose(const CVodeRecord& record, appframe::ZViewBase& view, int section);

}  // namespace warm
