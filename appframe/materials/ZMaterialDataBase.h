#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appframe/materials/Materials.h"

namespace appframe {

inline constexpr std::string_view kConcreteGroup = "Beton";
inline constexpr std::string_view kConcreteSteelGroup = "Betonstahl";

// The standard grades, which are built in, and the user's own materials, which are kept in a file.
// The operations that can fail return a message to the user, or an empty text on success; a failure changes no file.
class ZMaterialDataBase {
public:
    // Holds the standard grades.
    ZMaterialDataBase();

    // "cmatdat" below the default path; empty while there is none.
    static std::filesystem::path DefaultFile();

    // Adds the user's materials. The file need not exist. One that cannot be read is never overwritten.
    // With an empty path, as before Init, the user's materials last only as long as this object.
    [[nodiscard]] std::string Init(const std::filesystem::path& file);

    // The standard grades first. Pointers to the user's materials last until the next change.
    std::vector<const ZMatBase*> GetMaterials(MaterialType type) const;
    const ZMatBase* Find(MaterialType type, std::string_view name) const;
    // C30/37 for kConcreteGroup, BSt 500 S for kConcreteSteelGroup, otherwise null.
    const ZMatBase* getDefaultMaterial(std::string_view group) const;

    // Checks the name and the values, and stores a copy as the user's, in place of an earlier one of that name.
    [[nodiscard]] std::string SaveUserMaterial(const ZMatBase& material);
    [[nodiscard]] std::string DeleteUserMaterial(MaterialType type, std::string_view name);

private:
    using MaterialList = std::vector<std::unique_ptr<ZMatBase>>;

    std::string CheckName(const ZMatBase& material) const;
    std::string ChangeUserMaterial(MaterialType type, const std::string& name, std::unique_ptr<ZMatBase> replacement);

    MaterialList standard_;
    MaterialList user_;
    std::filesystem::path file_;
};

}  // namespace appframe
