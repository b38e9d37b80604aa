// The head of a format-2.60 button record over the later formats' record of its kind: the 12-byte lead
// block (12, category 7), block A (the later geometry block: two values, width, height, the flag byte,
// the on byte, a value), the operation's device address, block C (two design values V1 and V2, the
// no-lists byte, the design kind, the list counts K and M), the two design lists, block D (the later
// label block's place: colours, font, alignment, style and text-flag codes, the text source and two
// message numbers), the two labels, a word kept with the record and the condition block, after which the
// kind's body stands. Blocks A and D and the address fill the later members, so the later checks and
// address collection run on them; 2.60 keeps no levels and no label bitmaps. Only read: the store side
// writes nothing.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format260/Records/ActionBodies260.h"
#include "Format260/Records/ConditionBlock260.h"
#include "Format260/Records/TextCodes260.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ButtonsAndCommands/ButtonRecordBlocks.h"
#include "Records/PartBases/PartFamilyHeader.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser260
{
#pragma pack(push, 1)
struct ButtonDesign260
{
    uint32_t m_Kept = 0;
    int16_t m_Value1 = 0; // a design value, or the first picture number
    int16_t m_Value2 = 0;
    uint8_t m_ListsFlag = 0;  // 3: the design lists are not applied
    uint8_t m_DesignKind = 1; // 1 two values, 3 two pictures
    uint8_t m_FirstCount = 0; // K
    uint8_t m_SecondCount = 0; // M
};
#pragma pack(pop)
static_assert(sizeof(ButtonDesign260) == 12, "block C of a button is 12 bytes");

template <class Base> class CButton260FileRecord : public Base
{
public:
    static constexpr uint8_t kValueDesigns = 1;
    static constexpr uint8_t kPictureDesigns = 3;
    static constexpr uint8_t kNoDesignLists = 3;
    static constexpr uint8_t kOwnAddressBit = 0x10;
    static constexpr uint8_t kSecondModeBit = 0x04;

    PartFamilyHeader m_Lead;
    ButtonDesign260 m_Design260;
    uint32_t m_KeptWord = 0;
    ConditionBlock260 m_Condition;

    // 2.60 stores no name: the checks and uses name a button by its comment, which the later steps take
    // from the record's name.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        this->m_ObjectName = this->m_ObjectComment;
        return ButtonCrossReferences(unused, registry);
    }

protected:
    virtual BOOL ButtonCrossReferences(int unused, CCrossRefRegistry& registry)
    {
        return Base::AddCrossReferences(unused, registry);
    }

    // A later format's button head reads otherwise (format 2.30: a shorter block D, the label block in
    // the condition's place); the bodies after it are the same.
    virtual void ReadButtonHead(CArchive& ar)
    {
        ReadButtonFrame(ar);
        ar.ReadExact(&this->m_ButtonLabelBlock, sizeof this->m_ButtonLabelBlock);
        this->m_ButtonLabelBlock.m_Levels = 0;
        ReadButtonTexts(ar);
        m_Condition.Read(ar);
        m_Condition.IntoPart(*this);
        MirrorDesign();
    }

    // The lead block, block A, the operation's address, block C and the two design lists.
    void ReadButtonFrame(CArchive& ar)
    {
        ar.ReadExact(&m_Lead, sizeof m_Lead);
        ar.ReadExact(&this->m_ButtonGeometry, sizeof this->m_ButtonGeometry);
        ar.ReadExact(&this->m_ButtonAddress, sizeof this->m_ButtonAddress);
        ClearUnusedBytes(this->m_ButtonAddress);
        ar.ReadExact(&m_Design260, sizeof m_Design260);
        this->SerializeDesignLists(ar, m_Design260.m_FirstCount, m_Design260.m_SecondCount);
    }

    // After block D: the two labels and the word kept after them (no name, no label bitmaps).
    void ReadButtonTexts(CArchive& ar)
    {
        this->m_LabelFontValid = 0;
        this->m_ObjectName.Empty();
        this->m_ObjectComment.Empty();
        this->m_Label1Text.Empty();
        this->m_Label2Text.Empty();
        this->ReadPaddedString(ar, this->m_Label1Text);
        this->ReadPaddedString(ar, this->m_Label2Text);
        ar.ReadExact(&m_KeptWord, sizeof m_KeptWord);
    }

    virtual uint32_t ButtonHeadSize() const
    {
        return sizeof m_Lead + sizeof this->m_ButtonGeometry + sizeof this->m_ButtonAddress + sizeof m_Design260 +
               4u * (m_Design260.m_FirstCount + m_Design260.m_SecondCount) + sizeof this->m_ButtonLabelBlock +
               this->PaddedSize(this->m_Label1Text) + this->PaddedSize(this->m_Label2Text) + sizeof m_KeptWord +
               m_Condition.Size();
    }

    // The later blocks' design fields, which their checks read: the values, the kind and the counts.
    void MirrorDesign()
    {
        this->m_ButtonDesign = ButtonDesign();
        this->m_ButtonDesign.m_DesignNumber1 = static_cast<uint16_t>(m_Design260.m_Value1);
        this->m_ButtonDesign.m_DesignNumber2 = static_cast<uint16_t>(m_Design260.m_Value2);
        this->m_ButtonDesign.m_DesignKind = m_Design260.m_DesignKind;
        this->m_ButtonDesign.m_DesignBits = 0;
        this->m_ButtonDesign.m_CountB = m_Design260.m_FirstCount;
        this->m_ButtonDesign.m_CountA = m_Design260.m_SecondCount;
    }

    bool SecondModeBit() const { return (this->m_ButtonGeometry.m_OptionBits & kSecondModeBit) != 0; }

    // The common button settings into the editor's button record; the editor's own name stays (2.60
    // stores none) and its operation condition keeps its default.
    void ButtonHeadToEditor(ButtonPartsRecord& button)
    {
        const CString name = CPartFileRecord::EditorName(button);
        this->PartToEditor(button);
        CPartFileRecord::EditorName(button) = name;
        button.m_Comment = this->m_ObjectComment;
        button.m_EndPoint.x = this->m_Anchor[0] + this->m_ButtonGeometry.m_Width;
        button.m_EndPoint.y = this->m_Anchor[1] + this->m_ButtonGeometry.m_Height;
        const int32_t stateMode = StateMode();
        ButtonEditorFields::DesignFlag(button) = stateMode;
        DesignValuesToEditor(button, stateMode);
        ButtonEditorFields::Code(button) = this->m_ButtonGeometry.m_Code == 1 ? 1 : 0;
        ButtonEditorFields::Value(button) = this->m_ButtonGeometry.m_Value;
        button.m_ReferenceHandle =
            this->m_ButtonAddress.m_DeviceNumber != 0 ? this->RegisterTagRef(this->m_ButtonAddress) : 0;
        LabelBlockToEditor(button);
        if (m_Design260.m_ListsFlag != kNoDesignLists)
            ApplyDesignLists(button);
        button.m_OffStateText = this->m_Label1Text;
        button.m_OnStateText = this->m_Label2Text;
        this->DisplayConditionToEditor(button.m_Trigger);
        m_Condition.KeepUnknownKind(button.m_Trigger);
    }

private:
    // 2 with the operation's own address, else 1 while V1 is 0, else 0.
    int32_t StateMode() const
    {
        if (this->m_ButtonGeometry.m_OptionBits & kOwnAddressBit)
            return 2;
        return m_Design260.m_Value1 == 0 ? 1 : 0;
    }

    void DesignValuesToEditor(ButtonPartsRecord& button, int32_t stateMode) const
    {
        constexpr int32_t kLibraryDesign = 0, kPictures = 1, kPlain = 2;
        if (m_Design260.m_DesignKind == kValueDesigns)
        {
            button.m_AppearanceMode = stateMode == 1 ? kPlain : kLibraryDesign;
            ButtonEditorFields::DesignA(button) = m_Design260.m_Value1;
            ButtonEditorFields::DesignB(button) = m_Design260.m_Value2;
        }
        else if (m_Design260.m_DesignKind == kPictureDesigns)
        {
            button.m_AppearanceMode = kPictures;
            PictureToEditor(m_Design260.m_Value1, ButtonEditorFields::DesignA(button));
            PictureToEditor(m_Design260.m_Value2, ButtonEditorFields::DesignB(button));
        }
    }

    // The picture manager's reference of a stored picture number; the field stays when it does not
    // answer.
    static void PictureToEditor(int16_t number, int32_t& field)
    {
        int32_t picture = 0;
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, static_cast<WPARAM>(number),
                       reinterpret_cast<LPARAM>(&picture)) != 0)
            field = picture;
    }

    // Block D: colours, the font pair, the alignment code (1 and 2 as 2 and 3, every other 1), the two
    // style codes, the text modes of the text-flag byte, the text source and the two message numbers.
    void LabelBlockToEditor(ButtonPartsRecord& button) const
    {
        const ButtonLabelBlock& labels = this->m_ButtonLabelBlock;
        button.m_ButtonColour = ColourValueOf(labels.m_Colour1, button.m_ButtonColour);
        button.m_OnStateColour = ColourValueOf(labels.m_Colour2, button.m_OnStateColour);
        RecordLabelSteps::LabelFontToEditor(labels.m_FontKind, labels.m_FontNumber, button.PanelFontNumber());
        button.TextAttribute() = static_cast<uint32_t>(IncrementCode(labels.m_FontTypeCode));
        ButtonEditorFields::MagnificationY(button) = SizeCodeToModel(labels.m_VerticalScale);
        ButtonEditorFields::MagnificationX(button) = SizeCodeToModel(labels.m_HorizontalScale);
        int horizontal = 0;
        int vertical = 0;
        RecordLabelSteps::AlignmentCodes(labels.m_AlignmentBits, horizontal, vertical);
        ButtonEditorFields::HorizontalAlignment(button) = static_cast<uint32_t>(horizontal);
        ButtonEditorFields::VerticalAlignment(button) = static_cast<uint32_t>(vertical);
        ButtonEditorFields::TextSource(button) = labels.m_TextSource;
        button.m_OffStateMessageNumber = labels.m_EditorValues[1];
        button.m_OnStateMessageNumber = labels.m_EditorValues[2];
    }

    // The representation manager fills the editor's state designs from the two lists and V1.
    void ApplyDesignLists(ButtonPartsRecord& button) const
    {
        CByteTripleArrays design = this->DesignAttributesFromLists(
            m_Design260.m_FirstCount, m_Design260.m_SecondCount, static_cast<uint16_t>(m_Design260.m_Value1));
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
                   reinterpret_cast<LPARAM>(&button));
    }
};
} // namespace ser260
