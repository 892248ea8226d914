#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/Folders.h"
#include "tests/support/kernel/KernelColumn.h"

namespace colsolver {

using testsupport::CatalogBytes;
using testsupport::CatalogPolygon;
using testsupport::KernelColumn;
using testsupport::TemporaryWorkingFolder;
using testsupport::WriteCatalog;

// Of KernelColumn::GivenValues() [kNm²].
inline constexpr double kGivenStiffness = 32e6 * 0.002;

// The kernel ends its iteration within loose limits (docs/engineering.md); its steel may lie this far below the least
// steel with which a fibre model of its laws stands.
inline constexpr double kKernelShortfall = 0.03;

// A block after its run.
struct KernelRun : ColumnKernelBlock {
    explicit KernelRun(const KernelColumn& column) : ColumnKernelBlock(column.block) { EXPECT_EQ(entry1(this), 1); }

    KernelError Error() const { return static_cast<KernelError>(errorCode); }
    PointCode Code(int index) const { return static_cast<PointCode>(pointReinfCode[index]); }
    int Points() const { return resultCount / 2; }
    int Foot() const { return Points() - 1; }
    // The index of a point's second-order results.
    int Second(int point) const { return Points() + point; }
};

inline KernelRun Solve(const KernelColumn& column) {
    KernelRun run(column);
    EXPECT_EQ(run.Error(), KernelError::None);
    return run;
}

inline KernelError ErrorOf(const KernelColumn& column) { return KernelRun(column).Error(); }

// A stub of the column's last section whose first point has these internal forces.
inline KernelColumn Stub(KernelColumn column, float n, float mx, float my) {
    return column.Segment(0.5f, 1).Cantilever().Plane('S').HeadLoad("V ", 0, -n).HeadLoad("M ", -mx, -my);
}

}  // namespace colsolver
