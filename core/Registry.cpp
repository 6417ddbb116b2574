/*
 * Keeps registry-style settings, that is keys, subkeys and typed values, in one text file per root
 * and carries out the Registry operations on them. Reads go through Snapshot, which re-reads the
 * file under a lock and returns an immutable tree shared with a per-file cache. Writes go through
 * Modify, which edits a copy of that tree under an exclusive lock and replaces the file as a
 * whole. A Registry object holds no tree, only the names of its current key, so an operation looks
 * the key up again and may find it gone. The cache's mutex is taken before the file lock, in reads
 * and writes alike.
 */
#include "core/Registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <variant>

#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"

namespace vantelo {
namespace fs = std::filesystem;

namespace {

constexpr const char* kHiveFileName = "settings.hive";
// A file of its own, because the hive is replaced by rename: a lock on the hive itself would stay
// with the old file while others lock the new one.
constexpr const char* kLockFileName = "settings.hive.lock";
// Starts with ';', so Parse skips it like any comment line; the format number is not read back.
constexpr const char* kHeader = "; Vantelo settings hive, format 1\n";

using ValueData = std::variant<std::string, std::int32_t, std::vector<std::uint8_t>, std::vector<std::string>>;

// Follows the order of the alternatives in ValueData. Reordering them there without changing the
// cases here would label values wrongly and make ReadTyped ask std::get for the wrong type.
RegistryDataType TypeOf(const ValueData& data) {
  switch (data.index()) {
    case 0: return RegistryDataType::Text;
    case 1: return RegistryDataType::Integer;
    case 2: return RegistryDataType::Binary;
    default: return RegistryDataType::MultiText;
  }
}

struct StoredValue {
  std::string name;
  ValueData data;
};

// Children and values are keyed by their case-folded names; each keeps its first spelling.
struct Node {
  // The spelling given when the key was first created; it stays empty for the root.
  std::string name;
  // Being sorted by folded name, the maps also give Serialize a stable order, whatever order the
  // keys and values were added in.
  std::map<std::string, Node> keys;
  std::map<std::string, StoredValue> values;
};

// Folds ASCII letters only and leaves other bytes alone: "Connexion" and "CONNEXION" are one key,
// whereas "É" and "é" in UTF-8 stay different.
std::string Fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// An empty list of names gives the root itself, which is how a Registry with no open key works on
// the top level. The pointer lives no longer than the tree it points into.
const Node* FindNode(const Node& root, const std::vector<std::string>& names) {
  const Node* node = &root;
  for (const std::string& name : names) {
    auto it = node->keys.find(Fold(name));
    if (it == node->keys.end()) return nullptr;
    node = &it->second;
  }
  return node;
}

// Casting const away is legitimate here because the caller's root is not const.
Node* FindNode(Node& root, const std::vector<std::string>& names) {
  return const_cast<Node*>(FindNode(static_cast<const Node&>(root), names));
}

// The path of an existing key as spelled in the hive, so that messages name it as it is stored.
std::string StoredPath(const Node& root, const std::vector<std::string>& names) {
  // The key must exist: at() throws std::out_of_range on a missing name, so callers check with
  // FindNode on the same tree first.
  std::string path;
  const Node* node = &root;
  for (const std::string& name : names) {
    node = &node->keys.at(Fold(name));
    if (!path.empty()) path += '\\';
    path += node->name;
  }
  return path;
}

// Creates each missing level on the way down; a level that exists keeps its spelling. The
// reference survives later insertions, since std::map does not move its nodes, and Parse relies on
// this for its current key.
Node& FindOrCreateNode(Node& root, const std::vector<std::string>& names) {
  Node* node = &root;
  for (const std::string& name : names) {
    auto [it, inserted] = node->keys.try_emplace(Fold(name));
    if (inserted) it->second.name = name;
    node = &it->second;
  }
  return *node;
}

// ---- Text form ----

void AppendQuoted(std::string& out, std::string_view text) {
  // Line breaks have to be escaped because Parse cuts the content at each '\n' before it looks at
  // quotes.
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xc3 is negative: it would pass for a control
    // character below, and its shift would give a bad index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Byte 0x1b becomes \x1b: the high half 1 and the low half 11 each pick a digit from kHex.
        // Bytes from 0x80 up are written as they are.
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Writes one line per value, such as "Taille"=integer:42 or "Cle"=binary:0a,ff. ParseData reads
// the same forms back, so a change to one needs the matching change in the other.
void AppendValue(std::string& out, const StoredValue& value) {
  static constexpr char kHex[] = "0123456789abcdef";
  AppendQuoted(out, value.name);
  out += '=';
  std::visit(
      [&out](const auto& data) {
        using T = std::decay_t<decltype(data)>;
        if constexpr (std::is_same_v<T, std::string>) {
          out += "text:";
          AppendQuoted(out, data);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          out += "integer:" + std::to_string(data);
        } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
          out += "binary:";
          for (std::size_t i = 0; i < data.size(); ++i) {
            if (i) out += ',';
            out += kHex[data[i] >> 4];
            out += kHex[data[i] & 0xf];
          }
        } else {
          // An empty list gives nothing after the colon and a list of one empty text gives "", so
          // the two stay distinct when read back.
          out += "multitext:";
          for (std::size_t i = 0; i < data.size(); ++i) {
            if (i) out += ',';
            AppendQuoted(out, data[i]);
          }
        }
      },
      value.data);
  out += '\n';
}

// The header is written even for a key without values, otherwise an empty key would vanish at the
// next read. Values come before the subkeys because a value line belongs to the last header above
// it.
void AppendNode(std::string& out, const Node& node, const std::string& path) {
  // Names go in without escapes. A ']' inside one is harmless, as Parse strips just the first and
  // last characters of the line.
  out += '[' + path + "]\n";
  for (const auto& [folded, value] : node.values) AppendValue(out, value);
  for (const auto& [folded, child] : node.keys) {
    out += '\n';
    AppendNode(out, child, path.empty() ? child.name : path + '\\' + child.name);
  }
}

std::string Serialize(const Node& root) {
  std::string out = kHeader;
  // Values held directly by the root need a header too, since Parse refuses a value outside any
  // key; SplitKeyPath turns the empty path back into the root.
  if (!root.values.empty()) {
    out += "[]\n";
    for (const auto& [folded, value] : root.values) AppendValue(out, value);
  }
  for (const auto& [folded, child] : root.keys) {
    out += '\n';
    AppendNode(out, child, child.name);
  }
  return out;
}

// Thrown by the reading helpers, which know neither file nor line; Parse catches it and adds both.
struct ParseError {
  std::string what;
};

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// Returns -1 for anything but a hex digit. Capitals are accepted although the writer produces
// small letters.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one line's items left to right.
class LineReader {
 public:
  // Keeps a view, not a copy: the line's text must outlive the reader.
  explicit LineReader(std::string_view line) : FLine(line) {}

