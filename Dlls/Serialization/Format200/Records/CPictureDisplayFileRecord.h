// The picture display of format 2.00 (stored type 16, editor kind 510): the part header, the kind
// block, the comment, the picture count, the selection address, the display block (its flags byte) and
// one 4-byte entry a picture (its number at 2). A count above the 16 pictures a display shows fails the
// read. The part is as large as its first picture; while the screen document gives a library screen's
// picture list, the display takes its numbers from it.
#pragma once
#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/IRenumberedPictures.h"
#include "Format200/Records/InputBlocks200.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"

class PictureDisplayRecord;

namespace ser200
{
class CPictureDisplayFileRecord : public CDataPartFileRecord<::CPictureDisplayFileRecord>,
                                  public IRenumberedPictures
{
public:
    static constexpr size_t kMostPictures = 16;
    static constexpr uint8_t kDisplayFlagCode = 48; // the one flags byte that sets the editor's flag

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The selection address, then each stored picture number. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void UsePictureRenumbering(PictureRenumbering* list) override { m_PictureList = list; }

    DataKindBlock200 m_StoredKind;

protected:
    // The display block's stored bytes: the flags byte and seven reserved ones in this format.
    virtual uint32_t DisplayBlockSize() const;

private:
    void PicturesToEditor(PictureDisplayRecord& display) const;

    PictureRenumbering* m_PictureList = nullptr;
};
} // namespace ser200
