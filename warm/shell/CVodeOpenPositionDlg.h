#pragma once

#include "appframe/ui/dialogs/ZV_OpenPosition.h"

namespace warm {

// Offers the heat-protection positions whose report is ready to be read.
class CVodeOpenPositionDlg : public appframe::ZV_OpenPosition {
public:
    using ZV_OpenPosition::ZV_OpenPosition;

protected:
    bool IsListed(const appframe::CPosition& position) const override;
};

}  // namespace warm
