/*
 * Converts recipe values between the texts of the settings record and raw binary files, one file
 * per recipe. SaveAll and LoadAll walk the blocks and recipes, let FilePath choose the file and
 * hand each recipe to SaveRecipe or LoadRecipe. Those two pass the values through the buffer of
 * the recipe's data type, which FillBuffer fills from texts and TakeBuffer turns back into texts.
 * The buffers are shared by all recipes and overwritten by the next one of the same type, so a
 * buffer must be used up before another recipe is handled.
 */
#include "SideFiles/CRecipeDataFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "WholeFileWriter.h"
#include "SideFiles/SafeFileName.h"
#include "SlotTable.h"

namespace
{
// The states of m_NotUsed that lead to file work: 0 is written and read, 1 has its file deleted on
// a save. A recipe with any other value is passed over.
constexpr uint32_t kHasData = 0;
constexpr uint32_t kDeleted = 1;
constexpr uint32_t kHexadecimal = 1;
constexpr uint32_t kNumberedFiles = 1;

// The numbers 0 to 6 are compared with the m_DataType of the records, so the order of the names
// must not change.
enum DataType : uint32_t
{
    kBin16,
    kBin16Signed,
    kBin32,
    kBin32Signed,
    kBcd4,
    kBcd8,
    kFloat32
};

// The value as its type widens it to 32 bits: Bin16 without sign, Bin16(+/-) and BCD4 with it.
int32_t Widened(uint32_t dataType, const uint8_t* buffer, int index)
{
    // The two bytes FF FF become 65535 as Bin16 but -1 as Bin16(+/-). The 4-byte types share the
    // default because their bits are taken unchanged; reals never come here, TakeBuffer formats
    // them first.
    switch (dataType)
    {
    case kBin16:
        return reinterpret_cast<const uint16_t*>(buffer)[index];
    case kBin16Signed:
    case kBcd4:
        return reinterpret_cast<const int16_t*>(buffer)[index];
    default:
        return reinterpret_cast<const int32_t*>(buffer)[index];
    }
}

int RecipesOf(const CRecipeChannelRecord& block)
{
    return std::min<int>(static_cast<int>(block.m_Items.size()), CRecipeDataFile::kRecipesPerBlock);
}

// The count in the record may be larger than the number of blocks it really holds; the smaller one
// keeps the loops inside the vector.
int BlocksOf(const CRecipeSettings& settings)
{
    return static_cast<int>(std::min<size_t>(settings.m_BlocksInUse, settings.m_Blocks.size()));
}
} // namespace

// Every buffer gets its full 8192 values here and is never resized, so the pointers from BufferOf
// stay good and a count up to kMaxValues fits whatever the type.
CRecipeDataFile::CRecipeDataFile(bool namedFiles, bool writesData)
    : m_namedFiles(namedFiles), m_writesData(writesData), m_unsigned16(kMaxValues), m_signed16(kMaxValues),
      m_unsigned32(kMaxValues), m_signed32(kMaxValues), m_bcd4(kMaxValues), m_bcd8(kMaxValues),
      m_float32(kMaxValues)
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&m_folder));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RECIPE_EXTENSION, 0, reinterpret_cast<LPARAM>(&m_extension));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_TEXT, 0, reinterpret_cast<LPARAM>(&m_prefix));
}

// The width 0 is how SaveRecipe and LoadRecipe recognise an unknown type. They must test it before
// they use BufferOf, which has no such answer and gives the BCD8 buffer for anything it does not
// list.
int CRecipeDataFile::WidthOf(uint32_t dataType)
{
    switch (dataType)
    {
    case kBin16:
    case kBin16Signed:
    case kBcd4:
        return 2;
    case kBin32:
    case kBin32Signed:
    case kBcd8:
    case kFloat32:
        return 4;
    default:
        return 0;
    }
}

