// The label images of a format-2.90 button in a Windows font, checked by their structure rather than
// their pixels (the fonts differ from one machine to another): a button in security groups keeps both
// groups in its label block and its rendered images behind it, each image's header giving the bytes that
// follow and the size counting them; the bytes read back into a button that stores them again alike.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "FormatProfile.h"
#include "Format410/Records/LabelBitmapRenderer.h"
#include "RenderedLabelButton.h"
#include "SeededMutation.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

namespace
{
using ser410::LabelBitmapRenderer;

constexpr int32_t kBitButton = 501;
// The label block stands behind the 12-byte head, the 16-byte frame, the extra address and the 12-byte
// style block (no design lists); its byte 21 holds the groups, its words 28 and 30 the second and the
// first label part's size. The first image's header follows its 32 bytes.
constexpr size_t kLabelBlock = 12 + 16 + 8 + 12, kGroupByte = kLabelBlock + 21, kFirstImage = kLabelBlock + 32;

std::unique_ptr<CButtonFileRecord> MadeButton()
{
    std::unique_ptr<CFileRecord> made(ser290::kMivo290Profile.records.makeRecord(kBitButton, 0));
    return std::unique_ptr<CButtonFileRecord>(dynamic_cast<CButtonFileRecord*>(made.release()));
}

// A 2.90 bit button in groups 3 and 2 with two labels in Arial, rendered and counted.
std::unique_ptr<CButtonFileRecord> RenderedButton()
{
    std::unique_ptr<CButtonFileRecord> button = MadeButton();
    button->SetSecurityNumbers(3, 2);
    RenderedLabelButton::RenderTwoLabels(*button);
    return button;
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

} // namespace

TEST(LabelImages290, AButtonInGroupsKeepsItsImagesBehindItsLabelBlockCountedByTheirHeaders)
{
    std::unique_ptr<CButtonFileRecord> button = RenderedButton();
    ASSERT_GT(button->m_Label1DataLength, 0);
    ASSERT_GT(button->m_Label2DataLength, 0);
    const std::string stored = Store(*button);
    EXPECT_EQ(stored.size(), button->GetRecordSize());
    EXPECT_EQ(0x23, static_cast<uint8_t>(stored.at(kGroupByte))) << "the first group in the low half";

    // the first image's header gives its byte count; the block gives both parts' sizes
    ASSERT_EQ(button->m_Label1DataLength, ValueAt<int32_t>(stored, kFirstImage));
    EXPECT_EQ(button->m_ButtonLabelBlock.m_Label2Size, ValueAt<uint16_t>(stored, kLabelBlock + 28));
    EXPECT_EQ(button->m_ButtonLabelBlock.m_Label1Size, ValueAt<uint16_t>(stored, kLabelBlock + 30));
    int16_t extents[2] = {};
    memcpy(extents, &button->m_LabelFontMetrics[4], sizeof extents);
    ASSERT_GT(extents[0], 0);
    EXPECT_EQ(LabelBitmapRenderer::ByteCount(extents[0], extents[1]), static_cast<uint32_t>(button->m_Label2DataLength))
        << "the second label's header is the last one rendered";

    std::unique_ptr<CButtonFileRecord> loaded = MadeButton();
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(button->m_Label1DataLength, loaded->m_Label1DataLength);
    EXPECT_EQ(button->m_Label2DataLength, loaded->m_Label2DataLength);
    EXPECT_EQ(button->m_Label1FaceName, loaded->m_Label1FaceName);
    uint32_t first = 0, second = 0;
    ASSERT_TRUE(loaded->GetSecurityNumbers(first, second));
    EXPECT_EQ(3u, first);
    EXPECT_EQ(2u, second);
    EXPECT_EQ(stored, Store(*loaded));
}
