// The Debian packages: what they hold, what they depend on, and the
// program and the Python module at work once unpacked into a folder of
// their own, as dpkg would install them.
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

// Checks built packages from the outside: dpkg unpacks them under a scratch root, and the tests
// compare their files, control fields and running programs with what the system's tools and the
// build give. Each fixture unpacks in its SetUp, so a test needs no other test to have run. The
// helpers turn the output of readelf and dpkg into library and package names that can be held
// against a Depends field. A missing package, and in several tests a missing tool, leads to a skip
// instead of a failure.
const fs::path package = VLM_PACKAGE_FILE;
const fs::path examples = VLM_EXAMPLES_DIR;
// The module's package, which the same CPack run makes beside the program's.
const fs::path python_package =
    package.empty() ? fs::path() : package.parent_path() / ("python3-" + package.filename().string());
// Debian's interpreter, the one the module's package is for.
const char* const debian_python = "/usr/bin/python3";

// Gives each test the program's package unpacked under _root. The paths from files() are those of
// an installation, so opening one means joining it to _root first.
class DebianPackage : public testing::Test {
protected:
  void SetUp() override {
    if (package.empty() || !fs::exists(package))
      GTEST_SKIP() << "no package to look at: scripts/test makes one (cmake --build B --target package) and names "
                      "it with -DVLM_PACKAGE_FILE";
    // The root sits one level down so that a test can write its output beside it, in
    // _root.parent_path(), without that output turning up among the package's files.
    _root = freshFolder("packaging") / "root";
    const ToolRun unpacked = runProgram("dpkg", {"-x", package.string(), _root.string()});
    ASSERT_TRUE(unpacked.succeeded()) << unpacked.describe();
  }

  // Every file of the unpacked package, by its path in the installation.
  std::set<std::string> files() const {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(_root))
      if (!entry.is_directory()) found.insert("/" + entry.path().lexically_relative(_root).string());
    return found;
  }

  fs::path _root;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final line break adds no empty line: "a\nb\n" gives two lines and an empty text none. The
  // tests that count lines rely on this.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The names of the libraries an ELF file needs.
std::vector<std::string> neededBy(const fs::path& file) {
  const ToolRun dynamic = runProgram(findProgram("readelf"), {"-d", file.string()});
  // A failed run is recorded but does not stop the caller, which goes on with the names found in
  // whatever was printed.
  EXPECT_TRUE(dynamic.succeeded()) << dynamic.describe();
  std::vector<std::string> needed;
  // Takes libz.so.1 from "(NEEDED)  Shared library: [libz.so.1]"; other entries of the dynamic
  // section do not match.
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
  // Asked once, on the first call, and kept for later ones. The line break that ends the output
  // would spoil the search pattern, so the text is cut there.
  static const std::string multiarch = [] {
    const ToolRun asked = runProgram("dpkg-architecture", {"-qDEB_HOST_MULTIARCH"});
    return asked.out.substr(0, asked.out.find('\n'));
  }();
  // No shell is involved: dpkg itself matches the star, which covers both /lib and /usr/lib.
  const ToolRun owner = runProgram("dpkg", {"-S", "*/" + multiarch + "/" + library});
  // This text cannot be a package name, so the caller's comparison fails and shows which library
  // has no owner.
  if (!owner.succeeded()) return "(no package has " + library + ")";
  // "zlib1g:amd64: /usr/lib/..." becomes zlib1g. The comma ends the first name when several
  // packages share the path.
  return owner.out.substr(0, owner.out.find_first_of(":,"));
}

TEST_F(DebianPackage, HoldsTheProgramTheHostLibrariesThePluginsAndTheManualPage) {
  // Comparing whole sets makes a file too many fail just as a missing one does.
  EXPECT_EQ(files(), (std::set<std::string>{"/usr/bin/velmora-export", "/usr/lib/libvelmora-core-4.0.so",
                                            "/usr/lib/libvelmora-ogl-4.0.so", "/usr/lib/velmora/plugins/libsvg_export.so",
                                            "/usr/share/man/man1/velmora-export.1.gz"}));
}

