#include "Records/Values/PictureEntryBase.h"

PictureEntryBase::~PictureEntryBase() = default;

PictureEntryBase& PictureEntryBase::AssignBase(const PictureEntryBase& source)
{
    if (&source == this)
        return *this;
    m_NumberA = source.m_NumberA;
    m_Width = source.m_Width;
    m_Height = source.m_Height;
    m_PictureName = source.m_PictureName;
    m_SecondText = source.m_SecondText;
    m_Flags = source.m_Flags;
    m_FileType = source.m_FileType;
    m_LibraryName = source.m_LibraryName;
    m_DataSize = source.m_DataSize;
    m_PictureNumber = source.m_PictureNumber;
    m_NumberD = source.m_NumberD;
    m_ObjectRecord.reset(source.m_ObjectRecord ? new ScreenObjectRecord(*source.m_ObjectRecord) : nullptr);
    m_KeyColourFlag = source.m_KeyColourFlag;
    m_NumberF = source.m_NumberF;
    m_KeyColour = source.m_KeyColour;
    m_Text = source.m_Text;
    return *this;
}
