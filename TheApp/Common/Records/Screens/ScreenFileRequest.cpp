#include "Records/Screens/ScreenFileRequest.h"

#include "Records/MapCopy.h"
#include "Records/RecordListCopy.h"

ScreenFileRequest::ScreenFileRequest(const ScreenFileRequest& source) : ScreenListRecord()
{
    CopyFrom(source);
}

ScreenFileRequest::~ScreenFileRequest()
{
    DeleteOwnedRecords<SmallFlagsRecord>(m_Flags);
}

ScreenFileRequest& ScreenFileRequest::CopyFrom(const ScreenFileRequest& source)
{
    if (&source == this)
        return *this;
    ScreenListRecord::CopyFrom(source);
    m_ScreenKind = source.m_ScreenKind;
    m_BackgroundColor = source.m_BackgroundColor;
    m_ScreenNumber = source.m_ScreenNumber;
    m_InputFormat = source.m_InputFormat;
    m_Title = source.m_Title;
    m_Font = source.m_Font;
    m_TitleFromText = source.m_TitleFromText;
    m_TitleTextId = source.m_TitleTextId;
    m_Width = source.m_Width;
    m_Height = source.m_Height;
    m_FilePath = source.m_FilePath;
    m_FileName = source.m_FileName;
    m_field8 = source.m_field8;
    m_ZoomText = source.m_ZoomText;
    m_OptionWord = source.m_OptionWord;
    m_Window = source.m_Window;
    m_Window2 = source.m_Window2;
    m_ZoomFactor = source.m_ZoomFactor;
    m_ScreenFlags = source.m_ScreenFlags;
    m_SecurityGroup = source.m_SecurityGroup;
    m_field16 = source.m_field16;
    m_ObjectLists = source.m_ObjectLists;
    CopyOwnedRecords<SmallFlagsRecord>(m_Flags, source.m_Flags);
    // The source's values are entered over the record's own; keys only the record has stay, as
    // callers that assign onto a filled request rely on.
    if (&m_ValueMap != &source.m_ValueMap)
        AddMapEntries(m_ValueMap, source.m_ValueMap, [](uint16_t value) { return value; });
    return *this;
}
