// GUID constants and their text form.

#include "automation/runtime/RuntimeInterne.h"

#include <cctype>
#include <cstdio>
#include <cstring>

extern "C" {

// Holds the interface ids the runtime compares against and converts GUIDs to text and back.
// VtaGuidToText writes the braced upper-case form, and VtaGuidFromText reads it back to the same
// value; it also takes lower-case digits and the 36-character form without braces. The functions
// share no state.
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Minted once for this runtime's record-information interface; never to change.
const IID IID_IRecordInfo = {0x3B0E5A51, 0x7C1D, 0x4E8F, {0x9A, 0x52, 0x61, 0xD4, 0x0B, 0x8E, 0x27, 0xC3}};
const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

int VtaIsEqualGUID(const GUID* a, const GUID* b) {
  if (a == nullptr || b == nullptr) {
    // Two null pointers count as equal; a null and a real GUID do not.
    return a == b;
  }
  return a->Data1 == b->Data1 && a->Data2 == b->Data2 && a->Data3 == b->Data3 &&
         std::memcmp(a->Data4, b->Data4, sizeof a->Data4) == 0;
}

void VtaGuidToText(const GUID* guid, char* text) {
  // 39 is the 38 characters of the braced form plus the terminator, so text must have room for
  // that many.
  std::snprintf(text, 39, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid->Data1), static_cast<unsigned>(guid->Data2),
                static_cast<unsigned>(guid->Data3), guid->Data4[0], guid->Data4[1], guid->Data4[2],
                guid->Data4[3], guid->Data4[4], guid->Data4[5], guid->Data4[6], guid->Data4[7]);
}

HRESULT VtaGuidFromText(const char* text, GUID* guid) {
  if (text == nullptr || guid == nullptr) {
    return E_POINTER;
  }
  std::size_t length = std::strlen(text);
  const bool braces = length == 38 && text[0] == '{' && text[37] == '}';
  if (!braces && length != 36) {
    return E_INVALIDARG;
  }
  const char* body = braces ? text + 1 : text;
  // Digits are collected here first, so a text refused halfway leaves guid unchanged.
  uint8_t bytes[16];
  int byte = 0;
  for (int i = 0; i < 36; ++i) {
    const char c = body[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return E_INVALIDARG;
      continue;
    }
    if (!std::isxdigit(static_cast<unsigned char>(c))) {
      return E_INVALIDARG;
    }
    const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
    // Two hex digits make a byte, high half first: '4' then 'F' gives 0x40, then 0x4F.
    if (byte % 2 == 0) {
      bytes[byte / 2] = static_cast<uint8_t>(value << 4);
    } else {
      bytes[byte / 2] = static_cast<uint8_t>(bytes[byte / 2] | value);
    }
    ++byte;
  }
  // The text has the high byte of the numeric fields first, so shifts rebuild them on a machine of
  // either byte order; Data4 is plain bytes.
  guid->Data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  guid->Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
  guid->Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
  std::memcpy(guid->Data4, bytes + 8, 8);
  return S_OK;
}

}  // extern "C"