  bool AtEnd() const { return FPos >= FLine.size(); }
  // The '\0' at the end of the line makes Expect fail there instead of reading past the text.
  char Peek() const { return AtEnd() ? '\0' : FLine[FPos]; }

  void Expect(char c) {
    if (Peek() != c) throw ParseError{std::string("'") + c + "' expected"};
    ++FPos;
  }

  // Undoes AppendQuoted. The opening and closing quotes are both required, and raw characters
  // between them are taken as they stand.
  std::string Quoted() {
    Expect('"');
    std::string text;
    while (!AtEnd() && FLine[FPos] != '"') {
      char c = FLine[FPos++];
      if (c != '\\') {
        text += c;
        continue;
      }
      // A backslash that ends the line leaves the loop, and the Expect after it reports the
      // missing quote.
      if (AtEnd()) break;
      char e = FLine[FPos++];
      switch (e) {
        case '\\': text += '\\'; break;
        case '"': text += '"'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'x': {
          const int hi = FPos < FLine.size() ? HexDigit(FLine[FPos]) : -1;
          const int lo = FPos + 1 < FLine.size() ? HexDigit(FLine[FPos + 1]) : -1;
          if (hi < 0 || lo < 0) throw ParseError{"bad \\x escape"};
          // For \x1b, hi is 1 and lo is 11, giving 1 * 16 + 11 = 27.
          text += static_cast<char>(hi * 16 + lo);
          FPos += 2;
          break;
        }
        default: throw ParseError{std::string("unknown escape \\") + e};
      }
    }
    Expect('"');
    return text;
  }

