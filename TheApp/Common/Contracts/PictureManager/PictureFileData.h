// The bytes of one picture file handed to the picture manager to store (WM_PIC_STORE_PICTURE_FILE):
// the sender's buffer and its length, valid during the call.
#pragma once
#include <cstdint>

struct PictureFileData
{
    const uint8_t* m_Data = nullptr;
    uint32_t m_Size = 0;
};
