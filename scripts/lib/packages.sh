# Sourced by the scripts: installs missing Debian packages when running as
# root, and otherwise says what is missing.

# ensure_packages PKG...: returns 0 when all are installed afterwards.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing: ${missing[*]}" >&2
    if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
      apt-get update -q >/dev/null 2>&1 || true
      DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null 2>&1 || {
        echo "could not install: ${missing[*]}" >&2
        return 1
      }
    fi
    return 0
  fi
  echo "missing packages (install them, or run as root): ${missing[*]}" >&2
  return 1
}

# What building and testing need.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgtest-dev libexpat1-dev zlib1g-dev libigraph-dev)
# What some tests check against; they skip, saying why, without them.
TEST_PACKAGES=(libxml2-utils w3c-sgml-lib librsvg2-bin chromium fonts-dejavu-core)
# What scripts/fuzz needs: clang and its libFuzzer and sanitizer run-times.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
