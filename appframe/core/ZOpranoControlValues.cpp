/*
 * Holds one folder for the whole process in a function-local static, constructed empty on first
 * use and shared by getter and setter.
 */
#include "appframe/core/ZOpranoControlValues.h"

namespace appframe {

namespace {

std::filesystem::path& DefaultPath() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

const std::filesystem::path& ZOpranoControlValues::getDefaultPath() { return DefaultPath(); }

void ZOpranoControlValues::setDefaultPath(std::filesystem::path folder) { DefaultPath() = std::move(folder); }

}  // namespace appframe
