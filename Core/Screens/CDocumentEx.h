// The screen documents' common level: the screen's size from the project manager at construction,
// its zoom, its title and the document-side screen operations the frames and the core call. Each
// document stands for an automation object of the application and holds the application's lock
// while it exists.
#pragma once
#include "Screens/CScreenDocBase.h"

struct ScreenObjectStatistics;

class CDocumentEx : public CScreenDocBase
{
public:
    // construction: zoom 1.0 and the project manager's current screen size.
    CDocumentEx();
    ~CDocumentEx() override;

    // attributes
    float GetZoom() const override { return GetScreenRecord().m_ZoomFactor; }
    void SetZoom(float zoom) { GetScreenRecord().m_ZoomFactor = zoom; }
    int32_t GetScreenNumber() const override { return GetScreenRecord().ScreenNumber(); }

    // operations
    // A copy of the record becomes the document's; the title is rebuilt and the modified flag set.
    void UpdateDetail(BOOL modified, const ScreenFileRequest& record);
    // Sets the modified flag and registers the document's own (empty) list under the record's
    // screen key: 1, or 0 when the key is cached already.
    int OpenEmpty(const ScreenFileRequest& record);
    // Loads the screen through the cache; on 1 the record's zoom, number and kind become the
    // document's and the views are updated.
    int LoadAndShow(char letter, ScreenFileRequest& record);
    // 1 when not modified, else the save's answer (1 clears the modified flag).
    int SaveIfModified(ScreenObjectRecord& record);
    // The screen's objects check themselves against the screen's rectangle and count into
    // counts; the screen-object library's answer, 0 without counts.
    int NotifyScreenRect(WPARAM unused, ScreenObjectStatistics* counts);

protected:
    // "kind" text of the title, the hub's when it answers, else the project database's.
    static CString KindText(uint32_t kind, BOOL askProjectDatabase);
    // The screen name without "(" and ")", stored back into the record.
    CString StrippedScreenName();
    virtual void RebuildTitle();
};
