#pragma once
// One booster kind in the shop: its owned count ("X 10") and its buy button, which trades
// `price` coins for one more of the kind. Too few coins: nothing changes (a log line only).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Booster_Item;

class Item_Booster : public engine::Component {
public:
    engine::Ref<engine::Text> txtValue;
    std::string key_Booster;  // the stored count of this kind
    std::string keyUI;        // the language key of the kind's name, shown by the pop-up
    int price = 0;

    engine::Ref<engine::Button> btnBuy;

    void onEnable() override;
    void start() override;

    void setValueText(int val);
    void OnClickBuy();
    // One more owned: stored, saved and shown.
    void UpdateBooster();

    int owned() const { return value; }

private:
    int value = 0;
    engine::Ref<Booster_Item> booster_item;
};