TEST_F(DebianPackage, DependsOnThePackagesOfWhatItLinks) {
  if (findProgram("readelf").empty() || findProgram("dpkg-architecture").empty())
    GTEST_SKIP() << "readelf or dpkg-architecture is not installed (Debian packages binutils, dpkg-dev)";
  std::set<std::string> own, needed, linked;
  for (const std::string& file : files()) own.insert(fs::path(file).filename().string());
  // The compressed manual page is no ELF file, so readelf must not see it. substr(1) drops the
  // leading slash, because joining an absolute path to _root would replace _root. Libraries the
  // package carries itself need no dependency and are left out.
  for (const std::string& file : files())
    if (fs::path(file).extension() != ".gz")
      for (const std::string& library : neededBy(_root / file.substr(1)))
        if (!own.count(library)) needed.insert(library);
  for (const std::string& library : needed) linked.insert(packageOf(library));
  // Asked for a single field, dpkg-deb prints its value without the field's name, so the text
  // starts with the first dependency.
  const ToolRun field = runProgram("dpkg-deb", {"-f", package.string(), "Depends"});
  ASSERT_TRUE(field.succeeded()) << field.describe();
  std::set<std::string> depends;
  // Reads "libc6 (>= 2.34), zlib1g\n" as libc6 and zlib1g: the version in brackets is optional and
  // stays out of the captured name.
  const std::regex name(R"(([a-z0-9][a-z0-9+.-]+)( \([^)]*\))?(, |\n|$))");
  for (auto it = std::sregex_iterator(field.out.begin(), field.out.end(), name); it != std::sregex_iterator(); ++it)
    depends.insert((*it)[1]);
  EXPECT_EQ(depends, linked) << field.out;
  // Two empty sets would be equal too; naming some expected packages keeps the comparison above
  // from passing on nothing.
  EXPECT_TRUE(depends.count("libqt6core6") && depends.count("libexpat1") && depends.count("zlib1g")) << field.out;
}

TEST_F(DebianPackage, ItsProgramExportsAnExampleWithItsOwnPlugins) {
  const std::string installed = (_root / "usr/bin/velmora-export").string();
  const ToolRun listed = runProgram(installed, {"--list"});
  ASSERT_TRUE(listed.succeeded()) << listed.describe();
  EXPECT_NE(listed.out.find("Export SVG"), std::string::npos) << listed.out;
  EXPECT_EQ(listed.err, "");
  const fs::path output = _root.parent_path() / "gallery.svg";
  const ToolRun exported = runProgram(installed, {(examples / "gallery.graphml").string(), "-o", output.string()});
  ASSERT_TRUE(exported.succeeded()) << exported.describe();
  const ToolRun built = runProgram(std::string(VLM_BIN_DIR) + "/velmora-export",
                                   {(examples / "gallery.graphml").string(), "-o", "-"});
  // Comparing inside EXPECT_TRUE keeps a failure from printing both documents in full.
  EXPECT_TRUE(readFile(output) == built.out) << "the installed program's document differs from the build's";
}

TEST_F(DebianPackage, ItsManualPageIsMadeFromTheHelp) {
  const ToolRun page = runProgram("gzip", {"-dc", (_root / "usr/share/man/man1/velmora-export.1.gz").string()});
  ASSERT_TRUE(page.succeeded()) << page.describe();
  EXPECT_NE(page.out.find(".TH VELMORA-EXPORT \"1\""), std::string::npos) << page.out.substr(0, 200);
  // The page's source writes each hyphen of an option as \-, so --output is looked for as
  // \-\-output.
  for (const char* option : {"\\-\\-output", "\\-\\-jobs", "\\-\\-gzip", "\\-\\-describe"})
    EXPECT_NE(page.out.find(option), std::string::npos) << option;
}

// Both packages unpacked into one root, as dpkg installs the module's with
// the program's it depends on.
class PythonPackage : public testing::Test {
protected:
  void SetUp() override {
    if (python_package.empty() || !fs::exists(python_package))
      GTEST_SKIP() << "no Python package to look at: the package target makes one beside " << package
                   << " when the module is built";
    _root = freshFolder("packaging") / "root";
    // The order matters: the module's files are listed while they are alone in the root, before
    // the program's package joins them. Unpacked the other way round, _module_files would hold
    // both packages' files.
    ASSERT_TRUE(unpack(python_package));
    for (const auto& entry : fs::recursive_directory_iterator(_root))
      if (!entry.is_directory()) _module_files.push_back("/" + entry.path().lexically_relative(_root).string());
    ASSERT_TRUE(unpack(package));
  }

  bool unpack(const fs::path& file) {
    const ToolRun unpacked = runProgram("dpkg", {"-x", file.string(), _root.string()});
    // Records the details here and returns the outcome, so that SetUp can end the test with its
    // own assertion.
    EXPECT_TRUE(unpacked.succeeded()) << unpacked.describe();
    return unpacked.succeeded();
  }

  // Debian's python3 with the unpacked module's folder on its path.
  ToolRun python(const std::string& script, std::vector<std::string> arguments) const {
    RunSettings settings;
    // PYTHONPATH comes before the system's package folders in the search, and the second variable
    // keeps Python from writing __pycache__ into the unpacked root.
    settings.environment = {{"PYTHONPATH", (_root / "usr/lib/python3/dist-packages").string()},
                            {"PYTHONDONTWRITEBYTECODE", "1"}};
    // With -c and the script in front, the caller's first argument reaches the script as
    // sys.argv[1].
    arguments.insert(arguments.begin(), {"-c", script});
    return runProgram(debian_python, arguments, settings);
  }

  fs::path _root;
  std::vector<std::string> _module_files;
};

