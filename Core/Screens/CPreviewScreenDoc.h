// The view-less screen document that the workspace keeps for printing, thumbnails and copying. It
// serves the core's cache requests and remembers the uses of screens it loaded for them, so that
// closing it gives back exactly those uses and leaves the screens of open documents cached.
#pragma once
#include <cstdint>
#include <map>

#include "Screens/CScreenDocBase.h"

class CPreviewScreenDoc : public CScreenDocBase
{
public:
    // construction
    CPreviewScreenDoc() = default;
    ~CPreviewScreenDoc() override;

    // attributes
    // The uses of the screen that requests through this document still hold.
    uint32_t GetHeldUses(uint32_t screenKey) const;

    // operations
    // Hands the screen's objects to the screen-object library to leave its table, loading the
    // screen for the request when it is not cached; answers the library's answer.
    int DeleteScreenObjects(ScreenFileRequest& record);
    // Draws the cached objects of the record's screen on context; 0 when not cached.
    int RenderScreenObjects(WPARAM context, ScreenObjectRecord& record);
    // Copies the objects of the source's cached screen onto the target's screen; once the copy is
    // made, the target's earlier objects leave the screen-object table. 1 on success, else the
    // first failing answer, the target's cached objects unchanged.
    int MoveScreenObjects(ScreenObjectRecord* source, ScreenObjectRecord* target);
    // The cached objects of the record's screen check themselves against its size; the first four
    // words of output receive 0, the number of objects outside the screen, its width and height.
    // The library's answer, 0 without a record or output.
    int NotifyScreenRect(ScreenFileRequest* record, int32_t* output);

    // overridables
    int LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList) override;
    int ReleaseScreen(uint32_t screenKey) override;

private:
    // WM_SE_RELEASE_OBJECTS without undo for the listed objects of the screen; its answer.
    static int ReleaseListed(uint32_t screenKey, const CObjectGroupList& objects);
    // Counts one more use of a screen this document took into the cache.
    void HoldUse(uint32_t screenKey) { ++m_HeldUses[screenKey]; }

    std::map<uint32_t, uint32_t> m_HeldUses;
};
