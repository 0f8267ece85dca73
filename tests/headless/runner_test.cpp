// The headless runner as a person uses it: a script file in, a trace out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../command_output.h"
#include "../scratch_folder.h"
#include "../test_files.h"

namespace {

using Outcome = test_support::CommandOutcome;

// A runner that never ends is stopped, and fails the test, after a minute.
const std::string runner = "timeout 60 " + std::string(HEADLESS_RUNNER);

// Runs the runner with its standard error in the output; arguments may also
// send its standard output elsewhere, and feed is a command whose output is
// piped to its standard input.
Outcome run_runner(const std::string& arguments, const std::string& feed = "") {
  return test_support::run_command((feed.empty() ? "" : feed + " | ") + runner + " 2>&1 " +
                                   arguments);
}

std::string script_file(const std::string& name, const std::string& text) {
  static const test_support::ScratchFolder scripts("runner-scripts");
  const std::string file = scripts / name;
  test_support::write_file(file, text);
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

// Input that is not a script a person meant, and output that cannot be
// written: each ends the runner at once, in bounded memory, with a message
// of its own.
const std::string two_player_fight =
    "500 down space\n1000 down enter\n2000 down 2\n2500 down 1\n3000 down l\n9000 end\n";

TEST(HeadlessRunner, RefusesUnreadableEndlessOrUnwritableInputAndOutput) {
  const test_support::ScratchFolder folder("runner-folder");
  const struct {
    std::string feed;  // piped to standard input
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {"", folder.path().string(), 2, "cannot read"},
      {"", "/dev/zero", 2, "cannot read"},
      {"", script_file("long-line.script", "0 end\n#" + std::string(4096, 'x')), 2,
       "line 2: the line is longer than 4096 bytes"},
      {"cat /dev/zero", "/dev/stdin", 2, "/dev/stdin: line 1: the line is longer than 4096 bytes"},
      {"yes '#'", "/dev/stdin", 2, "line 8388609: the script is longer than 16777216 bytes"},
      {"printf '0 end\\n'", "/dev/stdin", 0, "exit 0"},
      // A bad line from a pipe that stays open, reported as soon as it is
      // whole, not once more text comes or the writer closes.
      {"(printf '0 down a\\n10 down nokey\\n'; while sleep 0.2 && printf '#\\n'; do :; done)",
       "/dev/stdin", 2, "/dev/stdin: line 2: unknown key 'nokey'"},
      // Standard output on a full disk: the trace lost at its last line, or
      // on the way (a fight's trace is many times the output's buffer).
      {"", script_file("ends.script", "0 end\n") + " >/dev/full", 1, "cannot write the trace"},
      {"", script_file("fight.script", two_player_fight) + " >/dev/full", 1,
       "cannot write the trace"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feed + " | " + c.arguments);
    const Outcome outcome = run_runner(c.arguments, c.feed);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
  }
}

// A reader that goes away mid-trace (the runner piped into `head`) is a lost
// trace like any other: a message and exit 1, not a silent death by SIGPIPE.
TEST(HeadlessRunner, ReaderThatGoesAwayLosesTheTrace) {
  const std::string fight = script_file("fight.script", two_player_fight);
  const Outcome outcome =
      test_support::run_command("{ (" + runner + " --hashes " + fight +
                                " 2>&3; echo \"runner exit $?\" >&3) | head -1 >/dev/null; } 3>&1");
  EXPECT_NE(outcome.output.find("headless-runner: cannot write the trace"), std::string::npos)
      << outcome.output;
  EXPECT_TRUE(outcome.output.ends_with("runner exit 1\n")) << outcome.output;
}

// A bad word is shown as a short, printable prefix, however long the line.
TEST(HeadlessRunner, ShowsABadWordShortAndPrintable) {
  const std::string word = "\x1b[2J" + std::string(3000, 'k');
  const Outcome outcome = run_runner(script_file("word.script", "0 down " + word + "\n"));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("line 1: unknown key '\\x1b[2Jkkk"), std::string::npos)
      << outcome.output;
  EXPECT_EQ(outcome.output.find('\x1b'), std::string::npos);
  EXPECT_LT(outcome.output.size(), 200u);
}

}  // namespace
