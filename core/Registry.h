#pragma once
// The settings store: three hives (the current user's, the machine's, all users'), each a tree of
// keys holding typed values, kept in one text file per hive.
//
// Hive folders, read again at each open so that a process (or a test) can move them:
//   current user  VANTELO_SETTINGS_USER      default $XDG_CONFIG_HOME/vantelo, else ~/.config/vantelo
//   machine       VANTELO_SETTINGS_MACHINE   default /etc/vantelo/machine
//   all users     VANTELO_SETTINGS_USERS     default /etc/vantelo/users
// Each folder holds the hive file "settings.hive" and its lock file "settings.hive.lock".
//
// File format (UTF-8 text, one item a line; blank lines and lines starting with ";" are ignored):
//   [Software\Meridane\Vantelo5\Parametre]     a key, by its full path from the hive's root
//   "Langue"=integer:2                         a signed 32-bit integer, in decimal
//   "Host"=text:"serveur"                      a text
//   "Cle"=binary:01,ab,ff                      bytes in hexadecimal, comma-separated (may be empty)
//   "HostList"=multitext:"a","b"               a list of texts (may be empty)
// Value lines belong to the key line above them; "[]" stands for the hive's root. Value names and
// texts are quoted, with the escapes \\ \" \n \r \t and \xHH for the other control characters.
// Every key is written, empty ones included, so that a created key survives.
//
// Key and value names are compared without regard to ASCII case; their first spelling is kept.
// A missing file is an empty hive. A file that cannot be read or parsed raises an ExceptionDetail
// naming it and is never replaced. Each change is a read-modify-write under an exclusive lock on
// the lock file, written to a temporary file, flushed and renamed over the hive, so that readers
// (under a shared lock) and other processes always see a whole file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// The hives.
enum RootKey { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };

// Kinds of stored value; None for a value that does not exist.
enum class RegistryDataType { None, Text, Integer, Binary, MultiText };

// The folder of a hive, from the environment as it is now.
std::filesystem::path HiveFolder(RootKey root);

// The file of a hive, in HiveFolder(root).
std::filesystem::path HiveFile(RootKey root);

// An accessor on one hive with at most one open key. Paths use "\" between key names; a path that
// starts with "\" is taken from the hive's root, any other path from the open key (the root when
// none is open). With no open key, value operations apply to the root.
// Every operation that touches the file may raise an ExceptionDetail: unreadable or corrupt hive,
// folder that cannot be written.
class Registry {
 public:
  explicit Registry(RootKey root = HKEY_CURRENT_USER);

  RootKey GetRootKey() const { return FRoot; }
  // Changes the hive; closes the open key.
  void SetRootKey(RootKey root);

  // Opens a key for reading and writing, creating it (and its parents) when `create` is set.
  // False when the key does not exist and is not to be created. Raises when the hive's folder
  // cannot be written, even if the key exists, so that a caller learns it at once.
  bool OpenKey(std::string_view path, bool create);
  // Opens an existing key for reading only; works in a folder that cannot be written.
  // False when the key does not exist.
  bool OpenKeyReadOnly(std::string_view path);
  void CloseKey();

  // The open key's path from the root ("" for none), in its stored spelling when opened.
  const std::string& CurrentPath() const { return FCurrentPath; }
  bool IsKeyOpen() const { return FKeyOpen; }
  bool IsReadOnly() const { return FReadOnly; }

  bool KeyExists(std::string_view path) const;
  bool ValueExists(std::string_view name) const;
  RegistryDataType GetDataType(std::string_view name) const;

  // Readers raise an ExceptionDetail when the value is missing or holds another type.
  std::string ReadString(std::string_view name) const;
  std::int32_t ReadInteger(std::string_view name) const;
  std::vector<std::uint8_t> ReadBinary(std::string_view name) const;
  std::vector<std::string> ReadMultiString(std::string_view name) const;

  // Writers create or replace the value (whatever its former type) in the open key; they raise when
  // the key was opened read-only or no longer exists.
  void WriteString(std::string_view name, std::string_view value);
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBinary(std::string_view name, const std::vector<std::uint8_t>& value);
  void WriteMultiString(std::string_view name, const std::vector<std::string>& value);

  // Names of the open key's subkeys and values, sorted without regard to case.
  std::vector<std::string> GetKeyNames() const;
  std::vector<std::string> GetValueNames() const;

  // Deletes a key with all its subkeys; false when it does not exist.
  bool DeleteKey(std::string_view path);
  // Deletes a value of the open key; false when it does not exist.
  bool DeleteValue(std::string_view name);

 private:
  std::vector<std::string> Resolve(std::string_view path) const;
  std::filesystem::path Folder() const;
  void RequireWritable() const;
  template <typename T>
  T ReadTyped(std::string_view name, RegistryDataType type) const;
  template <typename T>
  void WriteTyped(std::string_view name, T value);

  RootKey FRoot;
  bool FKeyOpen = false;
  bool FReadOnly = false;
  std::vector<std::string> FCurrentKey;  // names from the root
  std::string FCurrentPath;
  std::filesystem::path FFolder;  // the folder when the key was opened
};

// A value of the open key when it is stored with that kind; none when it is missing or of another
// kind. A value that cannot be read (a hive damaged or gone since the key was opened) also counts
// as none, and is reported in the journal with the value's name and the reason.
std::optional<std::string> LireTexteReglage(const Registry& registry, std::string_view name);
std::optional<std::int32_t> LireEntierReglage(const Registry& registry, std::string_view name);

}  // namespace vantelo
