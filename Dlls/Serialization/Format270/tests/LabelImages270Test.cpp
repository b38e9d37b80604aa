// The label images of a format-2.70 button in a Windows font: the later formats' bottom-up rows, the
// size counted equal to the bytes written, and an image length longer than its label part refused.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Format270/Records/OperationKinds270.h"
#include "Format410/Records/LabelBitmapRenderer.h"
#include "FormatProfile.h"
#include "RenderedLabelButton.h"

namespace
{
using ser410::LabelBitmapRenderer;

constexpr int32_t kBitButton = 501;

// A 2.70 bit button with two labels in Arial, rendered and counted.
std::unique_ptr<ser270::CBitButtonFileRecord> RenderedButton()
{
    std::unique_ptr<CFileRecord> made(ser270::kCimo270Profile.records.makeRecord(kBitButton, 0));
    std::unique_ptr<ser270::CBitButtonFileRecord> button(dynamic_cast<ser270::CBitButtonFileRecord*>(made.release()));
    RenderedLabelButton::RenderTwoLabels(*button);
    return button;
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

bool LoadFails(const std::string& bytes)
{
    std::unique_ptr<CFileRecord> loaded(ser270::kCimo270Profile.records.makeRecord(kBitButton, 0));
    return ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); }); },
        CArchiveException::badIndex);
}
} // namespace

TEST(LabelImages270, TheLabelsKeepTheLaterRowsAndTheSizeCounted)
{
    std::unique_ptr<ser270::CBitButtonFileRecord> button = RenderedButton();
    ASSERT_GT(button->m_Label2DataLength, 0);
    const std::string stored = Store(*button);
    EXPECT_EQ(stored.size(), button->GetRecordSize());
    int16_t extents[2] = {};
    memcpy(extents, &button->m_LabelFontMetrics[4], sizeof extents);
    ASSERT_GT(extents[0], 0);
    EXPECT_EQ(LabelBitmapRenderer::ByteCount(extents[0], extents[1]),
              static_cast<uint32_t>(button->m_Label2DataLength))
        << "the second label's header is the last one rendered";
    EXPECT_FALSE(LoadFails(stored));
}

// The first image's header follows the head, the button block, the address, the shape block (no design
// lists) and the label block; its length growing past the label part, or the part shrinking under it,
// fails the load rather than reading the next label's bytes as image.
TEST(LabelImages270, AnImageLongerThanItsLabelPartFailsTheLoad)
{
    std::unique_ptr<ser270::CBitButtonFileRecord> button = RenderedButton();
    const std::string stored = Store(*button);
    constexpr size_t kLabelBlock = 12 + 16 + 8 + 12, kFirstImage = kLabelBlock + 32;
    int32_t length = 0;
    memcpy(&length, &stored[kFirstImage], sizeof length);
    ASSERT_EQ(button->m_Label1DataLength, length) << "the first image's header";

    std::string longerImage = stored;
    const int32_t longer = length + 8;
    memcpy(&longerImage[kFirstImage], &longer, sizeof longer);
    std::string shorterPart = stored;
    const uint16_t shorter = static_cast<uint16_t>(length + 31);
    memcpy(&shorterPart[kLabelBlock + 30], &shorter, sizeof shorter);
    EXPECT_TRUE(LoadFails(longerImage));
    EXPECT_TRUE(LoadFails(shorterPart));
}