uint8_t* CRecipeDataFile::BufferOf(uint32_t dataType)
{
    switch (dataType)
    {
    case kBin16:
        return reinterpret_cast<uint8_t*>(m_unsigned16.data());
    case kBin16Signed:
        return reinterpret_cast<uint8_t*>(m_signed16.data());
    case kBin32:
        return reinterpret_cast<uint8_t*>(m_unsigned32.data());
    case kBin32Signed:
        return reinterpret_cast<uint8_t*>(m_signed32.data());
    case kBcd4:
        return reinterpret_cast<uint8_t*>(m_bcd4.data());
    case kFloat32:
        return reinterpret_cast<uint8_t*>(m_float32.data());
    default:
        return reinterpret_cast<uint8_t*>(m_bcd8.data());
    }
}

CString CRecipeDataFile::FilePath(const CRecipeSettings& settings, int block, int recipe,
                                  CRecipeBlockRecord& entry, bool keepNumberedName) const
{
    CString numbered;
    // Numbers run on across the blocks and start at 1, with at least four digits. With 16 channels
    // per block, recipe 2 of block 1 gets 1 * 16 + 2 + 1 = 19, so the prefix RCP gives RCP0019.
    numbered.Format("%s%.4d", static_cast<LPCSTR>(m_prefix),
                    static_cast<int>(block * settings.m_ChannelsPerBlock + recipe + 1));
    CString name = numbered;
    if (m_namedFiles && settings.m_Blocks[block].m_FileMode != kNumberedFiles)
    {
        // Only a load asks for the name to be kept; a save passes false and so leaves the record's
        // names alone.
        if (entry.m_FileName.IsEmpty() && keepNumberedName)
            entry.m_FileName = numbered;
        if (!entry.m_FileName.IsEmpty())
            name = entry.m_FileName;
    }
    // The check covers the numbered name too, since its prefix comes from outside this class. The
    // empty path makes the save or load of that recipe fail before a file is touched.
    return IsSafeFileName(name) ? m_folder + name + "." + m_extension : CString();
}

void CRecipeDataFile::FillBuffer(const CRecipeBlockRecord& entry, int count)
{
    uint8_t* buffer = BufferOf(entry.m_DataType);
    const int width = WidthOf(entry.m_DataType);
    for (int i = 0; i < count; ++i)
    {
        // A record with fewer texts than its count is filled up with empty texts, which convert to
        // 0. This also clears what an earlier recipe left in the buffer.
        const char* text =
            i < static_cast<int>(entry.m_Texts.size()) ? static_cast<LPCSTR>(entry.m_Texts[i]) : "";
        if (entry.m_DataType == kFloat32)
        {
            m_float32[static_cast<size_t>(i)] = static_cast<float>(std::strtod(text, nullptr));
            continue;
        }
        // Decimal text is read as a 64-bit number, so both -1 and 4294967295 reach the 32 bits
        // unharmed. At a width of 2 the upper half is then dropped: 70000 is stored as 70000 -
        // 65536 = 4464.
        const uint32_t value = entry.m_DisplayFormat == kHexadecimal
                                   ? static_cast<uint32_t>(std::strtoul(text, nullptr, 16))
                                   : static_cast<uint32_t>(std::strtoll(text, nullptr, 10));
        std::memcpy(buffer + i * width, &value, width); // the low bytes: the value kept at the type's width
    }
}

void CRecipeDataFile::TakeBuffer(CRecipeBlockRecord& entry, int count) const
{
    const uint8_t* buffer = const_cast<CRecipeDataFile*>(this)->BufferOf(entry.m_DataType);
    entry.m_Texts.resize(entry.m_TextCount);
    for (int i = 0; i < count; ++i)
    {
        if (entry.m_DataType == kFloat32)
        {
            // Seven significant digits hide the rounding of a single: 0.1 comes back as 0.1 and
            // not as 0.1000000015.
            entry.m_Texts[i].Format("%.7g", static_cast<double>(m_float32[static_cast<size_t>(i)]));
            continue;
        }
        const int32_t value = Widened(entry.m_DataType, buffer, i);
        if (entry.m_DisplayFormat == kHexadecimal)
            entry.m_Texts[i].Format("%X", static_cast<uint32_t>(value));
        else
            entry.m_Texts[i].Format("%d", value);
    }
}

