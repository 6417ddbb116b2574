// BSTR memory and the UTF-8 conversions of the automation boundary.

#include "automation/runtime/RuntimeInterne.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace vantelo::automation {

namespace {

// Allocates, measures and frees length-prefixed UTF-16 strings and converts them to and from
// UTF-8. Every BSTR made here comes from one allocator, which writes the byte length in front of
// the text; the length and free functions step back over that header, so they must only be given
// pointers made this way. Malformed text does not fail a conversion: U+FFFD takes its place.
// Exhausted memory is a null from the allocator, std::bad_alloc from newBstr, and E_OUTOFMEMORY
// from the two UTF-8 entry points.
constexpr char16_t kReplacement = 0xFFFD;

// The length word sits just before the text; the text is followed by a null character (two zero
// bytes after the last whole or odd byte).
constexpr std::size_t kHeader = sizeof(uint32_t);

// The largest byte length that still leaves room for the header and the terminator in 32 bits.
constexpr uint32_t kMaxByteLength = 0xFFFFFFFFu - kHeader - 4;

// Null content gives zero-filled text that the caller can write in place. The result is null when
// the length is too large or malloc fails, so callers must check it.
BSTR allocate(const void* content, uint32_t byteLength) {
  if (byteLength > kMaxByteLength) {
    return nullptr;
  }
  // Three spare bytes, not two, keep a whole null unit after an odd length: with 5 bytes of text,
  // byte 5 completes the third unit and bytes 6 and 7 are the terminator.
  auto* block = static_cast<unsigned char*>(std::malloc(kHeader + std::size_t{byteLength} + 3));
  if (block == nullptr) {
    return nullptr;
  }
  std::memcpy(block, &byteLength, kHeader);
  unsigned char* text = block + kHeader;
  if (content != nullptr) {
    std::memcpy(text, content, byteLength);
  } else {
    std::memset(text, 0, byteLength);
  }
  text[byteLength] = 0;
  text[byteLength + 1] = 0;
  text[byteLength + 2] = 0;
  return reinterpret_cast<BSTR>(text);
}

// Each continuation byte carries six bits, the lead byte the rest: U+20AC becomes E2 82 AC.
// Surrogates are not checked here, so the caller must have replaced them.
void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    // A high surrogate counts only with a low one right after it: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = U+1F600. The bound on i + 1 is tested before the next unit is read.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // An unpaired surrogate has no UTF-8 form; the unit after it is still decoded on its own.
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // The number of continuation bytes and the range the first of them must fall in: that range
    // excludes overlong forms, encoded surrogates and code points past U+10FFFF.
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      code = lead & 0x0F;
      // For example, E0 9F BF would decode to U+07FF, which already fits in two bytes.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // A stray continuation byte, C0, C1 or anything from F5 up cannot start a sequence and is
      // replaced singly.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool valid = true;
    for (int k = 0; k < more; ++k, ++j) {
      if (j >= size || bytes[j] < low || bytes[j] > high) {
        valid = false;
        break;
      }
      code = (code << 6) | (bytes[j] & 0x3F);
      // Only the first continuation byte has a narrowed range; later ones may be anything from 80
      // to BF.
      low = 0x80;
      high = 0xBF;
    }
    if (!valid) {
      // The longest valid prefix is one replacement; decoding resumes at the offending byte.
      out.push_back(kReplacement);
      // In E2 82 41 the check fails at 41, so E2 82 yields one U+FFFD and 41 is then read as "A".
      // Since j is at least i + 1, the loop always advances.
      i = j;
      continue;
    }
    if (code >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower ten bits 0x200 give DE00.
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i = j;
  }
  return out;
}

std::u16string bstrText(BSTR text) {
  if (text == nullptr) {
    return {};
  }
  const uint32_t bytes = VtaSysStringByteLen(text);
  std::u16string out(text, bytes / 2);
  // Half a unit cannot be decoded, so 5 bytes read as two units and one U+FFFD.
  if (bytes % 2 != 0) {
    out.push_back(kReplacement);
  }
  return out;
}

BSTR newBstr(std::u16string_view text) {
  // Tested before doubling, so that the byte length cannot wrap in the 32-bit cast.
  if (text.size() > kMaxByteLength / 2) {
    throw std::bad_alloc();
  }
  BSTR result = allocate(text.data(), static_cast<uint32_t>(text.size() * 2));
  if (result == nullptr) {
    throw std::bad_alloc();
  }
  return result;
}

}  // namespace vantelo::automation

