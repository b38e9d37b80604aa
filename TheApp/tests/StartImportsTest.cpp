// The libraries the start loads import the common dialogs, the print spooler, the common controls, OLE,
// OLE automation, the shell and the imaging library only for their first call: loading any of them (the
// spooler reads the printer list, the controls register their classes, the others map and start before
// the program's own code runs) costs the start time that no step before the first idle needs. Read
// from the installed files' import tables.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "InstallationFolder.h"

namespace
{

struct ImageImports
{
    bool read = false;
    std::vector<std::string> atLoad;
    std::vector<std::string> delayed;
    // For each library of delayed: the functions it is asked for, "#n" for one imported by number.
    std::vector<std::vector<std::string>> delayedFunctions;
};

class ImageFile
{
public:
    explicit ImageFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::streamoff size = file.tellg();
        if (size <= 0)
            return;
        m_bytes.resize(static_cast<size_t>(size));
        file.seekg(0);
        file.read(m_bytes.data(), size);
        if (!file)
            m_bytes.clear();
    }

    ImageImports Imports() const
    {
        ImageImports imports;
        IMAGE_DOS_HEADER dos;
        IMAGE_NT_HEADERS32 nt;
        if (!Read(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || !Read(dos.e_lfanew, nt) ||
            nt.Signature != IMAGE_NT_SIGNATURE || nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
            return imports;
        m_sectionsAt =
            dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
        m_sectionCount = nt.FileHeader.NumberOfSections;
        const IMAGE_DATA_DIRECTORY* directories = nt.OptionalHeader.DataDirectory;
        imports.read =
            ReadNames<IMAGE_IMPORT_DESCRIPTOR>(directories[IMAGE_DIRECTORY_ENTRY_IMPORT], imports.atLoad,
                                               [](const IMAGE_IMPORT_DESCRIPTOR& d) { return d.Name; }) &&
            ReadNames<IMAGE_DELAYLOAD_DESCRIPTOR>(directories[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT], imports.delayed,
                                                  [&](const IMAGE_DELAYLOAD_DESCRIPTOR& d) {
                                                      imports.delayedFunctions.push_back(DelayedFunctions(d));
                                                      return d.DllNameRVA;
                                                  });
        return imports;
    }

private:
    template <typename T> bool Read(size_t offset, T& value) const
    {
        if (offset > m_bytes.size() || m_bytes.size() - offset < sizeof value)
            return false;
        std::memcpy(&value, m_bytes.data() + offset, sizeof value);
        return true;
    }

    // The file offset of an address of the loaded image, or 0 when no section holds it.
    size_t OffsetOf(DWORD address) const
    {
        for (size_t i = 0; i < m_sectionCount; ++i)
        {
            IMAGE_SECTION_HEADER section;
            if (!Read(m_sectionsAt + i * sizeof section, section))
                return 0;
            DWORD size = std::max(section.Misc.VirtualSize, section.SizeOfRawData);
            if (address >= section.VirtualAddress && address - section.VirtualAddress < size)
                return section.PointerToRawData + (address - section.VirtualAddress);
        }
        return 0;
    }

    // The zero-ended text at a file offset; empty when it runs past the file.
    std::string TextAt(size_t offset) const
    {
        const char* end = offset == 0 || offset >= m_bytes.size()
                              ? nullptr
                              : static_cast<const char*>(
                                    std::memchr(m_bytes.data() + offset, '\0', m_bytes.size() - offset));
        return end == nullptr ? std::string() : std::string(m_bytes.data() + offset, end);
    }

    // The functions of a deferred library, from the descriptor's table of names (addresses in the image).
    std::vector<std::string> DelayedFunctions(const IMAGE_DELAYLOAD_DESCRIPTOR& descriptor) const
    {
        std::vector<std::string> functions;
        size_t at = OffsetOf(descriptor.ImportNameTableRVA);
        for (DWORD thunk = 0; at != 0 && Read(at, thunk) && thunk != 0; at += sizeof thunk)
        {
            if (IMAGE_SNAP_BY_ORDINAL32(thunk))
                functions.push_back("#" + std::to_string(IMAGE_ORDINAL32(thunk)));
            else
                functions.push_back(TextAt(OffsetOf(thunk + offsetof(IMAGE_IMPORT_BY_NAME, Name))));
        }
        return functions;
    }

    // The names of a table of descriptors that ends with a descriptor of zeros.
    template <typename Descriptor, typename NameOf>
    bool ReadNames(const IMAGE_DATA_DIRECTORY& directory, std::vector<std::string>& names,
                   NameOf nameOf) const
    {
        if (directory.VirtualAddress == 0)
            return true;
        size_t at = OffsetOf(directory.VirtualAddress);
        static const Descriptor kEnd = {};
        for (Descriptor descriptor; at != 0 && Read(at, descriptor); at += sizeof descriptor)
        {
            if (std::memcmp(&descriptor, &kEnd, sizeof descriptor) == 0)
                return true;
            std::string text = TextAt(OffsetOf(nameOf(descriptor)));
            if (text.empty())
                return false;
            CharUpperBuffA(&text[0], static_cast<DWORD>(text.size()));
            names.push_back(text);
        }
        return false;
    }

    std::vector<char> m_bytes;
    mutable size_t m_sectionsAt = 0;
    mutable size_t m_sectionCount = 0;
};

bool Holds(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

const char kCommonDialogs[] = "COMDLG32.DLL";
const char kPrintSpooler[] = "WINSPOOL.DRV";
const char kCommonControls[] = "COMCTL32.DLL";
const char kOle[] = "OLE32.DLL";
const char kOleAutomation[] = "OLEAUT32.DLL";
const char kShell[] = "SHELL32.DLL";
const char kImaging[] = "MSIMG32.DLL";
const char* const kDeferredLibraries[] = {kCommonDialogs, kPrintSpooler, kCommonControls, kOle,
                                          kOleAutomation, kShell,         kImaging};

// Every image loaded before the main window's first idle.
const char* const kStartImages[] = {
    "Vistrel-VQ2.exe",     "Framework.dll",          "PLUGINS\\Ambrel.dll",  "PLUGINS\\LexiroEn.dll",
    "PLUGINS\\QenDlg.dll", "PLUGINS\\LexiroKit.dll", "PLUGINS\\Velmora.dll", "PLUGINS\\Osmarin.dll",
};

// A build linked without deferred imports (GNU ld) imports them at load.
#ifdef VQ_DELAY_LOADS
#define SKIP_WITHOUT_DELAY_LOADS()
#else
#define SKIP_WITHOUT_DELAY_LOADS() GTEST_SKIP() << "linked without deferred imports"
#endif

TEST(StartImportsTest, NoImageOfTheStartLoadsALibraryLeftForItsFirstCallWithItself)
{
    SKIP_WITHOUT_DELAY_LOADS();
    for (const char* image : kStartImages)
    {
        ImageImports imports = ImageFile(InstalledFile(image)).Imports();
        ASSERT_TRUE(imports.read) << image;
        EXPECT_TRUE(Holds(imports.atLoad, "KERNEL32.DLL")) << image; // the table was read, not missed
        for (const char* library : kDeferredLibraries)
            EXPECT_FALSE(Holds(imports.atLoad, library)) << image << " " << library;
    }
}

TEST(StartImportsTest, TheirCallsOfThoseLibrariesLoadThemWhenFirstMade)
{
    SKIP_WITHOUT_DELAY_LOADS();
    struct Case
    {
        const char* image;
        const char* library;
    } cases[] = {
        {"Vistrel-VQ2.exe", kCommonDialogs},      {"Framework.dll", kCommonDialogs},
        {"Framework.dll", kPrintSpooler},         {"PLUGINS\\Osmarin.dll", kCommonDialogs},
        {"Vistrel-VQ2.exe", kCommonControls},     {"Framework.dll", kCommonControls},
        {"PLUGINS\\Ambrel.dll", kCommonControls}, {"PLUGINS\\Velmora.dll", kCommonControls},
        {"PLUGINS\\QenDlg.dll", kCommonControls}, {"PLUGINS\\Osmarin.dll", kCommonControls},
        {"Vistrel-VQ2.exe", kOle},                {"Framework.dll", kOle},
        {"PLUGINS\\Ambrel.dll", kOle},            {"PLUGINS\\Velmora.dll", kOle},
        {"PLUGINS\\QenDlg.dll", kOle},            {"PLUGINS\\Osmarin.dll", kOle},
        {"Vistrel-VQ2.exe", kOleAutomation},      {"PLUGINS\\Ambrel.dll", kOleAutomation},
        {"PLUGINS\\Velmora.dll", kOleAutomation}, {"PLUGINS\\QenDlg.dll", kOleAutomation},
        {"PLUGINS\\Osmarin.dll", kOleAutomation}, {"Vistrel-VQ2.exe", kShell},
        {"Framework.dll", kShell},                {"PLUGINS\\QenDlg.dll", kShell},
        {"Vistrel-VQ2.exe", kImaging},
    };
    for (const Case& c : cases)
    {
        ImageImports imports = ImageFile(InstalledFile(c.image)).Imports();
        ASSERT_TRUE(imports.read) << c.image;
        EXPECT_TRUE(Holds(imports.delayed, c.library)) << c.image << " " << c.library;
    }
}


// A deferred call is bound when first made: a function the system library does not export would fail
// only then, long after the start. Each one every start image defers is looked up in the library.
TEST(StartImportsTest, EveryDeferredFunctionIsExportedByItsLibrary)
{
    SKIP_WITHOUT_DELAY_LOADS();
    int looked = 0;
    for (const char* image : kStartImages)
    {
        ImageImports imports = ImageFile(InstalledFile(image)).Imports();
        ASSERT_TRUE(imports.read) << image;
        ASSERT_EQ(imports.delayed.size(), imports.delayedFunctions.size()) << image;
        for (size_t i = 0; i < imports.delayed.size(); ++i)
        {
            HMODULE library = LoadLibraryA(imports.delayed[i].c_str());
            ASSERT_NE(nullptr, library) << imports.delayed[i];
            EXPECT_FALSE(imports.delayedFunctions[i].empty()) << image << " " << imports.delayed[i];
            for (const std::string& function : imports.delayedFunctions[i])
            {
                const char* name = function[0] == '#'
                                       ? MAKEINTRESOURCEA(std::stoi(function.substr(1)))
                                       : function.c_str();
                EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(library, name)))
                    << image << " " << imports.delayed[i] << " " << function;
                ++looked;
            }
            FreeLibrary(library);
        }
    }
    EXPECT_GT(looked, 50) << "the name tables were read";
}

} // namespace
