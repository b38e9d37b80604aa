#include "Project410Generator.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "DataFiles410Goldens.h"
#include "Figures410Goldens.h"
#include "LoggingSettings410Golden.h"
#include "ProjectFile410Golden.h"
#include "Screens410Goldens.h"

namespace
{
constexpr int32_t kPictureFigure = 14; // a picture adds its use to the screen's picture list
constexpr uint8_t kPopupFlags = 0x1F;

using Files = std::map<std::string, std::string>;

std::string ScreenFileName(const std::string& prefix, int number, const std::string& extension)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return prefix + digits + "." + extension;
}

std::string FigureArea()
{
    std::string area;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode != kPictureFigure)
            area += golden.bytes;
    return area;
}

void BinaryProjectFile(const Project410Spec& spec, Files& files)
{
    const std::vector<golden410::User> users = {{"operator", 2, 0x0002, "0123456789ABCDEF"}, {"admin", 9, 0xFFFF, ""}};
    files[spec.name + "." + spec.projectFileExtension] = golden410::ExpectedImage(users, spec.model);
}

void BaseScreens(const Project410Spec& spec, Files& files)
{
    std::string figures;
    for (int round = 0; round < spec.figureRounds; ++round)
        figures += FigureArea();
    for (int number = 1; number <= spec.baseScreens; ++number)
        files[ScreenFileName(spec.basePrefix, number, spec.screenExtension)] =
            golden410::BaseScreen(figures, std::string(), static_cast<int16_t>(number));
}

void PopupScreens(const Project410Spec& spec, Files& files)
{
    for (int i = 0; i < spec.popupScreens; ++i)
    {
        const int number = spec.baseScreens + 1 + i;
        files[ScreenFileName(spec.popupPrefix, number, spec.screenExtension)] =
            golden410::PopupScreen(kPopupFlags, static_cast<int16_t>(number));
    }
}

void RecipeFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.recipeExtension] = golden410::RecipeFile();
}

void ScriptCodeFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.scriptExtension] = golden410::EmptyScriptCodeFile();
}

void CommSettingsFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.commSettingsExtension] = golden410::CommSettingsFile(spec.commPanel);
}

// A logging entry of a fixed period with its source and first optional address and two items.
void LoggingSettingsFile(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.loggingExtension] = golden410::LoggingSettingsFile(0, false, spec.name);
}

// One row per file kind of the format.
using FileRow = void (*)(const Project410Spec&, Files&);
const FileRow kRows[] = {&BinaryProjectFile, &BaseScreens,      &PopupScreens,       &RecipeFile,
                         &ScriptCodeFile,    &CommSettingsFile, &LoggingSettingsFile};

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string("\x01missing");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

std::map<std::string, std::string> Project410Generator::Files(const Project410Spec& spec)
{
    ::Files files;
    for (FileRow row : kRows)
        row(spec, files);
    return files;
}

bool Project410Generator::Write(const Project410Spec& spec, const std::map<std::string, std::string>& files)
{
    ::CreateDirectoryA(spec.folder.c_str(), nullptr);
    for (const auto& [name, bytes] : files)
    {
        std::ofstream out(spec.folder + name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    return true;
}

std::string Project410Generator::Changed(const std::string& folder, const std::map<std::string, std::string>& files)
{
    std::string changed;
    for (const auto& [name, bytes] : files)
        if (Read(folder + name) != bytes)
            changed += name + " ";
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return changed;
    do
    {
        const std::string name = found.cFileName;
        if (name != "." && name != ".." && files.count(name) == 0)
            changed += "+" + name + " ";
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return changed;
}

int Project410Generator::FiguresPerBaseScreen()
{
    int count = 0;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        count += golden.typeCode != kPictureFigure ? 1 : 0;
    return count;
}

std::string Project410Generator::ScreenFile(const Project410Spec& spec, int number)
{
    return ScreenFileName(number <= spec.baseScreens ? spec.basePrefix : spec.popupPrefix, number,
                          spec.screenExtension);
}
