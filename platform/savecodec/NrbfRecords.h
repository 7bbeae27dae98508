// The record kinds and type codes of the MS-NRBF stream format, shared by its writer and reader.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine::nrbf {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembers = 0x02,
    ClassWithMembers = 0x03,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberPrimitiveTyped = 0x08,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
    ArraySingleObject = 0x10,
    ArraySingleString = 0x11,
};

// How a member or an array element is typed (BinaryTypeEnumeration).
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive types (PrimitiveTypeEnumeration); 4 is unused.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The collections' type names as a .NET writer spells them, each type argument naming .NET
// Framework's mscorlib in full. Readers take other spellings of the arguments too.
#define REVSTAND_MSCORLIB ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]"
#define REVSTAND_STRING "[System.String" REVSTAND_MSCORLIB
#define REVSTAND_INT32 "[System.Int32" REVSTAND_MSCORLIB
inline constexpr std::string_view kStringDictionaryName =
    "System.Collections.Generic.Dictionary`2[" REVSTAND_STRING "," REVSTAND_STRING "]";
inline constexpr std::string_view kIntDictionaryName =
    "System.Collections.Generic.Dictionary`2[" REVSTAND_STRING "," REVSTAND_INT32 "]";
inline constexpr std::string_view kStringListName = "System.Collections.Generic.List`1[" REVSTAND_STRING "]";
inline constexpr std::string_view kComparerName =
    "System.Collections.Generic.GenericEqualityComparer`1[" REVSTAND_STRING "]";
inline constexpr std::string_view kStringPairName =
    "System.Collections.Generic.KeyValuePair`2[" REVSTAND_STRING "," REVSTAND_STRING "]";
inline constexpr std::string_view kIntPairName =
    "System.Collections.Generic.KeyValuePair`2[" REVSTAND_STRING "," REVSTAND_INT32 "]";
#undef REVSTAND_INT32
#undef REVSTAND_STRING
#undef REVSTAND_MSCORLIB

}  // namespace engine::nrbf
