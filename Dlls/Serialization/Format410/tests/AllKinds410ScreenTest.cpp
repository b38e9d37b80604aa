// A base screen and a library screen holding a figure of each kind 0 to 14, a text figure in a panel
// font and one in a Windows font, an alarm list display, an alarm log, a bit button, a bit command, and
// a new bar graph, calendar, character input, numeric input, numeric display, meter, picture display,
// pie chart, trend chart, potentiometer and selector switch, saved through the
// installed "Rask\RaskSerialization_410.dll": each record's layout stands in the saved file, and the
// file loads back into as many objects and saves again byte for byte; the picture display's pictures
// go out as the picture manager's file numbers and come back as the editor's pictures.
#include "ScreenDocuments410Fixture.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AlarmParts410Goldens.h"
#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "EditorRecordFields.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "ConversionFieldRules.h"
#include "Figures410Goldens.h"
#include "Format410/Records/CRecordFactory.h"
#include "InstallationFolder.h"
#include "LayerDesignDouble.h"
#include "Module.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace AllKinds410ScreenTests
{
constexpr int kLibrary = 2;

// The screen documents' fixture with the installed library's window in the serializer's slot.
class AllKinds410Screen : public ScreenDocuments410
{
protected:
    AllKinds410Screen()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_typeOfFont.insert({{3, 5}, {8, 16}});
        m_services.m_fontOfType.insert({{5, 3}, {16, 8}});
        m_word = m_devices.Add(1, 0, 300, 255, "D300");
        m_secondWord = m_devices.Add(1, 0, 301, 255, "D301");
        m_devices.Add(1, 0, 40, 255, "D40");
        m_bit = m_devices.Add(1, 0, 100, 3, "X");
        // the picture manager stores picture n as number n + 100 and takes a stored screen's pictures
        m_pictures.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PIC_GET_FILE_NUMBER)
                    *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(wParam + 100);
                else if (message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER)
                    *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
                return message == WM_PIC_GET_FILE_NUMBER || message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER ||
                       message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES;
            });
        m_entities.m_keepFiguresWhole = true;
        m_entities.m_keepPartsWhole = true;
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr); // the library's window takes it
        m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
    }
    ~AllKinds410Screen() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
    }

    void PrepareScreen(ScreenFileRequest& request, int screenKind, const std::string& file)
    {
        Prepare(request, screenKind, file);
        if (screenKind == kLibrary)
            FillLibrary(request);
        else
            FillBase(request);
    }

    // The editor's record of stored bytes, as the editor would hand it to a save.
    std::unique_ptr<FigureRecord> EditorOf(int32_t typeCode, int screenKind, const std::string& bytes) const
    {
        const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
        std::unique_ptr<CFileRecord> record(factory.CreateRecord(typeCode, screenKind));
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
        if (auto* part = dynamic_cast<CPartFileRecord*>(record.get()))
            part->m_Anchor = {10, 20};
        std::unique_ptr<FigureRecord> editor(static_cast<FigureRecord*>(factory.CreateEditorRecord(typeCode)));
        record->ToEditorObject(*editor);
        return editor;
    }

    void Add(ScreenFileRequest& request, std::unique_ptr<FigureRecord> editor, int section)
    {
        const uint32_t reference = m_entities.AddRecord(std::move(editor));
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), section, -1);
    }

    // A figure of each kind, two text figures and a part of each kind; answers how many. The figures'
    // stored bytes, the picture's apart: its use in the screen's picture list comes with it.
    int AddEveryKind(ScreenFileRequest& request, int screenKind, std::string& figures, std::string& picture)
    {
        int objects = 0;
        for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        {
            Add(request, EditorOf(golden.typeCode, screenKind, golden.bytes), 0);
            ++objects;
            (golden.typeCode == 14 ? picture : figures) += golden.bytes;
        }
        Add(request, Text("Panel\r\nfont", false), 0);
        Add(request, Text("Windows\r\nfont", true), 0);
        Add(request, EditorOf(513, screenKind, golden410::AlarmListGolden(screenKind)), 1);
        Add(request, EditorOf(514, screenKind, golden410::AlarmLogGolden(screenKind)), 1);
        Add(request, BitOperation(501, "Pump", 20), 1);
        Add(request, BitOperation(521, "Reset", 200), 1);
        struct NewKind
        {
            int32_t typeCode;
            const char* name;
        };
        const NewKind kinds[] = {{516, "Bars"}, {520, "Date"}, {508, "Text"}, {507, "Value"}, {515, "Shown"}};
        for (size_t i = 0; i < std::size(kinds); ++i)
            Add(request, NewPart(kinds[i].typeCode, kinds[i].name, 10 + 60 * static_cast<int>(i), 150), 1);
        // the display and operating parts: meter, picture display, pie chart, trend chart,
        // potentiometer and selector switch
        const NewKind shown[] = {{519, "Gauge"}, {510, "Pics"}, {518, "Pie"},
                                 {517, "Trend"}, {506, "Pot"},  {505, "Sel"}};
        for (size_t i = 0; i < std::size(shown); ++i)
        {
            std::unique_ptr<FigureRecord> part =
                NewPart(shown[i].typeCode, shown[i].name, 10 + 70 * static_cast<int>(i), 240);
            if (shown[i].typeCode == 519)
                FillMeter(static_cast<MeterRecord&>(*part));
            else if (shown[i].typeCode == 510)
                FillPictureDisplay(static_cast<PictureDisplayRecord&>(*part));
            else if (shown[i].typeCode == 518)
                FillPieChart(static_cast<PieChartRecord&>(*part));
            else if (shown[i].typeCode == 517)
                FillTrendChart(static_cast<TrendChartRecord&>(*part));
            else if (shown[i].typeCode == 506)
                FillPotentioMeter(static_cast<PotentioMeterRecord&>(*part));
            else if (shown[i].typeCode == 505)
                FillSelectorSwitch(static_cast<SelectorSwitchRecord&>(*part));
            Add(request, std::move(part), 1);
        }
        return objects + 6 + static_cast<int>(std::size(kinds) + std::size(shown));
    }

    // A bit button and a bit command that set bit 3 of word 100.
    std::unique_ptr<FigureRecord> BitOperation(int32_t typeCode, const char* name, int x)
    {
        std::unique_ptr<FigureRecord> part(
            static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
        static_cast<PartsRecord&>(*part).NameText() = name;
        part->m_StartPoint = CPoint(x, 190);
        part->m_EndPoint = CPoint(x + 99, 229);
        if (typeCode == 501)
        {
            static_cast<BitButtonRecord&>(*part).OperationAddress() = m_bit;
            static_cast<BitButtonRecord&>(*part).OperationCode() = 4;
        }
        else
        {
            static_cast<BitCommandRecord&>(*part).OperationAddress() = m_bit;
            static_cast<BitCommandRecord&>(*part).OperationCode() = 4;
        }
        return part;
    }

    // A part of the kind as the editor makes it, named and placed.
    static std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, const char* name, int x, int y)
    {
        std::unique_ptr<FigureRecord> part(
            static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
        static_cast<PartsRecord&>(*part).NameText() = name;
        part->m_StartPoint = CPoint(x, y);
        part->m_EndPoint = CPoint(x + 59, y + 29);
        return part;
    }

    // A meter of word 300 with a scale range and three zones, so that its values travel both ways.
    void FillMeter(MeterRecord& meter) const
    {
        meter.m_ReferenceHandle = m_word;
        meter.MeterKind() = 1;
        meter.DataKind() = 6;
        meter.ScaleMaximum() = 100.7;
        meter.SetScaleMinimum(-2.7);
        meter.m_LimitA.m_MajorDivisionCount = 4;
        meter.m_LimitA.m_MinorDivisionCount = 2;
        meter.BandFlag() = 1;
        meter.BandCount() = 3;
        meter.BandUpperLimit(1) = 10.9;
        meter.BandUpperLimit(2) = -20.5;
    }

    // A picture display of word 300 switching among pictures 1, 2 and 5.
    void FillPictureDisplay(PictureDisplayRecord& display) const
    {
        display.m_ReferenceHandle = m_word;
        display.SwitchingMode() = 1;
        display.m_PictureFlag = 1;
        for (DWORD picture : kShownPictures)
            display.m_PictureNumbers.Add(picture);
    }

    // A pie chart of words 300 and 301, each channel in its own colours and pattern.
    void FillPieChart(PieChartRecord& chart) const
    {
        chart.PieKind() = 2;
        chart.DataKind() = 5;
        PieSectorEntry first;
        first.m_Values = {m_word, 3 * 0x010101u, 4 * 0x010101u, 2};
        PieSectorEntry second;
        second.m_Values = {m_secondWord, 5 * 0x010101u, 6 * 0x010101u, 7};
        chart.m_Sectors.Add(first);
        chart.m_Sectors.Add(second);
    }

    // A trend chart of signed words in mode 1 with three pens (one of a negative value), a range of
    // -100 to 99 and its control addresses on words 300 and 301.
    void FillTrendChart(TrendChartRecord& chart) const
    {
        chart.m_ChartKind = 1;
        chart.DataKind() = 1;
        chart.PartColour() = 7 * 0x010101u;
        chart.m_ScaleMaximum = 99.0;
        const double minimum = -100.0;
        std::memcpy(chart.m_ScaleMinimum.data(), &minimum, sizeof minimum);
        const std::array<uint32_t, 5> pens[] = {{5, 9 * 0x010101u, 2, 3, 700},
                                                {6, 10 * 0x010101u, 3, 5, 0xFFF0},
                                                {7, 11 * 0x010101u, 0, 1, 702}};
        for (const std::array<uint32_t, 5>& values : pens)
        {
            TrendPenEntry pen;
            pen.m_field1 = values;
            chart.m_Pens.Add(pen);
        }
        chart.m_field5 = {1, 0, m_word, m_secondWord, 0};
    }

    // A potentiometer of word 300 between -5 and 100 in two colours.
    void FillPotentioMeter(PotentioMeterRecord& meter) const
    {
        meter.AddressHandle() = m_word;
        meter.PartColour() = 4 * 0x010101u;
        meter.SecondColour() = 6 * 0x010101u;
        meter.UpperLimit() = 100;
        meter.SetLowerLimit(-5);
    }

    // A selector switch of two positions, "On" on word 300 and "Off" on word 301, each in its colour.
    void FillSelectorSwitch(SelectorSwitchRecord& selector) const
    {
        const struct
        {
            uint32_t address;
            const char* text;
            uint32_t colour;
        } positions[] = {{m_word, "On", 4 * 0x010101u}, {m_secondWord, "Off", 6 * 0x010101u}};
        for (int i = 0; i < 2; ++i)
        {
            selector.m_Positions[i].m_Address = positions[i].address;
            selector.m_Positions[i].m_Text = positions[i].text;
            selector.m_Positions[i].m_Colour = positions[i].colour;
        }
    }

    // The pictures of the first picture display among the objects created from the one at first on.
    std::vector<DWORD> ShownPictures(size_t first) const
    {
        for (size_t i = first; i < m_entities.m_createdReferences.size(); ++i)
        {
            const FigureRecord* object = m_entities.Object(m_entities.m_createdReferences[i]);
            if (object != nullptr && object->m_TypeCode == 510)
            {
                const CDWordArray& pictures = static_cast<const PictureDisplayRecord&>(*object).m_PictureNumbers;
                return std::vector<DWORD>(pictures.GetData(), pictures.GetData() + pictures.GetSize());
            }
        }
        return {};
    }

    static constexpr DWORD kShownPictures[] = {1, 2, 5};

    static std::unique_ptr<FigureRecord> Text(const char* text, bool windowsFont)
    {
        auto figure = std::make_unique<TextFigureRecord>();
        figure->m_TypeCode = 13;
        figure->m_FigureText = text;
        figure->m_PanelFontNumber = windowsFont ? 8 : 3;
        figure->m_WindowsFontFlag = windowsFont ? 1 : 0;
        figure->m_TextFont.m_LogFont.lfHeight = -16;
        figure->m_StartPoint = CPoint(30, 40);
        figure->m_EndPoint = CPoint(129, 69);
        return figure;
    }

    DeviceManagerDouble m_devices{m_services.m_process};
    LayerDesignDouble m_designs{m_services.m_process};
    HINSTANCE m_serializer = nullptr;
    uint32_t m_bit = 0;
    uint32_t m_word = 0;
    uint32_t m_secondWord = 0;
};

