#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and builds the consumer project against it, once
# through the CMake package and once through pkg-config (from CMake and from a bare compiler
# line), then runs it on the demonstration database. Also checks what the install holds (version
# links, public headers that need nothing outside the install, no internal header) and the
# refusals: a prefix without write access, a consumer compiled in C++17.
#
#   test-consumer.sh <build folder> [C++ compiler]
set -euo pipefail
build=$(cd "$1" && pwd)
cxx=${2:-c++}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/prefix"
fail() { echo "FAILED: $*" >&2; exit 1; }

# A sanitized build: the engines' client libraries keep process-lifetime caches (ICU tables,
# Kerberos and dlerror buffers) that they never free; only those are excused from the leak check.
printf '%s\n' leak:libicuuc.so leak:libfbclient.so leak:libEngine12.so leak:libkrb5support.so \
  leak:libgssapi_krb5.so leak:_dlerror_run >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The program's settings, data and journal stay in the temporary folder.
export VANTELO_DATA_DIR="$work/data" VANTELO_JOURNAL_DIR="$work/journal" FIREBIRD_LOCK="$work/firebird-lock"
export VANTELO_SETTINGS_USER="$work/settings/user" VANTELO_SETTINGS_MACHINE="$work/settings/machine"
export VANTELO_SETTINGS_USERS="$work/settings/users"
mkdir -p "$VANTELO_DATA_DIR" "$VANTELO_JOURNAL_DIR" "$FIREBIRD_LOCK"

echo "== install into $prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
lib="$prefix/lib"
[[ -d "$lib" ]] || lib=$(dirname "$(find "$prefix" -name 'libVanteloSDK.so' | head -1)")
version=$(sed -n 's/^Version: //p' "$lib/pkgconfig/VanteloSDK.pc")
[[ "$(readlink "$lib/libVanteloSDK.so")" == "libVanteloSDK.so.${version%%.*}" ]] || fail "libVanteloSDK.so link"
[[ "$(readlink "$lib/libVanteloSDK.so.${version%%.*}")" == "libVanteloSDK.so.$version" ]] || fail "soname link"
[[ -f "$lib/libVanteloSDK.so.$version" ]] || fail "libVanteloSDK.so.$version"
objdump -p "$lib/libVanteloSDK.so.$version" | grep "SONAME *libVanteloSDK.so.${version%%.*}" >/dev/null || fail "SONAME"
[[ -f "$lib/cmake/VanteloSDK/VanteloSDKConfig.cmake" ]] || fail "CMake package"
inc="$prefix/include/vantelo"
[[ -f "$inc/model/Modele.h" || -n "$(find "$inc/model" -name Modele.h)" ]] || fail "public headers"
for internal in FormuleInterne.h ClasseurInterne.h BackendSupport.h NativeDriver.h; do
  [[ -z "$(find "$inc" -name "$internal")" ]] || fail "internal header $internal installed"
done
[[ -z "$(find "$inc" -path '*/tests/*')" ]] || fail "test headers installed"

echo "== the installed headers compile with the install's include folder alone"
pcpath="$lib/pkgconfig"
(cd "$inc" && find . -name '*.h' | sed 's|^\./||' | sort | sed 's|.*|#include "&"|') >"$work/all-headers.cpp"
# shellcheck disable=SC2046
"$cxx" -fsyntax-only $(PKG_CONFIG_PATH="$pcpath" pkg-config --cflags VanteloSDK) "$work/all-headers.cpp" ||
  fail "installed headers do not compile alone (an installed header includes one that is not installed?)"

run_consumer() {  # label, program
  local out="$work/$1.out"
  LD_LIBRARY_PATH="$lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$2" >"$out" || { cat "$out"; fail "$1: run"; }
  grep -q "^SELECT" "$out" || { cat "$out"; fail "$1: no SELECT printed"; }
  grep -q "JOIN\|WHERE" "$out" || { cat "$out"; fail "$1: no join"; }
  grep -Eq "^[0-9]+ rows$" "$out" || { cat "$out"; fail "$1: no rows"; }
  echo "$1: $(tail -1 "$out")"
}

echo "== consumer through find_package"
cmake -S "$here" -B "$work/cmake" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$work/cmake" >/dev/null
run_consumer find_package "$work/cmake/vantelo-consumer"
cat "$work/find_package.out"

