// The request of a picture's data block (WM_PIC_GET_PICTURE_DATA), from every sender: the picture
// manager stores a block of at least the entry's data size in m_Data, which the caller frees with
// delete[]. The format-4.10 transfer files prefill the header with the entry's row length, row count and
// compressed flag (it is also the stored head of a bitmap record in those files); the picture library
// files leave it empty.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct PictureDataHeader
{
    uint32_t m_DataSize = 0;
    uint16_t m_RowLength = 0; // bytes of one row, before its padding to a multiple of 4
    uint16_t m_RowCount = 0;
    uint8_t m_Compressed = 0; // 1: the data is run-length packed
    uint8_t m_Reserved = 0;
    uint16_t m_Kind = 0; // 0 a bitmap; 1 opens a vector picture's block
};

struct PictureDataRequest
{
    uint8_t* m_Data = nullptr;
    uint32_t m_Zero = 0;
    PictureDataHeader m_Header;
};
#pragma pack(pop)
static_assert(sizeof(PictureDataHeader) == 12, "PictureDataHeader layout");
static_assert(sizeof(PictureDataRequest) == 8 + sizeof(PictureDataHeader) || sizeof(void*) != 4,
              "PictureDataRequest layout");
