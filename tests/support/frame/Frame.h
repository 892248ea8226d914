#pragma once

// Operates a program's main frame as a user does.

#include <filesystem>
#include <optional>
#include <string>

#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "tests/support/widgets/Controls.h"

namespace testsupport {

// Throws when the command is disabled or hidden.
void Trigger(appframe::ZMDIFrameWnd& frame, appframe::CommandId command);

// Gives the command, and serves the modal windows that it opens.
template <class... Steps>
void Give(appframe::ZMDIFrameWnd& frame, appframe::CommandId command, Steps... steps) {
    Drive([&] { Trigger(frame, command); }, std::move(steps)...);
}

// A file dialog, in which the file is chosen.
ModalStep ChoosingFile(const std::filesystem::path& file);

// Scrolls to the section, or to its first element of that type, and double-clicks it. Throws when there is none.
void DoubleClick(appframe::ZPageView& view, int section, std::optional<int> elementType = {});

// Everything that the view's pages say, a text a line.
std::string ShownText(appframe::ZPageView& view);
std::string PdfText(const std::filesystem::path& file);

}  // namespace testsupport
