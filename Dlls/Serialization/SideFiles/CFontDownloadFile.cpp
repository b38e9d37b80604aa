#include "SideFiles/CFontDownloadFile.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "WholeFileWriter.h"
#include "SideFiles/SideFileText.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kPageSize = 65536;
constexpr uint32_t kReservedBytes = 168;
constexpr uint32_t kUnused = 0xFFFFFFFF;

void AppendWord(std::string& bytes, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
}

uint32_t XorOfWords(const std::string& bytes)
{
    uint32_t check = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        check ^= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 3])) << 24;
    return check;
}

uint32_t PaddingAfter(uint32_t fontBytes)
{
    if (fontBytes == 0)
        return kPageSize - CFontDownloadFile::CLOSING_BLOCK;
    const uint32_t withBlock = fontBytes + CFontDownloadFile::CLOSING_BLOCK;
    const uint32_t pages = (withBlock + kPageSize - 1) / kPageSize;
    return pages * kPageSize - withBlock;
}

bool ReadFont(int slot, std::string& font)
{
    CString path;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_FONT_FILE, static_cast<WPARAM>(slot),
               reinterpret_cast<LPARAM>(&path));
    CString bytes;
    if (path.IsEmpty() || !SideFileText::ReadWhole(path, bytes))
        return false;
    font.assign(static_cast<LPCSTR>(bytes), static_cast<size_t>(bytes.GetLength()));
    return true;
}
} // namespace

CString CFontDownloadFile::FilePath()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (folder.IsEmpty())
        return CString();
    folder.TrimRight('\\');
    return folder + "\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin";
}

std::string CFontDownloadFile::Build(const std::string (&fonts)[FONT_SLOTS])
{
    std::string file;
    uint32_t offsets[FONT_SLOTS] = {};
    for (int slot = FONT_SLOTS - 1; slot >= 0; --slot)
    {
        offsets[slot] = static_cast<uint32_t>(file.size());
        file += fonts[slot];
    }
    file.append(PaddingAfter(static_cast<uint32_t>(file.size())), '\xFF');
    const uint32_t size = static_cast<uint32_t>(file.size()) + CLOSING_BLOCK;
    file.append(kReservedBytes, '\xFF');
    auto address = [&](int slot) { return fonts[slot].empty() ? kUnused : PANEL_END - size + offsets[slot]; };
    for (int slot = 17; slot >= 14; --slot)
        AppendWord(file, address(slot));
    AppendWord(file, kUnused);
    for (int slot = 13; slot >= 0; --slot)
        AppendWord(file, address(slot));
    AppendWord(file, MAGIC);
    AppendWord(file, size);
    AppendWord(file, XorOfWords(file));
    return file;
}

LRESULT CFontDownloadFile::Write(FontDownloadRequest& request)
{
    const CString path = FilePath();
    if (path.IsEmpty())
        return 0;
    request.m_FilePath = path;
    std::string fonts[FONT_SLOTS];
    for (int slot = FONT_SLOTS - 1; slot >= 0; --slot)
        if ((request.m_FontMask >> slot) & 1)
            if (!ReadFont(slot, fonts[slot]))
                return 0;
    const std::string file = Build(fonts);
    const CString runtimeFolder = path.Left(path.ReverseFind('\\'));
    CreateDirectoryA(runtimeFolder.Left(runtimeFolder.ReverseFind('\\')), nullptr);
    CreateDirectoryA(runtimeFolder, nullptr);
    if (!WholeFileWriter::Write(path, file.data(), static_cast<uint32_t>(file.size())))
        return 0;
    request.m_FileSize = static_cast<uint32_t>(file.size());
    request.m_LoadAddress = PANEL_END - request.m_FileSize;
    return 1;
}