bool CRecipeDataFile::SaveRecipe(const CString& path, const CRecipeBlockRecord& entry)
{
    const int width = WidthOf(entry.m_DataType);
    const int count = entry.m_TextCount;
    // The count has to be checked before FillBuffer, which writes that many values without a check
    // of its own.
    if (path.IsEmpty() || width == 0 || count > kMaxValues)
        return false;
    FillBuffer(entry, count);
    std::string bytes(reinterpret_cast<const char*>(BufferOf(entry.m_DataType)),
                      static_cast<size_t>(count * width));
    // The outer remainder turns a padding of 4 into 0. Three 2-byte values make 6 bytes and get 2
    // more; 8 bytes get none.
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
    return WholeFileWriter::Write(path, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

int CRecipeDataFile::LoadRecipe(const CString& path, CRecipeBlockRecord& entry, bool convert)
{
    const int width = WidthOf(entry.m_DataType);
    const int count = entry.m_TextCount;
    if (path.IsEmpty() || width == 0 || count > kMaxValues)
        return 0;
    CFile file;
    CFileException error;
    // Only a file that is not there counts as missing. Other causes, such as a file locked by
    // another program, count as a failure.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error))
        return error.m_cause == CFileException::fileNotFound ? -1 : 0;
    const UINT size = static_cast<UINT>(count * width);
    // A longer file is accepted because of the padding: three 2-byte values need 6 bytes of a file
    // of 8. The texts are touched only after a complete read.
    const bool complete = file.GetLength() >= size && file.Read(BufferOf(entry.m_DataType), size) == size;
    file.Close();
    if (!complete)
        return 0;
    if (convert)
        TakeBuffer(entry, count);
    return 1;
}

LRESULT CRecipeDataFile::SaveAll(CRecipeSettings* settings)
{
    if (settings == nullptr)
        return 1;
    if (m_folder.IsEmpty())
        return 0;
    LRESULT result = 1;
    for (int block = 0; block < BlocksOf(*settings); ++block)
        for (int recipe = 0; recipe < RecipesOf(settings->m_Blocks[block]); ++recipe)
        {
            CRecipeBlockRecord& entry = settings->m_Blocks[block].m_Items[recipe];
            // A save without a project folder has failed above, while LoadAll treats the same case
            // as nothing to do.
            if (entry.m_NotUsed != kHasData && entry.m_NotUsed != kDeleted)
                continue;
            const CString path = FilePath(*settings, block, recipe, entry, false);
            // A deleted recipe whose file is already gone, or cannot be deleted, does not change
            // the result.
            if (entry.m_NotUsed == kDeleted)
            {
                if (!path.IsEmpty() && ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
                    ::DeleteFileA(path);
            }
            else if (!(m_writesData ? SaveRecipe(path, entry) : MakeWhenMissing(path)))
                result = 0;
        }
    return result;
}

bool CRecipeDataFile::MakeWhenMissing(const CString& path)
{
    if (path.IsEmpty())
        return false;
    if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        return true;
    // CREATE_NEW fails when the file has appeared since the check above, so existing data is never
    // truncated.
    const HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

LRESULT CRecipeDataFile::LoadAll(CRecipeSettings* settings, bool numberedBlocksOnly)
{
    // Without a project folder there is nothing to read, and no other folder's files are taken.
    if (settings == nullptr || m_folder.IsEmpty())
        return 1;
    LRESULT result = 1;
    for (int block = 0; block < BlocksOf(*settings); ++block)
    {
        if (numberedBlocksOnly && settings->m_Blocks[block].m_FileMode == 0)
            continue;
        for (int recipe = 0; recipe < RecipesOf(settings->m_Blocks[block]); ++recipe)
        {
            CRecipeBlockRecord& entry = settings->m_Blocks[block].m_Items[recipe];
            if (entry.m_NotUsed != kHasData)
                continue;
            const CString path = FilePath(*settings, block, recipe, entry, true);
            // A damaged file keeps the request's failure even when a later file is only missing.
            if (LoadRecipe(path, entry, result == 1) == 0)
                result = 0;
        }
    }
    return result;
}
