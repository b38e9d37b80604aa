// The lamp of format 2.00 (stored type 12, editor kind 509): the part header (its address the lamp's),
// the kind block, the comment, the lamp block (the later lamp block without its address: lamp mode,
// flag, size, the two picture or design numbers, the display mode and the counts of the two design
// lists), the lists, the button's style block and the two texts. While the screen document gives a
// library screen's picture list, a lamp in pictures takes its numbers from it.
#pragma once
#include "Format200/Records/ActionTail200.h"
#include "Format200/Records/ButtonHeader200.h"
#include "Format200/Records/CCommandFileRecord.h"
#include "Format200/Records/IRenumberedPictures.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"

namespace ser200
{
class CLampFileRecord : public CCommandFileRecord<::CLampFileRecord>, public IRenumberedPictures
{
public:
    static constexpr uint8_t kPlainDisplay = 1;
    static constexpr uint8_t kPicturesDisplay = 3;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The lamp's address and, in pictures, both stored picture numbers. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void UsePictureRenumbering(PictureRenumbering* list) override { m_Pictures = list; }

    KindBlock200 m_LampKind;
    ButtonStyle200 m_Style;

private:
    void DisplayToEditor(LampRecord& lamp) const;
    int16_t FirstNumber() const { return static_cast<int16_t>(m_State.m_DesignValue2); }
    int16_t SecondNumber() const { return static_cast<int16_t>(m_State.m_DesignValue1); }

    PictureRenumbering* m_Pictures = nullptr;
};
} // namespace ser200
