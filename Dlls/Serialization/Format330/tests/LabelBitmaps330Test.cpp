// The label bitmaps of a format-3.30 button and lamp in a Windows font: the panel's rows ((width + 7)
// / 8 bytes a row, the whole rounded up to 4 bytes) where format 4.10 stores bottom-up rows padded to
// 32 bits, the same bytes at every rendering and the size counted equal to the bytes written. Pixels
// are left to the host's rasteriser. A stored design count above the lists' 20 entries or a face name
// longer than a font's 31 bytes is refused with the archive's error.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Format330/Records/ButtonKinds330.h"
#include "Format410/Records/CLampFileRecord.h"
#include "Format410/Records/LabelBitmapRenderer.h"
#include "FormatProfile.h"

namespace LabelBitmaps330Test
{
using ser410::LabelBitmapRenderer;

constexpr uint8_t kWindowsFontKind = 16; // the kind while no font manager names another

// A bit button in a Windows font with two labels, told the profile.
template <class Button> void Prepare(Button& button, const FormatProfile& profile)
{
    button.SetProfile(profile);
    button.SetScreenKind(0);
    button.ResetObjectNumbers();
    button.AssignObjectNumber();
    button.m_LabelFontValid = 1;
    button.m_ButtonLabelBlock.m_FontKind = kWindowsFontKind;
    button.m_Label1Text = "Run";
    button.m_Label2Text = "Stop\nnow";
    button.m_Label1Font.m_LogFont.lfHeight = -20;
    button.m_Label2Font.m_LogFont.lfHeight = -13;
    strcpy(button.m_Label1Font.m_LogFont.lfFaceName, "Arial");
    strcpy(button.m_Label2Font.m_LogFont.lfFaceName, "Arial");
    button.RenderLabels();
}

int16_t Int16At(const std::array<uint8_t, 12>& metrics, size_t at)
{
    int16_t value = 0;
    memcpy(&value, &metrics[at], sizeof value);
    return value;
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

TEST(LabelBitmaps330, TheLabelsAreStoredInThePanelsRowsAtTheSizeCountedAndRenderAlike)
{
    ser330::CBitButtonFileRecord button;
    Prepare(button, ser330::kLobi330Profile);
    ASSERT_GT(button.m_Label1DataLength, 0);
    ASSERT_GT(button.m_Label2DataLength, 0);
    const std::string stored = Store(button);
    EXPECT_EQ(stored.size(), button.GetRecordSize());

    // the second label's header is the last one rendered
    const int16_t width = Int16At(button.m_LabelFontMetrics, 4), height = Int16At(button.m_LabelFontMetrics, 6);
    ASSERT_GT(width, 0);
    EXPECT_EQ(LabelBitmapRenderer::PanelRowsByteCount(width, height),
              static_cast<uint32_t>(button.m_Label2DataLength));

    ser330::CBitButtonFileRecord again;
    Prepare(again, ser330::kLobi330Profile);
    EXPECT_EQ(Store(again), stored) << "the same labels render into the same bytes";

    ser330::CBitButtonFileRecord loaded;
    loaded.SetProfile(ser330::kLobi330Profile);
    loaded.SetScreenKind(0);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(button.m_Label2DataLength, loaded.m_Label2Font.m_BitmapSize);
    EXPECT_EQ(LabelBitmapRenderer::PanelRowsByteCount(loaded.m_Label2Font.m_FontSize.cx,
                                                      loaded.m_Label2Font.m_FontSize.cy),
              static_cast<uint32_t>(loaded.m_Label2Font.m_BitmapSize));
}

TEST(LabelBitmaps330, TheFormat410LabelsKeepTheirBottomUpRows)
{
    ser410::CBitButtonFileRecord button;
    Prepare(button, ser410::kRask410Profile);
    const int16_t width = Int16At(button.m_LabelFontMetrics, 4), height = Int16At(button.m_LabelFontMetrics, 6);
    ASSERT_GT(width, 0);
    EXPECT_EQ(LabelBitmapRenderer::ByteCount(width, height), static_cast<uint32_t>(button.m_Label2DataLength));
    EXPECT_EQ(Store(button).size(), button.GetRecordSize());
}

TEST(LabelBitmaps330, ADesignCountAboveTheListOrAFaceNameLongerThanAFontsIsRefused)
{
    ser330::CBitButtonFileRecord button;
    Prepare(button, ser330::kLobi330Profile);
    const std::string stored = Store(button);
    // the look block's list counts stand at 10 and 11 after the head, area and second address
    constexpr size_t kCountA = 12 + 16 + 8 + 10;
    std::string tooManyEntries = stored;
    tooManyEntries[kCountA] = 21;
    // the first face name "Arial" as 32 bytes and the terminating padding
    const std::string face = std::string("Arial") + std::string(3, '\0');
    const size_t faceAt = stored.find(face);
    ASSERT_NE(faceAt, std::string::npos);
    std::string longFace = stored;
    longFace.replace(faceAt, face.size(), std::string(32, 'A') + std::string(4, '\0'));

    for (const std::string& bytes : {tooManyEntries, longFace})
    {
        ser330::CBitButtonFileRecord loaded;
        loaded.SetProfile(ser330::kLobi330Profile);
        loaded.SetScreenKind(0);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex));
    }
}

// The 3.30 lamp, the 4.10 record under the 3.30 profile, renders its labels in the panel's rows too:
// its second label's bytes are the rows its metrics give, its size counts the bytes written, and a load
// of them keeps the bitmap's size for the label.
TEST(LabelBitmaps330, TheLampsLabelsAreStoredInThePanelsRowsAtTheSizeCounted)
{
    constexpr int32_t kLamp = 509;
    std::unique_ptr<CFileRecord> made(ser330::kLobi330Profile.records.makeRecord(kLamp, 0));
    auto* lamp = dynamic_cast<ser410::CLampFileRecord*>(made.get());
    ASSERT_NE(nullptr, lamp);
    lamp->ResetObjectNumbers();
    lamp->AssignObjectNumber();
    lamp->m_LabelFontValid = 1;
    lamp->m_Label.m_FontNumber = kWindowsFontKind;
    lamp->m_Label1Text = "Off";
    lamp->m_Label2Text = "Running\nfast";
    for (FontRecord* font : {&lamp->m_Label1Font, &lamp->m_Label2Font})
    {
        font->m_LogFont.lfHeight = -16;
        strcpy(font->m_LogFont.lfFaceName, "Arial");
    }
    lamp->RenderLabels();
    ASSERT_GT(lamp->m_Label2DataLength, 0);
    const std::string stored = Store(*lamp);
    EXPECT_EQ(stored.size(), lamp->GetRecordSize());
    const int16_t width = Int16At(lamp->m_LabelFontMetrics, 4), height = Int16At(lamp->m_LabelFontMetrics, 6);
    EXPECT_EQ(LabelBitmapRenderer::PanelRowsByteCount(width, height),
              static_cast<uint32_t>(lamp->m_Label2DataLength));

    std::unique_ptr<CFileRecord> again(ser330::kLobi330Profile.records.makeRecord(kLamp, 0));
    ArchiveImage::Load(stored, [&](CArchive& ar) { again->Serialize(ar); });
    auto* loaded = dynamic_cast<ser410::CLampFileRecord*>(again.get());
    EXPECT_EQ(lamp->m_Label2DataLength, loaded->m_Label2Font.m_BitmapSize);
    EXPECT_EQ(Store(*loaded), stored) << "the load keeps every byte it read";
}
} // namespace LabelBitmaps330Test
