// The recipe data files of requests 1056 and 1057: one file of raw little-endian values per recipe in
// use (2 bytes for Bin16, Bin16(+/-) and BCD4, 4 bytes for the others, a real as an IEEE single, which
// the recipe sheet offers beside the integer types; an odd count of 2-byte values
// padded to a multiple of 4), named by number or after the recipe. A count above the value buffers,
// a file shorter than its count or a name that would leave the project folder fails the request; a
// missing file does not.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CString.h"

class CRecipeSettings;
class CRecipeBlockRecord;

class CRecipeDataFile
{
public:
    static constexpr int kMaxValues = 8192;
    static constexpr int kRecipesPerBlock = 16;

    // Construction: asks the project folder and the file naming (prefix and extension) once. Without
    // named files (format 4.10) every data file is numbered. Without written data (format 2.60) a
    // recipe in use only has its file made, empty, when it is missing.
    explicit CRecipeDataFile(bool namedFiles = true, bool writesData = true);

    // Writes every recipe in use and deletes the files of deleted ones; 1, or 0 when a file could not be
    // written. No record: 1.
    LRESULT SaveAll(CRecipeSettings* settings);
    // Replaces the values of every recipe in use by its file's; 1, or 0 after a damaged file. No record
    // or no project folder: 1, nothing read. With numberedBlocksOnly a block whose file mode is 0 (files
    // named after its recipes) is left as it is.
    LRESULT LoadAll(CRecipeSettings* settings, bool numberedBlocksOnly = false);

    // The data file of recipe r of block b; a named block's recipe without a name takes the numbered name
    // (and, when asked, keeps prefix and number as its name). Empty when the name would leave the folder.
    CString FilePath(const CRecipeSettings& settings, int block, int recipe, CRecipeBlockRecord& entry,
                     bool keepNumberedName) const;

private:
    // The bytes per value of a data type, 0 for an unknown one.
    static int WidthOf(uint32_t dataType);
    void FillBuffer(const CRecipeBlockRecord& entry, int count);
    void TakeBuffer(CRecipeBlockRecord& entry, int count) const;
    uint8_t* BufferOf(uint32_t dataType);
    bool SaveRecipe(const CString& path, const CRecipeBlockRecord& entry);
    static bool MakeWhenMissing(const CString& path);
    // 1 read, 0 damaged, -1 missing.
    int LoadRecipe(const CString& path, CRecipeBlockRecord& entry, bool convert);

    bool m_namedFiles;
    bool m_writesData;
    CString m_folder;
    CString m_prefix = "RCP";
    CString m_extension = "F2F";
    // One buffer per type, kept from recipe to recipe: Bin16, Bin16(+/-), Bin32, Bin32(+/-), BCD4, BCD8,
    // Float32.
    std::vector<uint16_t> m_unsigned16;
    std::vector<int16_t> m_signed16;
    std::vector<uint32_t> m_unsigned32;
    std::vector<int32_t> m_signed32;
    std::vector<uint16_t> m_bcd4;
    std::vector<uint32_t> m_bcd8;
    std::vector<float> m_float32;
};