TEST_F(AllKinds410Screen, EveryKindOnABaseAndALibraryScreenSavesAndLoadsBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    ASSERT_NE(nullptr, GetSlotWindow(SLOT_SERIALIZER));
    ASSERT_NE(m_window.GetSafeHwnd(), GetSlotWindow(SLOT_SERIALIZER));
    for (int screenKind : {0, kLibrary})
    {
        ScreenFileRequest request;
        PrepareScreen(request, screenKind, "all.scr");
        std::string figures;
        std::string picture;
        const int objects = AddEveryKind(request, screenKind, figures, picture);
        ASSERT_EQ(1, Save(&request)) << (m_boxes.Count() ? m_boxes.Last().text : "");
        const std::string saved = TempFolder::Read(m_folder.File("all.scr"));
        EXPECT_NE(std::string::npos, saved.find(figures)) << screenKind;
        EXPECT_NE(std::string::npos, saved.find(picture)) << screenKind;
        // the kind parts from their heads on: part numbers and positions travel in the part index
        for (const std::string& part : {golden410::AlarmListGolden(screenKind), golden410::AlarmLogGolden(screenKind)})
            EXPECT_NE(std::string::npos, saved.find(part.substr(24))) << screenKind;

        // the picture display's picture entries by the picture manager's file numbers, 101, 102 and 105
        ExpectedBytes entries;
        for (int16_t number : {101, 102, 105})
            entries.U8(131).U8(0).I16(number).U32(0).U32(0);
        EXPECT_NE(std::string::npos, saved.find(entries.Bytes())) << screenKind;

        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, "all.scr");
        ASSERT_EQ(1, Load(&loaded)) << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(objects, loaded.m_Objects.GetSectionSize(0) + loaded.m_Objects.GetSectionSize(1)) << screenKind;
        EXPECT_EQ(std::vector<DWORD>(std::begin(kShownPictures), std::end(kShownPictures)), ShownPictures(first))
            << screenKind;
        loaded.m_FilePath = m_folder.File("again.scr").c_str();
        ASSERT_EQ(1, Save(&loaded)) << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(saved, TempFolder::Read(m_folder.File("again.scr"))) << screenKind;
    }
    EXPECT_EQ(0u, m_boxes.Count());
}

