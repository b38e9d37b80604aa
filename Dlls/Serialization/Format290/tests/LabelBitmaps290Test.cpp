// A 2.90 bit button and lamp whose labels are stored with rendered bitmaps, read from bytes built field
// by field: the editor gets each label's font (description, face name, bitmap size and byte count,
// spacings, sign-extended), the greater bitmap size and the flag of labels in such a font, but no bitmap
// bytes; a save from that editor record stores each label's font block, text and face name again (and
// none for labels from messages, stored empty); a cut or damaged label block fails the load with the
// archive's error.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "ArchiveLoadFails.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "LabelBitmapGoldens290.h"
#include "RecordKindHarness.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace LabelBitmaps290Test
{
using golden290::kFirstLabel;
using golden290::kSecondLabel;
using golden290::StoredLabel;

std::unique_ptr<CFileRecord> MadeRecord(int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(ser290::kMivo290Profile.records.makeRecord(typeCode, 0));
}

std::unique_ptr<CFileRecord> Loaded(const golden410::PartGolden& part)
{
    std::unique_ptr<CFileRecord> record = MadeRecord(part.typeCode);
    ArchiveImage::Load(part.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

std::string Stored(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::vector<golden410::PartGolden> Goldens()
{
    return {golden290::BitButtonWithLabelBitmaps(), golden290::LampWithLabelBitmaps()};
}

// What a button's and a lamp's editor records hold of their labels.
struct EditorLabels
{
    CString first;
    CString second;
    FontRecord firstFont;
    FontRecord secondFont;
    SIZE greatest;
    uint32_t fontFlag;
};

template <typename Record> EditorLabels LabelsOf(Record& record)
{
    return {record.m_OffStateText, record.m_OnStateText, record.m_Font, record.m_SecondFont,
            record.m_ButtonSize,   record.SystemFontFlag()};
}

EditorLabels LabelsOf(ScreenObjectRecord& editor)
{
    if (auto* lamp = dynamic_cast<LampRecord*>(&editor))
        return LabelsOf(*lamp);
    return LabelsOf(dynamic_cast<ButtonPartsRecord&>(editor));
}

void ExpectFontOf(const StoredLabel& label, const FontRecord& font, int32_t typeCode)
{
    const LOGFONTA& log = font.m_LogFont;
    EXPECT_EQ(label.fontHeight, log.lfHeight) << typeCode << " " << label.text;
    EXPECT_EQ(label.fontWidth, log.lfWidth) << typeCode << " " << label.text;
    EXPECT_EQ(label.weight, log.lfWeight) << typeCode << " " << label.text;
    EXPECT_EQ(label.italic, log.lfItalic) << typeCode << " " << label.text;
    EXPECT_EQ(label.pitchAndFamily, log.lfPitchAndFamily) << typeCode << " " << label.text;
    EXPECT_EQ(label.charSet, log.lfCharSet) << typeCode << " " << label.text;
    EXPECT_STREQ(label.faceName.c_str(), log.lfFaceName) << typeCode;
    EXPECT_EQ(label.width, font.m_FontSize.cx) << typeCode << " " << label.text;
    EXPECT_EQ(label.height, font.m_FontSize.cy) << typeCode << " " << label.text;
    EXPECT_EQ(static_cast<int32_t>(golden290::BitmapByteCount(label.width, label.height)), font.m_BitmapSize)
        << typeCode << " " << label.text;
    EXPECT_EQ(label.characterSpacing, font.m_CharacterSpacing) << typeCode << " " << label.text;
    EXPECT_EQ(label.lineSpacing, font.m_LineSpacing) << typeCode << " " << label.text;
}

TEST(LabelBitmaps290, EachLabelsFontReachesTheEditorAndItsBitmapBytesAreDropped)
{
    RecordKindServices services;
    for (const golden410::PartGolden& part : Goldens())
    {
        const std::unique_ptr<CFileRecord> record = Loaded(part);
        EXPECT_EQ(part.bytes.size(), record->GetRecordSize()) << part.typeCode << ": the bitmaps counted as read";
        std::unique_ptr<ScreenObjectRecord> editor(ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
        record->ToEditorObject(*editor);
        const EditorLabels labels = LabelsOf(*editor);
        EXPECT_STREQ(kFirstLabel.text.c_str(), labels.first) << part.typeCode;
        EXPECT_STREQ(kSecondLabel.text.c_str(), labels.second) << part.typeCode;
        ExpectFontOf(kFirstLabel, labels.firstFont, part.typeCode);
        ExpectFontOf(kSecondLabel, labels.secondFont, part.typeCode);
        EXPECT_EQ(kSecondLabel.width, labels.greatest.cx) << part.typeCode;
        EXPECT_EQ(kSecondLabel.height, labels.greatest.cy) << part.typeCode;
        EXPECT_EQ(1u, labels.fontFlag) << part.typeCode << ": the labels are in a font of their own";

        // a save renders the labels anew: the stored pattern is gone, the font blocks and names stay
        const std::string again = Stored(*record);
        EXPECT_EQ(std::string::npos, again.find(golden290::BitmapOf(kSecondLabel))) << part.typeCode;
        EXPECT_NE(std::string::npos, again.find(golden290::SectionAfterBitmap(kFirstLabel))) << part.typeCode;
        EXPECT_NE(std::string::npos, again.find(golden290::SectionAfterBitmap(kSecondLabel))) << part.typeCode;
    }
}

// The editor record a load gave is what a conversion hands to the next save: its labels keep their font.
TEST(LabelBitmaps290, ASaveFromTheEditorRecordStoresEachLabelsFontAgain)
{
    RecordKindServices services;
    for (const golden410::PartGolden& part : Goldens())
    {
        const std::unique_ptr<CFileRecord> record = Loaded(part);
        std::unique_ptr<ScreenObjectRecord> editor(ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
        record->ToEditorObject(*editor);
        const std::unique_ptr<CFileRecord> saved = MadeRecord(part.typeCode);
        saved->FromEditorObject(*editor);
        const std::string bytes = Stored(*saved);
        EXPECT_EQ(bytes.size(), saved->GetRecordSize()) << part.typeCode;
        const size_t first = bytes.find(golden290::SectionAfterBitmap(kFirstLabel));
        const size_t second = bytes.find(golden290::SectionAfterBitmap(kSecondLabel));
        EXPECT_NE(std::string::npos, first) << part.typeCode;
        ASSERT_NE(std::string::npos, second) << part.typeCode;
        EXPECT_LT(first, second) << part.typeCode;
        const std::unique_ptr<CFileRecord> back = MadeRecord(part.typeCode);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { back->Serialize(ar); });
        std::unique_ptr<ScreenObjectRecord> reread(ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
        back->ToEditorObject(*reread);
        EXPECT_EQ(1u, LabelsOf(*reread).fontFlag) << part.typeCode;
        EXPECT_STREQ(kSecondLabel.faceName.c_str(), LabelsOf(*reread).secondFont.m_LogFont.lfFaceName);
    }
}

// Labels from message numbers are stored empty under the model's message font kind: a save of such an
// editor record in a font of its own stores no bitmaps, so that its load reads the record it wrote.
TEST(LabelBitmaps290, LabelsFromMessagesAreStoredWithoutBitmapsAndReadBackWhole)
{
    RecordKindServices services;
    for (const golden410::PartGolden& part : Goldens())
    {
        const std::unique_ptr<CFileRecord> record = Loaded(part);
        std::unique_ptr<ScreenObjectRecord> editor(ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
        record->ToEditorObject(*editor);
        static_cast<PartsRecord&>(*editor).MessageTextFlag() = 1;
        const std::unique_ptr<CFileRecord> saved = MadeRecord(part.typeCode);
        saved->FromEditorObject(*editor);
        const std::string bytes = Stored(*saved);
        EXPECT_EQ(std::string::npos, bytes.find(golden290::SectionAfterBitmap(kFirstLabel))) << part.typeCode;
        const std::unique_ptr<CFileRecord> back = MadeRecord(part.typeCode);
        ASSERT_FALSE(ArchiveLoadFails(bytes, [&](CArchive& ar) { back->Serialize(ar); })) << part.typeCode;
        EXPECT_EQ(bytes.size(), back->GetRecordSize()) << part.typeCode;
        std::unique_ptr<ScreenObjectRecord> reread(ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
        back->ToEditorObject(*reread);
        EXPECT_EQ(0u, LabelsOf(*reread).fontFlag) << part.typeCode;
        EXPECT_EQ(1u, static_cast<PartsRecord&>(*reread).MessageTextFlag()) << part.typeCode;
    }
}

// Where the first label's section starts in a golden.
size_t FirstSectionAt(const golden410::PartGolden& part)
{
    constexpr size_t kLabelBlock = 32;
    return part.typeCode == TYPE_LAMP ? golden290::LampFirstSectionAt(part)
                                      : golden290::ButtonLabelBlockAt(part) + kLabelBlock;
}

std::string WithU32(std::string bytes, size_t at, uint32_t value)
{
    memcpy(&bytes[at], &value, sizeof value);
    return bytes;
}

TEST(LabelBitmaps290, ACutOrDamagedLabelBlockFailsTheLoad)
{
    RecordKindServices services;
    const size_t firstSize = golden290::LabelSection(kFirstLabel).size();
    const size_t secondSize = golden290::LabelSection(kSecondLabel).size();
    const size_t firstFont = 12 + golden290::BitmapByteCount(kFirstLabel.width, kFirstLabel.height);
    for (const golden410::PartGolden& part : Goldens())
    {
        const size_t first = FirstSectionAt(part);
        const size_t second = first + firstSize;
        const std::string longFace = std::string(32, 'F');
        const struct
        {
            const char* name;
            std::string bytes;
        } kDamaged[] = {
            {"cut in the first bitmap", part.bytes.substr(0, first + 12 + 5)},
            {"cut in the first font block", part.bytes.substr(0, first + firstFont + 10)},
            {"cut in the second face name", part.bytes.substr(0, second + secondSize - 2)},
            // the part sizes bound the first label's bytes (and the button's second label's)
            {"first byte count beyond its part", WithU32(part.bytes, first, static_cast<uint32_t>(firstSize))},
            {"negative first byte count", WithU32(part.bytes, first, 0xFFFFFFF0u)},
            {"second byte count beyond the file", WithU32(part.bytes, second, 0x7FFFFFF0u)},
            // a face longer than a font's 31 characters would be cut to another font's name
            {"face name of 32 characters",
             std::string(part.bytes).replace(first + firstSize - 8, 8, ExpectedBytes().PaddedText(longFace).Bytes())},
        };
        for (const auto& damaged : kDamaged)
        {
            const std::unique_ptr<CFileRecord> record = MadeRecord(part.typeCode);
            EXPECT_TRUE(ArchiveLoadFails(damaged.bytes, [&](CArchive& ar) { record->Serialize(ar); }))
                << part.typeCode << ": " << damaged.name;
        }
    }
}
} // namespace LabelBitmaps290Test
