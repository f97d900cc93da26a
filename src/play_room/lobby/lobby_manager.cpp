#include "play_room/lobby/lobby_manager.h"

#include "module/core/back_key.h"
#include "module/sound/sound_manager.h"
#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/focus_in_loading.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_effects.h"
#include "play_room/lobby/lobby_orders.h"
#include "play_room/lobby/lobby_tutorials.h"
#include "play_room/lobby/lobby_vovud.h"
#include "play_room/lobby/rewards.h"
#include "shell/server/admob_controller.h"

using namespace Vorla::Module::Sound;
using EPhase = LobbyTutorials::EPhase;

namespace {

constexpr float kIconBob = -0.07f;
constexpr float kBubbleDelay = 2;
/// Of the view's width: an object nearer to an edge gets no hint.
constexpr float kHintMargin = 0.05f;

}  // namespace

void LobbyManager::Start() {
    SetBlock(true);
    AdmobController::HideBannerAds();
    tutorials->Choose();

    TendraGameData* data = Data();
    if (IsFirstEntry()) Rewards::GrantEarned(data);
    data->EndVisit();
    data->FillWishes();
    focusInLoading->InitFocus();
    Greet();

    const bool keepsPlaces = tutorials->Phase() == EPhase::None || tutorials->Phase() == EPhase::Reward;
    for (LobbyBaby* each : cast->babies) {
        if (!data->IsUnlocked(each->babyIndex)) continue;
        const std::optional<Vec2> place = data->LobbyBabyPlace(each->babyIndex);
        if (place && keepsPlaces) each->GetNode()->SetPosition(*place);
        Admit(each);
    }
    cast->vovud->Init();
    cast->Admit(cast->vovud);

    for (Node* icon : gameIcons) {
        Tweens::MoveY(icon, kIconBob, Random::Range(5.2f, 6.5f))
            .SetRelative()
            .SetEase(curve)
            .SetLoops(kForever);
    }
    SetCam();
}

void LobbyManager::Greet() {
    SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load("lobby"));
    PlaySoundNow("bgm_contents");
    if (Data()->GetTutorial(kGreeted) != 0) return;
    PlaySoundNow("narr_babysitter_05");
    Data()->SetTutorial(kGreeted, 1);
}

void LobbyManager::Admit(LobbyBaby* newcomer) {
    newcomer->GetNode()->SetActive(true);
    newcomer->Init();
    if (newcomer->Wish() != TendraGameData::kNone) newcomer->talk->sprite = iconSprites.at(newcomer->Wish());
    cast->Admit(newcomer);
}

void LobbyManager::SetCam() {
    SetBlock(true);
    userinput->SetEnabled(true);
    if (tutorials->Phase() == EPhase::Drag) {
        BeginDragTutorial();
    } else if (IsFirstEntry()) {
        SetGauge(false);
        PanOverRoom();
    } else {
        cam->GetNode()->SetX(Data()->RoomCameraX());
        DelayCallback(kBubbleDelay, cast->Bind(&LobbyCast::ShowWishes));
        UnblockUnlessInTutorial();
        cast->vovud->GetNode()->SetX(cast->vovud->Position().x + Data()->RoomCameraX() - startX);
        cast->StartAll();
        SetGauge(true);
    }
}

void LobbyManager::BeginDragTutorial() {
    cam->GetNode()->SetX(DragTutorial::kCameraX);
    SetGauge(true);
    tutorials->BeginDrag();
}

void LobbyManager::PanOverRoom() {
    const Action arrived = Bind([this] {
        cast->ShowWishes();
        UnblockUnlessInTutorial();
        if (tutorials->Phase() == EPhase::Bubble)
            DelayCallback(0.5f, tutorials->Bind(&LobbyTutorials::ShowBubble));
        if (tutorials->Phase() == EPhase::None) cast->StartAll();
    });
    Tweens::MoveX(cam->GetNode(), 4, 2);
    // A press on the room stops the camera, and the room must still come free.
    DelayCallback(0.2f, Bind([this, arrived] {
                      WhenOver(this, Tweens::MoveX(cam->GetNode(), startX - 1, 3).From(startX).SetEase(curve),
                               arrived);
                  }));
}

void LobbyManager::SetBlock(bool value) {
    block->SetActive(value);
    backButton->Interactouble = !value;
    backButton->GetNode()->Get<Vorla::Module::Core::BackKey>()->SetEnabled(!value);
}

void LobbyManager::UnblockUnlessInTutorial() {
    if (tutorials->Phase() == EPhase::None) SetBlock(false);
}

std::optional<int> LobbyManager::GameAt(Vec2 pos) const {
    for (int game = 0; game < TendraGameData::kGameCount; ++game) {
        if (objects.at(game)->Get<Collider>()->OverlapPoint(pos)) return game;
    }
    return std::nullopt;
}

void LobbyManager::HighlightObjectAt(std::optional<Vec2> pos) {
    constexpr float kSwollen = 1.1f;
    for (Node* object : objects) {
        object->SetLocalScale(pos && object->Get<Collider>()->OverlapPoint(*pos) ? kSwollen : 1);
    }
}

void LobbyManager::Update() {
    HintWhenIdle();
    if (tutorials->Phase() == EPhase::None) cast->SortByDepth();
}

void LobbyManager::HintWhenIdle() {
    if (InputManager::Instance()->PressBegan()) {
        _touchTime = kHintSeconds;
    } else if (!block->ActiveSelf()) {
        _touchTime -= Time::Delta();
    }
    if (_touchTime >= 0) return;
    _touchTime = kHintSeconds;

    std::vector<int> inView;
    for (int game = 0; game < TendraGameData::kGameCount; ++game) {
        const float x = GetViewportPoint(cam, objects.at(game)->Position()).x;
        if (x > kHintMargin && x < 1 - kHintMargin) inView.push_back(game);
    }
    if (inView.empty()) return;
    const int game = Random::Pick(inView);
    LobbyEffect::Play(LobbyEffect::kFirstHint + game, objects.at(game)->Position());
}
