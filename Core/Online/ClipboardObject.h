// What the clipboard exchange copies and pastes: an object that writes and reads itself through an
// archive and names the version of its layout, which a pasted block must carry.
#pragma once
#include <cstdint>

class CArchive;

class ClipboardObject
{
public:
    virtual ~ClipboardObject() = default;
    virtual uint32_t GetClipboardVersion() const = 0;
    virtual void Serialize(CArchive& archive) = 0;
};