  // May return an empty word; ParseData then fails on the missing ':' or on the unknown type.
  std::string_view Word() {
    const std::size_t start = FPos;
    while (!AtEnd() && FLine[FPos] >= 'a' && FLine[FPos] <= 'z') ++FPos;
    return FLine.substr(start, FPos - start);
  }

  std::string_view Rest() {
    std::string_view rest = FLine.substr(FPos);
    FPos = FLine.size();
    return rest;
  }

 private:
  std::string_view FLine;
  std::size_t FPos = 0;
};

// The text form stops after its closing quote, so the caller has to check that nothing follows.
// The other forms consume the line to its end or throw.
ValueData ParseData(LineReader& reader) {
  const std::string_view type = reader.Word();
  reader.Expect(':');
  if (type == "text") return reader.Quoted();
  if (type == "integer") {
    const std::string_view digits = reader.Rest();
    // Read as 64 bits so that a number just out of range, such as 2147483648, is parsed and then
    // refused by the 32-bit bounds; a still larger one fails in from_chars. The test on end
    // refuses trailing text, as in "42x".
    std::int64_t number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size() || number < INT32_MIN || number > INT32_MAX)
      throw ParseError{"bad integer"};
    return static_cast<std::int32_t>(number);
  }
  if (type == "binary") {
    std::vector<std::uint8_t> bytes;
    const std::string_view hex = reader.Rest();
    for (std::size_t i = 0; i < hex.size();) {
      // A comma is required before each byte but the first. In "0a,ff", i goes from 0 to 2, steps
      // over the comma to 3 and ends at 5. A trailing comma fails as a bad byte, since no digits
      // follow it.
      if (i > 0) {
        if (hex[i] != ',') throw ParseError{"',' expected"};
        ++i;
      }
      const int hi = i < hex.size() ? HexDigit(hex[i]) : -1;
      const int lo = i + 1 < hex.size() ? HexDigit(hex[i + 1]) : -1;
      if (hi < 0 || lo < 0) throw ParseError{"bad byte"};
      bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
      i += 2;
    }
    return bytes;
  }
  if (type == "multitext") {
    std::vector<std::string> texts;
    while (!reader.AtEnd()) {
      if (!texts.empty()) reader.Expect(',');
      texts.push_back(reader.Quoted());
    }
    return texts;
  }
  throw ParseError{"unknown type '" + std::string(type) + "'"};
}

// Stricter than Registry::Resolve: a doubled, leading or trailing backslash in a header is an
// error here. The empty path stands for the root.
std::vector<std::string> SplitKeyPath(std::string_view path) {
  std::vector<std::string> names;
  if (path.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('\\', start);
    std::string_view name = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (name.empty()) throw ParseError{"empty key name"};
    names.emplace_back(name);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return names;
}

// Builds a complete tree or throws; a partly read tree is never returned. Empty content gives an
// empty root, which is how a missing file reads.
std::shared_ptr<const Node> Parse(std::string_view content, const fs::path& file) {
  auto root = std::make_shared<Node>();
  Node* current = nullptr;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  try {
    while (pos < content.size()) {
      ++lineNumber;
      std::size_t end = content.find('\n', pos);
      if (end == std::string_view::npos) end = content.size();
      std::string_view line = content.substr(pos, end - pos);
      // For a last line without '\n', end is the content's size, so pos goes one past it and the
      // loop stops.
      pos = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      if (line.empty() || line.front() == ';') continue;
      if (line.front() == '[') {
        if (line.back() != ']' || line.size() < 2) throw ParseError{"']' expected"};
        // A header given twice is accepted: the later lines add to the same key.
        current = &FindOrCreateNode(*root, SplitKeyPath(line.substr(1, line.size() - 2)));
        continue;
      }
      if (line.front() != '"') throw ParseError{"key or value expected"};
      if (!current) throw ParseError{"value outside any key"};
      LineReader reader(line);
      StoredValue value;
      value.name = reader.Quoted();
      reader.Expect('=');
      value.data = ParseData(reader);
      if (!reader.AtEnd()) throw ParseError{"unexpected text after the value"};
      // Names that differ only in ASCII case count as the same value. Fold still sees the name
      // intact, because std::move is a mere cast until try_emplace stores the value, and the
      // message quotes the spelling stored first.
      auto [it, inserted] = current->values.try_emplace(Fold(value.name), std::move(value));
      if (!inserted) throw ParseError{"value \"" + it->second.name + "\" given twice"};
    }
  } catch (const ParseError& error) {
    throw ExceptionDetail(Msg(strrs_RegistreFichierCorrompu, file.string(), lineNumber), error.what);
  }
  return root;
}

// ---- Files and locks ----

class FileDescriptor {
 public:
  // Takes ownership of the descriptor; -1 stands for none and is not closed.
  explicit FileDescriptor(int fd = -1) : FFd(fd) {}
  ~FileDescriptor() {
    if (FFd >= 0) ::close(FFd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return FFd; }
  bool Valid() const { return FFd >= 0; }

 private:
  int FFd;
};

// Holds flock on the hive's lock file for the life of the object.
class HiveLock {
 public:
  // Shared: works without a lock when the lock file cannot be created (a folder the process may
  // only read), since writers replace the hive by rename and a reader never sees half a file.
  static HiveLock Shared(const fs::path& folder) {
    const fs::path lockFile = folder / kLockFileName;
    // Read-only is enough for flock, so an account that may not write the lock file can still
    // share the lock. Creation is tried only when the file is missing; any other failure leaves fd
    // at -1 and the read goes on without a lock.
    int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    HiveLock lock(fd);
    if (fd >= 0) lock.Take(LOCK_SH, folder);
    return lock;
  }

  static HiveLock Exclusive(const fs::path& folder) {
    const fs::path lockFile = folder / kLockFileName;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      // Saved before the message is built, since the calls that build it may change errno.
      const int error = errno;
      throw ExceptionDetail(Msg(strrs_RegistreEcritureImpossible, folder.string()), ErrnoText(error));
    }
    HiveLock lock(fd);
    lock.Take(LOCK_EX, folder);
    return lock;
  }

  // The source gives up its descriptor, so only one object closes it; otherwise the lock would end
  // with the moved-from object.
  HiveLock(HiveLock&& other) noexcept : FFd(other.FFd) { other.FFd = -1; }
  HiveLock& operator=(HiveLock&&) = delete;
  ~HiveLock() {
    if (FFd >= 0) ::close(FFd);  // closing the descriptor releases the lock
  }

 private:
  explicit HiveLock(int fd) : FFd(fd) {}
  void Take(int operation, const fs::path& folder) {
    // Waits without a time limit until the other holders release the lock; an interrupted wait
    // starts again. If this throws, the HiveLock already owns the descriptor and closes it.
    while (::flock(FFd, operation) != 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      throw ExceptionDetail(Msg(strrs_RegistreFichierIlisible, (folder / kLockFileName).string()), ErrnoText(error));
    }
  }
  int FFd;
};

// The whole file; empty when there is none, which is an empty hive.
std::string ReadWholeFile(const fs::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    const int error = errno;
    // Only a missing file counts as an empty hive. Treating another failure the same way would let
    // Modify replace a hive it could not read with a nearly empty one.
    if (error == ENOENT || error == ENOTDIR) return {};
    throw ExceptionDetail(Msg(strrs_RegistreFichierIlisible, file.string()), ErrnoText(error));
  }
  std::string content;
  char buffer[8192];
  while (true) {
    const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      throw ExceptionDetail(Msg(strrs_RegistreFichierIlisible, file.string()), ErrnoText(error));
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
  return content;
}

// Replaces the hive in one step: another process sees either the old file or the new one.
void ReplaceFile(const fs::path& folder, const fs::path& file, std::string_view text, mode_t newFileMode) {
  try {
    RemplacerFichierAtomique(file, text, newFileMode);
  } catch (const ExceptionDetail& error) {
    // Same failure, reworded to name the settings folder, with the underlying detail kept.
    throw ExceptionDetail(Msg(strrs_RegistreEcritureImpossible, folder.string()), error.Detail());
  }
}

// What this process last read of one hive file. Every access re-reads the file under the lock and
// re-parses only when its bytes differ, so a change made by another process is never missed.
struct HiveCache {
  // Guards content and tree, which must always change together. They start out matching: no text
  // and an empty root, so a missing file needs no parsing.
  std::mutex mutex;
  std::string content;
  std::shared_ptr<const Node> tree = std::make_shared<Node>();
};

// Entries are never removed and each is held by pointer, so the reference stays valid after
// mapMutex is released. Normalizing the path gives "a/./b" and "a/b" one cache; symbolic links are
// not resolved.
HiveCache& CacheFor(const fs::path& file) {
  static std::mutex mapMutex;
  static std::map<std::string, std::unique_ptr<HiveCache>> caches;
  std::lock_guard guard(mapMutex);
  auto& cache = caches[file.lexically_normal().string()];
  if (!cache) cache = std::make_unique<HiveCache>();
  return *cache;
}

// The caller holds cache.mutex. Parse runs before content is updated, so if it throws the cache
// keeps its former matching pair and the next call parses, and reports, the bad file again.
std::shared_ptr<const Node> LoadLocked(HiveCache& cache, const fs::path& file) {
  std::string content = ReadWholeFile(file);
  if (content != cache.content) {
    cache.tree = Parse(content, file);
    cache.content = std::move(content);
  }
  return cache.tree;
}

// A consistent view of the hive as it is now.
std::shared_ptr<const Node> Snapshot(const fs::path& folder) {
  // The returned tree can be read after the locks are released: a published tree is never edited,
  // and Modify puts a new one in its place.
  const fs::path file = folder / kHiveFileName;
  HiveCache& cache = CacheFor(file);
  const SuspendreChoixLangue sansRelecture;  // a message raised under the locks reads no settings
  std::lock_guard guard(cache.mutex);
  std::error_code ec;
  // A missing folder is an empty hive. Returning here keeps a mere read from creating the folder
  // or a lock file.
  if (!fs::is_directory(folder, ec)) return std::make_shared<Node>();
  HiveLock lock = HiveLock::Shared(folder);
  return LoadLocked(cache, file);
}

void EnsureWritableFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw ExceptionDetail(Msg(strrs_RegistreEcritureImpossible, folder.string()), ec.message());
  // Write and search rights on the folder are what count, because saving creates and renames
  // entries in it. AT_EACCESS tests the effective ids, the ones used when files are opened; the
  // default would test the real ones.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    const int error = errno;
    throw ExceptionDetail(Msg(strrs_RegistreEcritureImpossible, folder.string()), ErrnoText(error));
  }
}