using namespace vantelo::automation;

extern "C" {

BSTR VtaSysAllocString(const OLECHAR* text) {
  // Null stays null here, while an empty string gives a real BSTR of length zero.
  if (text == nullptr) {
    return nullptr;
  }
  return VtaSysAllocStringLen(text, static_cast<uint32_t>(std::char_traits<char16_t>::length(text)));
}

BSTR VtaSysAllocStringLen(const OLECHAR* text, uint32_t length) {
  // Without this test a length of 0x80000000 would double to 0 and yield an empty string.
  if (length > kMaxByteLength / 2) {
    return nullptr;
  }
  return allocate(text, length * 2);
}

BSTR VtaSysAllocStringByteLen(const char* bytes, uint32_t byteLength) {
  return allocate(bytes, byteLength);
}

// The block given to free starts at the header, four bytes before the text.
void VtaSysFreeString(BSTR text) {
  if (text != nullptr) {
    std::free(reinterpret_cast<unsigned char*>(text) - kHeader);
  }
}

uint32_t VtaSysStringByteLen(BSTR text) {
  if (text == nullptr) {
    return 0;
  }
  uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - kHeader, kHeader);
  return bytes;
}

// An odd trailing byte is not counted: 5 bytes are 2 units.
uint32_t VtaSysStringLen(BSTR text) {
  return VtaSysStringByteLen(text) / 2;
}

HRESULT VtaBstrFromUtf8(const char* text, size_t length, BSTR* result) {
  if (result == nullptr) {
    return E_POINTER;
  }
  *result = nullptr;
  if (text == nullptr && length != 0) {
    return E_POINTER;
  }
  // ASCII, the common case of names and codes, widens straight into the new BSTR.
  std::size_t ascii = 0;
  while (ascii < length && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
  // A length of zero also ends here, even with null text, and gives an empty BSTR rather than
  // null.
  if (ascii == length) {
    if (length > kMaxByteLength / 2) return E_OUTOFMEMORY;
    BSTR widened = allocate(nullptr, static_cast<uint32_t>(length * 2));
    if (widened == nullptr) return E_OUTOFMEMORY;
    for (std::size_t i = 0; i < length; ++i) widened[i] = static_cast<char16_t>(text[i]);
    *result = widened;
    return S_OK;
  }
  // The conversion and newBstr both throw when memory runs out; the exception becomes a result
  // before it can cross the C boundary.
  try {
    *result = newBstr(utf8ToUtf16(std::string_view(text, length)));
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT VtaBstrToUtf8(BSTR text, char** result, size_t* length) {
  if (result == nullptr) {
    return E_POINTER;
  }
  *result = nullptr;
  if (length != nullptr) {
    *length = 0;
  }
  // ASCII, the common case again, narrows straight into the copy the caller frees.
  const uint32_t bytes = VtaSysStringByteLen(text);
  // A null BSTR has zero bytes, so it takes this path without being read and gives an empty
  // string. An odd length goes to the slower path, which marks the last byte.
  if (bytes % 2 == 0) {
    const std::size_t units = bytes / 2;
    std::size_t ascii = 0;
    while (ascii < units && text[ascii] < 0x80) ++ascii;
    if (ascii == units) {
      auto* copy = static_cast<char*>(std::malloc(units + 1));
      if (copy == nullptr) {
        return E_OUTOFMEMORY;
      }
      for (std::size_t i = 0; i < units; ++i) copy[i] = static_cast<char>(text[i]);
      copy[units] = '\0';
      *result = copy;
      if (length != nullptr) {
        *length = units;
      }
      return S_OK;
    }
  }
  try {
    const std::string utf8 = utf16ToUtf8(bstrText(text));
    auto* copy = static_cast<char*>(std::malloc(utf8.size() + 1));
    if (copy == nullptr) {
      return E_OUTOFMEMORY;
    }
    // The extra byte copies the terminator. Text may hold nulls of its own, so only the returned
    // length is reliable then.
    std::memcpy(copy, utf8.c_str(), utf8.size() + 1);
    *result = copy;
    if (length != nullptr) {
      *length = utf8.size();
    }
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

void VtaUtf8Free(char* text) {
  std::free(text);
}

}  // extern "C"
