// The kept fonts of part texts: one font for each description, whatever lies past the end of its face
// name, a font of its own for each use once the cache is full, and nothing kept after a clear.
#include <gtest/gtest.h>

#include <cstring>

#include "Entities/ScreenFontCache.h"

namespace
{
LOGFONTA Description(LONG height)
{
    LOGFONTA logFont = {};
    logFont.lfHeight = height;
    strcpy(logFont.lfFaceName, "Arial");
    return logFont;
}

LOGFONTA SelectedDescription(const CFont& font)
{
    LOGFONTA logFont = {};
    font.GetLogFont(&logFont);
    return logFont;
}
} // namespace

TEST(ScreenFontCache, OneDescriptionGivesOneKeptFontThatDrawsAsDescribed)
{
    ScreenFontCache cache;
    LOGFONTA first = Description(-13);
    LOGFONTA same = first;
    memset(same.lfFaceName + 6, 'x', LF_FACESIZE - 7); // past the face name's end
    const ScreenFontCache::Lease a = cache.Font(first);
    const ScreenFontCache::Lease b = cache.Font(same);
    ASSERT_NE(a.Get(), nullptr);
    ASSERT_NE(a.Get()->GetSafeHandle(), nullptr);
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(SelectedDescription(*a.Get()).lfHeight, -13);
    EXPECT_STREQ(SelectedDescription(*a.Get()).lfFaceName, "Arial");

    const ScreenFontCache::Lease bold = cache.Font([] {
        LOGFONTA logFont = Description(-13);
        logFont.lfWeight = FW_BOLD;
        return logFont;
    }());
    EXPECT_NE(bold.Get(), a.Get());
    EXPECT_EQ(SelectedDescription(*bold.Get()).lfWeight, FW_BOLD);
    EXPECT_EQ(cache.Size(), 2u);
}

TEST(ScreenFontCache, AFullCacheMakesAFontForEachUseAndAClearKeepsNone)
{
    ScreenFontCache cache;
    for (size_t i = 0; i < ScreenFontCache::kMaxFonts; ++i)
        ASSERT_NE(cache.Font(Description(-static_cast<LONG>(i + 1))).Get(), nullptr);
    EXPECT_EQ(cache.Size(), ScreenFontCache::kMaxFonts);
    const LOGFONTA past = Description(-1000);
    const ScreenFontCache::Lease first = cache.Font(past);
    const ScreenFontCache::Lease second = cache.Font(past);
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(SelectedDescription(*first.Get()).lfHeight, -1000);
    EXPECT_EQ(cache.Size(), ScreenFontCache::kMaxFonts);
    EXPECT_EQ(cache.Font(Description(-1)).Get(), cache.Font(Description(-1)).Get()); // still kept

    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}