// Read-modify-write of a hive: `change` edits a copy of the current tree and returns whether it
// changed anything; the file is rewritten only then.
template <typename Change>
void Modify(const fs::path& folder, mode_t newFileMode, Change&& change) {
  // Comes first because Exclusive creates its lock file in this folder. The change callback must
  // not read the same hive through Snapshot: it runs with the cache's mutex held, and locking that
  // again would hang.
  EnsureWritableFolder(folder);
  const fs::path file = folder / kHiveFileName;
  HiveCache& cache = CacheFor(file);
  const SuspendreChoixLangue sansRelecture;  // a message raised under the locks reads no settings
  std::lock_guard guard(cache.mutex);
  HiveLock lock = HiveLock::Exclusive(folder);
  // A full copy, so that readers holding the current tree are not disturbed and a change that
  // throws, or a failed write, leaves the cache as it was.
  auto tree = std::make_shared<Node>(*LoadLocked(cache, file));
  if (!change(*tree)) return;
  std::string content = Serialize(*tree);
  // The file is written before the cache is updated; on failure the cache still describes what was
  // last read.
  ReplaceFile(folder, file, content, newFileMode);
  cache.content = std::move(content);
  cache.tree = std::move(tree);
}

// Every hive may hold passwords (the user's remembered login, the machine's directory account):
// a new one is private to the account that creates it. An installation that shares a hive
// between accounts sets its mode (or group) itself; an existing file keeps its mode.
mode_t NewFileMode(RootKey) { return 0600; }

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The path is built from pw_dir at once, since getpwuid returns storage that a later call may
// overwrite. The root folder is the last resort.
fs::path HomeFolder() {
  std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

}  // namespace

