#include "Records/ScreenObjects/PictureFigureRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PictureFigureRecord::PictureFigureRecord()
{
    m_TypeCode = TYPE_PICTURE;
}

PictureFigureRecord::PictureFigureRecord(const PictureFigureRecord& source) : FigureRecord()
{
    CopyFrom(source);
}

PictureFigureRecord::~PictureFigureRecord() = default;

PictureFigureRecord& PictureFigureRecord::CopyFrom(const PictureFigureRecord& source)
{
    if (&source == this)
        return *this;
    FigureRecord::CopyFrom(source);
    m_PictureNumber = source.m_PictureNumber;
    m_SecondPictureWord = source.m_SecondPictureWord;
    m_ThirdPictureWord = source.m_ThirdPictureWord;
    return *this;
}
