#pragma once

#include <QIcon>

namespace colapp {

// The picture of desktop/colapp.svg.
QIcon ProgramIcon();
QIcon CalculateIcon();

}  // namespace colapp
