/*
 * Checks two containers by what their callers can observe. The list is taken through one long run
 * of calls, in which each step starts from what the last one left, so their order matters. The
 * dictionary view is compared with the map below it, which changes after the view is made.
 */
#include "support/fixture.h"
#include "ui/containers/read_only_dictionary.h"
#include "ui/containers/velu_better_list.h"

namespace fenmo {
namespace {

TEST(VeluBetterList, GrowsByDoublingAndTrimsOnRequest) {
  VeluBetterList<int> list;
  for (int i = 0; i < 33; ++i) {
    list.Add(i);
    EXPECT_EQ(list.buffer.size(), i < 32 ? 32u : 64u);
  }
  list.Clear();
  EXPECT_EQ(list[5], 5);
  EXPECT_FALSE(list.Contains(5));

  // Positions outside the list append: the items become 1; 2 1; 2 1 3; 2 4 1 3; 2 4 5 1 3.
  // Removing 4 and popping 3 leaves 2 5 1, where RemoveAt(3) finds nothing to remove.
  for (auto [index, item] : {std::pair{9, 1}, {0, 2}, {-1, 3}, {1, 4}, {2, 5}}) list.Insert(index, item);
  EXPECT_TRUE(list.Remove(4));
  EXPECT_EQ(list.Pop(), 3);
  list.RemoveAt(3);
  EXPECT_THAT(list.ToArray(), ElementsAre(2, 5, 1));
  // Clear kept the buffer, so index 5 could still be read above; by now it is trimmed to the three
  // items.
  EXPECT_THROW(list[3], std::out_of_range);

  for (int item : list) {
    if (item == 1) list.Add(7);
  }
  EXPECT_EQ(list.IndexOf(7), 3);
  list.Release();
  EXPECT_EQ(list.Pop(), 0);
}

TEST(VeluBetterList, SortsStably) {
  VeluBetterList<int> list;
  for (int item : {21, 35, 47, 30, 12, 20, 11}) list.Add(item);
  // Only the tens are compared, so 12 must stay before 11 and 35 before 30.
  list.Sort([](int left, int right) { return left / 10 - right / 10; });
  EXPECT_THAT(list.ToArray(), ElementsAre(12, 11, 21, 20, 35, 30, 47));
}

TEST(ReadOnlyDictionary, ShowsItsDictionaryAndRefusesChanges) {
  std::map<std::string, int> prices{{"net", 5}};
  ReadOnlyDictionary<std::string, int> view(prices);
  prices["laser"] = 9;
  EXPECT_EQ(view["laser"], 9);
  EXPECT_TRUE(view.Contains({"net", 5}));
  EXPECT_FALSE(view.Contains({"net", 6}));
  EXPECT_EQ(view.Keys(), (std::vector<std::string>{"laser", "net"}));
  EXPECT_EQ(view.Values(), (std::vector{9, 5}));

  std::pair<std::string, int> copies[3];
  view.CopyTo(copies, 1);
  EXPECT_EQ(copies[2].first, "net");
  // Two entries do not fit into three places from position 2 on.
  EXPECT_THROW(view.CopyTo(copies, 2), Error);
  EXPECT_EQ(ErrorOf([&] { view.Add("bomb", 1); }), "This dictionary is read-only");
}

}  // namespace
}  // namespace fenmo
