// The headless runner as a person uses it: a script file in, a trace out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../scratch_folder.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error
};

Outcome run_runner(const std::string& arguments) {
  Outcome outcome;
  // A runner that never ends is stopped, and fails the test, after a minute.
  const std::string command =
      "timeout 60 " + std::string(HEADLESS_RUNNER) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    outcome.output.append(buffer, n);
  const int raw = pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

std::string script_file(const std::string& name, const std::string& text) {
  static const test_support::ScratchFolder scripts("runner-scripts");
  const std::string file = scripts / name;
  std::ofstream(file) << text;
  return file;
}

TEST(HeadlessRunner, TraceEndsWithTheExitLine) {
  const Outcome outcome = run_runner(script_file("ends.script", "# at once\n0 end\n"));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(outcome.output.ends_with("exit 0\n")) << outcome.output;
}

TEST(HeadlessRunner, BadScriptOrUsageExitsWithTwo) {
  const Outcome bad = run_runner(script_file("bad.script", "0 down a\n10 down nokey\n"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("line 2: unknown key 'nokey'"), std::string::npos) << bad.output;

  EXPECT_EQ(run_runner("").status, 2);
  EXPECT_EQ(run_runner("no-such-file.script").status, 2);
}

// A time no run can reach is refused at once, not played for ever.
TEST(HeadlessRunner, TimeAfterTheLatestExitsWithTwoAtOnce) {
  for (const char* time : {"259200001", "9223372036854775807", "18446744073709551615"}) {
    const Outcome outcome = run_runner(
        script_file("late.script", "0 down space\n" + std::string(time) + " down space\n"));
    EXPECT_EQ(outcome.status, 2) << time;
    EXPECT_NE(outcome.output.find("line 2: time " + std::string(time) + " is after the latest"),
              std::string::npos)
        << outcome.output;
  }
}

}  // namespace
