#pragma once

#include <QStringList>
#include <filesystem>
#include <string>

namespace testsupport {

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

// Runs a program to its end, without a display and without the platform that the tests have chosen.
Outcome Execute(const std::filesystem::path& program, const QStringList& arguments);

}  // namespace testsupport
