// A packed project file as the editor saves one: a ZIP archive holding the project folder's
// "Project.dat" (scrambled, section PRJ, the model in "OI" and its variant in "MOD") and any further
// files, such as the project's tag files. Made in a folder of the test.
#pragma once

#include <string>
#include <utility>
#include <vector>

class PackedProjectFile
{
public:
    using File = std::pair<std::string, std::string>; // name in the project folder, bytes

    // Packs the files into "<folder><name>.SVA"; its path, or empty when packing failed.
    static std::string Make(const std::string& folder, const std::string& name, int model,
                            const std::vector<File>& files = {});
};