// A non-empty environment variable wins over the default place. The variables are read at each
// call, and one set to an empty text counts as unset.
fs::path HiveFolder(RootKey root) {
  switch (root) {
    case HKEY_CURRENT_USER: {
      if (std::string folder = EnvOrEmpty("VANTELO_SETTINGS_USER"); !folder.empty()) return folder;
      if (std::string config = EnvOrEmpty("XDG_CONFIG_HOME"); !config.empty()) return fs::path(config) / "vantelo";
      return HomeFolder() / ".config" / "vantelo";
    }
    case HKEY_LOCAL_MACHINE: {
      if (std::string folder = EnvOrEmpty("VANTELO_SETTINGS_MACHINE"); !folder.empty()) return folder;
      return "/etc/vantelo/machine";
    }
    case HKEY_USERS: {
      if (std::string folder = EnvOrEmpty("VANTELO_SETTINGS_USERS"); !folder.empty()) return folder;
      return "/etc/vantelo/users";
    }
  }
  throw InternalError("unknown settings hive");
}

fs::path HiveFile(RootKey root) { return HiveFolder(root) / kHiveFileName; }

Registry::Registry(RootKey root) : FRoot(root) {}

void Registry::SetRootKey(RootKey root) {
  // The open key belongs to the former root, so it cannot stay open under the new one.
  CloseKey();
  FRoot = root;
}

