#ifndef OUTPUT_H
#define OUTPUT_H

#include <memory>
#include <ostream>
#include <string>

class GzipBuffer;
class OutputBuffer;

/// Where an export goes. The kinds differ in how the complete document
/// reaches its place; each can compress it with gzip on the way.
class Output {
public:
  virtual ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// Makes the place ready for the export; false with the reason.
  bool open(std::string& problem);
  std::ostream& stream() { return _stream; }
  /// Why writing to the stream failed, with the cause the failing call gave;
  /// empty while nothing has failed.
  std::string streamProblem() const;
  /// Completes the document and puts it in its place; false with the reason.
  bool commit(std::string& problem);
  /// The errno of the system call that made open(), the stream or commit()
  /// fail; 0 when none did, as for a library's own fault.
  int errorNumber() const;

protected:
  explicit Output(bool compressed);
  /// What a failure to write names: a path, or "to standard output".
  virtual std::string where() const = 0;
  /// The buffer the document goes into, or nullptr with the reason.
  virtual OutputBuffer* prepare(std::string& problem) = 0;
  /// The whole document is in the prepared buffer: put it in its place.
  virtual bool place(std::string& problem) = 0;
  /// "cannot write WHERE: cause".
  std::string writeProblem(const std::string& cause) const;
  /// The system's words for error, which errorNumber() then gives.
  std::string causeOf(int error);
  /// Why buffer failed, its errno kept the same way.
  std::string causeOf(const OutputBuffer& buffer);

private:
  int _error_number = 0;
  bool _compressed;
  std::unique_ptr<GzipBuffer> _compressor;
  OutputBuffer* _top = nullptr;
  std::ostream _stream;
};

#endif
