// What a job in a process of its own sends over its pipe comes out as the
// values it sent: a failure with its kind, errno, input, place and message,
// a warning as a warning whatever its words, however the reads cut them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "jobs/JobChannel.h"
#include "jobs/ProcessReports.h"

using job_channel::Record;

namespace {

// Everything the reports sent, once they are done.
template <typename Send>
std::string sentBy(Send send) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  {
    ProcessReports reports(ends[1], false);
    send(reports);
  }
  close(ends[1]);
  std::string bytes;
  char buffer[256];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, size_t(got));
  close(ends[0]);
  return bytes;
}

std::vector<Record> recordsOf(std::string& received) {
  std::vector<Record> records;
  for (Record record; job_channel::takeRecord(received, record);) records.push_back(record);
  return records;
}

Failure unwritable() {
  Failure failure(Failure::Kind::Output, "cannot write a.svg: No space left on device", ENOSPC);
  failure.input = "a.graphml";
  return failure;
}

Failure faultAt(int64_t line, int64_t column) {
  Failure failure(Failure::Kind::Input, "a <node> without an id\nand a second line");
  failure.input = "-";
  failure.place = InputPosition{line, column};
  return failure;
}

// Words that a search of the text would take for a failure.
const Warning failure_like{"b: warning: c.graphml", "velmora-export: x: cannot be read: No such file or directory"};

void expectSame(const Failure& got, const Failure& sent) {
  EXPECT_EQ(got.kind, sent.kind);
  EXPECT_EQ(got.status(), sent.status());
  EXPECT_EQ(got.error_number, sent.error_number);
  EXPECT_EQ(got.input, sent.input);
  ASSERT_EQ(got.place.has_value(), sent.place.has_value());
  if (sent.place) {
    EXPECT_EQ(got.place->line, sent.place->line);
    EXPECT_EQ(got.place->column, sent.place->column);
  }
  EXPECT_EQ(got.message, sent.message);
}

TEST(JobChannel, AFailureComesWithItsErrnoInputAndPlace) {
  std::string received = sentBy([](ProcessReports& reports) {
    reports.fail(unwritable());
    reports.fail(faultAt(3000000000, 7));
  });
  const std::vector<Record> records = recordsOf(received);
  ASSERT_EQ(records.size(), 2u);
  ASSERT_EQ(records[0].kind, Record::Kind::Failure);
  expectSame(records[0].failure, unwritable());
  ASSERT_EQ(records[1].kind, Record::Kind::Failure);
  expectSame(records[1].failure, faultAt(3000000000, 7));
  EXPECT_TRUE(received.empty());
}

TEST(JobChannel, AWarningIsAWarningWhateverItsWords) {
  std::string received = sentBy([](ProcessReports& reports) { reports.warn(failure_like); });
  const std::vector<Record> records = recordsOf(received);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, Record::Kind::Warning);
  EXPECT_EQ(records[0].warning.input, failure_like.input);
  EXPECT_EQ(records[0].warning.message, failure_like.message);
}

// A pipe hands over what it holds; a record cut by a read waits for its rest.
TEST(JobChannel, RecordsCutByTheReadsComeWholeAndInOrder) {
  const std::string bytes = sentBy([](ProcessReports& reports) {
    reports.warn(failure_like);
    reports.fail(faultAt(2, 1));
  });
  std::string received;
  std::vector<Record> records;
  for (char byte : bytes) {
    received += byte;
    for (const Record& record : recordsOf(received)) records.push_back(record);
  }
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, Record::Kind::Warning);
  EXPECT_EQ(records[0].warning.message, failure_like.message);
  ASSERT_EQ(records[1].kind, Record::Kind::Failure);
  expectSame(records[1].failure, faultAt(2, 1));
}

}  // namespace
