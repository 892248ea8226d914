#include "resources/chain/ResourceLibrary.h"

namespace {

constexpr appframe::ResourceText kTexts[] = {
#include "resources/footres/Texts.inc"
};
constexpr auto kTable = appframe::TextTable(kTexts);
constexpr appframe::ResourceVersion kVersion{"1.10.001", "1.10", "Veltraz ZQ Resource-DLL für Eingabe"};

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): joins the chain when the library is loaded
appframe::ResourceLibrary library("footres", kVersion, kTable);

}  // namespace

extern "C" void InitKVT93DLL() {}
