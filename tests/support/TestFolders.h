#ifndef TESTFOLDERS_H
#define TESTFOLDERS_H

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

/// A name with every character but letters and digits made '_', fit for a
/// file name and a test name.
inline std::string safeName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

/// An empty folder under the test output for the running test, named after
/// it, so that tests running in parallel never share one.
inline std::filesystem::path freshFolder(const std::string& area) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = std::filesystem::path(VLM_TEST_OUTPUT_DIR) / area /
                                       safeName(std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The names of the files in a folder.
inline std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace testing_support

#endif
