#ifndef EXTERNALTOOL_H
#define EXTERNALTOOL_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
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

/// What a run gives the program besides its arguments.
struct RunSettings {
  /// Standard input: these bytes through a pipe that then closes, when
  /// piped; the file input_file when it is set; otherwise nothing.
  bool piped = false;
  std::string input;
  std::string input_file;
  /// Variables set in the environment the program inherits.
  std::vector<std::pair<std::string, std::string>> environment;
};

/// Runs a program without a shell; the limit only guards against a hung
/// renderer, nothing is asserted about how long it takes.
inline ToolRun runProgram(const std::string& program, const std::vector<std::string>& args,
                          const RunSettings& settings, int limit_ms = 120000) {
  QProcess process;
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  if (!settings.piped)
    process.setStandardInputFile(settings.input_file.empty() ? QProcess::nullDevice()
                                                             : QString::fromStdString(settings.input_file));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : settings.environment)
    environment.insert(QString::fromStdString(name), QString::fromStdString(value));
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(program), list);
  ToolRun run;
  run.started = process.waitForStarted(limit_ms);
  if (!run.started) return run;
  if (settings.piped) {
    process.write(settings.input.data(), qint64(settings.input.size()));
    process.closeWriteChannel();
  }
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

inline ToolRun runProgram(const std::string& program, const std::vector<std::string>& args, int limit_ms = 120000) {
  return runProgram(program, args, RunSettings(), limit_ms);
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
