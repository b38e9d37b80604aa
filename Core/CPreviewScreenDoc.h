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

    // overridables
    int LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList) override;
    int ReleaseScreen(uint32_t screenKey) override;

private:
    std::map<uint32_t, uint32_t> m_HeldUses;
};
