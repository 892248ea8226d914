#pragma once

#include <istream>
#include <vector>

#include "warm/report/Records.h"

namespace warm {

struct Report {
    std::vector<CVodeRecord> records;  // in file order
    bool complete = true;              // false when a broken record ended the reading; those before it are kept
};

// Reads a ".300" report from a binary stream.
Report ReadReport(std::istream& report);

// One empty record of each kind, in the order of the blank forms.
std::vector<CVodeRecord> BlankRecords();

}  // namespace warm
