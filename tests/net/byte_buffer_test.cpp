#include "net/byte_buffer.h"

#include "support/fixture.h"

namespace fenmo {
namespace {

using Buffer = EngineTest;

TEST_F(Buffer, WritesIntegersLittleEndianAndFloatsBigEndian) {
  EXPECT_EQ(ToHex(Lua(R"(
    local out = ByteBuffer.New()
    out:WriteByte(7) out:WriteShort(258) out:WriteInt(-2) out:WriteLong(0x0102030405060708LL)
    out:WriteFloat(1) out:WriteDouble(1) out:WriteString("é")
    out:ToBytes()
    out:WriteBytes("\0") out:WriteBuffer("\255")
    bytes = out:ToBytes()
    return bytes)")),
            "07"
            "0201"
            "feffffff"
            "0807060504030201"
            "3f800000"
            "3ff0000000000000"
            "c3a9"
            "00ff");
  EXPECT_EQ(Lua(R"(
    local b = ByteBuffer.New(bytes)
    return b.buffLen, b:ReadByte(), b:ReadShort(), b:ReadInt(), b:ReadLong() == 0x0102030405060708LL,
           b:ReadFloat(), b:ReadDouble(), b:ReadString(1), #b:ReadBytes(2^31 - 1), #b:ReadBuffer(1))"),
            "31, 7, 258, -2, true, 1, 1, \uFFFD, 3, 0");
}

TEST_F(Buffer, RefusesMisuse) {
  for (auto [script, error] : std::map<std::string, std::string>{
           {"ByteBuffer.New('a'):WriteByte(1)", "for reading"},
           {"ByteBuffer.New('a'):ToBytes()", "for reading"},
           {"ByteBuffer.New():ReadBytes(0)", "for writing"},
           {"ByteBuffer.New('a'):ReadBytes(-1)", "-1"},
           {"ByteBuffer.New(nil)", "New"},
           {"local b = ByteBuffer.New('abc') pcall(b.ReadInt, b) b:ReadByte()", "ends early"},
           {"local b = ByteBuffer.New() b:Close() b:Close()", "closed"},
       }) {
    EXPECT_THAT(LuaError(script), HasSubstr(error)) << script;
  }
}

}  // namespace
}  // namespace fenmo
