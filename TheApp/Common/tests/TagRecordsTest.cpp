// The tag records: defaults, use counts, copies, the ROC tag's filling from a tag element, and the
// node holder's references on a real MSXML document.
#include <gtest/gtest.h>

#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/Tags/CTagRefArray.h"
#include "Records/Tags/RocTagRecord.h"
#include "Records/Tags/TagEntry.h"

TEST(TagEntry, DefaultsAndUseCount)
{
    TagEntry entry;
    EXPECT_EQ(entry.GetKey(), 1);
    EXPECT_EQ(entry.GetDeviceNumber(), 0);
    EXPECT_EQ(entry.GetDim1(), -1);
    EXPECT_EQ(entry.GetDim2(), -1);
    EXPECT_EQ(entry.GetDim3(), -1);
    EXPECT_EQ(entry.GetBitNumber(), -1);
    EXPECT_EQ(entry.GetUsedMark(), "N");
    EXPECT_EQ(entry.m_Released, 0);
    // The count starts at -1, so the first increment gives 0, not 1.
    EXPECT_EQ(entry.GetUseCount(), -1);
    entry.IncrementUseCount();
    EXPECT_EQ(entry.GetUseCount(), 0);
    entry.DecrementUseCount();
    EXPECT_EQ(entry.GetUseCount(), 0);
    // A decrement never leaves a negative count: -5 becomes 0 at once instead of -6, 0 stays 0,
    // and only a positive count such as 3 goes down by one.
    entry.m_UseCount = -5;
    entry.DecrementUseCount();
    EXPECT_EQ(entry.GetUseCount(), 0);
    entry.m_UseCount = 3;
    entry.DecrementUseCount();
    EXPECT_EQ(entry.GetUseCount(), 2);
}

TEST(TagEntry, CopyKeepsEveryMember)
{
    TagEntry source;
    source.SetName("Motor.Speed");
    source.SetDataType("DINT");
    source.SetComment("speed");
    source.SetScope("Controller");
    source.SetKey(12);
    source.SetDeviceNumber(0x104);
    source.SetParent("Motor");
    source.SetDim1(4);
    source.SetBitNumber(3);
    source.SetWordType("INT");
    source.SetUsedMark("Y");
    source.m_Released = 1;
    source.m_UseCount = 7;
    TagEntry copy;
    // The target is a fresh entry, so a member the assignment skipped would show its default, such
    // as key 1 in place of 12 or use count -1 in place of 7.
    copy = source;
    EXPECT_EQ(copy.GetName(), "Motor.Speed");
    EXPECT_EQ(copy.GetDataType(), "DINT");
    EXPECT_EQ(copy.GetComment(), "speed");
    EXPECT_EQ(copy.GetScope(), "Controller");
    EXPECT_EQ(copy.GetKey(), 12);
    EXPECT_EQ(copy.GetDeviceNumber(), 0x104);
    EXPECT_EQ(copy.GetParent(), "Motor");
    EXPECT_EQ(copy.GetDim1(), 4);
    EXPECT_EQ(copy.GetBitNumber(), 3);
    EXPECT_EQ(copy.GetWordType(), "INT");
    EXPECT_EQ(copy.GetUsedMark(), "Y");
    EXPECT_EQ(copy.m_Released, 1);
    EXPECT_EQ(copy.GetUseCount(), 7);
}

TEST(RocTagRecord, DefaultsUseCountAndCopy)
{
    RocTagRecord record;
    EXPECT_EQ(record.GetAddressNumber(), 1);
    EXPECT_EQ(record.GetIndex(), 255);
    EXPECT_EQ(record.GetBit(), 255);
    EXPECT_EQ(record.GetUserDefined(), "N");
    EXPECT_EQ(record.GetUseCount(), -1);
    // On a fresh record a decrement raises the count, from -1 to 0, because the result is held at
    // 0 or above rather than simply lowered by one.
    record.DecrementUseCount();
    EXPECT_EQ(record.GetUseCount(), 0);
    record.DecrementUseCount();
    EXPECT_EQ(record.GetUseCount(), 0);

    // The tag's part before the '.' becomes the point text "101-2", and the dimension "[8]"
    // becomes index 8 in place of the default 255.
    record.FillFromTag("101-2.7-3", "FLOAT", "[8]", RocDeviceValues{});
    record.SetUserDefined("Y");
    record.m_Spare = 9;
    // Copied after both the fill and the direct settings, so the copy constructor has to carry the
    // parsed members as well as the plain ones.
    const RocTagRecord copy(record);
    EXPECT_EQ(copy.GetName(), "101-2.7-3");
    EXPECT_EQ(copy.GetPointText(), "101-2");
    EXPECT_EQ(copy.GetUserDefined(), "Y");
    EXPECT_EQ(copy.m_Spare, 9);
    EXPECT_EQ(copy.GetIndex(), 8);
}

