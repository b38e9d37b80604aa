// What each operation of a word button allows (the operation combo's order), and the data types with
// the range of a constant and whether it may be shown in hexadecimal. An operation that takes
// unsigned values only offers the 16-bit and the 32-bit unsigned type.
#pragma once
#include <cstdint>
#include <vector>

struct WordOperationRow
{
    int textNumber;         // the combo item's UI text
    int32_t code;           // the stored operation code
    bool addressOperand;    // the operand may be a device address
    bool constantOperand;   // the operand may be a constant
    bool secondConstant;    // a second constant (operations 2 and 3)
    bool sourceAddress;     // the two-operand operations read a source address
    bool unsignedTypesOnly; // offers data types 0 and 2 only
    bool countA;            // the detail view's count A
    bool countB;            // the detail view's count B
    bool extraAddresses;    // the detail view's extra addresses
};

struct WordDataType
{
    int textNumber;
    double minimum;
    double maximum;
    bool hexadecimal; // a constant of this type may be shown in hexadecimal
};

class WordOperationTable
{
public:
    static constexpr int kOperationCount = 12;
    static constexpr int kTypeCount = 7;
    static constexpr int kFloatType = 6;
    // The smallest magnitude of a float constant other than 0.
    static constexpr double kSmallestFloat = 1.18e-38;

    static const WordOperationRow& Row(int position);
    // The combo position of a stored code; 0 for a code no operation has.
    static int PositionOfCode(int32_t code);
    static const WordOperationRow& RowOfCode(int32_t code) { return Row(PositionOfCode(code)); }
    // The data types the operation offers, in the combo's order.
    static std::vector<int> OfferedTypes(int32_t code);
    // The combo position of a type; -1 when the operation does not offer it.
    static int TypePosition(int32_t code, int type);
    // The type at a combo position; the first offered type for a position beyond them.
    static int TypeAt(int32_t code, int position);
    // The type's row; type 0's for a type out of range.
    static const WordDataType& DataType(int type);
    // The range a constant of the type must lie in (for floats the positive magnitudes).
    static void Range(int type, double& minimum, double& maximum);
    // Whether the type allows the hexadecimal display (and the operation is not the address copy).
    static bool AllowsHexadecimal(int32_t code, int type);

    // The word command's operations: the button's without the momentary write (code 3), the
    // alternate write under a text of its own.
    static constexpr int kCommandOperationCount = 11;
    static WordOperationRow CommandRow(int position);
    // The command list's position of a stored code; 0 for a code the list lacks (1, 3, 4, ...).
    static int CommandPositionOfCode(int32_t code);
};
