#ifndef JOBCHANNEL_H
#define JOBCHANNEL_H

#include <string>

/// What a job running in a process of its own sends the program over a
/// pipe: its messages, and its module's progress, as records in the order
/// they were sent.
namespace job_channel {

struct Record {
  enum class Kind : char { Message = 'M', Progress = 'P' };
  Kind kind = Kind::Message;
  /// The message, or the module's comment.
  std::string text;
  int step = 0;
  int max_step = 0;
};

/// The bytes of one record.
std::string encoded(const Record& record);

/// Takes the first complete record out of the bytes received so far;
/// false while none is complete.
bool takeRecord(std::string& received, Record& record);

/// Writes all of bytes to fd; false when it cannot.
bool writeAll(int fd, const std::string& bytes);

}  // namespace job_channel

#endif
