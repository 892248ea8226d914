#pragma once

#include <QFileDialog>

namespace appframe {

// Has the dialog show the sizes and dates of files in the program's locale rather than in the system's, which Qt's
// file model would follow.
void ShowFileDetailsInProgramLocale(QFileDialog& dialog);

}  // namespace appframe