echo "== consumer through pkg-config (CMake)"
PKG_CONFIG_PATH="$pcpath" cmake -S "$here" -B "$work/pkgconfig" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DVANTELO_CONSUMER_PKGCONFIG=ON >/dev/null
cmake --build "$work/pkgconfig" >/dev/null
run_consumer pkg-config "$work/pkgconfig/vantelo-consumer"

echo "== consumer through pkg-config (compiler line)"
# shellcheck disable=SC2046
"$cxx" -o "$work/consumer-cc" "$here/consumer.cpp" $(PKG_CONFIG_PATH="$pcpath" pkg-config --cflags --libs VanteloSDK)
run_consumer compiler-line "$work/consumer-cc"

echo "== the README's pkg-config lines, as they stand, and the program starts without LD_LIBRARY_PATH"
# The README's own text, with its example prefix replaced by this install's; "c++" is the
# compiler under test.
readme_lines=$(python3 "$here/../../scripts/check-readme.py" --block pkg-config "$here/../../README.md")
[[ "$readme_lines" == *"pkg-config"* ]] || fail "no pkg-config block in the README"
mkdir -p "$work/readme" "$work/bin"
ln -sf "$(command -v "$cxx")" "$work/bin/c++"
cp "$here/consumer.cpp" "$work/readme/my-program.cpp"
(cd "$work/readme" && PATH="$work/bin:$PATH" bash -euo pipefail -c "${readme_lines//\/opt\/vantelo/$prefix}") ||
  fail "the README's pkg-config lines do not build"
env -u LD_LIBRARY_PATH "$work/readme/my-program" >"$work/readme.out" 2>&1 ||
  { cat "$work/readme.out"; fail "the program the README's lines build does not start on its own"; }
grep -Eq "^[0-9]+ rows$" "$work/readme.out" || { cat "$work/readme.out"; fail "README program: no rows"; }
echo "README lines: $(tail -1 "$work/readme.out")"

echo "== a consumer asking for C++17"
# The package carries the requirement: CMake compiles the consumer in C++20 all the same.
cmake -S "$here" -B "$work/cxx17" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_STANDARD=17 -DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$work/cxx17" >/dev/null || fail "C++17 consumer through the CMake package"
grep -Eq -- "-std=(c|gnu)\+\+(20|2a)" "$work/cxx17/compile_commands.json" || fail "CMake package does not raise C++17 to C++20"
# Forced to C++17 on a compiler line, the headers refuse with a message naming the standard.
# shellcheck disable=SC2046
if "$cxx" -fsyntax-only $(PKG_CONFIG_PATH="$pcpath" pkg-config --cflags VanteloSDK) -std=c++17 "$here/consumer.cpp" \
  2>"$work/cxx17.err"; then
  fail "a C++17 compilation of the consumer was accepted"
fi
grep -q "need C++20" "$work/cxx17.err" || { cat "$work/cxx17.err"; fail "no C++20 message"; }
echo "C++17: $(grep -m1 -o 'the Vantelo SDK headers need C++20[^"]*' "$work/cxx17.err")"

echo "== install into a prefix without write access"
readonly_prefix="$work/readonly"
mkdir -p "$readonly_prefix"
install_as=()
if [[ $(id -u) != 0 ]]; then
  chmod 555 "$readonly_prefix"
elif runuser -u nobody -- test -r "$build/cmake_install.cmake" 2>/dev/null; then
  # root writes anywhere: install as an unprivileged user into root's folder.
  install_as=(runuser -u nobody --)
else
  # Nobody else can read the build: a prefix below a plain file cannot be written by root either.
  : >"$work/plain-file"
  readonly_prefix="$work/plain-file/prefix"
fi
if "${install_as[@]}" cmake --install "$build" --prefix "$readonly_prefix" >"$work/readonly.log" 2>&1; then
  fail "install into a folder without write access reported success"
fi
grep -q "$readonly_prefix" "$work/readonly.log" || { cat "$work/readonly.log"; fail "the failure does not name the prefix"; }
[[ ! -d "$readonly_prefix" || -z "$(find "$readonly_prefix" -mindepth 1)" ]] ||
  fail "something was installed into the read-only prefix"
echo "read-only prefix: $(grep -m1 "$readonly_prefix" "$work/readonly.log")"
echo "consumer: all checks passed"
