#pragma once

#include <string>
#include <vector>

#include "colapp/model/ColumnModel.h"

namespace colapp {

// One line for everything in the input that keeps the column from being calculated, each naming its culprit.
std::vector<std::string> FindInputFaults(const ColumnModel& model);

}  // namespace colapp
