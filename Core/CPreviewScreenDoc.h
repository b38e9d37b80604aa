// The view-less screen document that the workspace keeps for printing, thumbnails and copying. It
// serves the core's cache requests and remembers the uses of screens it loaded for them, so that
// closing it gives back exactly those uses and leaves the screens of open documents cached.
#pragma once
#include <cstdint>
#include <map>

#include "CScreenDocBase.h"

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

    // overridables
    int LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList) override;
    int ReleaseScreen(uint32_t screenKey) override;

private:
    std::map<uint32_t, uint32_t> m_HeldUses;
};
