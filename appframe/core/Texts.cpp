#include "appframe/core/Texts.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "appframe/core/Format.h"
#include "resources/chain/ResourceChain.h"

namespace appframe {

namespace {

// The resource libraries lie beside the chain's own library, in the build folder as well as after installation.
std::filesystem::path LibraryFolder() {
    Dl_info chain{};
    dladdr(reinterpret_cast<void*>(&JoinResourceChain), &chain);
    return chain.dli_fname ? std::filesystem::path(chain.dli_fname).parent_path() : std::filesystem::path();
}

}  // namespace

void LoadResourceLibrary(std::string_view name) {
    const std::filesystem::path file = LibraryFolder() / Format("lib%s.so", name);
    if (!dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
        throw std::runtime_error(Format("Die Textbibliothek „%s“ kann nicht geladen werden.", file.string()));
    }
}

std::string LoadText(TextId id) {
    const char* text = FindResourceText(id);
    return text ? text : "";
}

}  // namespace appframe
