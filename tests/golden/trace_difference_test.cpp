// The report of a replay that differs from its recording, on small made-up
// traces: each case is a change a rule could make, and the summary must say
// what moved without making a person read every line after it.
#include "trace_difference.h"

#include <gtest/gtest.h>

#include <string>

namespace golden {
namespace {

// One made-up fight frame: A walks, then crouches; B's weapon rests at 30.
struct Frame {
  // The clock value printed after "frame"; it advances on every add, so it counts lines of frames
  // rather than steps of the play.
  int clock;
  // Printed twice in the frame line, as A's column and as A's weapon_col, so a shifted column
  // shows up in both fields at once, as the held-frame case expects.
  int a_column;
  const char* a_posture = "debout";
  int a_score = 0;
  // Set to 34 only on the step equal to Play::weapon_at.
  int b_weapon_col = 30;
};

// A fight of ten frames (clock 2 to 11), each followed by its shown picture,
// between the stage choice and the way back to the menu. A walks a column a
// frame and crouches from frame 6 on; a frame's picture hash follows what it
// shows, not when.
struct Play {
  // The defaults give the recording itself: score_from 99 and the zeros of weapon_at, held_frame
  // and sound_before match no step from 2 to 11, so each case turns on only the fields it names.
  const char* stage = "plaine";
  const char* exit_status = "0";
  int crouch_from = 6;
  int score_from = 99;   // A's score is 250 from this frame on
  int weapon_at = 0;     // on this frame B's weapon stands at 34
  int held_frame = 0;    // this frame is shown twice, the play after it a frame later
  int sound_before = 0;  // a clash heard on this frame
};

// Builds 3 opening lines, two lines per frame and 3 closing lines, so the default play has 3 + 20
// + 3 = 26 lines; a held frame adds two (28) and a sound adds one (27).
Lines lines_of(const Play& play) {
  Lines lines = {"screen stage_choice", "shown 516 7732",
                 std::string("round ") + play.stage + " vs level 0 timer 60"};
  // The clock starts at 2 along with step, so without a held frame the two are equal on every
  // frame.
  int clock = 2;
  const auto add = [&](int step) {
    // The column comes from the step, not the clock, so the repeated frame shows the same column
    // under the next clock, and every later frame is one clock late.
    Frame f{clock, step};
    if (step >= play.crouch_from) f.a_posture = "assis";
    if (step >= play.score_from) f.a_score = 250;
    if (step == play.weapon_at) f.b_weapon_col = 34;
    // The sound line is pushed before the frame's own lines, so it sits between the previous
    // frame's shown line and this frame line.
    if (step == play.sound_before) lines.push_back("sound PC/sound/cling.ogg");
    const std::string a_column = std::to_string(f.a_column);
    lines.push_back("frame " + std::to_string(clock) + " normal 60 A " + f.a_posture + " debout " +
                    a_column + " 14 " + a_column + " 12 " + std::to_string(f.a_score) +
                    " non B debout debout 26 14 " + std::to_string(f.b_weapon_col) + " 12 0 non");
    // For clock 7 in the default play this gives "shown 770 assis7-30": the first number follows
    // the clock, and the second is posture, column and A's score plus B's weapon column.
    lines.push_back("shown " + std::to_string(700 + 10 * clock) + " " + f.a_posture + a_column +
                    "-" + std::to_string(f.a_score + f.b_weapon_col));
    ++clock;
  };
  for (int step = 2; step <= 11; ++step) {
    add(step);
    // Repeating the step shows that frame twice and pushes every later frame one clock later, as
    // the Play comment describes.
    if (step == play.held_frame) add(step);
  }
  // The menu screen, its shown line and the exit line close every trace; together with the round
  // line they make the 4 lines the summary checks apart from the frames.
  lines.insert(lines.end(),
               {"screen main_menu", "shown 900 3646", std::string("exit ") + play.exit_status});
  return lines;
}

TEST(GoldenDifference, NamesWhatMovedAndWhereThePlayJoinsAgain) {
  // Every case compares against the default play, so a case's expected text follows from the one
  // or two Play fields it changes.
  const Lines recorded = lines_of({});
  const struct {
    const char* what;
    Play replayed;
    const char* expected;
  } cases[] = {
      {"the same", {}, "r: unchanged, 26 lines"},
      {"one value on one frame",
       {.weapon_at = 7},
       "r: differs from line 14 (26 lines recorded, 26 replayed): game lines -1 +1, shown hashes "
       "-1 +1, sounds -0 +0, other -0 +0\n"
       "  first: frame 7: B weapon_col 30 -> 34\n"
       "  frames both have (10): differ in B weapon_col (1); frames only recorded 0, only "
       "replayed 0\n"
       "  round, screen and exit lines: all 4 unchanged\n"
       "  from line 16 on, the replay equals the recording again"},
      {"a score from a frame on",
       {.score_from = 5},
       "r: differs from line 10 (26 lines recorded, 26 replayed): game lines -7 +7, shown hashes "
       "-7 +7, sounds -0 +0, other -0 +0\n"
       "  first: frame 5: A score 0 -> 250\n"
       "  frames both have (10): differ in A score (7); frames only recorded 0, only replayed 0\n"
       "  round, screen and exit lines: all 4 unchanged"},
      {"the play a frame later",
       {.held_frame = 5},
       "r: differs from line 12 (26 lines recorded, 28 replayed): game lines -6 +7, shown hashes "
       "-6 +7, sounds -0 +0, other -0 +0\n"
       "  first: frame 6: A posture assis -> debout, A column 6 -> 5, A weapon_col 6 -> 5\n"
       "  frames both have (10): differ in A posture (1), A column (6), A weapon_col (6); frames "
       "only recorded 0, only replayed 1\n"
       "  round, screen and exit lines: all 4 unchanged\n"
       "  from replayed line 14 (recorded line 12) on, the replay equals the recording shifted "
       "by 1 frame later"},
      {"a sound more",
       {.sound_before = 4},
       "r: differs from line 8 (26 lines recorded, 27 replayed): game lines -0 +0, shown hashes "
       "-0 +0, sounds -0 +1, other -0 +0\n"
       "  first: a line only the replay has: `sound PC/sound/cling.ogg`\n"
       "  frames both have (10): the same; frames only recorded 0, only replayed 0\n"
       "  round, screen and exit lines: all 4 unchanged\n"
       "  from replayed line 9 (recorded line 8) on, the replay equals the recording again"},
      {"a sound more, and the frame it goes with changed",
       {.weapon_at = 7, .sound_before = 7},
       "r: differs from line 14 (26 lines recorded, 27 replayed): game lines -1 +1, shown hashes "
       "-1 +1, sounds -0 +1, other -0 +0\n"
       "  first: the recording has `frame 7 normal 60 A assis debout 7 14 7 12 0 non B debout "
       "debout 26 14 30 12 0 non`, the replay `sound PC/sound/cling.ogg`\n"
       "  first frame that differs: frame 7: B weapon_col 30 -> 34\n"
       "  frames both have (10): differ in B weapon_col (1); frames only recorded 0, only "
       "replayed 0\n"
       "  round, screen and exit lines: all 4 unchanged\n"
       "  from replayed line 17 (recorded line 16) on, the replay equals the recording again"},
      {"another stage",
       {.stage = "foret"},
       "r: differs from line 3 (26 lines recorded, 26 replayed): game lines -1 +1, shown hashes "
       "-0 +0, sounds -0 +0, other -0 +0\n"
       "  first: round: stage plaine -> foret\n"
       "  frames both have (10): the same; frames only recorded 0, only replayed 0\n"
       "  round, screen and exit lines: the first that differs is recorded line 3 `round plaine "
       "vs level 0 timer 60`, replayed line 3 `round foret vs level 0 timer 60`\n"
       "  from line 4 on, the replay equals the recording again"},
      {"another exit",
       {.exit_status = "1"},
       "r: differs from line 26 (26 lines recorded, 26 replayed): game lines -1 +1, shown hashes "
       "-0 +0, sounds -0 +0, other -0 +0\n"
       "  first: exit: status 0 -> 1\n"
       "  frames both have (10): the same; frames only recorded 0, only replayed 0\n"
       "  round, screen and exit lines: the first that differs is recorded line 26 `exit 0`, "
       "replayed line 26 `exit 1`"},
  };
  // The name "r" starts each summary line, and c.what tells which case failed.
  for (const auto& c : cases)
    EXPECT_EQ(summary("r", recorded, lines_of(c.replayed)), c.expected) << c.what;
}

TEST(GoldenDifference, TellsAReplayThatEndsEarlyOrGoesOn) {
  const Lines recorded = lines_of({});
  const Lines shorter(recorded.begin(), recorded.end() - 3);
  EXPECT_EQ(summary("r", recorded, shorter),
            "r: differs from line 24 (26 lines recorded, 23 replayed): game lines -2 +0, shown "
            "hashes -1 +0, sounds -0 +0, other -0 +0\n"
            "  first: the replay ends where the recording goes on with `screen main_menu`\n"
            "  frames both have (10): the same; frames only recorded 0, only replayed 0\n"
            "  round, screen and exit lines: the first that differs is recorded line 24 `screen "
            "main_menu`, replayed none");
  // With the two sides swapped, the line counts and the - and + counts swap as well.
  EXPECT_TRUE(summary("r", shorter, recorded)
                  .starts_with("r: differs from line 24 (23 lines recorded, 26 replayed): game "
                               "lines -0 +2, shown hashes -0 +1"));
  // An empty recording makes the replay new rather than different.
  EXPECT_EQ(summary("r", {}, recorded), "r: new, 26 lines");
}

// The report shows the first difference among its neighbours after the summary.
TEST(GoldenDifference, ReportShowsTheFirstDifferenceInItsPlace) {
  const Lines recorded = lines_of({});
  const std::string report_text = report("r", recorded, lines_of({.weapon_at = 7}));
  EXPECT_NE(report_text.find("\n    12: frame 6 "), std::string::npos) << report_text;
  // Each side's lines from the difference on are marked - for the recording and + for the replay,
  // with their line numbers.
  EXPECT_NE(report_text.find("\n  - 14: frame 7 "), std::string::npos) << report_text;
  EXPECT_NE(report_text.find("\n  + 14: frame 7 "), std::string::npos) << report_text;
  // With no difference, the report is the summary line alone.
  EXPECT_EQ(report("r", recorded, recorded), "r: unchanged, 26 lines");
}

}  // namespace
}  // namespace golden
