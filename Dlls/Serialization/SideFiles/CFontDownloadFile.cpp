#include "SideFiles/CFontDownloadFile.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "WholeFileWriter.h"
#include "SideFiles/SideFileText.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kUnused = 0xFFFFFFFF;
// The closing block's words after its 0xFF bytes: the slot addresses, the unused word where the layout
// has one, the magic, the size and the check word.
uint32_t ClosingWords(const FontImageLayout& layout)
{
    return static_cast<uint32_t>(layout.slots + 3 + (layout.unusedWord ? 1 : 0));
}

uint32_t ReservedBytes(const FontImageLayout& layout)
{
    if (layout.closingFill != 0)
        return layout.closingFill;
    return CFontDownloadFile::CLOSING_BLOCK - 4u * ClosingWords(layout);
}

// What the closing block adds to the file beyond the CLOSING_BLOCK bytes its size word counts.
uint32_t ClosingExcess(const FontImageLayout& layout)
{
    return ReservedBytes(layout) + 4u * ClosingWords(layout) - CFontDownloadFile::CLOSING_BLOCK;
}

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

uint32_t PaddingAfter(uint32_t fontBytes, uint32_t blockSize)
{
    if (fontBytes == 0)
        return blockSize - CFontDownloadFile::CLOSING_BLOCK;
    const uint32_t withBlock = fontBytes + CFontDownloadFile::CLOSING_BLOCK;
    const uint32_t blocks = (withBlock + blockSize - 1) / blockSize;
    return blocks * blockSize - withBlock;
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

const FontImageLayout CFontDownloadFile::kLayout470 = {CFontDownloadFile::FONT_SLOTS, 4};
const FontImageLayout CFontDownloadFile::kLayout410 = {15, 1};
const FontImageLayout CFontDownloadFile::kLayout330 = {14, 0, 131072, false};
const FontImageLayout CFontDownloadFile::kLayout260 = {14, 0, 131072, false, 204};
const FontImageLayout CFontDownloadFile::kLayout240 = {8, 0, 131072, true};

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
    return Build(std::vector<std::string>(fonts, fonts + FONT_SLOTS), kLayout470);
}

std::string CFontDownloadFile::Build(const std::vector<std::string>& fonts, const FontImageLayout& layout)
{
    std::string file;
    std::vector<uint32_t> offsets(static_cast<size_t>(layout.slots), 0);
    for (int slot = layout.slots - 1; slot >= 0; --slot)
    {
        offsets[slot] = static_cast<uint32_t>(file.size());
        file += fonts[slot];
    }
    file.append(PaddingAfter(static_cast<uint32_t>(file.size()), layout.blockSize), '\xFF');
    const uint32_t size = static_cast<uint32_t>(file.size()) + CLOSING_BLOCK;
    file.append(ReservedBytes(layout), '\xFF');
    auto address = [&](int slot) { return fonts[slot].empty() ? kUnused : PANEL_END - size + offsets[slot]; };
    const int firstAfterGap = layout.slots - 1 - layout.slotsBeforeGap;
    for (int slot = layout.slots - 1; slot > firstAfterGap; --slot)
        AppendWord(file, address(slot));
    if (layout.unusedWord)
        AppendWord(file, kUnused);
    for (int slot = firstAfterGap; slot >= 0; --slot)
        AppendWord(file, address(slot));
    AppendWord(file, MAGIC);
    AppendWord(file, size);
    AppendWord(file, XorOfWords(file));
    return file;
}

LRESULT CFontDownloadFile::Write(FontDownloadRequest& request, const FontImageLayout& layout)
{
    const CString path = FilePath();
    if (path.IsEmpty())
        return 0;
    request.m_FilePath = path;
    std::vector<std::string> fonts(static_cast<size_t>(layout.slots));
    uint64_t fontBytes = 0;
    for (int slot = layout.slots - 1; slot >= 0; --slot)
        if ((request.m_FontMask >> slot) & 1)
        {
            if (!ReadFont(slot, fonts[slot]))
                return 0;
            // Fonts beyond the panel's address space would get addresses that wrap below zero.
            fontBytes += fonts[slot].size();
            if (fontBytes + CLOSING_BLOCK > PANEL_END)
                return 0;
        }
    const std::string file = Build(fonts, layout);
    const CString runtimeFolder = path.Left(path.ReverseFind('\\'));
    CreateDirectoryA(runtimeFolder.Left(runtimeFolder.ReverseFind('\\')), nullptr);
    CreateDirectoryA(runtimeFolder, nullptr);
    if (!WholeFileWriter::Write(path, file.data(), static_cast<uint32_t>(file.size())))
        return 0;
    request.m_FileSize = static_cast<uint32_t>(file.size()) - ClosingExcess(layout);
    request.m_LoadAddress = PANEL_END - request.m_FileSize;
    return 1;
}
