#pragma once

#include "appframe/ui/frame/Commands.h"

// The frame's commands and colapp's own.
namespace colapp::command {

using namespace appframe::command;

enum : appframe::CommandId {
    Materials = 32771,
    CalcOptions = 32772,
    System = 32773,
    Supports = 32774,
    Loads = 32775,
    Combinations = 32777,
    Calculate = 50011,
    CalcMessages = 50014,
    SectionLibrary = 50024,
};

}  // namespace colapp::command
