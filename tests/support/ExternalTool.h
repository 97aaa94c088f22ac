#ifndef EXTERNALTOOL_H
#define EXTERNALTOOL_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace testing_support {

/// The full path of a program on PATH; empty when there is none.
inline std::string findProgram(const std::string& name) {
  return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

/// What one run of an external program gave.
struct ToolRun {
  bool started = false;
  bool finished = false;
  int exit_code = -1;
  std::string out;
  std::string err;

  bool succeeded() const { return started && finished && exit_code == 0; }
  /// For failure messages.
  std::string describe() const {
    if (!started) return "could not be started";
    if (!finished) return "did not finish";
    return "exited with " + std::to_string(exit_code) + "; stderr:\n" + err;
  }
};

/// Runs a program without a shell; the limit only guards against a hung
/// renderer, nothing is asserted about how long it takes.
inline ToolRun runProgram(const std::string& program, const std::vector<std::string>& args,
                          int limit_ms = 120000) {
  QProcess process;
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(QString::fromStdString(program), list);
  ToolRun run;
  run.started = process.waitForStarted(limit_ms);
  if (!run.started) return run;
  run.finished = process.waitForFinished(limit_ms);
  if (!run.finished) {
    process.kill();
    process.waitForFinished(10000);
  }
  run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

/// A folder under the test output, made if missing, so that failures leave their files behind.
inline std::filesystem::path outputFolder(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(VLM_TEST_OUTPUT_DIR) / name;
  std::filesystem::create_directories(dir);
  return dir;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testing_support

#endif
