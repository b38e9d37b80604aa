// The base of the format-2.00 buttons (bit, word, screen and key button) over the later record of the
// kind (Base): the stored button head (ButtonHeader200) with its two design lists, the style block and
// the two texts; the conversion every button kind starts with, and the button's uses in the cross
// references. While the screen document gives a library screen's picture list, a button in pictures
// takes its numbers from it.
#pragma once
#include "CString.h"
#include "Format200/Records/ButtonConversion200.h"
#include "Format200/Records/ButtonHeader200.h"
#include "Format200/Records/CPartFileRecord.h"
#include "Format200/Records/IRenumberedPictures.h"
#include "Format200/Records/PictureRenumbering200.h"
#include "Format200/Records/RunningNumbers200.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"

namespace ser200
{
template <class Base> class CButtonFileRecord : public CPartFileRecord<Base>, public IRenumberedPictures
{
public:
    static constexpr uint8_t kPicturesDisplay = 3;

    uint16_t GetCount() const override { return m_ButtonHeader.m_Count; }
    void UsePictureRenumbering(PictureRenumbering* list) override { m_Pictures = list; }
    // The button's address, in pictures both picture numbers, then the running reference number as the
    // highest object number. Answers 1.
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        this->AddAddressUse(registry, m_ButtonHeader.m_Address);
        if (m_ButtonHeader.m_DisplayMode == kPicturesDisplay)
            for (const int16_t number : {m_ButtonHeader.m_FirstNumber, m_ButtonHeader.m_SecondNumber})
                registry.ForwardPictureReference({number, this->m_ObjectComment});
        registry.RaiseMinimum(TakeRunningNumber(RunningNumber::ButtonReference));
        return TRUE;
    }

    ButtonHeader200 m_ButtonHeader;
    ButtonStyle200 m_Style;
    CString m_FirstText;
    CString m_SecondText;
    uint32_t m_WordAfterTexts = 0;

protected:
    void ReadButtonHead(CArchive& ar)
    {
        ar.ReadExact(&m_ButtonHeader, sizeof m_ButtonHeader);
        this->SerializeDesignLists(ar, m_ButtonHeader.m_FirstCount, m_ButtonHeader.m_SecondCount);
        ar.ReadExact(&m_Style, sizeof m_Style);
        this->ReadPaddedString(ar, m_FirstText);
        this->ReadPaddedString(ar, m_SecondText);
        if (KeepsWordAfterTexts())
            ar >> m_WordAfterTexts;
    }
    uint32_t ButtonHeadSize() const
    {
        return sizeof m_ButtonHeader + 4u * (m_ButtonHeader.m_FirstCount + m_ButtonHeader.m_SecondCount) +
               sizeof m_Style + this->PaddedSize(m_FirstText) + this->PaddedSize(m_SecondText) +
               (KeepsWordAfterTexts() ? sizeof m_WordAfterTexts : 0u);
    }
    // A later format's button head holds a 32-bit value after the two texts, not interpreted.
    virtual bool KeepsWordAfterTexts() const { return false; }
    void ButtonPartToEditor(ButtonPartsRecord& button) const
    {
        CByteTripleArrays design =
            this->DesignAttributesFromLists(m_ButtonHeader.m_FirstCount, m_ButtonHeader.m_SecondCount,
                                            static_cast<uint16_t>(m_ButtonHeader.m_FirstNumber));
        const StoredButton200 stored = {m_ButtonHeader,
                                        m_Style,
                                        this->m_ObjectComment,
                                        m_FirstText,
                                        m_SecondText,
                                        this->m_Anchor[0],
                                        this->m_Anchor[1],
                                        this->RegisterTagRef(m_ButtonHeader.m_Address),
                                        design,
                                        m_Pictures};
        ButtonToEditor(stored, button);
    }
    // The start every button kind's conversion shares: the button head, the kind's type code, and the
    // editor's flag, set only by a stored flag value of exactly 1.
    void ButtonKindToEditor(ButtonPartsRecord& button, int32_t typeCode, uint32_t flagValue) const
    {
        ButtonPartToEditor(button);
        button.m_TypeCode = typeCode;
        NumericEditorFields::HeadFlag(button) = flagValue == 1 ? 1 : 0;
    }

private:
    PictureRenumbering* m_Pictures = nullptr;
};
} // namespace ser200
