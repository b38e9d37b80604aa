// The 2.90 text figure through the Mivo 2.90 profile's record: its bitmap kind (byte 24, the writing
// direction) reaches the editor and comes back from it, where format 2.70 keeps the byte as read; a
// panel-font text figure loads and stores again byte for byte.
#include "Screens290Fixture.h"

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace TextFigures290Test
{
constexpr int32_t kTextFigure = 13;

std::unique_ptr<CFileRecord> NewText()
{
    return std::unique_ptr<CFileRecord>(ser290::kMivo290Profile.records.makeRecord(kTextFigure, 0));
}

// The stored bytes turned into the editor's text figure and stored again from it.
std::string StoredAgain(const std::string& bytes, TextFigureRecord& text)
{
    std::unique_ptr<CFileRecord> loaded = NewText();
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    loaded->ToEditorObject(text);
    std::unique_ptr<CFileRecord> stored = NewText();
    stored->FromEditorObject(text);
    return ArchiveImage::Store([&](CArchive& ar) { stored->Serialize(ar); });
}
} // namespace TextFigures290Test

using namespace TextFigures290Test;

TEST_F(Screens290, TheTextFiguresBitmapKindIsTheEditorsWritingDirectionBothWays)
{
    for (const char direction : {0, 1})
    {
        std::string bytes = golden270::PanelTextFigure();
        bytes[24] = direction;
        TextFigureRecord text;
        text.m_VerticalWriting = 5;
        EXPECT_EQ(StoredAgain(bytes, text), bytes) << int(direction);
        EXPECT_EQ(text.m_VerticalWriting, direction) << "the editor's writing direction";
    }
}
