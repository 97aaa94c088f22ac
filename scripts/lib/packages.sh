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

# What building and testing need: igraph lays out graphs without
# positions; libmimalloc-dev is the program's allocator; help2man, dpkg-dev
# and file make the Debian package (its manual page, its dependencies, and
# the files CPack looks at); the Python module and its tests want pybind11
# and Python's headers, pytest, and the tools whose graphs it reads.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgtest-dev libexpat1-dev zlib1g-dev rapidjson-dev libigraph-dev
  libmimalloc-dev help2man dpkg-dev file
  pybind11-dev python3-dev python3-pytest python3-networkx python3-igraph python3-numpy)
# What some tests check against; they skip, saying why, without them. The
# fonts are those labels are measured in; without them a renderer draws
# the test's labels in the fonts it has. The locales' sources are what the
# locale tests make de_DE.UTF-8 and tr_TR.UTF-8 from. networkx reads
# tables through pandas for the tables' tests.
TEST_PACKAGES=(libxml2-utils w3c-sgml-lib librsvg2-bin chromium fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  locales python3-pandas)
# What the GML and Pajek readers are judged by: networkx's and igraph's readers.
TEST_PACKAGES+=(python3-networkx python3-igraph)
# What the Python module's notebook and cluster tests run in: a notebook
# kernel and its client, Dask's distributed scheduler.
TEST_PACKAGES+=(python3-nbclient python3-ipykernel python3-distributed)
# What the DOT reader is judged by: Graphviz, its reader cgraph, its pages of names.
TEST_PACKAGES+=(graphviz libgraphviz-dev graphviz-doc)
# What the readers of graphs without a drawing are judged by beside networkx
# and igraph: scipy's reader of Matrix Market; it and gv2gxl (graphviz) make
# their examples.
TEST_PACKAGES+=(python3-scipy)
# What the graph-tool reader is judged by: graph-tool saving one graph as .gt and as GraphML, and its collection.
TEST_PACKAGES+=(python3-graph-tool)
# What scripts/fuzz needs: clang and its libFuzzer and sanitizer run-times.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
