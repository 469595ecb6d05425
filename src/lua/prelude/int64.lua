-- 64-bit integers cross the C API as two 32-bit halves.
local host = ...
local ffi, bit = require("ffi"), require("bit")
local int64, uint64, isType, tonumber = ffi.typeof("int64_t"), ffi.typeof("uint64_t"), ffi.istype, tonumber
local band, arshift = bit.band, bit.arshift

function host.joinInt64(high, low) return int64(high) * 2 ^ 32 + low end

function host.splitInt64(value)
  if isType(int64, value) or isType(uint64, value) then
    value = int64(value)
    return tonumber(arshift(value, 32)), tonumber(band(value, int64(0xFFFFFFFF)))
  end
end
