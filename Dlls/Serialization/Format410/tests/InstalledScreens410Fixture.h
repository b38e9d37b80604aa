// The screen documents' fixture with an installed serializer library ("Rask\RaskSerialization_410.dll"
// unless told) answering in the serializer's slot, and the round trip of a screen of given part kinds:
// saved, each record's bytes found in the file, loaded back into the same kinds and saved again byte
// for byte.
#pragma once
#include "ScreenDocuments410Fixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Records/ScreenObjects/FigureRecord.h"

class InstalledScreens410 : public ScreenDocuments410
{
protected:
    // The marker references of the screen layout of a part group.
    static constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99;

    // The editor's part of a type code and the bytes its record stores whatever its number (empty:
    // nothing looked for).
    using PartMaker = std::function<std::unique_ptr<FigureRecord>(int32_t typeCode, std::string& stored)>;

    explicit InstalledScreens410(const char* library = "Rask\\RaskSerialization_410.dll");
    ~InstalledScreens410() override;

    // A request of the screen kind on the file, filled as a base, popup or library screen.
    void PrepareScreen(ScreenFileRequest& request, int screenKind, const std::string& file);
    void Add(ScreenFileRequest& request, uint32_t reference);
    // The parts of the kinds (inside a part group when grouped) saved, found, loaded and saved again.
    void RoundTrip(int screenKind, const std::vector<int32_t>& kinds, bool grouped, const PartMaker& makePart);
    // The last message box's text, for a failure's message.
    std::string LastBox() const;

    HINSTANCE m_serializer = nullptr;
};
