// The design-file reader: one test per family of rules, each a small set of lines, and the bounds it
// keeps on damaged lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CComplexDesign.h"
#include "CDesignCategory.h"
#include "CDesignEntry.h"
#include "CDesignLibrary.h"
#include "CDesignLibrarySet.h"
#include "CPlineShape.h"
#include "DesignFileReader.h"
#include "DesignReaderState.h"
#include "MessageBoxAnswerer.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace DesignFileReaderTests
{
// Each test gets its own library sets, reader state and reader, so nothing read in one test
// reaches another.
class DesignFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body.
        ASSERT_TRUE(m_process.IsReady());
        // Both sets need a current library before the first line is read; Library() dereferences
        // it without a test.
        m_designs.AddLibrary("test");
        m_pictures.AddLibrary("pictures");
    }

    void Read(const std::vector<const char*>& lines)
    {
        // The reader carries its category and design from line to line, so the order matters and a
        // second Read call continues where the first stopped.
        for (const char* line : lines)
            m_reader.ParseDesignLine(line);
    }
    CDesignLibrary& Library() { return *m_designs.GetCurrentLibrary(); }
    // Gives null when the category, the entry or its design is absent, so tests check the result
    // before using it.
    CPartDesign* Design(uint16_t category, const char* name)
    {
        CDesignCategory* found = Library().CategoryOf(category);
        CDesignEntry* entry = found != nullptr ? found->Entries().Lookup(name) : nullptr;
        return entry != nullptr ? entry->Design() : nullptr;
    }

    SlotTableProcess m_process;
    MessageBoxAnswerer m_boxes;
    CDesignLibrarySet m_designs;
    CDesignLibrarySet m_pictures;
    DesignReaderState m_state;
    // The reader takes the sets and the state in its constructor, so it is declared after them and
    // is built last.
    DesignFileReader m_reader{m_designs, m_pictures, m_state};
};

TEST_F(DesignFileReaderTest, CategoryLinesSelectByTheFirstKeywordOfTheTable)
{
    struct Case
    {
        const char* line;
        uint16_t code;
    };
    // The first case gives 1 although "#circle" stands earlier in the line: the position of a
    // keyword in the line does not decide.
    const Case cases[] = {{"#circle #RECTANGLE", 1},
                          {"#VERTICAL and more", 7},
                          {"#No Button", 11},
                          {"#KANA", 10},
                          {"#special /* not */", 0}};
    for (const Case& entry : cases)
    {
        // A fresh set for each case keeps an earlier selection from showing through; otherwise the
        // last case could report 10 instead of 0, the code without a category.
        CDesignLibrarySet designs;
        designs.AddLibrary("x");
        DesignFileReader reader(designs, m_pictures, m_state);
        reader.ParseDesignLine(entry.line);
        EXPECT_EQ(designs.GetCurrentCategoryCode(), entry.code) << entry.line;
    }
}

TEST_F(DesignFileReaderTest, GroupLinesNameTheDesignsThatFollow)
{
    struct Case
    {
        const char* line;
        const char* group;
    };
    // The stored name is the reader's own spelling, not the line's, as "180 degree meter" shows.
    // "Decimal" is stricter: a trailing blank or a small first letter makes it "Default".
    const Case cases[] = {
        {"$vertical horizontal", "HORIZONTAL"},
        {"$180 degree meter", "180 DEGREE METER"},
        {"$Decimal", "Decimal"},
        {"$Decimal ", "Default"},
        {"$decimal", "Default"},
        {"$2-NOTCH NO-RETURN, 3-notch No-return, 3-notch R-return, 3-notch L-return, 3-notch Both-return",
         "2-notch No-return, 3-notch No-return, 3-notch R-return, 3-notch L-return, 3-notch Both-return"}};
    for (const Case& entry : cases)
    {
        m_state.BeginFile();
        m_state.GroupDesignIndex = 4;
        m_reader.ParseDesignLine(entry.line);
        EXPECT_STREQ(m_state.DesignGroupName, entry.group) << entry.line;
    }
}

