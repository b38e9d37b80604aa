// The base of the figure records of the part designs that the design side file stores: the 24-byte
// figure header (the layout of the screen document's figure header behind a leading length, with
// the design attributes where that header keeps colours and pattern) and the two optional extra
// words. Each figure kind adds its own block after them. The file is only written in this format,
// so a record gives nothing back to the editor; loading reads the same layout.
#pragma once
#include <cstdint>

#include "Records/PartBases/CFileRecord.h"
#include "SideFiles/DesignFigureLayout.h"

class ColouredFigureRecord;

#pragma pack(push, 1)

struct DesignFigureHeader
{
    int32_t m_RemainingLength = 0; // the bytes of the record after this field
    uint8_t m_Group = 2;
    uint8_t m_FigureClass = 0; // 2 line, 3 polyline, 4 rectangle, 6 ellipse and arc
    uint8_t m_Byte6 = 1;
    uint8_t m_Byte7 = 1;
    int16_t m_X = 0;
    int16_t m_Y = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    int16_t m_RemainingLength2 = 0; // the bytes of the record after this field
    uint8_t m_Flags = 0;            // bit value 4: the two extra words follow the header
    uint8_t m_Reserved19 = 0;
    uint8_t m_AttributeA = 0;
    uint8_t m_AttributeB = 0;
    uint8_t m_Reserved22 = 0;
    uint8_t m_AttributeC = 0;
};

#pragma pack(pop)

static_assert(sizeof(DesignFigureHeader) == 24, "the design figure header is 24 bytes");

class CDesignFigureFileRecord : public CFileRecord
{
public:
    static constexpr uint8_t kExtraWordsFlag = 0x04;

    // construction
    CDesignFigureFileRecord() = default;
    CDesignFigureFileRecord(const CDesignFigureFileRecord& source) : CFileRecord(source)
    {
        m_Layout = source.m_Layout;
        AssignFigure(source);
    }

    // The format's way of storing the figure; set before the record is filled or loaded.
    void SetLayout(const DesignFigureLayout& layout) { m_Layout = layout; }

    // attributes
    bool HasExtraWords() const { return StoresExtraWords(m_Header.m_Flags); }
    // The header and the extra words when the flags store them.
    uint32_t GetHeaderSize() const { return sizeof(DesignFigureHeader) + (HasExtraWords() ? 4 : 0); }

    // overridables
    void Serialize(CArchive& ar) override; // the header part; each kind follows with its own block
    uint32_t GetRecordSize() const override { return GetHeaderSize(); }
    void ToEditorObject(ScreenObjectRecord&) override {}
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    CDesignFigureFileRecord& AssignFigure(const CDesignFigureFileRecord& other);

    DesignFigureHeader m_Header;
    int16_t m_ExtraWords[2] = {};

protected:
    // Both remaining lengths for a kind whose own block has this many bytes.
    void SetRemainingLengths(uint32_t ownBlockSize);
    // The project manager rescales the pair while the project is converted to another panel model,
    // where the layout rescales positions.
    void ConvertPair(int16_t& x, int16_t& y) const;

    DesignFigureLayout m_Layout;

private:
    bool StoresExtraWords(uint8_t flags) const
    {
        return m_Layout.storesExtraWords && (flags & kExtraWordsFlag) != 0;
    }
};
