/*
 * Pins the bytes of a newly made library screen head and the digit-pair form of the format
 * version.
 */
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Documents/LibraryScreenHead.h"
#include "ExpectedBytes.h"

TEST(LibraryScreenHead, ANewHeadHoldsItsDefaults)
{
    LibraryScreenHead head;
    const std::string expected = ExpectedBytes()
                                     .U8(1).U8(0).U16(0).U16(320).U16(240).U8(0).U8(0).U16(0).U32(0).U32(0)
                                     .U32(0).U32(0).U32(0).U32(0).U32(0).U32(65535).U32(0).U32(0)
                                     .Bytes();
    // The head is written as raw memory, so its field order, gaps and size of 52 bytes are
    // compared too.
    EXPECT_EQ(ArchiveImage::Store([&](CArchive& ar) { ar.Write(&head, sizeof head); }), expected);
}

TEST(FileFormatVersion, TheVersionNumberIsStoredAsDigitPairsAndShownWithoutLeadingZeros)
{
    // Each byte holds two decimal digits as hex digits: 4.70 becomes 0x04, 0x70, 0x00.
    const FileFormatVersion version = FileFormatVersion::FromNumber(4.70f);
    EXPECT_EQ(version.m_Major, 0x04);
    EXPECT_EQ(version.m_Minor, 0x70);
    EXPECT_EQ(version.m_SubMinor, 0x00);
    EXPECT_EQ(version.ToText(), "4.7000");
    FileFormatVersion minorOnly;
    minorOnly.m_Minor = 0x70;
    EXPECT_EQ(minorOnly.ToText(), ".7000");
}