TEST_F(PythonPackage, HoldsTheModuleWhereDebiansPythonFindsModulesOfPackages) {
  ASSERT_EQ(_module_files.size(), 1u);
  const fs::path module = _module_files.front();
  EXPECT_EQ(module.parent_path(), "/usr/lib/python3/dist-packages");
  if (!fs::exists(debian_python)) GTEST_SKIP() << debian_python << " is not installed (Debian package python3)";
  // Run without the fixture's PYTHONPATH, so the answer is the interpreter's own: the suffix of
  // extension modules on the first line, then one package folder per line.
  const ToolRun asked = runProgram(debian_python, {"-c", "import site, sysconfig\n"
                                                         "print(sysconfig.get_config_var('EXT_SUFFIX'))\n"
                                                         "print('\\n'.join(site.getsitepackages()))"});
  ASSERT_TRUE(asked.succeeded()) << asked.describe();
  const std::vector<std::string> lines = linesOf(asked.out);
  // Guards both lines.front() and the search from lines.begin() + 1.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(module.filename().string(), "velmora_export" + lines.front());
  EXPECT_NE(std::find(lines.begin() + 1, lines.end(), module.parent_path().string()), lines.end()) << asked.out;
}

TEST_F(PythonPackage, DependsOnTheProgramsPackageOfItsVersionWhichBringsWhatItLinks) {
  // Asked for two fields, dpkg-deb puts the name before each value, which the search for "Version:
  // " needs.
  const ToolRun module_field = runProgram("dpkg-deb", {"-f", python_package.string(), "Depends", "Version"});
  const ToolRun program_field = runProgram("dpkg-deb", {"-f", package.string(), "Depends", "Version"});
  ASSERT_TRUE(module_field.succeeded() && program_field.succeeded()) << module_field.describe();
  // The 9 is the length of "Version: "; the rest is cut at the line break below, so "Version:
  // 1.2-3\n" gives 1.2-3.
  const std::string version = program_field.out.substr(program_field.out.find("Version: ") + 9);
  EXPECT_NE(module_field.out.find("velmora-export (= " + version.substr(0, version.find('\n')) + ")"),
            std::string::npos) << module_field.out;
  // Accepts a range such as "python3 (>= 3.11~), python3 (<< 3.12)", with a lower and an upper
  // bound.
  EXPECT_TRUE(std::regex_search(module_field.out, std::regex(R"(python3 \(>= 3\.\d+~\), python3 \(<< 3\.\d+\))")))
      << module_field.out;
  if (findProgram("readelf").empty() || findProgram("dpkg-architecture").empty())
    GTEST_SKIP() << "readelf or dpkg-architecture is not installed (Debian packages binutils, dpkg-dev)";
  std::set<std::string> program_files;
  // The root holds both packages by now, so libraries that the program's package brings count as
  // present.
  for (const auto& entry : fs::recursive_directory_iterator(_root))
    if (!entry.is_directory()) program_files.insert(entry.path().filename().string());
  for (const std::string& library : neededBy(_root / _module_files.front().substr(1))) {
    if (program_files.count(library)) continue;
    // The added space makes the name end there: libfoo1 is not found in "libfoo10 (>= 2)".
    EXPECT_NE(program_field.out.find(packageOf(library) + " "), std::string::npos)
        << library << " comes with no dependency of the program's package: " << program_field.out;
  }
}

TEST_F(PythonPackage, ItsModuleExportsWithTheProgramsPlugins) {
  if (!fs::exists(debian_python)) GTEST_SKIP() << debian_python << " is not installed (Debian package python3)";
  const fs::path folder = _root.parent_path();
  // Prints exactly two lines, checked below, before it writes its two documents beside the root.
  const ToolRun run = python("import sys, velmora_export\n"
                             "print(velmora_export.__file__)\nprint(velmora_export.plugin_dir())\n"
                             "velmora_export.export_file(sys.argv[1], sys.argv[2])\n"
                             "velmora_export.write_svg({'positions': [(0, 0), (3, 4)], 'edges': [(0, 1)]}, sys.argv[3])\n",
                             {(examples / "gallery.graphml").string(), (folder / "module.svg").string(),
                              (folder / "plain.svg").string()});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  // Shows that the import took the unpacked module and not one installed on the machine.
  EXPECT_EQ(fs::path(lines[0]).parent_path(), _root / "usr/lib/python3/dist-packages");
  EXPECT_EQ(fs::path(lines[1]), _root / "usr/lib/velmora/plugins");
  const ToolRun installed = runProgram((_root / "usr/bin/velmora-export").string(),
                                       {(examples / "gallery.graphml").string(), "-o", "-"});
  ASSERT_TRUE(installed.succeeded()) << installed.describe();
  EXPECT_TRUE(readFile(folder / "module.svg") == installed.out) << "the module's document differs from the program's";
  // rfind from position 0 can match only at the very start, so 0 means the document begins with
  // the XML declaration.
  EXPECT_EQ(readFile(folder / "plain.svg").rfind("<?xml", 0), 0u);
}

}  // namespace
