// recordwriter <folder> <writer letter> <iterations> <record>...
// Writes the given records of the pathology table in turn, iterations times over, each
// with WriterText in every field. Says "ready" and waits for a line on its input before
// it starts, so that the test can run it alongside its own writes. Exits 1 on a failure.

#include "recordwriter.h"

#include "records/recordfile.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  const QString folder = QFile::decodeName(argv[1]);
  const QChar writer = QLatin1Char(argv[2][0]);
  const int iterations = std::atoi(argv[3]);
  std::vector<int> numbers;
  for (int i = 4; i < argc; ++i) numbers.push_back(std::atoi(argv[i]));

  std::puts("ready");
  std::fflush(stdout);
  char line[16];
  if (!std::fgets(line, sizeof line, stdin)) return 2;

  for (int i = 0; i < iterations; ++i) {
    for (int number : numbers) {
      QStringList fields;
      for (int k = 0; k < records::PathologyTable.fieldCount; ++k) fields << records::testing::WriterText(writer, number, i);
      if (records::RecordFile(records::PathologyTable, folder).write(number, fields) != records::Status::Ok) return 1;
    }
  }
  return 0;
}
