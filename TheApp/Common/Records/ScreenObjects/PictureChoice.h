// The request and answer of a picture choice: the creator sets the kind word (32 for the picture
// figure) and sends it to the picture manager, which writes the chosen picture's number back.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

class PictureChoice : public DataRecord
{
public:
    // construction
    PictureChoice() = default;
    PictureChoice(const PictureChoice& source) = default;
    ~PictureChoice() override;

    // operations
    PictureChoice& operator=(const PictureChoice& source) = default;

    // attributes
    int32_t m_PictureNumber = 0;
    int32_t m_KindWord = 0;
    CString m_Text;
    int32_t m_LastWord = 0;
};

// The kind word the picture figure sends.
constexpr int32_t PICTURE_CHOICE_FIGURE = 32;
