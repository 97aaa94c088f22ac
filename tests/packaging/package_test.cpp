// The Debian package: what it holds, what it depends on, and its program
// at work once unpacked into a folder of its own, as dpkg would install it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ExternalTool.h"
#include "TestFolders.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// Each test extracts the package afresh into a private root and examines the result through
// command-line tools, so nothing is installed on the machine. SetUp fills _root, and files() lists
// the extracted tree for the tests on contents and dependencies. The dependency test passes those
// files through neededBy and packageOf, then compares the resulting package names with the
// package's Depends field. The other two run the extracted program and decompress its manual page.
const fs::path package = VLM_PACKAGE_FILE;
const fs::path examples = VLM_EXAMPLES_DIR;

class DebianPackage : public testing::Test {
protected:
  void SetUp() override {
    // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can rely
    // on a filled _root.
    if (package.empty() || !fs::exists(package))
      GTEST_SKIP() << "no package to look at: scripts/test makes one (cmake --build B --target package) and names "
                      "it with -DVLM_PACKAGE_FILE";
    _root = freshFolder("packaging") / "root";
    // Extraction with -x runs no maintainer scripts and registers nothing with dpkg.
    const ToolRun unpacked = runProgram("dpkg", {"-x", package.string(), _root.string()});
    ASSERT_TRUE(unpacked.succeeded()) << unpacked.describe();
  }

  // Every file of the unpacked package, by its path in the installation.
  std::set<std::string> files() const {
    std::set<std::string> found;
    // Directories are left out, so an empty one would go unnoticed.
    for (const auto& entry : fs::recursive_directory_iterator(_root))
      if (!entry.is_directory()) found.insert("/" + entry.path().lexically_relative(_root).string());
    return found;
  }

  fs::path _root;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The names of the libraries an ELF file needs.
std::vector<std::string> neededBy(const fs::path& file) {
  // findProgram gives an empty path when readelf is missing, so callers must check for it first.
  const ToolRun dynamic = runProgram(findProgram("readelf"), {"-d", file.string()});
  EXPECT_TRUE(dynamic.succeeded()) << dynamic.describe();
  std::vector<std::string> needed;
  // A line ending in "(NEEDED) Shared library: [libz.so.1]" yields "libz.so.1".
  const std::regex entry(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
  for (const std::string& line : linesOf(dynamic.out)) {
    std::smatch found;
    if (std::regex_search(line, found, entry)) needed.push_back(found[1]);
  }
  return needed;
}

// The Debian package that holds a library of the system in the folders of
// this machine's architecture.
std::string packageOf(const std::string& library) {
  // Asked once per process and kept; the cut at the line break removes the end of the tool's
  // output.
  static const std::string multiarch = [] {
    const ToolRun asked = runProgram("dpkg-architecture", {"-qDEB_HOST_MULTIARCH"});
    return asked.out.substr(0, asked.out.find('\n'));
  }();
  // No shell is involved, so the asterisk reaches dpkg as a pattern and matches the library under
  // both /lib and /usr/lib.
  const ToolRun owner = runProgram("dpkg", {"-S", "*/" + multiarch + "/" + library});
  // This text enters the set of linked packages, so the comparison fails and shows which library
  // has no owner.
  if (!owner.succeeded()) return "(no package has " + library + ")";
  // "zlib1g:amd64: /usr/lib/..." becomes "zlib1g".
  return owner.out.substr(0, owner.out.find_first_of(":,"));
}

TEST_F(DebianPackage, HoldsTheProgramTheHostLibrariesThePluginsAndTheManualPage) {
  EXPECT_EQ(files(), (std::set<std::string>{"/usr/bin/velmora-export", "/usr/lib/libvelmora-core-4.0.so",
                                            "/usr/lib/libvelmora-ogl-4.0.so", "/usr/lib/velmora/plugins/libsvg_export.so",
                                            "/usr/share/man/man1/velmora-export.1.gz"}));
}

TEST_F(DebianPackage, DependsOnThePackagesOfWhatItLinks) {
  if (findProgram("readelf").empty() || findProgram("dpkg-architecture").empty())
    GTEST_SKIP() << "readelf or dpkg-architecture is not installed (Debian packages binutils, dpkg-dev)";
  std::set<std::string> own, needed, linked;
  for (const std::string& file : files()) own.insert(fs::path(file).filename().string());
  // The compressed page is no ELF file. The leading slash is dropped because joining an absolute
  // path would discard _root.
  for (const std::string& file : files())
    if (fs::path(file).extension() != ".gz")
      for (const std::string& library : neededBy(_root / file.substr(1)))
        if (!own.count(library)) needed.insert(library);
  // Libraries from one package collapse into a single entry.
  for (const std::string& library : needed) linked.insert(packageOf(library));
  const ToolRun field = runProgram("dpkg-deb", {"-f", package.string(), "Depends"});
  ASSERT_TRUE(field.succeeded()) << field.describe();
  std::set<std::string> depends;
  // "libc6 (>= 2.34), zlib1g" gives "libc6" and "zlib1g"; versions are ignored.
  const std::regex name(R"(([a-z0-9][a-z0-9+.-]+)( \([^)]*\))?(, |\n|$))");
  for (auto it = std::sregex_iterator(field.out.begin(), field.out.end(), name); it != std::sregex_iterator(); ++it)
    depends.insert((*it)[1]);
  EXPECT_EQ(depends, linked) << field.out;
  // Two empty sets would also compare equal, so a few known names are required.
  EXPECT_TRUE(depends.count("libqt6core6") && depends.count("libexpat1") && depends.count("zlib1g")) << field.out;
}

TEST_F(DebianPackage, ItsProgramExportsAnExampleWithItsOwnPlugins) {
  const std::string installed = (_root / "usr/bin/velmora-export").string();
  const ToolRun listed = runProgram(installed, {"--list"});
  ASSERT_TRUE(listed.succeeded()) << listed.describe();
  EXPECT_NE(listed.out.find("Export SVG"), std::string::npos) << listed.out;
  EXPECT_EQ(listed.err, "");
  // Placed beside the root, the output stays out of the unpacked tree.
  const fs::path output = _root.parent_path() / "gallery.svg";
  const ToolRun exported = runProgram(installed, {(examples / "gallery.graphml").string(), "-o", output.string()});
  ASSERT_TRUE(exported.succeeded()) << exported.describe();
  const ToolRun built = runProgram(std::string(VLM_BIN_DIR) + "/velmora-export",
                                   {(examples / "gallery.graphml").string(), "-o", "-"});
  EXPECT_TRUE(readFile(output) == built.out) << "the installed program's document differs from the build's";
}

TEST_F(DebianPackage, ItsManualPageIsMadeFromTheHelp) {
  const ToolRun page = runProgram("gzip", {"-dc", (_root / "usr/share/man/man1/velmora-export.1.gz").string()});
  ASSERT_TRUE(page.succeeded()) << page.describe();
  EXPECT_NE(page.out.find(".TH VELMORA-EXPORT \"1\""), std::string::npos) << page.out.substr(0, 200);
  // The page's source writes each hyphen as a backslash and a hyphen, so --jobs is sought as
  // \-\-jobs.
  for (const char* option : {"\\-\\-output", "\\-\\-jobs", "\\-\\-gzip", "\\-\\-describe"})
    EXPECT_NE(page.out.find(option), std::string::npos) << option;
}

}  // namespace
