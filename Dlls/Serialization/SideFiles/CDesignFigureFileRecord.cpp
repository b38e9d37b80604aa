/*
 * Handles what the design figures share: the header, the optional extra words, the two length
 * fields and the scaling of coordinate pairs. A derived record calls the base Serialize or
 * FromEditorObject first and then adds its own block. The layout decides whether extra words are
 * stored and positions scaled, so it must be set before either call.
 */
#include "SideFiles/CDesignFigureFileRecord.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "SlotTable.h"

void CDesignFigureFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_Header, sizeof m_Header);
        if (HasExtraWords())
            ar.Write(m_ExtraWords, sizeof m_ExtraWords);
        return;
    }
    DesignFigureHeader header; // a short record raises before anything is changed
    ar.ReadExact(&header, sizeof header);
    int16_t extraWords[2] = {};
    // Tests the flags just read, as m_Header still holds the old ones. Without stored words both
    // become zero.
    if (StoresExtraWords(header.m_Flags))
        ar.ReadExact(extraWords, sizeof extraWords);
    m_Header = header;
    m_ExtraWords[0] = extraWords[0];
    m_ExtraWords[1] = extraWords[1];
}

void CDesignFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& figure = static_cast<const ColouredFigureRecord&>(editorRecord);
    m_Header.m_Width = figure.m_DesignWidth;
    m_Header.m_Height = figure.m_DesignHeight;
    ConvertPair(m_Header.m_Width, m_Header.m_Height);
    m_Header.m_X = figure.m_DesignX;
    m_Header.m_Y = figure.m_DesignY;
    ConvertPair(m_Header.m_X, m_Header.m_Y);
    m_Header.m_Flags = figure.m_DesignFlags;
    m_Header.m_AttributeA = figure.m_DesignAttributeA;
    m_Header.m_AttributeB = figure.m_DesignAttributeB;
    m_Header.m_AttributeC = figure.m_DesignAttributeC;
    m_ExtraWords[0] = figure.m_DesignExtraWord1;
    m_ExtraWords[1] = figure.m_DesignExtraWord2;
}

// The layout is not copied, so the target goes on storing extra words and scaling by its own.
CDesignFigureFileRecord& CDesignFigureFileRecord::AssignFigure(const CDesignFigureFileRecord& other)
{
    if (&other != this)
    {
        m_Header = other.m_Header;
        m_ExtraWords[0] = other.m_ExtraWords[0];
        m_ExtraWords[1] = other.m_ExtraWords[1];
    }
    return *this;
}

void CDesignFigureFileRecord::SetRemainingLengths(uint32_t ownBlockSize)
{
    const uint32_t size = GetHeaderSize() + ownBlockSize;
    // A line without extra words takes 24 + 8 = 32 bytes, giving 28 after the first length field
    // and 14 after the second, which ends at byte 18.
    m_Header.m_RemainingLength = static_cast<int32_t>(size - 4);
    m_Header.m_RemainingLength2 = static_cast<int16_t>(size - 18);
}

void CDesignFigureFileRecord::ConvertPair(int16_t& x, int16_t& y) const
{
    if (!m_Layout.scalesPositions)
        return;
    // The message works on two 32-bit values in place, so the pair is widened here and cut back to
    // 16 bits afterwards.
    int32_t pair[2] = {x, y};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
    x = static_cast<int16_t>(pair[0]);
    y = static_cast<int16_t>(pair[1]);
}
