// The record of the picture figure (code 14): the figure's box and the number of the picture the
// picture manager keeps for it (0 until one is chosen), with two words that travel to the manager.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/FigureRecord.h"

#pragma pack(push, 1)

class PictureFigureRecord : public FigureRecord
{
public:
    // construction
    PictureFigureRecord();
    PictureFigureRecord(const PictureFigureRecord& source) = default;
    PictureFigureRecord& operator=(const PictureFigureRecord& source) = default;
    ~PictureFigureRecord() override;

    // operations
    using FigureRecord::CopyFrom;
    virtual PictureFigureRecord& CopyFrom(const PictureFigureRecord& source);

    // attributes
    int32_t m_PictureNumber = 0;
    int32_t m_SecondPictureWord = 0;
    int32_t m_ThirdPictureWord = 1;
};

#pragma pack(pop)

static_assert(sizeof(PictureFigureRecord) == sizeof(FigureRecord) + 12, "PictureFigureRecord layout");