// Turns a path into names from the root. With the key A open, "B\C" gives A, B, C, while "\B\C"
// gives B, C. Empty pieces are dropped, so doubled or trailing backslashes do not matter, and an
// empty path means the current key.
std::vector<std::string> Registry::Resolve(std::string_view path) const {
  std::vector<std::string> names;
  const bool absolute = !path.empty() && path.front() == '\\';
  if (!absolute && FKeyOpen) names = FCurrentKey;
  std::size_t start = 0;
  // With "<=", the empty path and a trailing backslash take one last pass with an empty name,
  // which adds nothing.
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view name = path.substr(start, end - start);
    if (!name.empty()) {
      for (char c : name) {
        // Key names are written raw in the hive's headers, so a line break in one would split the
        // header. Value names need no such check because AppendQuoted escapes them.
        if (IsControl(c)) throw ExceptionDetail(Msg(strrs_RegistreNomCleInvalide, std::string(path)));
      }
      names.emplace_back(name);
    }
    start = end + 1;
  }
  return names;
}

// An open key keeps the folder found when it was opened, even if the environment changes
// afterwards.
fs::path Registry::Folder() const { return FKeyOpen ? FFolder : HiveFolder(FRoot); }

// The fields are set only once everything has succeeded, so a false result or an exception leaves
// the previously open key in place.
bool Registry::OpenKey(std::string_view path, bool create) {
  std::vector<std::string> names = Resolve(path);
  const fs::path folder = HiveFolder(FRoot);
  if (create) {
    Modify(folder, NewFileMode(FRoot), [&](Node& root) {
      const bool existed = FindNode(root, names) != nullptr;
      FindOrCreateNode(root, names);
      // True only when the key was missing, so opening an existing key with create does not
      // rewrite the file.
      return !existed;
    });
  }
  // Looked up again after the creation, because another process may have deleted the key once the
  // exclusive lock was released.
  std::shared_ptr<const Node> tree = Snapshot(folder);
  if (!FindNode(*tree, names)) return false;
  // Reports a folder that cannot be written now rather than at the first write; with create,
  // Modify has already made this check.
  if (!create) EnsureWritableFolder(folder);
  FKeyOpen = true;
  FReadOnly = false;
  FFolder = folder;
  // Has to come before names is moved away on the next line.
  FCurrentPath = StoredPath(*tree, names);
  FCurrentKey = std::move(names);
  return true;
}

