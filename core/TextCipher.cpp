#include "core/TextCipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Base64.h"
#include "core/Exception.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

// The platform's own failure text for a cipher text it cannot read, kept as callers and users
// have always seen it.
constexpr const char* kFormatInvalide = "Invalid file format";

constexpr std::size_t kBloc = DES_BLOCK_SIZE;

des_ctx PrepareKey(const CleDES& key) {
  des_ctx context;
  if (des_set_key(&context, key.data()) == 0) {
    // Weak keys make DES its own inverse; refuse them rather than protect nothing.
    throw ExceptionDetail("Weak DES key", "the cipher key setting \"CleChiffrement\" must be changed");
  }
  return context;
}

// A fresh initialisation vector from the kernel's generator: one system call, no device to open
// (enciphering sits on the load path of every user and password-policy value).
std::array<std::uint8_t, 8> RandomBlock() {
  std::array<std::uint8_t, 8> block{};
  std::size_t rempli = 0;
  while (rempli < block.size()) {
    const ssize_t lu = getrandom(block.data() + rempli, block.size() - rempli, 0);
    if (lu < 0) {
      if (errno == EINTR) continue;
      throw ExceptionDetail("No random data for the cipher", std::strerror(errno));
    }
    rempli += static_cast<std::size_t>(lu);
  }
  return block;
}

// Exact-signature adapters: calling DES through a cast function pointer would be undefined.
void EncryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}
void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

const std::uint8_t* AsBytes(const char* data) { return reinterpret_cast<const std::uint8_t*>(data); }
std::uint8_t* AsBytes(char* data) { return reinterpret_cast<std::uint8_t*>(data); }

}  // namespace

std::string EncryptDesCbc(std::string_view bytes, const CleDES& key, const std::array<std::uint8_t, 8>& firstBlock) {
  const des_ctx context = PrepareKey(key);
  const std::size_t whole = bytes.size() / kBloc * kBloc;
  const std::size_t rest = bytes.size() - whole;

  // The whole blocks are enciphered from the input where it lies; only the final block, with
  // its padding and count, is built apart.
  std::uint8_t last[kBloc] = {};
  std::copy_n(AsBytes(bytes.data() + whole), rest, last);
  last[kBloc - 1] = static_cast<std::uint8_t>(rest);

  std::string out(kBloc + whole + kBloc, '\0');
  des_encrypt(&context, kBloc, AsBytes(out.data()), firstBlock.data());
  std::uint8_t iv[kBloc];
  std::copy_n(AsBytes(out.data()), kBloc, iv);
  cbc_encrypt(&context, EncryptBlocks, kBloc, iv, whole, AsBytes(out.data() + kBloc), AsBytes(bytes.data()));
  cbc_encrypt(&context, EncryptBlocks, kBloc, iv, kBloc, AsBytes(out.data() + kBloc + whole), last);
  return out;
}

std::string DecryptDesCbc(std::string_view cipher, const CleDES& key) {
  const std::size_t blocks = cipher.size() / kBloc;
  if (blocks < 2) throw ExceptionDetail(kFormatInvalide, "cipher text shorter than two blocks");
  const des_ctx context = PrepareKey(key);

  std::uint8_t iv[kBloc];
  std::copy_n(AsBytes(cipher.data()), kBloc, iv);
  std::string clear((blocks - 1) * kBloc, '\0');
  cbc_decrypt(&context, DecryptBlocks, kBloc, iv, clear.size(), AsBytes(clear.data()), AsBytes(cipher.data() + kBloc));

  const auto count = static_cast<unsigned char>(clear.back());
  if (count >= kBloc) throw ExceptionDetail(kFormatInvalide, "final block count above 7");
  clear.resize(clear.size() - kBloc + count);
  return clear;
}

std::string ClassCrypter(const std::string& aChaine, bool aIsUnicode) {
  const std::string bytes = aIsUnicode ? Utf8ToUtf16Le(aChaine) : Utf8ToAnsi(aChaine);
  return EncodeBase64(EncryptDesCbc(bytes, CleChiffrementDES(), RandomBlock()));
}

std::string ClassDecrypter(const std::string& aChaine, bool aIsUnicode) {
  std::size_t position = 0;
  const auto cipher = DecodeBase64(aChaine, &position);
  if (!cipher) {
    throw ExceptionDetail(kFormatInvalide, "not a Base64 text (position " + std::to_string(position) + ")");
  }
  const std::string bytes = DecryptDesCbc(*cipher, CleChiffrementDES());
  return aIsUnicode ? Utf16LeToUtf8(bytes) : AnsiToUtf8(bytes);
}

}  // namespace vantelo
