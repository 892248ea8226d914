/*
 * Merges five text lists into one table at compile time and hands it to the resource chain through
 * a static object.
 */
#include "resources/chain/ResourceLibrary.h"

namespace {

constexpr appframe::ResourceText kTexts[] = {
#include "resources/colinput/Calculation.inc"
#include "resources/colinput/InputDialogs.inc"
#include "resources/colinput/Model.inc"
#include "resources/colinput/SectionDialogs.inc"
#include "resources/colinput/Shell.inc"
};
// A number must be unique across all five lists, not just within its own, or this does not
// compile.
constexpr auto kTable = appframe::TextTable(kTexts);
constexpr appframe::ResourceVersion kVersion{"1.0.0.1", "4.10.0.1",
                                             "Veltraz ZQ Stahlbetonstützen, Resource-DLL für Eingabe"};

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): joins the chain when the library is loaded
appframe::ResourceLibrary library("colinput", kVersion, kTable);

}  // namespace

extern "C" void InitKVT93DLL() {}
