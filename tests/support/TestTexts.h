#pragma once

namespace testsupport {

// Loads the resource libraries that the test program names in its CMakeLists.txt.
void LoadTestTexts();

}  // namespace testsupport
