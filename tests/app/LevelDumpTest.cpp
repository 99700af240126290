// The level dump, run as the real binary: a level designer's view of every layout.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a binary that gave no exit code: the pipe failed to open or a signal
// ended the run.
struct Outcome {
  int status = -1;
  std::string out;
};

// The arguments reach the shell as one string, which splits them into options; stderr is dropped,
// so out holds standard output alone.
Outcome RunBinary(const std::string& arguments) {
  const std::string command = std::string(SLICE_RUNNER_BINARY) + " " + arguments + " 2>/dev/null";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 65536> buffer{};
  std::size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
  // Reading to the end comes first, so the child cannot block on a full pipe while pclose waits
  // for it.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class LevelDumpTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. store is
  // built from folder, so it must be declared after it.
  fs::path folder = fs::temp_directory_path() / ("level-dump-" + std::to_string(getpid()));
  fs::path store = folder / "progress.db";

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // Writes through the binary's own store command, which also creates the store file on first use.
  void Set(const std::string& key, int value) {
    ASSERT_EQ(RunBinary("store set " + key + " " + std::to_string(value) + " --store " + store.string()).status, 0);
  }
  std::string Dump(const std::string& extra = "") {
    const Outcome run = RunBinary("dump-level --store " + store.string() + " " + extra);
    EXPECT_EQ(run.status, 0);
    return run.out;
  }
};

struct LayoutCase {
  int level;
  const char* layout;
  int bossZ;
  int ingredients;
  int groups;
  int walls;
  int scoreWalls;
};

// Derives bricks and road elements from the other columns. For Level1, 10 * 77 + 12 * 133 = 2366
// bricks, and 248 / 6 - 5 = 36.3 rounds up to 37 road elements.
std::string Totals(const LayoutCase& c) {
  const int roadElements = static_cast<int>(std::ceil(c.bossZ / 6.0 - 5));
  return std::string(R"("totals": {"ingredients": )") + std::to_string(c.ingredients) +
         R"(, "groups": )" + std::to_string(c.groups) + R"(, "walls": )" + std::to_string(c.walls) +
         R"(, "scoreWalls": )" + std::to_string(c.scoreWalls) + R"(, "bricks": )" +
         std::to_string(c.walls * 77 + c.scoreWalls * 133) + R"(, "roadElements": )" +
         std::to_string(roadElements) + "}";
}

}  // namespace

TEST_F(LevelDumpTest, EveryLayoutHasItsSizesAndItsBossAtTheEndOfTheRoad) {
  // Layouts repeat every ten levels: 19 gives Level10, and the largest int, ending in 7, gives
  // Level8 as level 7 does. The smallest int falls back to Level1.
  const LayoutCase cases[] = {
      {0, "Level1", 248, 172, 22, 10, 12},  {1, "Level2", 263, 165, 15, 15, 10},
      {2, "Level3", 204, 110, 20, 10, 20},  {3, "Level4", 257, 160, 20, 5, 28},
      {4, "Level5", 324, 215, 25, 15, 20},  {5, "Level6", 356, 244, 32, 12, 25},
      {6, "Level7", 409, 277, 48, 18, 26},  {7, "Level8", 289, 172, 22, 10, 30},
      {8, "Level9", 332, 235, 25, 5, 28},   {19, "Level10", 374, 220, 26, 15, 40},
      // The ends of the range: the level's label is built too, and must not overflow.
      {std::numeric_limits<int>::max(), "Level8", 289, 172, 22, 10, 30},
      {std::numeric_limits<int>::min(), "Level1", 248, 172, 22, 10, 12},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.layout);
    Set("LEVEL", c.level);
    const std::string dump = Dump();
    EXPECT_NE(dump.find(std::string(R"("layout": ")") + c.layout + "\""), std::string::npos);
    EXPECT_NE(dump.find(R"("boss": {"z": )" + std::to_string(c.bossZ) + ","), std::string::npos);
    EXPECT_NE(dump.find(Totals(c)), std::string::npos) << dump.substr(dump.find("\"totals\""));
  }
}

TEST_F(LevelDumpTest, FirstRowsOfTheFirstLevelAndItsFinish) {
  const std::string dump = Dump();
  EXPECT_NE(dump.find(R"("look": 0, "environment": 0, "finishZ": 210,)"), std::string::npos);
  EXPECT_NE(dump.find(R"("items": [{"type": "Ingredient", "x": 1.5, "z": 5, "itemIndex": 0, "maxGroupIndex": 10, "scale": 1}, )"
                      R"({"type": "Ingredient", "x": 1.2272727, "z": 6, "itemIndex": 1, "maxGroupIndex": 10, "scale": 1}, )"),
            std::string::npos);
  EXPECT_NE(dump.find(R"("walls": [{"type": "Simple", "x": -1.5, "z": 17, "bricks": 77}, )"), std::string::npos);
  // The closing bracket in the pattern proves that the boss is the last item.
  EXPECT_NE(dump.find(R"({"type": "Boss", "x": 0, "z": 248, "itemIndex": 0, "maxGroupIndex": 0, "scale": 5}])"),
            std::string::npos);
  // From 26 to 242 in steps of 6 makes 37 elements, the count Totals works out for this layout.
  EXPECT_NE(dump.find(R"("road": [26, 32, 38, )"), std::string::npos);
  EXPECT_NE(dump.find(R"(, 236, 242])"), std::string::npos);
}

TEST_F(LevelDumpTest, EnvironmentFollowsTheLevelAndBossColourTheBeatenBosses) {
  // Level 4 wraps round to environment 0, while 3 and the negative level have none and must be
  // written as null.
  const std::pair<int, const char*> environments[] = {{1, "1"}, {2, "2"}, {3, "null"}, {4, "0"}, {-1, "null"}};
  for (const auto& [level, environment] : environments) {
    Set("LEVEL", level);
    EXPECT_NE(Dump().find(std::string(R"("environment": )") + environment + ","), std::string::npos) << level;
  }
  // The store still holds LEVEL -1 from the loop's last pass.
  Set("BOSS_LEVEL", 12);
  EXPECT_NE(Dump().find(R"("color": [0.7254902, 0.32156864, 0.7764706, 1]})"), std::string::npos);
}

TEST_F(LevelDumpTest, WritesNothingAndIsRepeatableForASeed) {
  // Must run before any Set, while no store exists yet.
  EXPECT_FALSE(Dump().empty());
  EXPECT_FALSE(fs::exists(store)) << "a fresh install stays untouched";
  Set("LEVEL", 4);
  // Taken after Set, so that only the two dumps could change the time.
  const auto before = fs::last_write_time(store);
  EXPECT_EQ(Dump("--seed 7"), Dump("--seed 7"));
  EXPECT_EQ(fs::last_write_time(store), before);
  // The full listing shows that the dumps added no key of their own.
  EXPECT_EQ(RunBinary("store list --store " + store.string()).out, "LEVEL=4\n");
}

TEST_F(LevelDumpTest, BadOptionsAndUnreadableStoresAreErrors) {
  EXPECT_EQ(RunBinary("dump-level --seed x --store " + store.string()).status, 2);
  EXPECT_EQ(RunBinary("dump-level --bogus").status, 2);
  EXPECT_EQ(RunBinary("dump-level --store").status, 2);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // binary opens it.
  std::ofstream(store) << "not a store";
  EXPECT_EQ(RunBinary("dump-level --store " + store.string()).status, 2);
  // A refused store must keep its content, not be replaced by a fresh one.
  std::ifstream kept(store);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a store");
}
