/*
 * Sorts the texts of one list at compile time and joins them to the resource chain through a
 * static object, whose constructor does all the work at run time.
 */
#include "resources/chain/ResourceLibrary.h"

namespace {

constexpr appframe::ResourceText kTexts[] = {
#include "resources/colprint/Texts.inc"
};
constexpr auto kTable = appframe::TextTable(kTexts);
constexpr appframe::ResourceVersion kVersion{"1.0.0.1", "4.10.0.1",
                                             "Veltraz ZQ Stahlbetonstützen, Resource-DLL für Ausgabe"};

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): joins the chain when the library is loaded
appframe::ResourceLibrary library("colprint", kVersion, kTable);

}  // namespace

extern "C" void InitKVT93DLL() {}
