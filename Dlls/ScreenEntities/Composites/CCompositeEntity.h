// The place of a part's popup screen on the screen (type code 16): a dotted rectangle as large as the
// popup screen, labelled with its number and name. It shows and takes the pointer only while the view
// shows markers and the popup screen exists; moving it writes the owner part's popup position,
// resizing it resizes the popup screen in the project.
#pragma once
#include "Figures/CRecordFigure.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"

class CCompositeEntity : public CRecordFigure<CFigureEntity, ChildObjectRecord>
{
public:
    // construction
    CCompositeEntity();
    CCompositeEntity(int creationMode, const ChildObjectRecord& record);

    // overridables
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int SaveState() override { return 1; }
    int RestoreState() override { return 1; }
    int Notify(int, void*) override { return 1; }
    int SetFlagAndAnchor(int*, int*, RECT*) override { return 1; }
    int EditProperties() override;

    // The record takes the popup screen's size; 0 (nothing changed) unless exactly one popup
    // screen has the number.
    int RefreshLinkedScreenSize();
    // The popup screen takes the record's size; 0 when it does not exist.
    int StoreLinkedScreenSize();
    // Writes the marker's top-left corner into the owner part's popup position.
    int UpdateOwnerPosition();
    int OpenLinkedScreen();

    // attributes
    int32_t IsDrawn() const { return m_drawn; }

    static constexpr int32_t kPopupScreenKind = 1;
    static constexpr int32_t kGridPitch = 20;

private:
    // Runs an edit of the rectangle at a grid pitch of 20 x 20 and gives the grid its settings back.
    template <class Edit> int WithMarkerGrid(Edit edit);
    bool Shown(const EditorViewOptions* options);
    void DrawFrame(CDC* dc);
    void DrawLabel(CDC* dc, const CString& text, bool nameLabel);

    int32_t m_drawn = 0;
};
