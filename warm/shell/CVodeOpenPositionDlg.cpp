#include "warm/shell/CVodeOpenPositionDlg.h"

#include <cstdlib>

using namespace appframe;

namespace warm {
namespace {

constexpr std::string_view kHeatProtectionKind = "F.112";
constexpr int kReportStateColumn = 2;

// Where the calculating program leaves a number that is 0 for a position that may be printed.
constexpr int kStatusColumn = 70;
constexpr int kStatusWidth = 5;

int StatusOf(const CPosition& position) {
    const QString status = Wording(position.GetPict()).mid(kStatusColumn, kStatusWidth);
    return status.size() < kStatusWidth ? 0 : std::atoi(status.toLatin1().constData());
}

}  // namespace

bool CVodeOpenPositionDlg::IsListed(const CPosition& position) const {
    const bool hasReport = Wording(position.GetFiles()).mid(kReportStateColumn, 1) == "1";
    return position.GetKenner().starts_with(kHeatProtectionKind) && hasReport && StatusOf(position) == 0;
}

}  // namespace warm