// A screen of format 4.10 in the screen template folder, taken over into the project through request
// 1070 of the 4.10 serializer, which loads it with its own documents and stores it through the current
// serializer: the current serializer reads every object back from the project's file, and each editor
// record it makes equals, field by field, the one the 4.10 load made, but for the fields the two
// layouts keep apart.
TEST_F(AllKinds410Screen, EveryKindTakenOverIntoTheCurrentFormatKeepsEveryFieldOfItsEditorRecord)
{
    TempFolder templates;
    TempFolder project;
    m_services.m_templateFolder = templates.Path().c_str();
    m_services.m_projectFolder = project.Path().c_str();
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(nullptr, current);
    ASSERT_NE(nullptr, GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    for (int screenKind : {0, kLibrary})
    {
        const std::string name = screenKind == kLibrary ? "L0004.scr" : "B0003.scr";
        ScreenFileRequest request;
        PrepareScreen(request, screenKind, "all.scr");
        std::string figures;
        std::string picture;
        const int objects = AddEveryKind(request, screenKind, figures, picture);
        ASSERT_EQ(1, Save(&request)) << (m_boxes.Count() ? m_boxes.Last().text : "");

        const size_t first = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, screenKind, "all.scr");
        ASSERT_EQ(1, Load(&loaded)) << (m_boxes.Count() ? m_boxes.Last().text : "");
        size_t taken = m_entities.m_createdReferences.size();
        ASSERT_EQ(static_cast<size_t>(objects), taken - first) << screenKind;

        // The 4.10 file in the template folder, taken over: 1070 loads it with this format's documents
        // and stores it through the current serializer, which then reads it back.
        const CString fileName = name.c_str();
        ASSERT_TRUE(::CopyFileA(m_folder.File("all.scr").c_str(), templates.File(name).c_str(), FALSE));
        ScreenFileRequest takeOver;
        PrepareScreen(takeOver, screenKind, name);
        ASSERT_EQ(1, SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&takeOver),
                                reinterpret_cast<LPARAM>(&fileName)))
            << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(project.File(name), static_cast<LPCSTR>(takeOver.m_FilePath));
        const size_t boxes = m_boxes.Count();
        taken = m_entities.m_createdReferences.size();
        ScreenFileRequest current;
        PrepareScreen(current, screenKind, name);
        current.m_FilePath = project.File(name).c_str();
        ASSERT_EQ(1, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&current)))
            << (m_boxes.Count() ? m_boxes.Last().text : "");
        ASSERT_EQ(static_cast<size_t>(objects), m_entities.m_createdReferences.size() - taken) << screenKind;
        for (size_t i = 0; i < static_cast<size_t>(objects); ++i)
        {
            const FigureRecord& by410 = *m_entities.Object(m_entities.m_createdReferences[first + i]);
            const FigureRecord& byCurrent = *m_entities.Object(m_entities.m_createdReferences[taken + i]);
            std::string differences;
            for (const std::string& field : EditorRecordFields::Differences(by410, byCurrent))
                differences += field + "; ";
            EXPECT_EQ(ConversionFieldRules::KeptApart(by410, byCurrent), differences)
                << "screen kind " << screenKind << ", type code " << by410.m_TypeCode;
        }
        EXPECT_EQ(boxes, m_boxes.Count()) << m_boxes.Last().text;
    }
    AfxFreeLibrary(current);
}
} // namespace AllKinds410ScreenTests
