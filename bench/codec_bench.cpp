// Transfer coding of a large document (compress then encipher, and back) against raw zlib on the
// same bytes, with the stages in between measured alone to show where the time goes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Base64.h"
#include "core/Codec.h"
#include "core/TextCipher.h"
#include "core/TextEncoding.h"

namespace {

using namespace vantelo;

// Measures the throughput of each step that turns a large text into its transfer form and back.
// One generated document feeds everything: the full coding, plain zlib, and the single stages of
// compression, Base64, enciphering and UTF-8 clean-up. The document and its coded and compressed
// forms are function-local statics, built once and shared read-only by the benchmarks. Each
// benchmark reports bytes per second through Processed, and the byte count it passes decides which
// rates can be compared. The size here is 10 × 1,048,576 = 10,485,760 bytes.
constexpr std::size_t kDocumentSize = 10u << 20;

// A saved document of about 10 MB: XML rows with varied names and numbers, compressing about as
// well as real model and distribution documents do.
const std::string& Document() {
  static const std::string document = [] {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Modele Nom=\"Ventes régionales\">\r\n";
    // The fixed seed makes every run generate the same number sequence, so timings from different
    // runs concern comparable data.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      // Drops the low eight bits, which vary with short periods in a generator taken modulo a
      // power of two. Results stay below 2^24 = 16,777,216, well above the largest modulus used
      // below.
      return seed >> 8;
    };
    while (text.size() < kDocumentSize) {
      text += "  <Ligne Id=\"" + std::to_string(next() % 100000) + "\" Client=\"Société " +
              std::to_string(next() % 5000) + "\" Montant=\"" + std::to_string(next() % 1000000) + "," +
              std::to_string(next() % 100) + "\" Date=\"2024-" + std::to_string(1 + next() % 12) + "-" +
              std::to_string(1 + next() % 28) + "\"/>\r\n";
    }
    // The loop stops after the row that reaches the limit, so the text is cut back to the exact
    // size. The last row may be cut short and the root element is never closed: use this text as
    // bytes to code, not as XML to parse.
    text.resize(kDocumentSize);
    return text;
  }();
  return document;
}

const std::string& Encoded() {
  static const std::string encoded = EncodeForTransfer(Document(), eCryptedCompressed, true);
  return encoded;
}

// CompresserTexte yields Base64 text rather than raw zlib bytes: BM_Base64Decode decodes this same
// string. It is also the input of the cipher benchmarks.
const std::string& Compressed() {
  static const std::string compressed = CompresserTexte(Document());
  return compressed;
}

// Allocates zlib's worst-case size, lets compress2 overwrite size with the length really written,
// then trims the string to it. The result is raw binary, without Base64. Any zlib error throws.
std::string ZlibCompress(const std::string& bytes) {
  uLongf size = compressBound(bytes.size());
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::runtime_error("compress2");
  }
  out.resize(size);
  return out;
}

// Call after the timed loop, when state.iterations() holds the final count. The bytes argument is
// the amount for one iteration.
void Processed(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Each benchmark takes its inputs (built on first use) before its timed loop, so that building
// them never counts in a measured iteration.
void BM_CompressEncipher(benchmark::State& state) {
  const std::string& document = Document();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeForTransfer(document, eCryptedCompressed, true));
  Processed(state, document.size());
}
BENCHMARK(BM_CompressEncipher)->Unit(benchmark::kMillisecond);

void BM_DecipherDecompress(benchmark::State& state) {
  const std::string& document = Document();
  const std::string& encoded = Encoded();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFromTransfer(encoded, eCryptedCompressed, true));
  // Counts the decoded document, not the encoded input, so this rate compares directly with
  // BM_CompressEncipher.
  Processed(state, document.size());
}
BENCHMARK(BM_DecipherDecompress)->Unit(benchmark::kMillisecond);

void BM_ZlibCompress(benchmark::State& state) {
  const std::string& document = Document();
  for (auto _ : state) benchmark::DoNotOptimize(ZlibCompress(document));
  Processed(state, document.size());
}
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond);

void BM_ZlibUncompress(benchmark::State& state) {
  const std::string& document = Document();
  const std::string compressed = ZlibCompress(document);
  // Allocated once at the known decompressed size and reused, so the loop times uncompress without
  // an allocation for the output.
  std::string out(document.size(), '\0');
  for (auto _ : state) {
    // Reset in every iteration because uncompress reads it as the buffer's capacity and overwrites
    // it with the length produced.
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK) {
      state.SkipWithError("uncompress failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  Processed(state, document.size());
}
BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);

// The stages alone, each counted on the bytes it is given.

void BM_Compress(benchmark::State& state) {
  const std::string& document = Document();
  for (auto _ : state) benchmark::DoNotOptimize(CompresserTexte(document));
  Processed(state, document.size());
}
BENCHMARK(BM_Compress)->Unit(benchmark::kMillisecond);

void BM_Decompress(benchmark::State& state) {
  const std::string& document = Document();
  const std::string& compressed = Compressed();
  for (auto _ : state) benchmark::DoNotOptimize(DecompresserTexte(compressed));
  // The count is the document produced, not the compressed text read, which puts this rate on the
  // same footing as BM_ZlibUncompress.
  Processed(state, document.size());
}
BENCHMARK(BM_Decompress)->Unit(benchmark::kMillisecond);

void BM_Base64Encode(benchmark::State& state) {
  const std::string& document = Document();
  // Encodes raw zlib output, since Base64 is applied to compressed bytes; the rate is counted on
  // those bytes before encoding.
  const std::string bytes = ZlibCompress(document);
  for (auto _ : state) benchmark::DoNotOptimize(EncodeBase64(bytes, 76));
  Processed(state, bytes.size());
}
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMillisecond);

void BM_Base64Decode(benchmark::State& state) {
  const std::string& compressed = Compressed();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBase64(compressed));
  // Here the count is the length of the Base64 text read, which is longer than the bytes decoded
  // from it.
  Processed(state, compressed.size());
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond);

void BM_Encipher(benchmark::State& state) {
  const std::string& compressed = Compressed();
  for (auto _ : state) benchmark::DoNotOptimize(ClassCrypter(compressed, true));
  Processed(state, compressed.size());
}
BENCHMARK(BM_Encipher)->Unit(benchmark::kMillisecond);

void BM_Decipher(benchmark::State& state) {
  const std::string& compressed = Compressed();
  // Enciphered once before the loop. The rate uses the length of the text before enciphering, as
  // in BM_Encipher, so the two directions compare.
  const std::string cipher = ClassCrypter(compressed, true);
  for (auto _ : state) benchmark::DoNotOptimize(ClassDecrypter(cipher, true));
  Processed(state, compressed.size());
}
BENCHMARK(BM_Decipher)->Unit(benchmark::kMillisecond);

void BM_SanitizeUtf8(benchmark::State& state) {
  const std::string& document = Document();
  // The input contains accented letters, so multi-byte sequences are exercised as well as ASCII.
  for (auto _ : state) benchmark::DoNotOptimize(SanitizeUtf8(document));
  Processed(state, document.size());
}
BENCHMARK(BM_SanitizeUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
