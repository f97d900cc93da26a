/*
 * Builds what shows the child's progress and hands it to the manager through its fields. The
 * gauge, the buttons and the presentation hang from the camera's node, so they stay put in the
 * view while the room scrolls; the album has a canvas of its own and is laid out in pixels. The
 * pieces start hidden or empty where a later event has to bring them in: red hearts and flying
 * hearts are transparent, the presentation and the album inactive.
 */
#include "module/core/button_staging.h"
#include "play_room/lobby/baby_presentation.h"
#include "play_room/lobby/heart_burst.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_gauge.h"
#include "play_room/lobby/lobby_popup.h"
#include "play_room/lobby/lobby_staging.h"

using namespace Vorla::Module::Core;

namespace {

/// The gauge and the buttons stand in one row, this far below the top of the view.
constexpr float kRowY = -0.66f;
constexpr float kGaugeScale = 0.76f;
constexpr float kCardPitch = 234;
/// A gift that is still to be earned wears a padlock at its foot.
constexpr Vec2 kLockOnGift{0.3f, -0.3f};
constexpr float kLockScale = 0.75f;

std::string Portrait(int babyIndex) {
    return fmt::format("cast/portrait@{}", TendraGameData::babyName.at(babyIndex));
}

// `heart` counts from 1 while HeartX counts from 0, hence the `heart - 1`. The returned node is
// the inner "icon", so it can be moved or scaled without losing the place that its parent "reward"
// keeps on the gauge. The picture starts without a sprite, and trail, picture and lock stack in
// that order above the heart marker.
LobbyGauge::Icon AddRewardIcon(Node* gauge, int heart) {
    Node* node = gauge->AddChild("reward", {LobbyGauge::HeartX(heart - 1), 0.03f})->AddChild("icon");
    ParticleSystem* trail = AddParticles(node, "lobby/tail", Vec2(0), LobbyOrder::kGauge + 2);
    trail->emitting = false;
    SpriteRenderer* picture =
        node->AddChild("picture")->Add<SpriteRenderer>(Sprite(), LobbyOrder::kGauge + 3);
    SpriteRenderer* lock = AddPicture(node, "lobby/padlock", kLockOnGift, LobbyOrder::kGauge + 4);
    lock->GetNode()->SetLocalScale(kLockScale);
    return {node, picture, lock, trail};
}

void StageGauge(LobbyManager* manager) {
    Node* place =
        AddViewAnchor(manager->cam->GetNode(), "top", {0, 1})->AddChild("gauge_place", {-0.3f, kRowY});
    Node* node = AddPicture(place, "lobby/gauge", Vec2(0), LobbyOrder::kGauge)->GetNode();
    // The scale sits on the parent, so everything placed on the gauge below, HeartX offsets
    // included, shrinks with it and needs no correction.
    place->SetLocalScale(kGaugeScale);
    auto* gauge = node->Add<LobbyGauge>();
    gauge->leftPos = place;
    gauge->gaugeSprite = AddPicture(node, "lobby/gauge_trail", Vec2(0), LobbyOrder::kGauge);
    for (int i = 0; i < Rewards::kHeartsPerLevel; ++i) {
        gauge->whiteHearts.at(i) = AddPicture(node, "lobby/heart_empty", Vec2(0), LobbyOrder::kGauge);
        gauge->redHearts.at(i) =
            AddPicture(node, "lobby/heart", {LobbyGauge::HeartX(i), 0}, LobbyOrder::kGauge);
        gauge->redHearts.at(i)->color.a = 0;
    }
    // The marker's two ends. Empty is slot -1, one before the first heart, and full is the slot of
    // the last heart, so there is a step for each heart of the level.
    gauge->movePos = {node->AddChild("empty", {LobbyGauge::HeartX(-1), 0}),
                      node->AddChild("full", {LobbyGauge::HeartX(Rewards::kHeartsPerLevel - 1), 0})};
    gauge->gaugePos = node->AddChild("marker");
    gauge->iconHeart =
        AddPicture(gauge->gaugePos, "lobby/heart_marker", Vec2(0), LobbyOrder::kGauge + 1)->GetNode();

    gauge->icons = {AddRewardIcon(node, Rewards::kGiftHeart), AddRewardIcon(node, Rewards::kHeartsPerLevel)};
    gauge->boxSprite = {Sprite::Find("lobby/gift@0"), Sprite::Find("lobby/gift@1"),
                        Sprite::Find("lobby/gift@2")};
    // Baby 0 has no entry here, so entry 0 is baby 1, entry 2 is baby 3, and the crown comes last.
    gauge->otherSprite = {Sprite::Find(Portrait(1)), Sprite::Find(Portrait(2)), Sprite::Find(Portrait(3)),
                          Sprite::Find("lobby/crown")};
    manager->lobbyGauge = gauge;

    manager->effectParent = Node::Create("hearts")->Add<HeartBurst>();
    for (Ref<SpriteRenderer>& heart : manager->effectParent->heartEff) {
        heart = AddPicture(manager->effectParent->GetNode(), "lobby/heart", Vec2(0), LobbyOrder::kHearts);
        heart->color.a = 0;
    }
}

Node* AddRoundButton(Node* corner, std::string name, std::string_view picture, float x, Callback<Node*> click,
                     Callback<Node*> release) {
    Node* button = AddPicture(corner, picture, {x, kRowY}, LobbyOrder::kGauge)->GetNode();
    button->SetName(std::move(name));
    UserInput* touch = MakeTappable(button, Vec2(1.2f));
    WireTouch(touch, std::move(click), {}, std::move(release))->SetEnabled(true);
    return button;
}

// The buttons' centres are 1.2 apart, exactly the width of their touch areas, so the areas meet
// without overlapping. Bring them closer and a tap between them could belong to either.
void StageButtons(LobbyManager* manager) {
    Node* corner = AddViewAnchor(manager->cam->GetNode(), "top_right", {1, 1});
    manager->rewardButton = AddRoundButton(corner, "EnterReward", "lobby/button_reward", -0.72f,
                                           manager->Bind(&LobbyManager::OnPressButton),
                                           manager->Bind(&LobbyManager::OnReleaseReward));
    manager->selectButton = AddRoundButton(corner, "album", "lobby/button_album", -1.92f,
                                           manager->Bind(&LobbyManager::OnPressButton),
                                           manager->Bind(&LobbyManager::OnReleaseAlbum));
}

void StagePresentation(LobbyManager* manager) {
    constexpr Vec2 kAboveFlower{0, 1.65f};
    Node* node = manager->cam->GetNode()->AddChild("presentation");
    // The group makes the small orders inside (1 to 3) count among the presentation's own parts,
    // while the whole stands at kPresentation.
    node->Add<SortingGroup>(LobbyOrder::kPresentation);
    node->SetActive(false);
    auto* show = node->Add<BabyPresentation>();
    manager->presentation = show;
    show->dim = AddLobbyDim(node, 0);

    show->decoration = node->AddChild("decoration");
    Node* rays = AddPicture(show->decoration, "lobby/rays", kAboveFlower, 1)->GetNode();
    rays->SetLocalScale(1.3f);
    // A relative, linear full turn ends where it began, so the endless loop shows no jump: 360
    // degrees in 16 s is a steady 22.5 degrees a second.
    Tweens::LocalRotate(rays, -360, 16).SetRelative().SetEase(Ease::Linear).SetLoops(kForever);

    show->holder = node->AddChild("holder", {0, -1.2f});
    AddPicture(show->holder, "lobby/halo", Vec2(0), 1)->GetNode()->SetLocalScale(1.6f);
    show->sk = AddSkeleton(show->holder, "lobby/new_baby", {0, -1.5f}, 2);

    show->labels = node->AddChild("labels");
    // Medals start at baby 1, so child 0 of `labels` belongs to baby 1.
    for (int index = 1; index < TendraGameData::kBabyCount; ++index) {
        Node* medal = AddPicture(show->labels, "lobby/medal", kAboveFlower, 3)->GetNode();
        AddPicture(medal, Portrait(index), Vec2(0), 3)->GetNode()->SetLocalScale(0.6f);
    }
    // Zero scale keeps these parts unseen even once the node is active, until they are scaled up;
    // the dim is hidden by its zero alpha instead.
    for (Node* part : {show->decoration, show->holder, show->labels}) part->SetLocalScale(0);
}

LobbyPopup::Card AddCard(LobbyPopup* album, int babyIndex) {
    const char* name = TendraGameData::babyName.at(babyIndex);
    // Centres the row for four cards: x is -351, -117, 117 and 351.
    const Vec2 position{(static_cast<float>(babyIndex) - 1.5f) * kCardPitch, -16};
    Button* button =
        AddButton(album->popup, name, fmt::format("lobby/card@{}", name), Place::Centered(position));
    Node* node = button->GetNode();
    button->onClick.Wire(node->Bind([node, album = Ref(album)] { album->OnClickButton(node); }));

    Skeleton* baby = AddSkeleton(node, "cast/baby", {0, -106}, 0, name);
    // Skeletons are sized in world units but the canvas in pixels, hence kPixelsPerUnit.
    baby->GetNode()->SetLocalScale(0.76f * kPixelsPerUnit);
    baby->Play(babyIndex % 2 == 0 ? "wave" : "clap", true);
    // Baby 0 gets a null cover; LobbyPopup::PopupIn starts its loop at 1 and so does not touch it.
    return {node, babyIndex == 0 ? nullptr : AddImage(node, "lobby/card_cover")};
}

void StageAlbum(LobbyManager* manager) {
    Node* node =
        AddRect(AddCanvas("Album", LobbyOrder::kPopup)->GetNode(), "popup", Place::Filling())->GetNode();
    node->SetActive(false);
    auto* album = node->Add<LobbyPopup>();
    manager->popup = album;
    LobbyCast* cast = manager->cast;
    album->onOpening.Wire(cast->Bind([cast] { cast->Hush(true); }));
    album->onClosed.Wire(cast->Bind([cast] { cast->Hush(false); }));

    Image* backdrop = AddCover(node, "Backdrop", Color::Hex(kLobbyDimColor, 0));
    album->background = backdrop;
    album->backdropButton = backdrop->GetNode()->Add<Button>();
    album->backdropButton->onClick.Wire(album->Bind(&LobbyPopup::OnClickBackground));

    Image* panel = AddImage(node, "lobby/album", Place::Centered({0, -10}));
    // The panel has to catch taps itself, or those between the cards would reach the backdrop
    // behind it and close the album.
    panel->raycastTarget = true;
    album->popup = panel->GetNode();
    for (int index = 0; index < TendraGameData::kBabyCount; ++index)
        album->babys.at(index) = AddCard(album, index);

    album->close =
        AddCustomButton(album->popup, "Close", "common/ui/button_close", Place::Centered({486, 196}));
    album->close->GetNode()->Add<BackKey>();
    album->close->onComplete.Wire(album->Bind(&LobbyPopup::OnClickCloseButton));
}

}  // namespace

// The manager's `cam` must be set before this. StageRewardTutorial later reads the `rewardButton`
// that is made here.
void StageLobbyProgress(LobbyManager* manager) {
    StageGauge(manager);
    StageButtons(manager);
    StagePresentation(manager);
    StageAlbum(manager);
}
