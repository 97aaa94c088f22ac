#ifndef OUTPUTFILE_H
#define OUTPUTFILE_H

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

/// Where an export goes: a temporary file in the output's folder that takes
/// the output's place only when commit() succeeds, so that a failure leaves
/// an existing file as it was; "-" is standard output, which is written
/// only on commit() as well.
class OutputFile {
public:
  explicit OutputFile(std::string path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool open(std::string& problem);
  std::ostream& stream();
  /// Flushes and puts the file in place; false with the reason.
  bool commit(std::string& problem);

private:
  void discard();

  std::string _path;
  std::string _temporary;
  std::unique_ptr<char[]> _buffer;
  std::ofstream _file;
  bool _committed = false;
};

#endif
