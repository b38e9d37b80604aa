// The libraries the start loads import the common dialogs, the print spooler and the common controls
// only for their first call: loading any of them (the spooler reads the printer list, the controls
// register their classes) costs the start time that no step before the first idle needs. Read from the
// installed files' import tables.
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
            ReadNames<IMAGE_DELAYLOAD_DESCRIPTOR>(
                directories[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT], imports.delayed,
                [](const IMAGE_DELAYLOAD_DESCRIPTOR& d) { return d.DllNameRVA; });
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
            size_t name = OffsetOf(nameOf(descriptor));
            const char* end = name == 0 ? nullptr
                                        : static_cast<const char*>(std::memchr(m_bytes.data() + name, '\0',
                                                                               m_bytes.size() - name));
            if (end == nullptr)
                return false;
            std::string text(m_bytes.data() + name, end);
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

TEST(StartImportsTest, NoImageOfTheStartLoadsTheCommonDialogsThePrintSpoolerOrTheControlsWithItself)
{
    SKIP_WITHOUT_DELAY_LOADS();
    for (const char* image : kStartImages)
    {
        ImageImports imports = ImageFile(InstalledFile(image)).Imports();
        ASSERT_TRUE(imports.read) << image;
        EXPECT_TRUE(Holds(imports.atLoad, "KERNEL32.DLL")) << image; // the table was read, not missed
        EXPECT_FALSE(Holds(imports.atLoad, kCommonDialogs)) << image;
        EXPECT_FALSE(Holds(imports.atLoad, kPrintSpooler)) << image;
        EXPECT_FALSE(Holds(imports.atLoad, kCommonControls)) << image;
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
    };
    for (const Case& c : cases)
    {
        ImageImports imports = ImageFile(InstalledFile(c.image)).Imports();
        ASSERT_TRUE(imports.read) << c.image;
        EXPECT_TRUE(Holds(imports.delayed, c.library)) << c.image << " " << c.library;
    }
}

} // namespace