// Creates neither the key nor the folder. The read-only mark then makes writes and deletions
// through this object fail, even where the account could write the hive.
bool Registry::OpenKeyReadOnly(std::string_view path) {
  std::vector<std::string> names = Resolve(path);
  const fs::path folder = HiveFolder(FRoot);
  std::shared_ptr<const Node> tree = Snapshot(folder);
  if (!FindNode(*tree, names)) return false;
  FKeyOpen = true;
  FReadOnly = true;
  FFolder = folder;
  FCurrentPath = StoredPath(*tree, names);
  FCurrentKey = std::move(names);
  return true;
}

// Afterwards the object works on the top level of its root's hive, and the read-only mark is gone.
void Registry::CloseKey() {
  FKeyOpen = false;
  FReadOnly = false;
  FCurrentKey.clear();
  FCurrentPath.clear();
  FFolder.clear();
}

bool Registry::KeyExists(std::string_view path) const {
  std::vector<std::string> names = Resolve(path);
  // The temporary snapshot lives until the end of this expression, so the pointer is compared
  // while its tree still exists.
  return FindNode(*Snapshot(Folder()), names) != nullptr;
}

bool Registry::ValueExists(std::string_view name) const { return GetDataType(name) != RegistryDataType::None; }

// None covers a missing value and a current key deleted in the meantime alike; an unreadable hive
// still throws.
RegistryDataType Registry::GetDataType(std::string_view name) const {
  std::shared_ptr<const Node> tree = Snapshot(Folder());
  const Node* node = FindNode(*tree, FCurrentKey);
  if (!node) return RegistryDataType::None;
  auto it = node->values.find(Fold(name));
  return it == node->values.end() ? RegistryDataType::None : TypeOf(it->second.data);
}

// Converts nothing: reading a text "42" as an integer throws. A key deleted since it was opened is
// reported as a missing value.
template <typename T>
T Registry::ReadTyped(std::string_view name, RegistryDataType type) const {
  std::shared_ptr<const Node> tree = Snapshot(Folder());
  const Node* node = FindNode(*tree, FCurrentKey);
  const StoredValue* value = nullptr;
  if (node) {
    auto it = node->values.find(Fold(name));
    if (it != node->values.end()) value = &it->second;
  }
  if (!value) throw ExceptionDetail(Msg(strrs_RegistreValeurInexistante, std::string(name), FCurrentPath));
  if (TypeOf(value->data) != type)
    throw ExceptionDetail(Msg(strrs_RegistreTypeInvalide, std::string(name), FCurrentPath));
  // Returned as a copy, because the snapshot may be freed on return. The type test above ensures
  // that std::get finds the alternative it asks for.
  return std::get<T>(value->data);
}

std::string Registry::ReadString(std::string_view name) const {
  return ReadTyped<std::string>(name, RegistryDataType::Text);
}

std::int32_t Registry::ReadInteger(std::string_view name) const {
  return ReadTyped<std::int32_t>(name, RegistryDataType::Integer);
}

std::vector<std::uint8_t> Registry::ReadBinary(std::string_view name) const {
  return ReadTyped<std::vector<std::uint8_t>>(name, RegistryDataType::Binary);
}

std::vector<std::string> Registry::ReadMultiString(std::string_view name) const {
  return ReadTyped<std::vector<std::string>>(name, RegistryDataType::MultiText);
}

void Registry::RequireWritable() const {
  // Tests only how the key was opened; the rights on the folder are checked by Modify.
  if (FReadOnly) throw ExceptionDetail(Msg(strrs_RegistreCleLectureSeule, FCurrentPath));
}

