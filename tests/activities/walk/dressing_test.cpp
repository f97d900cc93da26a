#include "activities/walk/walk01_stage02.h"
#include "activities/walk/walk_test.h"

namespace {

class DressingTest : public WalkTest {
protected:
    Walk01Stage02* Reach() {
        options.game.settings.push_back("walk_start=1");
        Enter();
        auto* stage = PlayOnTo<Walk01Stage02>();
        driver->Wait(1.5f);
        return stage;
    }

    static Node* OnHook(const Walk01Stage02* stage, int hook) {
        const Node* peg = stage->hatPosParent->Child(hook);
        return peg->ChildCount() > 0 ? peg->Child(0) : nullptr;
    }

    void PutOn(const Walk01Stage02* stage, Node* item) {
        DragTo(item, stage->target->Center());
        driver->Wait(2);
    }
};

// Five hats: three on hooks, one worn and one in the hand leave the pool empty of all but the held one.
TEST_F(DressingTest, ARefillNeverTakesTheHatInTheChildsHand) {
    auto* stage = Reach();
    Node* first = OnHook(stage, 0);
    PutOn(stage, first);
    ASSERT_EQ(WalkData()->babyClothes[0], first->Name());

    Node* second = OnHook(stage, 1);
    Press(second->Position());
    driver->Wait(1.5f);
    for (int hook = 0; hook < Walk01Stage02::kPegs; ++hook) EXPECT_NE(OnHook(stage, hook), second);
    MoveTo(stage->target->Center());
    driver->Release();
    driver->Wait(2);

    EXPECT_EQ(WalkData()->babyClothes[0], second->Name());
    EXPECT_EQ(stage->sk->AttachmentName("hat"), second->Name());
    EXPECT_EQ(second->Parent(), stage->equipment[0].Get());
    EXPECT_FALSE(second->Get<UserInput>()->Enabled());
    // The first hat went back to the pool, and the next refill may hang it up again.
    EXPECT_EQ(first->Parent(), stage->hatParent.Get());
    Press(OnHook(stage, 2)->Position());
    driver->Release();
    driver->Wait(2);
    for (int hook = 0; hook < Walk01Stage02::kPegs; ++hook) EXPECT_NE(OnHook(stage, hook), nullptr) << hook;
}

// What is put on counts on the whole of the baby, whatever hat it wears already, the tallest too.
TEST_F(DressingTest, TheBabyTakesWhatIsLetGoAnywhereOnItWhateverItWears) {
    auto* stage = Reach();
    for (const char* hat : {"", "hat_0", "hat_1", "hat_2", "hat_3", "hat_4"}) {
        SCOPED_TRACE(hat);
        WalkData()->PutOnHat(stage->sk, "hat", hat);
        ExpectTakesTheMiddleHalf(stage->target, stage->sk->GetNode());
    }
}

TEST_F(DressingTest, NewClothesKeepTheHatAndItsBack) {
    auto* stage = Reach();
    const auto hanging = [&]() -> Node* {
        for (int hook = 0; hook < Walk01Stage02::kPegs; ++hook) {
            if (Node* hat = OnHook(stage, hook); hat && hat->Name() == "hat_1") return hat;
        }
        return nullptr;
    };
    // Other hats go onto the baby until "hat_1" hangs on a hook.
    for (int tries = 0; tries < 8 && !hanging(); ++tries) PutOn(stage, OnHook(stage, 0));
    ASSERT_NE(hanging(), nullptr);
    PutOn(stage, hanging());
    PutOn(stage, stage->ClothesPosParent->Child(0)->Child(0)->Child(0));

    EXPECT_EQ(stage->sk->AttachmentName("hat"), "hat_1");
    EXPECT_EQ(stage->sk->AttachmentName("hat_1_back"), "hat_1_back");
    EXPECT_EQ(stage->sk->Skin(), WalkData()->babyClothes[1]);
    EXPECT_TRUE(stage->sk->Skin().starts_with("tumo+"));
}

}  // namespace
