/*
 * Runs the Lua helpers in Util that shift, renumber or set sorting orders and layers over a tree
 * of objects. The script's chain function builds nested objects and stores their components in the
 * global parts, which the all function then reads back. A check must therefore call chain before
 * all.
 */
#include "support/fixture.h"

namespace fenmo {
namespace {

class RenderOrder : public SandboxTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/settings.json", R"({"sortingLayers": ["Default", "Front"]})");
    StartEngine();
    // A chain of objects with these orders, canvases and renderers by turns.
    Lua(R"(
      function chain(...)
        parts = {}
        for i, order in ipairs({...}) do
          local object = Engine.SceneObject.New("link", i > 1 and parts[i - 1].transform or nil)
          parts[i] = object:AddComponent(i % 2 == 0 and "Canvas" or "SpriteRenderer")
          parts[i].sortingOrder = order
        end
        return parts[1] and parts[1].gameObject or Engine.SceneObject.New()
      end
      function all(member)
        local values = {}
        for i, part in ipairs(parts) do values[i] = part[member] end
        return table.concat(values, " ")
      end)");
  }
};

TEST_F(RenderOrder, ShiftsAndRenumbers) {
  // Updating ranks the distinct orders above the base: -2, 5 and 9 over 10 become 11, 12 and 13,
  // and the highest is returned. Adjusting raises all by one amount if the lowest is under the
  // base: 4 and 20 over 10 move by 6, and 10 + 6 is returned. Orders near the integer limits must
  // sort correctly and stop at 2147483647.
  for (auto [call, outcome] :
       {std::pair{"UpdateRenderOrder(chain(5, 5, 9, -2), 10, true)", "13, 12 12 13 11"},
        {"UpdateRenderOrder(chain(3, 3, 3), 0, true)", "1, 1 1 1"},
        {"UpdateRenderOrder(chain(), 7, true)", "7, "},
        {"UpdateRenderOrder(chain(2e9, -2e9), 0, true)", "2, 2 1"},
        {"AdjustRenderOrder(chain(12, 20), 10, true)", "10, 12 20"},
        {"AdjustRenderOrder(chain(4, 20), 10, true)", "16, 10 26"},
        {"AdjustRenderOrder(chain(-2e9, 2e9), 0, true)", "2000000000, 0 2147483647"},
        {"SetRenderOrder(chain(1, 2), 8, true)", "nil, 8 8"}}) {
    EXPECT_EQ(Lua(fmt::format("return Util.{}, all('sortingOrder')", call)), outcome) << call;
  }
}

TEST_F(RenderOrder, SetsLayersAndSkipsTheInactiveWhenTold) {
  Lua("root = chain(12, 20, 30) parts[3].gameObject:SetActive(false)");
  EXPECT_EQ(Lua("Util.AdjustRenderOrderAndLayer(root, 1, 10, false) return all('sortingLayer')"),
            "Front Front Default");
  // The third object is inactive and keeps its order of 30.
  EXPECT_EQ(Lua("Util.UpdateRenderOrderAndLayer(root, 0, 0, false) return all('sortingOrder'), "
                "all('sortingLayerID')"),
            "1 2 30, 0 0 0");
  EXPECT_EQ(Lua("Util.SetRenderLayer(root, 'Front', true) return all('sortingLayerID')"), "1 1 1");
  // An index without a matching layer gives -1.
  EXPECT_EQ(Lua(R"(Util.SetLayer(root, Util.GetFishPlexaLayer(7))
                   return Engine.LayerName(parts[3].gameObject.layer), Util.GetFishPlexaLayer(70))"),
            "3d_combat_7, -1");
}

}  // namespace
}  // namespace fenmo
