// colapp-examples FOLDER: enters and calculates the example columns and writes their files into the folder, which for
// the committed ones is examples/Beispielprojekt. Exits 0, or 1 with a message on standard error.

#include <iostream>

#include "appframe/core/PrivateWorkingFolder.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/printed/ExampleColumns.h"
#include "tests/support/printed/PrintedColumn.h"

using namespace appframe;
using namespace testsupport;

namespace {

void WriteExamples(const std::filesystem::path& folder) {
    LoadResourceLibrary("colprint");
    LoadResourceLibrary("colinput");

    const PrivateWorkingFolder workingFolder;
    for (const ExampleColumn& example : kExampleColumns) {
        PrintedColumn column(PlainMeasurer::Instance());
        example.enter(column.document);
        column.FollowInput();
        if (column.Calculate() != colapp::RunEnd::Succeeded) {
            throw std::runtime_error(example.fileName + (": " + column.document.GetCalcMessage()));
        }
        column.document.Save(folder / example.fileName);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: colapp-examples ORDNER\n";
        return 1;
    }
    try {
        WriteExamples(std::filesystem::absolute(argv[1]));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