TEST(RocTagRecord, FillsFromTagText)
{
    struct Case
    {
        const char* tag;
        const char* pointText;
        uint8_t pointType;
        // The number after the '.', cut to eight bits: 300 is 256 + 44, so 44 is what stays.
        uint8_t logical;
    };
    const Case cases[] = {
        {"101-2.7-3", "101-2", 101, 7}, // the second number stops at the '-'
        {"17.300[2]", "17", 17, 44},    // stops at the '[', low 8 bits of 300
        {"AB.x", "AB", 0, 0},           // no digits give 0
        {"12", "", 0, 0},               // no '.': no base name, so no first number
    };
    for (const Case& c : cases)
    {
        RocDeviceValues device;
        // The address needs more than 16 bits. Cut to 16 on its way into the record, 0x20003 would
        // come out as 3.
        device.DeviceAddress = 0x20003;
        device.DeviceId = 5;
        device.Bit = 6;
        device.PortNo = 2;
        RocTagRecord record;
        record.FillFromTag(c.tag, "UINT8", "[8]", device);
        EXPECT_EQ(record.GetPointText(), c.pointText) << c.tag;
        EXPECT_EQ(record.GetPointType(), c.pointType) << c.tag;
        EXPECT_EQ(record.GetLogical(), c.logical) << c.tag;
        EXPECT_EQ(record.GetParameterText(), "UINT8") << c.tag;
        // The index comes from the dimension argument and not from the tag: "17.300[2]" gives 8
        // like the others.
        EXPECT_EQ(record.GetIndex(), 8) << c.tag;
        EXPECT_EQ(record.GetBit(), 6) << c.tag;
        // The remaining values come from the device and not from the tag: PortNo is read back as
        // the host, DeviceId as the device number.
        EXPECT_EQ(record.GetHost(), 2) << c.tag;
        EXPECT_EQ(record.GetAddressNumber(), 0x20003) << c.tag;
        EXPECT_EQ(record.GetDeviceNumber(), 5) << c.tag;
    }
}

TEST(RocTagRecord, WritesTheDimensionInBrackets)
{
    RocTagRecord record;
    // The default index is written like any other number; 255 does not give an empty text.
    EXPECT_EQ(record.DimensionText(), "[255]");
    record.SetIndex(8);
    EXPECT_EQ(record.DimensionText(), "[8]");
}

TEST(EllipseFigureRecord, DefaultsAndAssignment)
{
    EllipseFigureRecord fresh;
    // The inherited defaults are compared with those of a fresh base record, so this test need not
    // change when the base's defaults do.
    const ColouredFigureRecord base;
    EXPECT_EQ(fresh.m_CentreX, 0);
    EXPECT_EQ(fresh.m_CentreY, 0);
    EXPECT_EQ(fresh.m_ExtraX, 0);
    EXPECT_EQ(fresh.m_ExtraY, 0);
    EXPECT_EQ(fresh.m_LineColour, base.m_LineColour);
    EXPECT_EQ(fresh.m_FillPattern, base.m_FillPattern);

    EllipseFigureRecord source;
    source.m_LineColour = 0x123456;
    source.m_Bevel = 1;
    source.m_CentreX = 40;
    source.m_CentreY = -7;
    source.m_ExtraX = 12;
    source.m_ExtraY = -3;
    fresh = source;
    EXPECT_EQ(fresh.m_LineColour, 0x123456u);
    EXPECT_EQ(fresh.m_Bevel, 1);
    EXPECT_EQ(fresh.m_CentreX, 40);
    EXPECT_EQ(fresh.m_CentreY, -7);
    EXPECT_EQ(fresh.m_ExtraX, 12);
    EXPECT_EQ(fresh.m_ExtraY, -3);
    // Assigning a record to itself must leave its values standing.
    fresh = fresh;
    EXPECT_EQ(fresh.m_CentreX, 40);
}