TEST_F(DesignFileReaderTest, IdentifierLinesNumberTheNamedDesignOrMakeTheirOwn)
{
    // The ID line after NAME gives Frame its number, size and identifier point. The later ID lines
    // each make a design named after their number in category 5, although the last category line
    // chose 1.
    Read({"#RECTANGLE", "NAME:Frame", "ID:12(40,20)(3,4)", "OFF:(1)", "ID:7(8,8)(1,1)", "ID:8(9,9)"});
    CPartDesign* frame = Design(1, "Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Number(), 12);
    EXPECT_EQ(frame->Width(), 40);
    EXPECT_EQ(frame->Height(), 20);
    EXPECT_EQ(frame->IdPointX(), 3);
    EXPECT_EQ(frame->IdPointY(), 4);
    ASSERT_NE(Design(5, "7"), nullptr);
    EXPECT_EQ(Design(5, "7")->Width(), 8);
    ASSERT_NE(Design(5, "8"), nullptr);
    // The line for 8 has no second bracket pair, so its identifier point stays at 0.
    EXPECT_EQ(Design(5, "8")->IdPointX(), 0);
    // The switch-id section header holds "ID": it makes design "0".
    Read({"[MAPSWITCHID]"});
    // No digits follow that "ID", so the number reads as 0 and becomes the name.
    EXPECT_NE(Design(5, "0"), nullptr);
}

TEST_F(DesignFileReaderTest, AttributeAndShapeLinesBuildTheLayers)
{
    Read({"#RECTANGLE", "NAME:Lamp", "ID:1(40,24)(0,0)", "ON:1,2,3,41,42,43", "PLATE:12,300", "KNOB:4,5",
          "FLANGE:1,2,3,4,5,6", "CHAR:(3)", "CHARACTER:box(1,1)(5,5)", "ON:(0)", "ON:(5)",
          "BOX(0,0)(39,23)(on_f,on_b,on_pt)(1)", "BOX2(0,0)(39,23)(1,2,3)(2)(2,3)",
          "ELL(20,12)(30,16)(p,k,0)(0)", "LINE(0,0)(39,23)(5)", "LINE (0,0)(1,1)(5)",
          "FAN(20,12)(20)(10,12)(30,12)(off_f,off_b,off_pt)", "PLINE(3)(0,0)(39,0)(20,23)(fl_f,fl_b,fl_pt)",
          "BOX(0,0)(1,1)(1,1,1)(0)"});
    CPartDesign* lamp = Design(1, "Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->PlateColors().FGColor, 12);
    // Colours are kept in eight bits, so 300 becomes 300 - 256 = 44. The third number is absent
    // from the line and reads as 0.
    EXPECT_EQ(lamp->PlateColors().BGColor, 44);
    EXPECT_EQ(lamp->PlateColors().Pattern, 0);
    EXPECT_EQ(lamp->KnobColors().BGColor, 5);
    // An ON line with six numbers holds two colour sets of three; the second starts at 41.
    EXPECT_EQ(lamp->OnColors().second.FGColor, 41);
    EXPECT_EQ(lamp->CharValue(), 3);
    ASSERT_NE(lamp->ActArea(), nullptr); // "CHARACTER" is an active-area line
    // A bracketed count sets the layer's slots, and the earlier "ON:(0)" does not keep "ON:(5)"
    // from opening five.
    ASSERT_EQ(lamp->OnCapacity(), 5);
    ASSERT_EQ(lamp->OnCount(),
              5); // the blank after "LINE" scans nothing; the sixth shape finds the layer full
    EXPECT_EQ(lamp->OnShapeAt(0)->ShapeType(), SHAPE_BOX);
    // "on_f" stands for the foreground of the second ON set, hence 41.
    EXPECT_EQ(lamp->OnShapeAt(0)->GetColorSet().FGColor, 41);
    EXPECT_EQ(lamp->OnShapeAt(1)->MarginY(), 3);
    EXPECT_EQ(lamp->OnShapeAt(2)->GetColorSet().BGColor, 5); // "k" takes the knob's background
    EXPECT_EQ(lamp->OnShapeAt(3)->ShapeType(), SHAPE_LINE);
    EXPECT_EQ(lamp->OnShapeAt(4)->ShapeType(), SHAPE_LINE);
    EXPECT_EQ(lamp->OnShapeAt(4)->GetBounds().right, 0);
}

TEST_F(DesignFileReaderTest, PolygonsReadNoMorePointsThanTheirBracketGroups)
{
    Read({"#RECTANGLE", "NAME:P", "OFF:(3)", "PLINE(3)(0,0)(10, 0)(5,8)(on_f,2,3)",
          "PLINE(2000000000)(1,1)(2,2)(on_f,on_b,on_pt)", "PLINE(-5)(1,1)(1,2,3)"});
    CPartDesign* design = Design(1, "P");
    ASSERT_NE(design, nullptr);
    // All three lines make a shape, whatever point count they claim.
    ASSERT_EQ(design->OffCount(), 3);
    auto* triangle = static_cast<const CPlineShape*>(design->OffShapeAt(0));
    ASSERT_EQ(triangle->PointCount(), 3);
    EXPECT_EQ(triangle->PointAt(1).x, 10);
    EXPECT_EQ(triangle->PointAt(2).y, 8);
    EXPECT_TRUE(triangle->IsStateFGColor());
    auto* claimed = static_cast<const CPlineShape*>(design->OffShapeAt(1));
    // The line claims two billion points but has only two point groups before the colour group, so
    // two are read.
    EXPECT_EQ(claimed->PointCount(), 2);
    EXPECT_TRUE(claimed->IsStatePattern());
    // A negative count gives a polygon without points instead of dropping the shape.
    EXPECT_EQ(static_cast<const CPlineShape*>(design->OffShapeAt(2))->PointCount(), 0);
}

TEST_F(DesignFileReaderTest, OverlongTokensAreCutAndMissingNumbersAreZero)
{
    // The token is far longer than any colour text, so it shows that the reader cuts it and still
    // reads the rest of the line.
    std::string longToken(5000, 'q');
    std::string box = "BOX(1,2)(3,4)(" + longToken + ",x,y)(1)";
    std::string act = "ACT:" + longToken + "(1,2";
    Read({"#RECTANGLE", "NAME:T", "OFF:(2)", box.c_str(), "BOX(7)", act.c_str()});
    CPartDesign* design = Design(1, "T");
    ASSERT_NE(design, nullptr);
    ASSERT_EQ(design->OffCount(), 2);
    // The colour text is cut to 11 characters.
    EXPECT_EQ(design->OffShapeAt(0)->GetColorSet().FGColorVar.GetLength(), 11);
    RECT missing = design->OffShapeAt(1)->GetBounds();
    // "BOX(7)" supplies only the left edge; the coordinates it lacks are 0.
    EXPECT_EQ(missing.left, 7);
    EXPECT_EQ(missing.right, 0);
    ASSERT_NE(design->ActArea(), nullptr);
    // The unclosed bracket after the overlong token still yields an active area with its first
    // coordinate.
    EXPECT_EQ(design->ActArea()->GetBounds().left, 1);
}

TEST_F(DesignFileReaderTest, ComplexDesignsTakeTheirComponentsAndSwitches)
{
    // The identifier designs 901 and 902 come first because the complex design's lines refer to
    // them by number.
    Read({"ID:901(60,40)(0,0)",
          "OFF:(1)",
          "BOX(0,0)(59,39)(fl_f,fl_b,fl_pt)(0)",
          "ID:902(20,12)(0,0)",
          "OFF:(1)",
          "BOX(0,0)(19,11)(on_f,on_b,on_pt)(1)",
          "#STANDARD",
          "NAME:Pad",
          "COMPLEX:(10 4)",
          "OFF:7,7,7,21,22,23",
          "FLANGE:ID(901)",
          "(45,25)(ID902) PLATE",
          "(5,5):(SW902)(K)(1B)(\"A1\")(T3)(T4)(1)(2)(3)(4)(5)",
          "(30,5):(SW902)(K)(30)(A0)",
          "(60,5):(SW999)(K)(31)(A9)(T3)(T4)(0)(0)(0)(0)(0)",
          "NAME:Comma",
          "COMPLEX:(11,4)",
          "NAME:Huge",
          "COMPLEX:(12 2000000000)",
          "(5,5):(SW902)(K)(30)(A1)"});
    auto* pad = static_cast<CComplexDesign*>(Design(4, "Pad"));
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->IsComplex());
    EXPECT_EQ(pad->Number(), 10);
    // "FLANGE:ID(901)" supplies the list layer and the line ending in PLATE the plate, each built
    // from an identifier design.
    EXPECT_NE(pad->ListLayer(), nullptr);
    EXPECT_NE(pad->PlateComponent(), nullptr);
    // Four components less the list layer and the plate: two item slots.
    ASSERT_EQ(pad->ItemCapacity(), 2);
    // The third switch line is not added: both slots are taken by then, and no identifier design
    // 999 exists.
    ASSERT_EQ(pad->ItemCount(), 2);
    CSwitchShape* first = pad->ItemAt(0);
    EXPECT_STREQ(first->GetLabel(), "A1");
    // Key codes are written in hexadecimal: 1B is 1 * 16 + 11 = 27.
    EXPECT_EQ(first->GetKeyCode(), 27);
    EXPECT_EQ(first->Values()[4], 5);
    EXPECT_EQ(first->Position().x, 5);
    // The box of 902 asks for "on_f", and here it takes the colour from Pad's own OFF line, whose
    // second set starts at 21.
    EXPECT_EQ(first->KeyDesign()->OffShapeAt(0)->GetColorSet().FGColor, 21);
    CSwitchShape* second = pad->ItemAt(1);
    EXPECT_STREQ(second->GetLabel(), "A0");
    // The second switch line ends after its label, so its further texts are empty and its values
    // 0. Its label also shows that the quotes are optional.
    EXPECT_STREQ(second->Text3(), "");
    EXPECT_EQ(second->Values()[0], 0);
    // A comma stops the scan after the design number.
    EXPECT_EQ(Design(4, "Comma")->Number(), 11);
    // A count no design holds gives no item slots; the switch is dropped.
    auto* huge = static_cast<CComplexDesign*>(Design(4, "Huge"));
    EXPECT_EQ(huge->ItemCapacity(), 0);
    EXPECT_EQ(huge->ItemCount(), 0);
}

TEST_F(DesignFileReaderTest, PictureLinesGoToThePictureLibrariesInScanMode)
{
    m_state.ScanMode = 1;
    Read({"#Arrows", "NAME:Up", "ON:up.bmp", "OFF:up_off.bmp", "SIZE:32*24", "#ARROWS", "#Symbols"});
    m_state.ScanMode = 0;
    // "#ARROWS" names the same category as "#Arrows", so three lines give two categories, numbered
    // upwards from 32000.
    ASSERT_EQ(m_state.PictureCategoryNames.size(), 2u);
    EXPECT_STREQ(m_state.PictureCategoryNames[32000], "Arrows");
    EXPECT_STREQ(m_state.PictureCategoryNames[32001], "Symbols");
    CDesignLibrary* pictures = m_pictures.GetCurrentLibrary();
    CDesignCategory* arrows = pictures->CategoryOf(32000);
    ASSERT_NE(arrows, nullptr);
    // The SIZE line applies to the whole picture category, not to the design named before it.
    EXPECT_EQ(arrows->Width(), 32);
    EXPECT_EQ(arrows->Height(), 24);
    CPartDesign* up = arrows->Entries().Lookup("Up")->Design();
    EXPECT_STREQ(up->OnPicture(), "up.bmp");
    EXPECT_STREQ(up->OffPicture(), "up_off.bmp");
    // In this mode the design library stays untouched, without even an empty category.
    EXPECT_TRUE(Library().CategoryOrder().empty());
}

TEST_F(DesignFileReaderTest, FilesOfAnyLineLengthAndWithoutAFinalLineEndAreRead)
{
    TempFolder folder;
    std::string longComment(100000, 'c');
    // The file's last line has no line end; were it lost, the design would not get number 3.
    std::string path =
        folder.Write("long.ini", "/* " + longComment + " */\r\n#RECTANGLE\r\nNAME:Last\r\nID:3(8,8)");
    ASSERT_TRUE(m_reader.ReadDesignFile(path.c_str()));
    ASSERT_NE(Design(1, "Last"), nullptr);
    EXPECT_EQ(Design(1, "Last")->Number(), 3);
    // Unlike ParseDesignLine, reading a whole file also finishes the categories, so a design
    // without layers gets its frame here.
    EXPECT_EQ(Design(1, "Last")->OffCapacity(), 1); // finished: the hidden frame
    EXPECT_FALSE(m_reader.ReadDesignFile(folder.File("missing.ini").c_str()));
    EXPECT_FALSE(m_reader.ReadDesignFile(folder.Path().c_str()));
    // A missing file and a folder given as a file are both reported by the return value alone,
    // with no message box.
    EXPECT_EQ(m_boxes.Count(), 0u);
}
} // namespace DesignFileReaderTests
