#include "warm/shell/CVodeOpenPositionDlg.h"

#include <cstdlib>

using namespace appframe;

namespace warm {
namespace {

constexpr std::string_view kHeatProtectionKind = "F.112";
constexpr int kReportStateColumn = 2;

// Where the calculating program leaves a number that is 0 for a position that may be printed. A text that ends
// before it holds none, and one that ends within it holds the digits that are there.
constexpr int kStatusColumn = 70;
constexpr int kStatusWidth = 5;

int StatusOf(const CPosition& position) {
    return std::atoi(Wording(position.GetPict()).mid(kStatusColumn, kStatusWidth).toLatin1().constData());
}

}  // namespace

bool CVodeOpenPositionDlg::IsListed(const CPosition& position) const {
    const bool hasReport = Wording(position.GetFiles()).mid(kReportStateColumn, 1) == "1";
    return position.GetKenner().starts_with(kHeatProtectionKind) && hasReport && StatusOf(position) == 0;
}

}  // namespace warm