namespace
{
// A document of three levels, made by MSXML itself.
XmlComRef<IXMLDOMNode> LoadedDocument()
{
    // COM has to be initialised on this thread before the document can be created. A further call
    // on the same thread does no harm, so each test may load its own document.
    CoInitialize(nullptr);
    XmlComRef<IXMLDOMDocument2> document;
    if (FAILED(XmlCreateByProgId(L"Msxml2.DOMDocument.3.0", __uuidof(IXMLDOMDocument2),
                                 reinterpret_cast<void**>(document.Out()))))
        return XmlComRef<IXMLDOMNode>();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    XmlBstr markup(L"<Tags><Device Bit=\"3\"><Tag>A.1</Tag><Tag>B.2</Tag></Device></Tags>");
    document->loadXML(markup, &loaded);
    XmlComRef<IXMLDOMNode> node;
    node.QueryFrom(document.Get());
    // Markup that did not load gives a null node, which the callers' ASSERT_FALSE(IsNull()) stops
    // at before anything uses it.
    return loaded == VARIANT_TRUE ? node : XmlComRef<IXMLDOMNode>();
}

// The references a node holds now, read by taking and dropping one.
ULONG ReferenceCount(IXMLDOMNode* node)
{
    // Release returns the count after its own decrement, which is the count from before the
    // AddRef. COM offers that number for testing only, so the tests compare it with an earlier
    // reading and never with a fixed value.
    node->AddRef();
    return node->Release();
}
} // namespace

TEST(CTagRefArray, HoldsAndReleasesTheDocument)
{
    XmlComRef<IXMLDOMNode> document = LoadedDocument();
    ASSERT_FALSE(document.IsNull());
    // The count before any holder exists. The checks below are relative to it, because how many
    // references MSXML itself accounts for is not ours to assume.
    const ULONG alone = ReferenceCount(document.Get());
    {
        CTagRefArray holder(document.Get());
        EXPECT_EQ(ReferenceCount(document.Get()), alone + 1);
        {
            CTagRefArray second;
            // Assignment shares the node and adds one reference for the new holder; it does not
            // clone the document.
            second = holder;
            EXPECT_EQ(second.GetNode(), holder.GetNode());
            EXPECT_EQ(ReferenceCount(document.Get()), alone + 2);
            const CTagRefArray third(second);
            EXPECT_EQ(ReferenceCount(document.Get()), alone + 3);
        }
        // The inner holders are gone and each has given back exactly its own reference.
        EXPECT_EQ(ReferenceCount(document.Get()), alone + 1);
        // The walk over the child nodes returns 0 and must balance whatever references it takes:
        // the count stays at alone + 1 afterwards.
        EXPECT_EQ(CTagRefArray::ReleaseChildNodes(document), 0);
        EXPECT_EQ(ReferenceCount(document.Get()), alone + 1);
    }
    EXPECT_EQ(ReferenceCount(document.Get()), alone);
    // The walk changed nothing in the document.
    XmlComRef<IXMLDOMNodeList> tags;
    XmlBstr query(L"//Tag");
    ASSERT_TRUE(SUCCEEDED(document->selectNodes(query, tags.Out())));
    long count = 0;
    tags->get_length(&count);
    EXPECT_EQ(count, 2);
}

TEST(CTagRefArray, AttachAndEmptyHolder)
{
    {
        // Destroying a holder that never had a node must work without a node to release.
        CTagRefArray empty;
    }
    EXPECT_EQ(CTagRefArray::ReleaseChildNodes(XmlComRef<IXMLDOMNode>()), 0);
    XmlComRef<IXMLDOMNode> document = LoadedDocument();
    ASSERT_FALSE(document.IsNull());
    const ULONG alone = ReferenceCount(document.Get());
    {
        CTagRefArray holder;
        // Attach adds no reference of its own, while the holder still releases one when it ends.
        // Without this AddRef the count would finish one below alone, and the document would be
        // released once too often.
        document->AddRef(); // the reference the holder takes over
        holder.Attach(document.Get());
        EXPECT_EQ(ReferenceCount(document.Get()), alone + 1);
    }
    EXPECT_EQ(ReferenceCount(document.Get()), alone);
}
