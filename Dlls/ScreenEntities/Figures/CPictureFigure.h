// A picture of the project's picture library in a box (type code 14). The picture manager draws,
// names, sizes and counts the pictures; the figure keeps only the number and holds one reference
// to it with the manager while it is on a screen.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"

class CPictureFigure : public CRecordFigure<CFigureEntity, PictureFigureRecord>
{
public:
    // construction
    CPictureFigure();
    CPictureFigure(int creationMode, const PictureFigureRecord& record);

    // overridables
    // When the number changes, the old picture's reference is released and the new one's added;
    // when either half is refused the other is undone, so that the figure's number and the
    // manager's count agree, and the answer is 0 with the record unchanged. A figure built from a
    // stored record keeps the record even then, without a reference.
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int CheckReferences() override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int EditProperties() override;

    // Takes the record without touching any picture reference (a serializer's copy).
    int TakeRecordWithoutReferences(const PictureFigureRecord& record);

private:
    // Moves the figure's reference from one picture to another; false (with nothing changed at the
    // manager) when it refuses either half.
    bool SwapPictureReference(int32_t* to);
    int ChoosePicture();
    void DrawPictureName(CDC* dc, const EditorViewOptions& options);

    // Whether the manager counts a reference of this figure for its number: a figure loaded while
    // the manager refused keeps its stored number without one, and never releases what it holds not.
    bool m_referenceHeld = false;
};