template <typename T>
void Registry::WriteTyped(std::string_view name, T data) {
  RequireWritable();
  Modify(Folder(), NewFileMode(FRoot), [&](Node& root) {
    Node* node = FindNode(root, FCurrentKey);
    // The key is looked up again under the exclusive lock; one deleted since it was opened is not
    // created anew.
    if (!node) throw ExceptionDetail(Msg(strrs_RegistreCleInexistante, FCurrentPath));
    // An existing value keeps its first spelling but takes the new data, even of another type.
    auto [it, inserted] = node->values.try_emplace(Fold(name));
    if (inserted) it->second.name = std::string(name);
    it->second.data = std::move(data);
    return true;
  });
}

void Registry::WriteString(std::string_view name, std::string_view value) { WriteTyped(name, std::string(value)); }

void Registry::WriteInteger(std::string_view name, std::int32_t value) { WriteTyped(name, value); }

void Registry::WriteBinary(std::string_view name, const std::vector<std::uint8_t>& value) { WriteTyped(name, value); }

void Registry::WriteMultiString(std::string_view name, const std::vector<std::string>& value) {
  WriteTyped(name, value);
}

// Direct subkeys only, in the order of their folded names and with their stored spelling. The list
// is empty when the current key has gone.
std::vector<std::string> Registry::GetKeyNames() const {
  std::vector<std::string> names;
  std::shared_ptr<const Node> tree = Snapshot(Folder());
  if (const Node* node = FindNode(*tree, FCurrentKey)) {
    for (const auto& [folded, child] : node->keys) names.push_back(child.name);
  }
  return names;
}

std::vector<std::string> Registry::GetValueNames() const {
  std::vector<std::string> names;
  std::shared_ptr<const Node> tree = Snapshot(Folder());
  if (const Node* node = FindNode(*tree, FCurrentKey)) {
    for (const auto& [folded, value] : node->values) names.push_back(value.name);
  }
  return names;
}

// Removes the key with all its subkeys and values. An empty path means the current key, which this
// object does not close: later reads find nothing there and writes throw.
bool Registry::DeleteKey(std::string_view path) {
  RequireWritable();
  std::vector<std::string> names = Resolve(path);
  // No names means the root, which has no parent to be erased from.
  if (names.empty()) throw ExceptionDetail(Msg(strrs_RegistreNomCleInvalide, std::string(path)));
  const std::string leaf = Fold(names.back());
  names.pop_back();
  bool deleted = false;
  Modify(Folder(), NewFileMode(FRoot), [&](Node& root) {
    Node* parent = FindNode(root, names);
    deleted = parent && parent->keys.erase(leaf) > 0;
    // When nothing was erased, false keeps Modify from rewriting the file.
    return deleted;
  });
  return deleted;
}

bool Registry::DeleteValue(std::string_view name) {
  RequireWritable();
  bool deleted = false;
  Modify(Folder(), NewFileMode(FRoot), [&](Node& root) {
    Node* node = FindNode(root, FCurrentKey);
    deleted = node && node->values.erase(Fold(name)) > 0;
    return deleted;
  });
  return deleted;
}

// ---------------------------------------------------------------------------------------------
// Optional settings

namespace {

// A missing value or one of another type gives nullopt quietly; a failure to read is also written
// to the journal. Callers thus fall back to their default in both cases.
template <typename T, typename Read>
std::optional<T> LireReglage(const Registry& registry, std::string_view name, RegistryDataType type, Read read) {
  try {
    // The test and the read each take their own snapshot. If the value changes in between, the
    // read throws and ends in the handler below.
    if (registry.GetDataType(name) == type) return read();
  } catch (const std::exception& error) {
    EcrireJournal("Réglage illisible " + registry.CurrentPath() + "\\" + std::string(name) + " : " + error.what(), {},
                  {}, true);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LireTexteReglage(const Registry& registry, std::string_view name) {
  return LireReglage<std::string>(registry, name, RegistryDataType::Text, [&] { return registry.ReadString(name); });
}

// A number stored as text is not converted and gives nullopt.
std::optional<std::int32_t> LireEntierReglage(const Registry& registry, std::string_view name) {
  return LireReglage<std::int32_t>(registry, name, RegistryDataType::Integer,
                                   [&] { return registry.ReadInteger(name); });
}

}  // namespace vantelo
